/*
 * Checks how heroes move between formations, what a formation's levels cost and which attributes
 * they add, using the shipped tables. A move maps each slot of one stance to a slot of the other
 * by way of a common base stance, for one hero or a whole lineup. The last two tests edit the
 * tables: a malformed stance must stop the load, while rows that parse but break a rule must be
 * reported.
 */
#include "common/Assets.h"
#include "modules/formation/FormationData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::HasSubstr;

// Ids are 10000 plus the number. The tests use 0 and 13 as formations that don't exist.
constexpr FormationId tactics(int number) {
    return FormationId{10000 + number};
}

class FormationDataTest : public testing::Test {
protected:
    FormationData formations{shippedTables()};
};

TEST_F(FormationDataTest, AHeroMovesThroughTheBaseStance) {
    // Several cases are the reverse of another: 2 to 4 takes slot 1 to 5, and 4 to 2 takes 5 back
    // to 1. A mapping applied in the wrong direction would fail one of them.
    const struct {
        int from, to, slot, moved;
    } cases[] = {
        {1, 1, 3, 3}, {1, 3, 3, 9}, {1, 3, 2, 2}, {3, 1, 9, 3},  {1, 8, 4, 4},  {1, 8, 2, 1},
        {2, 4, 1, 5}, {4, 2, 5, 1}, {2, 4, 2, 1}, {12, 5, 5, 4}, {5, 12, 4, 5},
    };
    for (const auto& [from, to, slot, moved] : cases)
        EXPECT_EQ(formations.movedSlot(tactics(from), tactics(to), GridSlot{slot}), GridSlot{moved})
            << from << " to " << to << " from slot " << slot;
    // Slot 1 is not in the stance of formation 1, which is 2, 3, 4, 6 and 7, so no hero can stand
    // there to be moved.
    EXPECT_EQ(formations.movedSlot(tactics(1), tactics(2), GridSlot{1}), std::nullopt);
    EXPECT_EQ(toString(*formations.slotMap(tactics(2), tactics(4))), "{1,5},{2,1},{3,3},{5,9},{8,7}");
    EXPECT_EQ(formations.slotMap(tactics(2), tactics(13)), std::nullopt);
    EXPECT_EQ(formations.movedSlot(tactics(1), tactics(13), GridSlot{2}), std::nullopt);
}

TEST_F(FormationDataTest, AWholeLineupLandsOnTheOtherStance) {
    for (const FormationBase& from : formations.formations())
        for (const FormationBase& to : formations.formations()) {
            Lineup lineup;
            // Puts a different hero on each slot of the stance, so the lineup is full.
            for (GridSlot slot : from.stance) lineup.push_back({HeroId{20001 + raw(slot)}, slot});
            const auto moved = formations.moveLineup(from.id, to.id, lineup);
            ASSERT_TRUE(moved) << from.name << " to " << to.name;
            std::vector<GridSlot> slots;
            for (const PlacedHero& placed : *moved) slots.push_back(placed.slot);
            // A move doesn't keep slots in rising order: 2 to 4 turns 1, 2, 3, 5, 8 into 5, 1, 3,
            // 9, 7. Sorting makes the result comparable with the stance, whose slots are listed in
            // rising order.
            std::ranges::sort(slots);
            EXPECT_EQ(slots, std::vector<GridSlot>(to.stance.begin(), to.stance.end()));
        }

    // Both a slot used twice and a slot outside the old stance are refused as OutOfRange.
    const Lineup twoOnOne{{HeroId{20001}, GridSlot{2}}, {HeroId{20002}, GridSlot{2}}};
    EXPECT_EQ(formations.moveLineup(tactics(1), tactics(2), twoOnOne).refusal(), Refusal::OutOfRange);
    EXPECT_EQ(formations.moveLineup(tactics(1), tactics(2), {{HeroId{20001}, GridSlot{1}}}).refusal(),
              Refusal::OutOfRange);
    // Even an empty lineup is refused when the formation is unknown.
    EXPECT_EQ(formations.moveLineup(tactics(0), tactics(2), {}).refusal(), Refusal::Unknown);
}

TEST_F(FormationDataTest, ALevelCostsCopperAndPiecesOfEachKind) {
    // The pieces of each kind go up by one with each band of ten levels begun: 10 still takes 1,
    // 11 takes 2 and 100 takes 10.
    const struct {
        int level, coins, pieces;
    } cases[] = {{1, 500, 1}, {10, 9000, 1}, {11, 10000, 2}, {20, 100000, 2}, {21, 105000, 3}, {100, 1400000, 10}};
    for (const auto& [level, coins, pieces] : cases) {
        ASSERT_NE(formations.levelPrice(level), nullptr) << level;
        EXPECT_EQ(formations.levelPrice(level)->cost_coin, coins) << level;
        EXPECT_EQ(formations.levelPrice(level)->fragment, pieces) << level;
    }
    EXPECT_EQ(formations.levelPrice(101), nullptr);

    // Holds the five kinds of piece for formation 8 in the amount of the dearest level, and none
    // for formation 1.
    const Bag rich(items("{10000,2000000},{53028,10},{53029,10},{53030,10},{53031,10},{53032,10}"));
    // The argument is the level the formation has now and the price is that of the next: 0 pays
    // for level 1, and 99 pays for level 100.
    EXPECT_EQ(formations.levelUp(tactics(8), 0, rich)->paid,
              items("{10000,500},{53028,1},{53029,1},{53030,1},{53031,1},{53032,1}"));
    EXPECT_EQ(formations.levelUp(tactics(8), 99, rich)->paid,
              items("{10000,1400000},{53028,10},{53029,10},{53030,10},{53031,10},{53032,10}"));
    EXPECT_EQ(formations.levelUp(tactics(8), 100, rich).refusal(), Refusal::AtMaximum);
    EXPECT_EQ(formations.levelUp(tactics(1), 0, rich).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(formations.levelUp(tactics(13), 0, rich).refusal(), Refusal::Unknown);
    EXPECT_EQ(formations.levelUp(tactics(8), -1, rich).refusal(), Refusal::OutOfRange);
}

TEST_F(FormationDataTest, EachLevelAddsTheGrowthOfItsBand) {
    EXPECT_EQ(formations.growthBand(tactics(1), 15)->min_lev, 11);
    EXPECT_EQ(formations.growthBand(tactics(12), 100)->grow_attr, (AttrValueList{{AttrId::Aspd, 14}}));
    EXPECT_EQ(formations.growthBand(tactics(1), 101), nullptr);

    EXPECT_EQ(formations.attributesAt(tactics(1), 1), (AttrBlock{{AttrId::Atk, 30}}));
    // Levels 1 to 10 give 30 each, and level 11, the first of the next band, gives 33, so 333 in
    // all.
    EXPECT_EQ(formations.attributesAt(tactics(1), 11), (AttrBlock{{AttrId::Atk, 30 + 9 * 30 + 33}}));
    EXPECT_EQ(formations.attributesAt(tactics(5), 2), (AttrBlock{{AttrId::CritRate, 10}, {AttrId::HitRate, 10}}));
    // Level 0 has no attributes to give, and the answer is nullopt and not an empty block.
    for (int level : {0, 101}) EXPECT_EQ(formations.attributesAt(tactics(1), level), std::nullopt) << level;
}

TEST(FormationRules, AStanceOfOtherThanFiveSlotsDoesNotLoad) {
    for (const auto& [stance, error] : {std::pair{"2,3,3,6,7", "slot 3 stands twice"},
                                        {"2,3,4,6", "expected 5 battle positions, found 4"},
                                        {"2,3,4,6,10", "expected a number from 1 to 9"}}) {
        TableStore tables(editedContent("formation_base", "\"2,3,4,6,7\"", concat('"', stance, '"')));
        // The constructor and the lookup both run inside errorOf, so the error is caught whichever
        // of them reads the bad row.
        EXPECT_THAT(errorOf([&] { FormationData(tables).formation(tactics(1)); }), HasSubstr(error)) << stance;
    }
}

TEST(FormationRules, BrokenRowsAreReported) {
    // From 100000 at level 20, the band's step of 5000 leads to 105000, so 104000 breaks it. Level
    // 21 begins the third band and needs 3 pieces, not 2.
    expectFindings<FormationData>({
        {"formation_base", "\"{3,9}\"", "\"{2,9}\"", "pos_mapping: expected \"{3,9}\", found \"{2,9}\""},
        {"formation_base", "\"Tactics 4\"", "\"Tactics Four\"", "\"Tactics \" and the formation's number"},
        {"formation_base", "53008,53009,53010,53011", "53008,53009,53010,53012", "the pieces have consecutive ids"},
        {"formation_upgrade_cost", "cost_coin = 105000", "cost_coin = 104000", "rises by the step of its band"},
        {"formation_upgrade_cost", "lev = 21, cost_coin = 105000, fragment = 3",
         "lev = 21, cost_coin = 105000, fragment = 2", "a piece for each band of ten levels begun"},
        {"formation_levup", "grow_attr = \"{2,35}\"", "grow_attr = \"{2,32}\"", "no less than the band before"},
        {"formation_levup", "min_lev = 1, max_lev = 10, grow_attr = \"{3,23}\"",
         "min_lev = 1, max_lev = 10, grow_attr = \"{3,24}\"", "the first band grows by the formation's attributes"},
    });
}

}  // namespace
}  // namespace palace
