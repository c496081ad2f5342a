/*
 * Draws composed figures from two plain coloured squares and reads pixels back to check placement,
 * paint order, texture format and missing art. The fixture writes the squares and their index to a
 * scratch folder while the canvas is being constructed, so the canvas finds its art there. Log
 * lines go to a vector that the tests can inspect.
 */
#include <fstream>

#include "modules/figure/view/FigureNode.h"
#include "support/ScratchFolder.h"
#include "support/ScreenDriver.h"
#include "ui/Image.h"

namespace palace {
namespace {

constexpr Color red{255, 0, 0};
constexpr Color blue{0, 0, 255};

/// A canvas whose only art is two squares of 100 pixels: the red piece "robe" and the blue piece "sash".
class FigureNodeTest : public testing::Test {
protected:
    // Called from the initializer of canvas. The index stream closes on return, so the file is
    // complete before the canvas reads it.
    const std::filesystem::path& packSquares() {
        std::ofstream index(art.path() / PackedFrame::indexFile);
        for (const auto& [name, color] : {std::pair{"robe", red}, {"sash", blue}}) {
            testDevice().images.save(Bitmap({100, 100}, color), art.path() / name);
            index << PackedFrame{concat("res/shape/", name), "en", name, true, {0, 0, 100, 100}, {100, 100}};
        }
        return art.path();
    }

    /// What is drawn at a point of a figure, in its own pixels.
    Color pixelOf(const FigureNode& figure, Vec2 pixel) {
        const Vec2 point = figure.position() + pixel * FigureNode::unitsPerPixel;
        // Canvas units count up from the bottom edge and bitmap rows count down from the top,
        // hence the flip of y.
        return canvas.capture().at(static_cast<int>(point.x), static_cast<int>(canvasSize.y - point.y));
    }

    // The order of these members matters: canvas is built from both art and log, so it must come
    // last.
    ScratchFolder art;
    std::vector<std::string> log;
    Canvas canvas{testPlatform(log), packSquares(), "en"};
};

TEST_F(FigureNodeTest, CentersEachPieceAtItsOffsetFromTheFootPointBackToFront) {
    auto& figure = canvas.root().add<FigureNode>(ComposedFigure{{"robe", {0, 400}}, {"sash", {-60, 460}}});
    figure.setPosition({667, 20});
    // The robe covers x -50 to 50 and y 350 to 450, the sash x -110 to -10 and y 410 to 510. The
    // second point lies in both, so blue there proves that the later piece is in front.
    EXPECT_EQ(pixelOf(figure, {40, 360}), red);
    EXPECT_EQ(pixelOf(figure, {-30, 430}), blue);
    EXPECT_EQ(pixelOf(figure, {-100, 500}), blue);
    EXPECT_NE(pixelOf(figure, {60, 400}), red);
}

TEST_F(FigureNodeTest, LoadsEachPieceInItsOwnPixelFormat) {
    const FigureNode figure(canvas, {{.path = "robe"}, {.path = "sash", .fullColor = true}});
    const auto formatOf = [&](int piece) {
        return dynamic_cast<const Image&>(*figure.pieces()[piece]).frame().texture->format();
    };
    EXPECT_EQ(formatOf(0), PixelFormat::rgba4444);
    EXPECT_EQ(formatOf(1), PixelFormat::rgba8888);
}

TEST_F(FigureNodeTest, APieceWithoutArtIsLeftOutAndLoggedOnce) {
    // The figure is built twice on one canvas, yet the log below holds a single line.
    for (int time = 0; time < 2; ++time) EXPECT_EQ(FigureNode(canvas, {{"hat"}, {"robe"}}).pieces().size(), 1u);
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("res/shape/hat")));
}

}  // namespace
}  // namespace palace
