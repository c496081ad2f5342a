/*
 * Joins SVG drawings with the shared drawings of their folders and renders them to bitmaps through
 * Cairo and librsvg. ArtLibraries reads the shared files once and hands out their joined text by
 * folder. A Drawing keeps a pointer to that text, reads its size from its own opening tag, and can
 * be hashed without being rendered. The SVG is searched as plain text before librsvg parses it, so
 * sizes, ids and references have to be written with double quotes.
 */
#include "Drawing.h"

#include <librsvg/rsvg.h>

#include <memory>

#include "common/layout/ArtSources.h"

namespace palace {
namespace {

constexpr float largestSide = 4096;

// Keeps the slash: a/b/c.svg gives a/b/, which as a prefix does not match a/bc/d.svg.
std::string folderOf(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

/// Where the opening tag of the `svg` element starts and ends, and where its closing tag starts.
struct RootElement {
    // The last closing tag counts, so svg elements nested in the body stay whole.
    RootElement(const std::string& svg, const Place& place)
        : start(svg.find("<svg")), bodyStart(svg.find('>', start) + 1), bodyEnd(svg.rfind("</svg>")) {
        if (start == svg.npos || bodyEnd == svg.npos || bodyEnd < bodyStart)
            throw ContentError(place, "expected <svg> and </svg>");
    }

    std::size_t start;
    std::size_t bodyStart;
    std::size_t bodyEnd;
};

/// A name that nothing has would silently draw nothing.
void requireIds(const std::string& svg, const std::string& shared, const Place& place) {
    for (const std::string_view opening : {"url(#", "href=\"#"}) {
        for (auto at = svg.find(opening); at != svg.npos; at = svg.find(opening, at)) {
            // Moving past the opening lets the next search go on from there. From url(#glow) comes
            // the id glow, and id="glow" must then stand in the file or in the shared text.
            at += opening.size();
            const std::string id = svg.substr(at, svg.find_first_of(")\"", at) - at);
            const std::string definition = concat("id=\"", id, '"');
            if (svg.find(definition) == svg.npos && shared.find(definition) == shared.npos)
                throw ContentError(place, concat("nothing has the id \"", id, '"'));
        }
    }
}

/// Cairo's pixels are multiplied by their alpha, and the client's are not.
Color withoutPremultiplication(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    // The division below needs an alpha above 0.
    if (alpha == 0) return {0, 0, 0, 0};
    const auto channel = [&](int shift) {
        // Half of alpha is added to round to the nearest value: at alpha 128 a stored 64 becomes
        // (64 * 255 + 64) / 128 = 128. The limit catches a channel that is greater than its alpha.
        return static_cast<std::uint8_t>(std::min(255u, ((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

ArtLibraries::ArtLibraries(const ContentFolder& content) {
    for (const std::string& path : content.list(artFolder)) {
        if (!isArtLibrary(path)) continue;
        const std::string svg = content.read(path);
        const RootElement root(svg, {path});
        // Libraries in the same folder are joined. Their root tags are left out, because render
        // puts the text inside another document.
        byFolder_[folderOf(path)] += svg.substr(root.bodyStart, root.bodyEnd - root.bodyStart);
    }
}

const std::string& ArtLibraries::visibleFrom(const std::string& path) {
    const auto [entry, isNew] = visible_.try_emplace(folderOf(path));
    // Worked out once for a folder. The libraries are sorted in descending order, so a/b/ comes
    // before its own prefix a/ and the nearer drawings go first. Drawings keep the address of the
    // result, which later entries do not move in a std::map.
    if (isNew)
        for (const auto& [folder, drawings] : byFolder_)
            if (path.starts_with(folder)) entry->second += drawings;
    return entry->second;
}

Drawing::Drawing(Place place, std::string svg, const std::string& shared)
    : place_(std::move(place)), svg_(std::move(svg)), shared_(&shared) {
    const RootElement root(svg_, place_);
    const std::string tag = svg_.substr(root.start, root.bodyStart - root.start);
    // The attribute is passed with a leading space, so that width is not found inside
    // stroke-width.
    const auto side = [&](const std::string& attribute) {
        const std::size_t at = tag.find(attribute + "=\"");
        const float length = at == tag.npos ? 0 : std::strtof(&tag[at + attribute.size() + 2], nullptr);
        // A missing attribute counts as 0 and fails here. The negated form makes NaN fail too.
        if (!(length >= 1 && length <= largestSide))
            throw ContentError(place_, "<svg> needs a" + attribute + " from 1 to 4096");
        return length;
    };
    size_ = {side(" width"), side(" height")};
}

std::size_t Drawing::fingerprint() const {
    // The shared text counts in full, so a change to a library gives a new fingerprint to each
    // drawing that may use it, even one that does not.
    const std::hash<std::string> hash;
    return hash(concat(hash(svg_), ' ', hash(*shared_)));
}

Bitmap Drawing::render(PixelSize pixels) const {
    requireIds(svg_, *shared_, place_);
    // The shared drawings go last, where an id of the file's own wins over theirs and its line numbers stay true.
    const std::string document =
        std::string(svg_).insert(RootElement(svg_, place_).bodyEnd, "<defs>" + *shared_ + "</defs>");

    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.width, pixels.height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> context(cairo_create(surface.get()), cairo_destroy);
    // Each axis has its own scale, as pixel sizes are rounded up: 10.3 units on 21 pixels are
    // stretched slightly more than 2 times.
    cairo_scale(context.get(), static_cast<float>(pixels.width) / size_.x, static_cast<float>(pixels.height) / size_.y);

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, size_.x, size_.y};
    // If there is no handle, the error comes from the attempt to make it, and rendering is not
    // tried.
    if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        const std::unique_ptr<GError, void (*)(GError*)> owned(error, g_error_free);
        throw ContentError(place_, std::string(trimmed(error->message)));
    }

    // Cairo has to finish its drawing before the memory is read directly. Rows of 32-bit pixels
    // have no padding, so the image can be read as one run.
    cairo_surface_flush(surface.get());
    const auto* argb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    Bitmap bitmap(pixels);
    std::transform(argb, argb + bitmap.pixels.size(), bitmap.pixels.begin(), withoutPremultiplication);
    return bitmap;
}

}  // namespace palace
