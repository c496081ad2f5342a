/*
 * Draws bitmaps through the programs that ShaderManager hands out and compares single pixels of
 * the picture read back with the colours expected. The fixture's `drawn` does the whole round
 * trip: upload, one quad over the view, capture. The platform reports into `log`, so an empty log
 * after a draw shows that the programs built without complaint, and the last test counts its lines
 * to see how often a build was tried.
 */
#include "common/layout/ShaderManager.h"
#include "support/ScreenDriver.h"

namespace palace {
namespace {

class ShaderManagerTest : public testing::Test {
protected:
    /// Draws `pixels` over the whole of a view of their size with `shading`, and reads the picture back.
    Bitmap drawn(const Bitmap& pixels, std::shared_ptr<const Shading> shading) {
        Renderer& renderer = platform.renderer;
        const auto texture = renderer.upload(pixels, PixelFormat::rgba8888);
        const float width = static_cast<float>(pixels.size.width), height = static_cast<float>(pixels.size.height);
        const Color white{255, 255, 255, 255};
        DrawList list{.view = pixels.size, .background = {0, 0, 0, 255}};
        list.calls.push_back({DrawState{texture, std::move(shading), Rect{0, 0, width, height}}, 1});
        // The v coordinate runs against y: the corners at y = 0 take v = 1, those at y = height
        // take v = 0.
        list.quads.push_back(Quad{Vertex{{0, 0}, {0, 1}, white}, Vertex{{width, 0}, {1, 1}, white},
                                  Vertex{{0, height}, {0, 0}, white}, Vertex{{width, height}, {1, 0}, white}});
        return renderer.capture(list);
    }

    static Bitmap filled(Color color) { return Bitmap(PixelSize{16, 16}, color); }

    // Members are built in this order: `platform` is given the log, and `shaders` is given both
    // `platform` and `content`, so it has to come last.
    std::vector<std::string> log;
    Platform platform = testPlatform(log);
    ContentFolder content = shippedContent();
    ShaderManager shaders{platform, content};
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    const auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    return near(arg.r, expected.r) && near(arg.g, expected.g) && near(arg.b, expected.b) && near(arg.a, expected.a);
}

TEST_F(ShaderManagerTest, GreyKeepsTheBrightnessAndTheGreenShareScales) {
    // The usual luma weights 0.299, 0.587 and 0.114 give 59.8 + 23.5 + 4.6 = 88; with a green
    // share of 0 the middle term drops out and 64 is left.
    EXPECT_THAT(drawn(filled({200, 40, 40, 255}), shaders.gray()).at(8, 8), IsNear(Color{88, 88, 88, 255}, 2));
    EXPECT_THAT(drawn(filled({200, 40, 40, 255}), shaders.gray(0)).at(8, 8), IsNear(Color{64, 64, 64, 255}, 2));
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(ShaderManagerTest, AHueChangeTurnsTheColourRoundAndANullMatrixLeavesIt) {
    const Color red{220, 30, 30, 255};
    const Color turned = drawn(filled(red), shaders.hueChange(hueRotation(120))).at(8, 8);
    EXPECT_GT(turned.g, 2 * turned.r);
    EXPECT_GT(turned.g, 2 * turned.b);
    // A plain multiplication by this matrix would lose the red, so it has to be taken as "no
    // change".
    Matrix4 off{};
    EXPECT_THAT(drawn(filled(red), shaders.hueChange(off)).at(8, 8), IsNear(red, 2));
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(ShaderManagerTest, AnOutlineRimsTheOpaquePartInGold) {
    Bitmap picture(PixelSize{754, 376});  // the size that the program's offsets are measured in
    for (int y = 100; y < 276; ++y)
        for (int x = 300; x < 450; ++x) picture.at(x, y) = Color{255, 255, 255, 255};
    const Bitmap result = drawn(picture, shaders.outline());
    EXPECT_THAT(result.at(380, 180), IsNear(Color{255, 255, 255, 255}, 1));
    // The white block covers x 300 to 449 and y 100 to 275, so this pixel and the next one checked
    // lie just outside its edge.
    EXPECT_THAT(result.at(299, 180), IsNear(Color{249, 170, 33, 255}, 2));
    EXPECT_THAT(result.at(380, 276), IsNear(Color{249, 170, 33, 255}, 2));
    EXPECT_THAT(result.at(200, 180), IsNear(Color{0, 0, 0, 255}, 1));
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(ShaderManagerTest, AProgramThatDoesNotCompileIsLoggedWithTheCompilersWordsAndGivesNone) {
    // Replaced after `shaders` was built, which works because a program's text is read when it is
    // first asked for.
    content.put("res/shader/UI_Gray_frag", "void main() { gl_FragColor = vec4(undeclared); }");
    EXPECT_EQ(shaders.gray(), nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], testing::HasSubstr("res/shader/UI_Gray"));
    EXPECT_THAT(log[0], testing::HasSubstr("undeclared"));
    EXPECT_EQ(shaders.gray(), nullptr);
    EXPECT_EQ(log.size(), 1u);  // tried once
    EXPECT_NE(shaders.outline(), nullptr);
}

}  // namespace
}  // namespace palace
