/*
 * Reads text columns that carry more than words: links to windows, ways to obtain an item,
 * marked-up messages and image names. Links and image names throw on bad input, whereas message
 * markup never fails on the malformed marks tried here and shows them as written.
 */
#include "common/forms/ImageName.h"
#include "common/forms/OutputWayList.h"
#include "common/forms/RichTextMarkup.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::ElementsAre;
using Kind = TextRun::Kind;

TEST(WindowLink, SplitsIntoAWindowAndItsArguments) {
    EXPECT_EQ(WindowLink::parse("win_TrickeryView"), (WindowLink{"TrickeryView", {}}));
    // Arguments made of digits become numbers and others stay text, and toString must restore the
    // written form.
    EXPECT_EQ(WindowLink::parse("win_ShopView_1_drug_13027"), (WindowLink{"ShopView", {1, "drug", 13027}}));
    EXPECT_EQ(WindowLink::parse("win_ShopView_1_drug").toString(), "win_ShopView_1_drug");
    EXPECT_FALSE(parseForm<std::optional<WindowLink>>(""));
    for (std::string_view text :
         {"ShopView", "win_", "win_shop", "win_ShopView_", "win_Shop View", "win_A_99999999999"})
        EXPECT_THROW(WindowLink::parse(text), ContentError) << text;
}

TEST(OutputWayList, AWayOpensAWindowOrShowsAnAlert) {
    // Only the first underscore ends the word "alert"; later underscores and commas belong to the
    // message.
    EXPECT_THAT(parseForm<OutputWayList>(R"({"Arena","win_ArenaBattleView"},{"Event Output","alert_Watch_out, now"})"),
                ElementsAre(OutputWay{"Arena", WindowLink{"ArenaBattleView", {}}},
                            OutputWay{"Event Output", OutputWay::Alert{"Watch_out, now"}}));
}

TEST(RichTextMarkup, SplitsIntoRunsAndFillsThemInOrder) {
    const RichTextMarkup text{"{string,fc8902,%s} met %s{newline}{faceanim,/a22}{string,0ad372, up by %d}"};
    EXPECT_EQ(text.placeholderCount(), 3);
    EXPECT_THAT(
        text.runs({"Lan", "Wei", "5"}),
        ElementsAre(TextRun{Kind::Colored, "Lan", 0xfc8902}, TextRun{Kind::Plain, " met Wei"}, TextRun{Kind::LineBreak},
                    TextRun{.kind = Kind::Emoticon, .emoticon = 22}, TextRun{Kind::Colored, " up by 5", 0x0ad372}));
}

TEST(RichTextMarkup, AValueIsNeverReadAsAMarkOrAPlaceholder) {
    // Inserted values are not scanned again, so a player's text cannot become a mark. There are
    // two values for three placeholders, and the last "%s" stays as it is.
    EXPECT_THAT(RichTextMarkup{"%s, %s and %s"}.runs({"{newline}%s", "%d"}),
                ElementsAre(TextRun{Kind::Plain, "{newline}%s, %d and %s"}));
}

TEST(RichTextMarkup, AMalformedMarkIsPlainText) {
    // Each text must return whole as one plain run, for instance when a colour has four digits
    // instead of six or the closing brace is absent.
    for (const char* text :
         {"{string,fc89,x}", "{string,gggggg,x}", "{string,fc8902,open", "{faceanim,/a2}", "{{}", "5%"})
        EXPECT_THAT(RichTextMarkup{text}.runs({"unused"}), ElementsAre(TextRun{Kind::Plain, text}));
}

TEST(ImageName, OnlyLetteringDiffersByLanguage) {
    EXPECT_EQ(ImageName::parse("item_10000").frame(Language::Chinese), "res/item_10000.png");
    // The prefix i18n_ alone sends the name to the language's folder.
    EXPECT_EQ(ImageName::parse("i18n_boss").frame(Language::Chinese), "res/zh/i18n_boss.png");
    EXPECT_THROW(ImageName::parse("../secret"), ContentError);
}

}  // namespace
}  // namespace palace
