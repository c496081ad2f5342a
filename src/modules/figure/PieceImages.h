// What the shape modules say of each piece image: where it lies on its figure, and whether it needs full colour.
#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace palace {

class Findings;
class ModuleValue;
class TableStore;

/// Where the centre of an image lies: in pixels from the figure's foot point, to the right and upward.
struct PieceOffset {
    double x = 0;
    double y = 0;

    bool operator==(const PieceOffset&) const = default;
};

/// Images are named by their `FigurePiecePath`.
class PieceImages {
public:
    static constexpr std::string_view offsetModule = "res/shape/fashion_shape_offset";
    static constexpr std::string_view fullColorModule = "res/shape/fashion_rgba8888";

    explicit PieceImages(TableStore& tables);

    std::optional<PieceOffset> offset(std::string_view path) const;

    /// Whether the image loads in RGBA8888, and not in the texture loader's default format.
    bool needsFullColor(std::string_view path) const;

    void check(Findings& findings) const;

private:
    const ModuleValue& offsetList_;
    const ModuleValue& fullColorSet_;
    std::unordered_map<std::string_view, PieceOffset> offsets_;
    std::unordered_set<std::string_view> fullColor_;
};

}  // namespace palace
