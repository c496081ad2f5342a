/*
 * Checks the finery lookups and the enhancement rules against the shipped tables, then checks that
 * edited rows are reported. Each TEST_F gets a fresh fixture with both data objects, so no test
 * sees another's state. A missing row shows up as a null pointer, an empty list or an empty
 * optional, not as an error. The last test works without the fixture, since expectFindings
 * receives the edits to make.
 */
#include "modules/fashion/FashionData.h"
#include "modules/fashion/FashionEnhanceData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FashionDataTest : public testing::Test {
protected:
    FashionData data{shippedTables()};
    FashionEnhanceData enhance{shippedTables()};
};

TEST_F(FashionDataTest, FindsAPieceAndItsAttributesAtAQuality) {
    EXPECT_EQ(data.piece(FashionId{10005})->name, "Jade Flute");
    EXPECT_EQ(data.icon(FashionId{10012}), data.icon(FashionId{10002}));
    EXPECT_EQ(data.attributes(FashionId{10001}, Quality::Celestial)->hp_max,
              parseForm<FineryAttrCell>("{0,1,3784},{10,2,860}"));
    EXPECT_EQ(data.growth(FashionId{10002}, Quality{0})->hitrate, parseForm<FineryAttrCell>("{10,1,10}"));
}

TEST_F(FashionDataTest, WhatHasNoRowGivesNothing) {
    const FashionId unknown{10508}, body{10006}, skin{110214}, epic{10201};
    EXPECT_EQ(data.piece(unknown), nullptr);
    EXPECT_THAT(data.bonus(unknown, Quality{0}, 5), IsEmpty());
    EXPECT_EQ(data.attributes(body, Quality{0}), nullptr);
    EXPECT_EQ(data.attributes(epic, Quality{0}), nullptr);
    EXPECT_EQ(data.growth(skin, Quality::Epic), nullptr);
    // This skin has no growth row at Epic, as the line above shows, so level 20 must yield the
    // same bonus as level 0.
    EXPECT_EQ(data.bonus(skin, Quality::Epic, 20), data.bonus(skin, Quality::Epic, 0));
    EXPECT_FALSE(enhance.materialExp(ItemId{11008}));
    EXPECT_FALSE(enhance.levelCost(21));
    EXPECT_FALSE(enhance.inheritedExp(100, ItemId{11103}));
}

TEST_F(FashionDataTest, AnAmountCountsAndGrowsFromItsOwnLevel) {
    const auto at = [&](int level) { return data.bonus(FashionId{10001}, Quality{0}, level); };
    const auto points = [](int value) { return AttrChange{AttrId::HpMax, value}; };
    const auto share = [](int value) { return AttrChange{AttrId::HpMax, value, true}; };
    EXPECT_THAT(at(0), ElementsAre(points(168)));
    EXPECT_THAT(at(9), ElementsAre(points(168 + 9 * 34)));
    // The share appears at level 10 with its base of 70, not yet grown. At level 12 it has grown
    // for two levels, 70 + 2 * 20 = 110, while the points have grown for all twelve, 168 + 408 =
    // 576.
    EXPECT_THAT(at(10), ElementsAre(points(168 + 10 * 34), share(70)));
    EXPECT_THAT(at(12), ElementsAre(points(168 + 12 * 34), share(70 + 2 * 20)));
}

TEST_F(FashionDataTest, EnhancementExpAddsUpLevelByLevel) {
    // The values sit on both sides of the first thresholds: totals of 1, 51 and 161 open levels 1
    // to 3, so those steps cost 1, 50 and 110. Exp beyond the last threshold stays at level 20.
    for (const auto& [exp, level] : {std::pair{0, 0}, {1, 1}, {50, 1}, {51, 2}, {160, 2}, {161, 3}, {1'000'000, 20}})
        EXPECT_EQ(enhance.levelAt(exp), level) << exp;
    EXPECT_EQ(enhance.highestLevel(), 20);
}

TEST_F(FashionDataTest, InheritancePassesOnTheItemsShareRoundedDown) {
    // A 40 percent share of 59 is 23.6, cut to 23; with item 11102 all of it passes on.
    EXPECT_EQ(enhance.inheritedExp(59), 23);
    EXPECT_EQ(enhance.inheritedExp(59, ItemId{11102}), 59);
}

TEST_F(FashionDataTest, AStepCostsThePriceOfTheQualityItLeadsTo) {
    const Bag bag(items("{11050,10},{11051,5}"));
    EXPECT_EQ(enhance.stepUp(Quality{0}, bag)->paid, items("{11050,5}"));
    EXPECT_EQ(enhance.stepUp(Quality::Rare, bag).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(enhance.stepUp(Quality::Celestial, bag).refusal(), Refusal::AtMaximum);
}

TEST(FashionCheck, ReportsRowsThatBreakTheRules) {
    expectFindings<FashionData>({
        {"fashion_base", "type = 1, sex = 0", "type = 1, sex = 1", "tens digit"},
        {"fashion_base", "type = 1, sex = 0", "type = 2, sex = 0", "units digit"},
        {"fashion_base", "quality = 0", "quality = 1", "differs from its twin 10011"},
        {"fashion_base", "rule_id = 1,", "rule_id = 11,", "no row at the piece's quality"},
        {"fashion_grow_attr_rule", "{0,1,34},{10,2,20}", "{0,1,34}", "same kinds of amount"},
    });
    expectFindings<FashionEnhanceData>({
        {"fashion_material_exp", "11002, exp = 2", "11002, exp = 3", "expected 2, found 3"},
        {"fashion_inherit", "exp_ratio = 80", "exp_ratio = 85", "grows by 20"},
    });
    // These cells all parse; the rules on their contents belong to flawOf, which must return a
    // text for each.
    for (auto cell : {"{5,1,10}", "{10,2,1},{0,1,1}", "{0,1,0}"})
        EXPECT_NE(flawOf(parseForm<FineryAttrCell>(cell)), "") << cell;
}

}  // namespace
}  // namespace palace
