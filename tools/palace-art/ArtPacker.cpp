/*
 * Turns the art sources into sheet images and an index of where each frame lies. Planning composes
 * the drawings and lays them out, which settles the file names before anything is rendered, so
 * that rendering can be limited to sheets whose file is not there yet. The drawings point to text
 * owned by the ArtLibraries, which must live until rendering ends. New images are written first,
 * then the index, and old images are deleted last, so an interrupted run does not take away images
 * that the index still names.
 */
#include "ArtPacker.h"

#include <atomic>
#include <future>
#include <set>
#include <sstream>
#include <thread>

#include "Lettering.h"
#include "Sheet.h"
#include "common/AtomicFile.h"
#include "platform/sdl/SdlImageFiles.h"

namespace palace {
namespace {

namespace fs = std::filesystem;

/// Pixels to a unit. Frames stay sharp in a window twice the canvas's size; pictures are too large for that.
constexpr float atlasDensity = 2;
constexpr float pictureDensity = 1;

// The closing slash keeps a folder such as picture-old from matching.
bool standsAlone(std::string_view path) {
    return path.starts_with(concat(artFolder, "/picture/")) || path.starts_with(concat(artFolder, "/shape/"));
}

std::string svgOf(const ArtSource& source, const ContentFolder& content, FreeTypeFont& font) {
    const auto* composition = std::get_if<Composition>(&source.recipe);
    if (!composition) return content.read(source.place.path);
    try {
        return composeSvg(*composition, font);
    } catch (const ContentError& error) {
        // An error from composeSvg has no place, so it gets that of the source here.
        throw ContentError(source.place, error.problem());
    }
}

std::vector<Sheet> planSheets(const std::vector<ArtSource>& sources, const ContentFolder& content,
                              ArtLibraries& libraries, FreeTypeFont& font) {
    std::vector<Sheet> sheets;
    std::map<std::string, std::vector<SheetEntry>> atlases;
    for (const ArtSource& source : sources) {
        // An alias has no drawing of its own. The index gives it the place of the frame that it
        // names.
        if (std::holds_alternative<ArtAlias>(source.recipe)) continue;
        const std::string& path = source.place.path;
        const std::string language(source.language ? languageCode(*source.language) : PackedFrame::everyLanguage);
        SheetEntry entry{{source.frame, language},
                         {source.place, svgOf(source, content, font), libraries.visibleFrom(path)}};
        if (standsAlone(path)) {
            sheets.push_back(packAlone(std::move(entry), pictureDensity, fs::path(source.frame).stem()));
        } else {
            // For the language code en, a drawing in ui/icons below the art folder goes to the
            // atlas ui-icons-en. The slashes are replaced because the stem becomes part of a file
            // name.
            std::string stem =
                concat(fs::path(path).parent_path().lexically_relative(artFolder).generic_string(), '-', language);
            std::ranges::replace(stem, '/', '-');
            atlases[stem].push_back(std::move(entry));
        }
    }
    // An atlas is packed once all its entries are gathered, since their sizes decide the layout
    // together.
    for (auto& [stem, entries] : atlases)
        std::ranges::move(packAtlas(std::move(entries), atlasDensity, stem), std::back_inserter(sheets));
    return sheets;
}

std::vector<PackedFrame> indexOf(const std::vector<Sheet>& sheets, const std::vector<ArtSource>& sources) {
    // Keyed by the frame that is drawn, as one frame may have several aliases.
    std::multimap<std::string, std::string> aliases;
    for (const ArtSource& source : sources)
        if (const auto* alias = std::get_if<ArtAlias>(&source.recipe)) aliases.emplace(alias->frame, source.frame);

    std::vector<PackedFrame> index;
    for (const Sheet& sheet : sheets) {
        for (const SheetEntry& entry : sheet.entries) {
            index.push_back(entry.packed);
            // An alias is a copy of the record under another name, so it shares the sheet and the
            // area. It appears once for each language that the frame is drawn in.
            for (auto [alias, end] = aliases.equal_range(entry.packed.name); alias != end; ++alias)
                index.emplace_back(entry.packed).name = alias->second;
        }
    }
    return index;
}

void renderAll(const std::vector<const Sheet*>& sheets, const fs::path& output) {
    SdlImageFiles images;
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // A worker claims the next index in one atomic step, so no sheet is rendered twice and a
        // slow one does not hold up the others.
        for (std::size_t index; (index = next++) < sheets.size();) {
            // Only a whole file may bear the name that says it is up to date.
            const fs::path file = output / sheets[index]->file;
            // The name still ends in .png, so the clean-up in packArt removes one that a broken
            // run left behind.
            const fs::path unfinished = fs::path(file).replace_extension(".unfinished.png");
            images.save(sheets[index]->render(), unfinished);
            fs::rename(unfinished, file);
        }
    };
    // The number of hardware threads may be reported as 0, hence at least one worker. With no
    // sheets there are no workers.
    std::vector<std::future<void>> workers(
        std::min<std::size_t>(std::max(std::thread::hardware_concurrency(), 1u), sheets.size()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // This rethrows what a worker threw. The other futures then wait in their destructors, so the
    // counter they share outlives the threads.
    for (auto& worker : workers) worker.get();
}

}  // namespace

PackingReport packArt(const ContentFolder& content, const fs::path& fontFile, const fs::path& output) {
    FreeTypeFont font(fontFile);
    ArtLibraries libraries(content);
    const auto sources = readArtSources(content, throwContentError);
    const auto sheets = planSheets(sources, content, libraries, font);

    fs::create_directories(output);
    std::set<fs::path> inUse;
    std::vector<const Sheet*> changed;
    for (const Sheet& sheet : sheets) {
        inUse.insert(output / sheet.file);
        // The name carries a hash of the contents, so a file that bears it needs no new rendering.
        if (!exists(output / sheet.file)) changed.push_back(&sheet);
    }
    renderAll(changed, output);

    const auto index = indexOf(sheets, sources);
    std::ostringstream lines;
    for (const PackedFrame& frame : index) lines << frame;
    replaceFile(output / PackedFrame::indexFile, lines.str());

    // The listing is complete before the first removal, which would otherwise change the folder
    // under the iterator.
    for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(output), {}))
        if (file.extension() == ".png" && !inUse.contains(file)) fs::remove(file);
    return {static_cast<int>(index.size()), static_cast<int>(sheets.size()), static_cast<int>(changed.size())};
}

}  // namespace palace
