/*
 * Checks the make-up box against the shipped tables: how experience raises its level, what a level
 * holds, and what a make-up or a face slot costs. The fixture gives a test its own MakeupBoxData
 * and a fixed moment, and the calls yield either a result or a Refusal to compare. The last two
 * tests do without the fixture, since they parse malformed conditions and edit table text to see
 * which finding comes back.
 */
#include "common/Assets.h"
#include "modules/makeup/MakeupBoxData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::HasSubstr;

class MakeupBoxTest : public testing::Test {
protected:
    MakeupBoxData data{shippedTables()};
    Moment now = gameMoment(2024, 1, 1);
};

TEST_F(MakeupBoxTest, RisesThroughEveryLevelThatTheExpPaysFor) {
    // The pairs show the price of a level: 50 leads from level 1 to 2 and 150 more to 3, so a gain
    // of 210 ends at level 3 with 10 left over. Level 30 is the top, where the box holds 0 and the
    // rest of a gain of 99999 is dropped.
    const struct {
        MakeupBox before;
        int gain;
        MakeupBox after;
        std::size_t unlocked;
    } cases[] = {
        {{1, 0}, 49, {1, 49}, 0},        {{1, 49}, 1, {2, 0}, 5},      {{1, 0}, 210, {3, 10}, 7},
        {{1, 0}, 48799, {29, 3359}, 46}, {{1, 0}, 48800, {30, 0}, 47}, {{29, 0}, 99999, {30, 0}, 1},
    };
    for (const auto& [before, gain, after, unlocked] : cases) {
        const auto raised = data.raise(before, gain, Sex::Male);
        EXPECT_EQ(raised->box, after) << gain;
        EXPECT_EQ(raised->unlocked.size(), unlocked) << gain;
    }
    EXPECT_EQ(data.raise({30, 0}, 10, Sex::Male).refusal(), Refusal::AtMaximum);
    EXPECT_EQ(data.raise({31, 0}, 10, Sex::Male).refusal(), Refusal::Unknown);
    EXPECT_EQ(data.raise({}, -10, Sex::Male).refusal(), Refusal::OutOfRange);
}

TEST_F(MakeupBoxTest, HoldsTheMakeupsOfAllLevelsSoFarAndTheAttributesOfTheLast) {
    EXPECT_EQ(data.makeupsUpTo(2, Sex::Female).back(), FashionId{110004});
    EXPECT_EQ(data.makeupsUpTo(30, Sex::Male).back(), FashionId{101718});
    // The 52 are the 47 unlocked on the climb from level 1 to 30 plus the 5 that level 1 holds
    // from the start.
    EXPECT_EQ(data.makeupsUpTo(30, Sex::Male).size(), 52u);
    EXPECT_EQ((*data.attributes(10))[AttrId::HpMax], 6703);
    EXPECT_FALSE(data.attributes(31));
    EXPECT_EQ(data.itemExp(ItemId{51041}), 10);
    EXPECT_FALSE(data.itemExp(ItemId{51040}));
}

TEST_F(MakeupBoxTest, AMakeupComesWithItsLevelOrForGoldOrForAnItem) {
    const Bag bag(items("{10001,100},{56001,1}"));
    EXPECT_EQ(data.unlock(FashionId{100003}, 3, now, {})->paid, items(""));
    EXPECT_EQ(data.unlock(FashionId{110214}, 8, now, bag)->paid, items("{10001,100}"));
    EXPECT_EQ(data.unlock(FashionId{100101}, 1, now, bag)->paid, items("{56001,1}"));
    EXPECT_EQ(data.unlock(FashionId{110214}, 7, now, bag).refusal(), Refusal::LevelTooLow);
    EXPECT_EQ(data.unlock(FashionId{100102}, 1, now, bag).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(data.unlock(FashionId{10001}, 1, now, bag).refusal(), Refusal::Unknown);

    // The new end_time is a Unix time in early 2018, long past at the fixture's moment in 2024, so
    // the unlock is refused as Closed.
    TableStore ended(editedContent("box_fashion_activate", "end_time = 0", "end_time = 1517414400"));
    EXPECT_EQ(MakeupBoxData(ended).unlock(FashionId{100001}, 1, now, bag).refusal(), Refusal::Closed);
}

TEST_F(MakeupBoxTest, AFaceSlotAsksForAVipLevelOrForGold) {
    EXPECT_TRUE(data.openFaceSlot(4, 0, {}));
    EXPECT_EQ(data.openFaceSlot(5, 4, {}).refusal(), Refusal::VipTooLow);
    EXPECT_EQ(data.openFaceSlot(7, 0, {{asset::gold, 50}})->paid, items("{10001,50}"));
    EXPECT_EQ(data.openFaceSlot(9, 18, {}).refusal(), Refusal::Unknown);
}

TEST_F(MakeupBoxTest, TheTwoSetsDifferInNamesAndInTheLatestMakeups) {
    const MakeupBoxData other(shippedTables(Language::Chinese));
    EXPECT_EQ(data.type(PieceType::Skin)->name, "Skin");
    EXPECT_EQ(other.type(PieceType::Skin)->name, "Foundation");
    EXPECT_NE(data.unlockRow(FashionId{103018}), nullptr);
    EXPECT_EQ(other.unlockRow(FashionId{103018}), nullptr);
}

TEST(MakeupUnlockCondition, RejectsOtherKindsAndLayouts) {
    EXPECT_THAT(errorOf([] { parseForm<MakeupUnlockCondition>("{2,5}"); }), HasSubstr("kind 1, 3 or 4"));
    // These texts name allowed kinds in a wrong layout, such as kind 1 with a parameter or kind 3
    // without one. The last holds two conditions where one is expected.
    for (auto text : {"", "{1,5}", "{3}", "{4,56001}", "{4,[56001]}", "{1},{1}"})
        EXPECT_NE(errorOf([&] { parseForm<MakeupUnlockCondition>(text); }), "") << text;
}

TEST(MakeupBoxCheck, ReportsRowsThatBreakTheRules) {
    // A row gives a table, a text in it, the replacement and a part of the expected finding. Level
    // 2 exists but does not list the make-up, while level 31 does not exist, so the two edits must
    // give different findings.
    expectFindings<MakeupBoxData>({
        {"box_box_up", "need_exp = 240", "need_exp = 250", "expected 240"},
        {"box_box_up", "[100013,100015]", "[100015,100013]", "twins"},
        {"box_box_attr", "atk = 436", "atk = 437", "expected 436"},
        {"box_fashion_activate", "type = 10, box_lev = 1", "type = 10, box_lev = 2", "does not list the make-up"},
        {"box_fashion_activate", "type = 10, box_lev = 1", "type = 10, box_lev = 31", "no such level"},
        {"box_fashion_activate", "type = 10, box_lev = 1", "type = 11, box_lev = 1", "make-up code"},
        {"box_diy_makeup", "need_vip = 5, need_gold = 0", "need_vip = 5, need_gold = 5", "not both"},
    });
}

}  // namespace
}  // namespace palace
