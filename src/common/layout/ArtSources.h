// Where each frame of `res/art/` comes from: an SVG file of its own, or an entry of a list, which lays words over
// shared drawings or gives another frame a second name. The packer renders these; the check only asks which there are.
#pragma once

#include <optional>

#include "common/Language.h"
#include "common/layout/PropertyValues.h"
#include "common/table/ContentFolder.h"

namespace palace {

inline constexpr std::string_view artFolder = "res/art";

/// A frame made of shared drawings, with or without words over them. Rectangles are measured from its upper left.
struct Composition {
    struct Layer {
        std::string id;
        std::optional<Rect> place;  ///< None: the whole frame.
    };

    Vec2 size;
    std::vector<Layer> layers;
    std::optional<Color> color;  ///< What the drawings know as `currentColor`.

    std::string text;
    std::string style = "letters_gold";
    std::optional<Rect> box;  ///< None: the whole frame, less a margin for the style's rim.
    float fontSize = 24;      ///< At most; the words are set smaller until they fit the box.
    Align align = Align::center;
    bool vertical = false;  ///< Chinese runs in columns from the right; other words are turned clockwise.
};

struct ArtAlias {
    std::string frame;
};

struct ArtSource {
    std::string frame;                                           ///< "res/bg_1.png"
    std::optional<Language> language;                            ///< None: every language.
    Place place;                                                 ///< The SVG file, or the entry of a list.
    std::variant<std::monostate, Composition, ArtAlias> recipe;  ///< None for a file.
};

/// Whether a file under `res/art/` holds shared drawings rather than a frame: `_palette.svg`.
bool isArtLibrary(std::string_view path);

std::vector<ArtSource> readArtSources(const ContentFolder& content, const ErrorSink& onError);

}  // namespace palace
