/*
 * Checks the prices, amounts, weighted draws and life of a piece's blessing against the shipped
 * tables. Opening turns an empty blessing into one of level 1, blessing then raises the level, and
 * a reset redraws the attribute or the quality. Each of these yields either an exchange with the
 * new blessing or a refusal, and the bag changes when the test applies the exchange. Scripted
 * rolls make the draws repeatable, and the last test breaks single table rows to see them
 * reported.
 */
#include <map>

#include "modules/forge/GearBlessData.h"
#include "support/Content.h"

namespace palace {
namespace {

class GearBlessDataTest : public testing::Test {
protected:
    GearBlessData data{shippedTables()};
    const ItemId phoenixCrown{140000};
    // The fields are level, exp, attribute and quality. This is what opening yields when the draw
    // falls on HpMax.
    const Blessing opened{1, 0, AttrId::HpMax, Quality{1}};
};

TEST_F(GearBlessDataTest, OnlyTheTwoHighestSeriesAreBlessed) {
    ASSERT_NE(data.blessingPrice(phoenixCrown), nullptr);
    EXPECT_EQ(data.blessingPrice(phoenixCrown)->cost, items("{13000,6},{13002,1}"));
    EXPECT_EQ(data.blessingPrice(ItemId{150009})->cost, items("{13001,6},{13002,1}"));
    for (int piece : {110000, 120009, 130005}) EXPECT_EQ(data.blessingPrice(ItemId{piece}), nullptr) << piece;
    EXPECT_EQ(data.resetPrice(ItemId{150003}, 2)->cost, items("{13201,3}"));
    EXPECT_EQ(data.resetPrice(ItemId{130003}, 1), nullptr);
    EXPECT_EQ(data.levelExp(1), 0);
    // The exp belongs to the step into a level and is no running total: at 10 exp a blessing, the
    // step into level 20 alone takes 19 blessings.
    EXPECT_EQ(data.levelExp(20), 190);
    EXPECT_EQ(data.levelExp(21), std::nullopt);
}

TEST_F(GearBlessDataTest, AmountsGrowByLevelAndQuality) {
    for (const auto& [level, hp] : {std::pair{1, 1250}, {2, 1682}, {5, 3255}, {10, 6170}, {15, 9273}, {20, 12500}})
        EXPECT_EQ(data.amount(AttrId::HpMax, Quality{1}, level), hp) << level;
    // The same level gives about a quarter more at Rare than at quality 1: 1563 against 1250 at
    // level 1, and 7712 against 6170 at level 10.
    for (const auto& [level, hp] : {std::pair{1, 1563}, {10, 7712}, {17, 13189}})
        EXPECT_EQ(data.amount(AttrId::HpMax, Quality::Rare, level), hp) << level;
    EXPECT_EQ(data.amount(AttrId{14}, Quality::Celestial, 20), 20);
    EXPECT_EQ(data.amount(AttrId::DamageIncrease, Quality{1}, 1), std::nullopt);
    EXPECT_EQ(data.amount(AttrId::HpMax, Quality{1}, 0), std::nullopt);
    EXPECT_EQ(data.attributes({10, 0, AttrId::HpMax, Quality{1}}), (AttrBlock{{AttrId::HpMax, 6170}}));
    // An unopened blessing adds an empty block, whereas an amount missing from the table is
    // nullopt.
    EXPECT_EQ(data.attributes(Blessing{}), AttrBlock{});
}

TEST_F(GearBlessDataTest, DrawsFollowTheirWeights) {
    const auto& headwear = *data.attributeDraw(ItemType{101});
    // Rolls run from 0 to 9999 and each choice takes the next stretch as long as its weight. HpMax
    // with 4000 owns 0 to 3999 and Evasion with 3000 owns 4000 to 6999, so these rolls sit on the
    // edges.
    for (const auto& [roll, attr] : {std::pair{0, AttrId::HpMax},
                                     {3999, AttrId::HpMax},
                                     {4000, AttrId::Evasion},
                                     {7000, AttrId::Def},
                                     {9999, AttrId{13}}}) {
        ScriptedRandom random{roll};
        EXPECT_EQ(drawChoice(headwear, random), attr) << roll;
    }
    // From Epic, rolls below 2000 keep quality 3, those from 2000 to 8999 give 4 and the rest give
    // 5.
    for (const auto& [roll, quality] : {std::pair{1999, 3}, {2000, 4}, {8999, 4}, {9000, 5}}) {
        ScriptedRandom random{roll};
        EXPECT_EQ(drawChoice(*data.qualityDraw(Quality::Epic), random), Quality{quality}) << roll;
    }
    ScriptedRandom random{9999};
    EXPECT_EQ(drawChoice(*data.qualityDraw(Quality::Celestial), random), Quality::Celestial);
    EXPECT_EQ(data.attributeDraw(ItemType{106}), nullptr);
}

TEST_F(GearBlessDataTest, OpeningDrawsTheAttributeForOneBlueprint) {
    // A roll of 4500 falls in Evasion's stretch for headwear, 4000 to 6999.
    ScriptedRandom random{4500};
    const auto change = data.open(phoenixCrown, Blessing{}, Bag(items("{13200,1}")), random);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->exchange.paid, items("{13200,1}"));
    EXPECT_EQ(change->blessing, (Blessing{1, 0, AttrId::Evasion, Quality{1}}));

    // Ten of one blueprint satisfy the crown but not piece 150000, which is therefore refused for
    // its items and not for its series.
    const Bag plenty(items("{13200,10}"));
    for (const auto& [piece, blessing, refusal] : {std::tuple{phoenixCrown, opened, Refusal::AlreadyDone},
                                                   {ItemId{130000}, Blessing{}, Refusal::NotAllowed},
                                                   {ItemId{99999}, Blessing{}, Refusal::Unknown},
                                                   {ItemId{150000}, Blessing{}, Refusal::NotEnoughItems}})
        EXPECT_EQ(data.open(piece, blessing, plenty, random).refusal(), refusal) << raw(piece);
}

TEST_F(GearBlessDataTest, BlessingsRaiseTheLevelWithNoExpLeftOver) {
    // Exactly the price of 190 blessings at 6 and 1 each, so a single one too many or too few
    // would show.
    Bag bag(items("{13000,1140},{13002,190}"));
    Blessing blessing = opened;
    int blessings = 0;
    std::map<int, int> reachedAfter;
    while (const auto change = data.bless(phoenixCrown, blessing, bag)) {
        ASSERT_TRUE(bag.apply(change->exchange));
        blessing = change->blessing;
        ++blessings;
        // emplace keeps the first count stored for a level, so later blessings within the same
        // level don't overwrite the moment it was reached.
        reachedAfter.emplace(blessing.level, blessings);
    }
    EXPECT_EQ(blessings, 190);
    // The steps into levels 2 to 5 take 1, 2, 3 and 4 blessings, 10 together.
    EXPECT_EQ(reachedAfter[5], 10);
    EXPECT_EQ(reachedAfter[10], 45);
    EXPECT_EQ(blessing, (Blessing{20, 0, AttrId::HpMax, Quality{1}}));
    EXPECT_EQ(bag.count(ItemId{13000}), 0);
    // The loop's own bag is empty by now, so a fresh one that can pay shows that the level is what
    // refuses.
    EXPECT_EQ(data.bless(phoenixCrown, blessing, Bag(items("{13000,6},{13002,1}"))).refusal(), Refusal::AtMaximum);
    // The bag is empty here too, yet the answer is Locked: the unopened blessing is noticed before
    // the missing items.
    EXPECT_EQ(data.bless(phoenixCrown, Blessing{}, bag).refusal(), Refusal::Locked);
    EXPECT_EQ(data.bless(phoenixCrown, {2, 0, AttrId::HpMax, Quality{1}}, Bag()).refusal(), Refusal::NotEnoughItems);

    EXPECT_EQ(data.blessingsTo(phoenixCrown, 20), 190);
    // Ten blessings lead from level 1 to 5, which makes 10 × 6 and 10 × 1.
    EXPECT_EQ(data.costTo(ItemId{150001}, 5), items("{13001,60},{13002,10}"));
    EXPECT_EQ(data.costTo(ItemId{130001}, 5), std::nullopt);
}

TEST_F(GearBlessDataTest, AResetRedrawsTheAttributeOrTheQualityAndKeepsTheLevel) {
    const Blessing grown{12, 30, AttrId::HpMax, Quality::Epic};
    const Bag bag(items("{13200,3}"));
    // One roll for each successful reset: 9000 draws attribute 13 in the first and Celestial in
    // the second.
    ScriptedRandom random{9000, 9000};
    const auto attribute = data.reset(phoenixCrown, 1, grown, bag, random);
    ASSERT_TRUE(attribute);
    EXPECT_EQ(attribute->exchange.paid, items("{13200,1}"));
    EXPECT_EQ(attribute->blessing, (Blessing{12, 30, AttrId{13}, Quality::Epic}));
    // The first exchange was never applied to the bag, so all three blueprints are still there to
    // pay for this one.
    const auto quality = data.reset(phoenixCrown, 2, grown, bag, random);
    ASSERT_TRUE(quality);
    EXPECT_EQ(quality->exchange.paid, items("{13200,3}"));
    EXPECT_EQ(quality->blessing, (Blessing{12, 30, AttrId::HpMax, Quality::Celestial}));

    EXPECT_EQ(data.reset(phoenixCrown, 3, grown, bag, random).refusal(), Refusal::OutOfRange);
    EXPECT_EQ(data.reset(phoenixCrown, 1, Blessing{}, bag, random).refusal(), Refusal::Locked);
    EXPECT_EQ(data.reset(phoenixCrown, 2, grown, Bag(items("{13200,2}")), random).refusal(), Refusal::NotEnoughItems);
}

TEST(GearBlessCheck, ReportsRowsThatBreakTheRules) {
    // Each row gives a table, a text in it, the text put in its place and part of the finding this
    // must cause. An exp of 45 for level 5, for instance, is no multiple of the 10 that a blessing
    // gives, and an amount of 1000 at level 2 is below the 1250 of level 1.
    expectFindings<GearBlessData>({
        {"eqm_attr_type_god_bless", "{1,4000},{6,3000}", "{1,3000},{6,4000}", "weighted 4000, 3000"},
        {"eqm_attr_type_god_bless", "{1,4000},{6,3000}", "{1,4000},{1,3000}", "stands twice"},
        {"eqm_leveup_god_bless", "{lev = 5, exp = 40}", "{lev = 5, exp = 45}", "whole number of blessings"},
        {"eqm_cost_god_bless", "{id = 140009, cost = com_tab[1]", "{id = 140009, cost = \"{13000,7}\"",
         "same blessing"},
        {"eqm_cost_reset_god_bless", "{id = 140000, type = 2,", "{id = 140000, type = 3,", "type 1 or 2"},
        {"eqm_cost_reset_god_bless", "{id = 140000, type = 2, cost = com_tab[2]}",
         "{id = 140000, type = 2, cost = \"{13200,2}\"}", "type 2 costs 3 of one item"},
        {"eqm_cost_reset_god_bless", "{id = 140003, type = 1, cost = com_tab[1]}",
         "{id = 140003, type = 1, cost = \"{13201,1}\"}", "the same blueprint"},
        {"eqm_reset_all_quality", "{quality = 3, weight = \"{3,2000}", "{quality = 3, weight = \"{2,2000}",
         "never lower"},
        {"eqm_god_bless_attr", "{id = 1, quality = 1, lev = 2, data = 1682}",
         "{id = 1, quality = 1, lev = 2, data = 1000}", "fall as the level rises"},
        {"eqm_god_bless_attr", "{id = 1, quality = 1, lev = 2,", "{id = 9, quality = 1, lev = 2,", "no slot draws"},
    });
}

}  // namespace
}  // namespace palace
