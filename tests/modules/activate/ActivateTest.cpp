/*
 * Checks how condition texts and unlock places are read, and how ActivateManager follows which
 * unlocks hold. A condition is parsed into a key and then tested against a player's standing and
 * guide progress. The manager takes a first standing when it is built and later ones through
 * update(), which returns what has newly come to hold. What forbidding(), hidesButton() and
 * holds() answer depends on the latest standing.
 */
#include "modules/activate/ActivateManager.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

// The inputs carry different numbers, so a word that read the wrong field would fail: 14 is a
// finished group and 13101 a finished step, and guide_13101 and trigger_14 must therefore not
// hold.
TEST(ConditionKey, EachWordReadsItsOwnInput) {
    const PlayerStanding player{
        .level = 20, .grade = OfficialGrade{3}, .shownPromotion = OfficialGrade{2}, .courtyard = 30, .clicked = {7}};
    const GuideProgress guide{{GuideGroupId{14}}, {GuideStepId{13101}}};
    const auto holds = [&](std::string_view text) { return ConditionKey::parse(text).holds(player, guide); };

    for (auto text :
         {"", "lev_20", "guide_14", "grade_3", "gradeup_2", "trigger_13101", "courtyard_30", "click_7", "notincheck"})
        EXPECT_TRUE(holds(text)) << text;
    // Some of these miss by value, the others by form. 4294967297 is 2^32 + 1, which would wrap to
    // 1 in 32 bits and then hold at level 20. A sign, a leading zero or a trailing space is
    // refused even where the number itself would hold.
    for (auto text : {"lev_21", "guide_13101", "grade_4", "gradeup_3", "trigger_14", "courtyard_100", "click_6",
                      "vip_0", "lev_", "lev_-1", "lev_1 ", "lev_4294967297", "lev_02", "lev_-0", "lev_+5", "lev_00"})
        EXPECT_FALSE(holds(text)) << text;
    EXPECT_FALSE(ConditionKey::parse("notincheck").holds({.checkMode = true}, {}));
    // A key that cannot be read is no parse error: it parses, never holds, and reports that as its
    // flaw.
    EXPECT_THAT(flawOf(ConditionKey::parse("vip_0")), HasSubstr("never holds"));
    EXPECT_THAT(flawOf(ConditionKey::parse("lev_02")), HasSubstr("never holds"));
}

// A lone number must be a known place: 5 is a slot of the bottom bar, 20 the activity icons, and 8
// neither, so it is an error.
TEST(UnlockPlace, OneNumberIsASlotAndMoreAreAPoint) {
    EXPECT_EQ(UnlockPlace::parse("5"), UnlockPlace{BottomBarSlot::Fashion});
    EXPECT_EQ(UnlockPlace::parse("20"), UnlockPlace{UnlockPlace::ActivityIcons{}});
    EXPECT_EQ(UnlockPlace::parse("1030,335,0,50"), UnlockPlace{GuidePoint::parse("1030,335,0,50")});
    EXPECT_THAT(errorOf([] { UnlockPlace::parse("8"); }), HasSubstr("expected a slot"));
}

class ActivateTest : public testing::Test {
protected:
    ActivateData data{shippedTables()};
    // Starts from an empty standing, so the tests see an unlock come to hold through update().
    ActivateManager unlocks{data, {}, {}};
};

TEST_F(ActivateTest, AnUnlockIsAnnouncedOnceAndOpensItsWindowAndButton) {
    const std::string_view button = "res/i18n_anniu1_shizhuang.png";
    EXPECT_EQ(unlocks.forbidding("FashionView"), "Unlock Finery at Lv.2");
    EXPECT_TRUE(unlocks.hidesButton(button));

    // update() compares with the standing before it: level 2 brings 10001, and level 3 returns
    // nothing although 10001 still holds.
    EXPECT_THAT(unlocks.update({.level = 2}, {}), ElementsAre(Field(&ActivateBase::id, UnlockId{10001})));
    EXPECT_THAT(unlocks.update({.level = 3}, {}), IsEmpty());
    EXPECT_EQ(unlocks.forbidding("FashionView"), std::nullopt);
    EXPECT_FALSE(unlocks.hidesButton(button));
}

TEST_F(ActivateTest, WhatHoldsAtStartUpIsNotAnnounced) {
    // The standing given here is the baseline, so an update with the same level finds nothing new.
    ActivateManager restarted(data, {.level = 40}, {});
    EXPECT_TRUE(restarted.holds(UnlockId{10058}));
    EXPECT_THAT(restarted.update({.level = 40}, {}), IsEmpty());
}

TEST_F(ActivateTest, BothConditionsMustHold) {
    const UnlockId stratagem{10005};
    unlocks.update({.grade = OfficialGrade{2}}, {});
    EXPECT_FALSE(unlocks.holds(stratagem));
    // The grade is given again because an update passes a whole PlayerStanding, not a change to
    // the last one.
    unlocks.update({.grade = OfficialGrade{2}, .shownPromotion = OfficialGrade{2}}, {});
    EXPECT_TRUE(unlocks.holds(stratagem));
}

// The defaults differ: a window gives no message and a button stays visible, while an unlock id
// counts as not held.
TEST_F(ActivateTest, WhatTheTablesDoNotNameIsNotGuarded) {
    EXPECT_EQ(unlocks.forbidding("SettingView"), std::nullopt);
    EXPECT_EQ(unlocks.forbidding(""), std::nullopt);
    EXPECT_FALSE(unlocks.hidesButton("res/i18n_anniu1_shejiao.png"));
    EXPECT_FALSE(unlocks.holds(UnlockId{10059}));
}

TEST(ActivateRules, BrokenRowsAreReported) {
    // An entry names a table, a piece of its text, the text put in its place and words that the
    // report must contain. The last one makes two rows guard FashionView.
    expectFindings<ActivateData>({
        {"activate_base", "hideBtn = 0", "hideBtn = 1", "outPos: a bar button needs its slot"},
        {"activate_base", "Unlock Finery at Lv.2\"", "\"", "forbid: a locked feature needs a message"},
        {"activate_win", "HeroView", "FashionView", "win: an earlier row guards this window"},
    });
}

}  // namespace
}  // namespace palace
