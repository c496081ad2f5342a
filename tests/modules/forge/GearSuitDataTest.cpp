/*
 * Checks the bonuses for wearing several pieces of one suit: looking up a single bonus, collecting
 * those that a set of worn pieces earns, and adding up their attributes. The last test edits
 * single rows of the suit table and expects a finding for each.
 */
#include "modules/forge/GearSuitData.h"
#include "support/Content.h"

namespace palace {
namespace {

class GearSuitDataTest : public testing::Test {
protected:
    GearSuitData data{shippedTables()};
    const SuitId universe{10001};
    const SuitId sevenStar{10002};
};

TEST_F(GearSuitDataTest, ABonusIsFoundBySuitAndPiecesWorn) {
    ASSERT_NE(data.bonus(universe, 5), nullptr);
    EXPECT_EQ(data.bonus(universe, 5)->attr, (AttrValueList{{AttrId::DamageIncrease, 500}, {AttrId::Atk, 2000}}));
    EXPECT_EQ(data.bonus(sevenStar, 5)->attr, (AttrValueList{{AttrId::DamageReduction, 500}, {AttrId::Def, 2000}}));
    EXPECT_EQ(data.bonus(universe, 1), nullptr);
    // A default SuitId stands for no suit here and finds neither a bonus nor a name.
    EXPECT_EQ(data.bonus(SuitId{}, 2), nullptr);
    EXPECT_EQ(data.name(sevenStar), "Seven-star Set");
    EXPECT_EQ(data.name(SuitId{}), std::nullopt);
}

TEST_F(GearSuitDataTest, WornPiecesEarnEveryBonusUpToTheirNumber) {
    // Reduces the earned bonuses to pairs of suit id and piece count, in the order they are
    // returned.
    const auto nums = [&](std::vector<int> worn) {
        std::vector<ItemId> pieces;
        for (int piece : worn) pieces.push_back(ItemId{piece});
        std::vector<std::pair<int, int>> earned;
        for (const EqmSuit* bonus : data.bonusesOf(pieces)) earned.emplace_back(raw(bonus->id), bonus->num);
        return earned;
    };
    using Earned = std::vector<std::pair<int, int>>;
    EXPECT_EQ(nums({150000}), Earned{});
    // Two copies of one piece count once, so they don't make a pair.
    EXPECT_EQ(nums({150000, 150000}), Earned{});
    // 140002 adds nothing to the count, which stays at two.
    EXPECT_EQ(nums({150000, 150001, 140002}), (Earned{{10001, 2}}));
    EXPECT_EQ(nums({150000, 150001, 150007, 150008}), (Earned{{10001, 2}, {10002, 2}}));
    // Bonuses add up instead of replacing each other: five pieces earn those for 2, 3, 4 and 5.
    EXPECT_EQ(nums({150005, 150006, 150007, 150008, 150009}), (Earned{{10002, 2}, {10002, 3}, {10002, 4}, {10002, 5}}));

    const std::vector<ItemId> three{ItemId{150000}, ItemId{150001}, ItemId{150002}};
    // The sum of the bonuses for two and for three pieces.
    EXPECT_EQ(data.attributesOf(three), (AttrBlock{{AttrId::HpMax, 10000},
                                                   {AttrId::CritDamageIncrease, 500},
                                                   {AttrId::Evasion, 1000},
                                                   {AttrId::CritDamageReduction, 1000}}));
}

TEST(GearSuitCheck, ReportsRowsThatBreakTheRules) {
    // A bonus for 6 pieces is outside the range of 2 to 5, and a suit whose rows carry different
    // names is reported too.
    expectFindings<GearSuitData>({
        {"eqm_suit", "{id = 10001, num = 2,", "{id = 10001, num = 6,", "2 to 5 pieces"},
        {"eqm_suit", "{id = 10001, num = 3,", "{id = 10001, num = 1,", "order of id"},
        {"eqm_suit", "attr = com_tab[1], name = com_tab[2]}", "attr = \"{101,100}\", name = \"Universe\"}",
         "flat amounts"},
        {"eqm_suit", "attr = com_tab[1], name = com_tab[2]}", "attr = com_tab[1], name = \"Universe\"}", "one name"},
    });
}

}  // namespace
}  // namespace palace
