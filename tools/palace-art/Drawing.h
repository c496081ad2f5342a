// One frame as a whole SVG document, with the shared drawings that it uses, and its rendering by librsvg.
#pragma once

#include <map>

#include "common/ContentError.h"
#include "common/table/ContentFolder.h"
#include "platform/Bitmap.h"

namespace palace {

/// The files of shared drawings. Each serves its own folder and all folders below it.
class ArtLibraries {
public:
    explicit ArtLibraries(const ContentFolder& content);

    /// What a file at this path may use, the nearest library first.
    const std::string& visibleFrom(const std::string& path);

private:
    std::map<std::string, std::string, std::greater<>> byFolder_;
    std::map<std::string, std::string> visible_;
};

class Drawing {
public:
    /// `shared` must outlive the drawing. Throws a `ContentError` at `place` for an SVG without a size.
    Drawing(Place place, std::string svg, const std::string& shared);

    /// In units of the canvas.
    Vec2 size() const { return size_; }

    /// Changes whenever the picture may have.
    std::size_t fingerprint() const;

    /// Throws a `ContentError` if the SVG is damaged, or names an id that nothing has.
    Bitmap render(PixelSize pixels) const;

private:
    Place place_;
    std::string svg_;
    const std::string* shared_;
    Vec2 size_;
};

}  // namespace palace
