// Points and rectangles on the design canvas, as the guide's steps and the feature unlocks write them.
#pragma once

#include <optional>
#include <string_view>

namespace palace {

/// The design canvas on which points and rectangles lie, with its origin at the bottom left.
inline constexpr int canvasWidth = 1334;
inline constexpr int canvasHeight = 750;

/// Where a target lies, and so on which side of it a hint goes.
enum class PlacementCode {
    MainScene = 0,
    BottomEdge = 4,  // the hint goes above
    TopEdge = 5,     // below
    RightEdge = 6,   // to the left
    LeftEdge = 7,    // to the right
    Anywhere = 8,
    SecondScene = 11,
};

struct GuidePlacement {
    PlacementCode code = PlacementCode::Anywhere;  // also where none is written
    std::optional<int> scenePosition;              // where the code's scene is brought first; none leaves it alone

    /// Where the main scene is brought first. A second scene's position (code 11) is not the main scene's.
    std::optional<int> mainScenePosition() const {
        return code == PlacementCode::MainScene ? scenePosition : std::nullopt;
    }

    bool operator==(const GuidePlacement&) const = default;
};

/// "1175,175", "1205,635,8" or "670,200,0,50": x and y, then the placement.
struct GuidePoint {
    int x = 0;
    int y = 0;
    GuidePlacement placement;

    static GuidePoint parse(std::string_view text);
    bool operator==(const GuidePoint&) const = default;
};

/// "1170,600,75,75,8": the lower-left corner and the size, then the placement.
struct GuideRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    GuidePlacement placement;

    static GuideRect parse(std::string_view text);

    /// The edges belong to the rectangle.
    bool contains(double pointX, double pointY) const {
        return x <= pointX && pointX - x <= width && y <= pointY && pointY - y <= height;
    }

    /// Whether some of it lies on the canvas, where a tap can reach it.
    bool meetsCanvas() const {
        return width > 0 && height > 0 && x < canvasWidth && y < canvasHeight && x + width > 0 && y + height > 0;
    }

    bool operator==(const GuideRect&) const = default;
};

}  // namespace palace
