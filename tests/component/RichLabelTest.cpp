/*
 * Adds labels with inline markup to a live canvas and judges them by what comes out: the colours
 * of the painted quads, the resolved text, and the difference between two paints taken some time
 * apart. The fixture lets the screens settle before a label is handed back.
 */
#include "component/RichLabel.h"
#include "support/ScreenDriver.h"

namespace palace {
namespace {

class RichLabelTest : public ScreenTest {
protected:
    RichLabel& label(std::string_view markup) {
        RichLabel& made = screens.canvas().root().add<RichLabel>(markup, 24, Color{65, 63, 63, 255});
        made.setPosition(canvasCenter);
        settle();
        return made;
    }

    /// The colours of the quads drawn, one for each.
    std::vector<Color> quadColors() {
        std::vector<Color> colors;
        for (const Quad& quad : screens.canvas().paint().quads) colors.push_back(quad[0].color);
        return colors;
    }
};

TEST_F(RichLabelTest, ColouredRunsTakeTheirColourAndTheRestThatOfTheLabel) {
    label("Pay {string,fc8902,%s} Gold");
    const auto colors = quadColors();
    const auto count = [&](Color color) { return std::ranges::count(colors, color); };
    // No value is filled in, so the run stays as the two characters "%" and "s", one quad for
    // each.
    EXPECT_EQ(count(Color{0xfc, 0x89, 0x02, 255}), 2) << "the %s";
    // "Pay" gives 3 quads and "Gold" 4, which makes 7; a blank adds none.
    EXPECT_EQ(count(Color{65, 63, 63, 255}), 7) << "Pay Gold, without blanks";
}

TEST_F(RichLabelTest, AFilledInValueIsShownAsItStandsAndABreakStartsALine) {
    RichLabel& shown = label("");
    shown.setMarkup(RichTextMarkup{"{string,1c9afa,%s} joins{newline}the feast"}, {"{newline}%s"});
    // The value goes in after the markup is resolved, so braces or a %s within it stay plain text.
    EXPECT_THAT(shown.text(), testing::HasSubstr("{newline}%s joins"));
    EXPECT_NE(shown.text().find('\n'), std::string::npos);
    EXPECT_EQ(std::ranges::count(shown.text(), '\n'), 1);
}

TEST_F(RichLabelTest, AnEmoticonStandsInTheLineAndMoves) {
    label("Well done{faceanim,/a22}");
    const std::vector<Quad> before = screens.canvas().paint().quads;
    advance(0.4f);  // one pose's time
    const std::vector<Quad> after = screens.canvas().paint().quads;
    // With equal counts, the difference below must lie in the quads themselves.
    ASSERT_EQ(before.size(), after.size());
    EXPECT_NE(before, after) << "the emoticon changes its pose";
    EXPECT_THAT(log, testing::IsEmpty()) << "its frames are in the art";
}

}  // namespace
}  // namespace palace
