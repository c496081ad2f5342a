/*
 * Checks the gear tables and the rules built on them: slots, suits, quality spans, attributes by
 * level, enhancement prices, tiers for a full set and handing a level on. Attributes come from a
 * base row plus a gain row whose share shrinks with the level, and one test walks all gear to
 * prove that the result never falls. Operations that cost copper take a bag and answer with an
 * exchange or a refusal. The last test edits single rows and expects a finding for each.
 */
#include "modules/forge/GearData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Pointee;

class GearDataTest : public testing::Test {
protected:
    GearData gear{shippedTables()};
};

TEST_F(GearDataTest, APieceHasItsSlotSuitAndSpanOfQualities) {
    EXPECT_EQ(gear.slot(ItemId{150009}), ItemType{105});
    EXPECT_EQ(gear.suit(ItemId{150009}), SuitId{10002});
    // Having no suit is a normal answer for a piece, while slot and qualitySpan give nullopt for
    // an item that is no gear.
    EXPECT_EQ(gear.suit(ItemId{140000}), std::nullopt);
    EXPECT_EQ(gear.slot(ItemId{13000}), std::nullopt);
    for (const auto& [piece, lowest, highest] :
         {std::tuple{110000, 1, 3}, {120004, 2, 4}, {130009, 3, 5}, {140000, 4, 5}, {150005, 4, 5}})
        EXPECT_EQ(gear.qualitySpan(ItemId{piece}), (QualitySpan{Quality{lowest}, Quality{highest}})) << piece;
    EXPECT_EQ(gear.qualitySpan(ItemId{13000}), std::nullopt);
}

TEST_F(GearDataTest, BaseAndGainAreFoundByPieceAndQuality) {
    const EqmAttr* base = gear.baseAttributes(ItemId{110003}, Quality::Rare);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->attributes(), (AttrBlock{{AttrId::Atk, 305}}));
    EXPECT_EQ(gear.enhancementGain(ItemId{110003}, Quality::Rare)->attributes(), (AttrBlock{{AttrId::Atk, 48}}));
    // Rows exist only inside a piece's span: 110000 ends at quality 3, and 140000 starts at 4, one
    // above Epic.
    EXPECT_EQ(gear.baseAttributes(ItemId{110000}, Quality::Legendary), nullptr);
    EXPECT_EQ(gear.enhancementGain(ItemId{140000}, Quality::Epic), nullptr);
}

TEST_F(GearDataTest, EachLevelAddsItsGainScaledByItsOwnBandRoundedDownOnce) {
    // The optional is dereferenced unchecked, so call this only with levels that exist, 1 to 100.
    const auto hp = [&](int level) { return (*gear.attributes(ItemId{110000}, Quality{1}, level))[AttrId::HpMax]; };
    // Level 1 is the base alone. The ratios of the later levels are summed first and the product
    // is cut once: 27.9 gives 27, 55.8 gives 55 and 105.4 gives 105. Cutting at each step would
    // give 54 at level 3.
    EXPECT_EQ(hp(1), 193);
    EXPECT_EQ(hp(2), 193 + 27);   // 31 × 0.9
    EXPECT_EQ(hp(3), 193 + 55);   // 31 × 1.8, not 27 twice
    EXPECT_EQ(hp(5), 193 + 105);  // 31 × (0.9 + 0.9 + 0.8 + 0.8)
    EXPECT_EQ(gear.attributes(ItemId{110000}, Quality{1}, 0), std::nullopt);
    EXPECT_EQ(gear.attributes(ItemId{110000}, Quality{1}, 101), std::nullopt);
    EXPECT_EQ(gear.attributes(ItemId{110000}, Quality::Legendary, 10), std::nullopt);
}

TEST_F(GearDataTest, NoAttributeFallsAsTheLevelOrTheQualityRises) {
    for (const ItemEqm& piece : ItemData(shippedTables()).allGear()) {
        const QualitySpan span = *gear.qualitySpan(piece.base_id);
        for (Quality quality = span.lowest; quality <= span.highest; quality = stepped(quality, 1)) {
            // Starts at 2 because each level is compared with the one before it.
            for (int level = 2; level <= gear.highestLevel(); ++level) {
                const AttrBlock now = *gear.attributes(piece.base_id, quality, level);
                const AttrBlock before = *gear.attributes(piece.base_id, quality, level - 1);
                // Empty when quality is already the highest of the span, so the comparison across
                // qualities is skipped there.
                const auto higher = gear.attributes(piece.base_id, stepped(quality, 1), level);
                for (AttrId attr : columnAttrs) {
                    ASSERT_GE(now[attr], before[attr]) << raw(piece.base_id) << " at level " << level;
                    if (higher) {
                        ASSERT_GE((*higher)[attr], now[attr]) << raw(piece.base_id) << " at level " << level;
                    }
                }
            }
        }
    }
}

TEST_F(GearDataTest, EnhancementIsPricedInCopperUpToTheTopLevel) {
    // Ratios are in ten-thousandths, so 10000 is the whole gain and 8000 is 0.8 of it. Their table
    // runs to 200, beyond the top enhancement level of 100.
    EXPECT_EQ(gear.growRatio(0), Rate{10000});
    EXPECT_EQ(gear.growRatio(200), Rate{5400});
    EXPECT_EQ(gear.growRatio(201), std::nullopt);
    EXPECT_EQ(gear.highestLevel(), 100);
    // A step is priced by the level it starts from. The row for level 100 holds a price of 0, but
    // stepPrice gives nullopt there, so the top can't be mistaken for a free step.
    EXPECT_EQ(gear.stepPrice(99), 1339000);
    EXPECT_EQ(gear.stepPrice(100), std::nullopt);
    // Sums the steps from the first level up to, but not including, the second. Equal levels cost
    // 0, whereas a falling range or an end outside 1 to 100 has no price.
    EXPECT_EQ(gear.enhancementPrice(1, 100), 21605650);
    EXPECT_EQ(gear.enhancementPrice(10, 40), 75240);
    EXPECT_EQ(gear.enhancementPrice(7, 7), 0);
    for (const auto& [from, to] : {std::pair{0, 5}, {5, 4}, {1, 101}})
        EXPECT_EQ(gear.enhancementPrice(from, to), std::nullopt) << from << " to " << to;

    const Bag bag(items("{10000,1000}"));
    EXPECT_EQ(gear.enhance(11, bag)->paid, items("{10000,790}"));
    EXPECT_EQ(gear.enhance(14, bag).refusal(), Refusal::NotEnoughItems);
    // The bag is far richer than any step needs, so the refusal can only come from the level.
    EXPECT_EQ(gear.enhance(100, Bag(items("{10000,99999999}"))).refusal(), Refusal::AtMaximum);
    EXPECT_EQ(gear.enhance(0, bag).refusal(), Refusal::Unknown);
}

TEST_F(GearDataTest, AllGearTiersNeedFivePiecesAndTheLowestLevelDecides) {
    // Turns a missing tier into 0 so that the cases below can state it as a number.
    const auto levelOf = [](const EqmReinforceAll* tier) { return tier ? tier->lev : 0; };
    EXPECT_THAT(gear.tiersReached(39), testing::IsEmpty());
    EXPECT_EQ(gear.tiersReached(100).size(), 4u);
    EXPECT_THAT(gear.tiersReached(60),
                ElementsAre(Pointee(Field(&EqmReinforceAll::lev, 40)), Pointee(Field(&EqmReinforceAll::lev, 60))));
    // The list type is spelled out because nested braces give auto nothing to deduce from. The
    // cases cover four pieces, which earn nothing however high, a single 39 that spoils the set,
    // and 65, which counts as the tier at 60.
    for (const auto& [levels, tier] :
         std::initializer_list<std::pair<std::vector<int>, int>>{{{100, 100, 100, 100, 100}, 100},
                                                                 {{100, 80, 90, 100, 100}, 80},
                                                                 {{100, 100, 100, 100}, 0},
                                                                 {{39, 100, 100, 100, 100}, 0},
                                                                 {{65, 65, 65, 65, 65}, 60}})
        EXPECT_EQ(levelOf(gear.allGearTier(levels)), tier);
    EXPECT_EQ(gear.allGearTier(std::vector{100, 100, 100, 100, 100})->attr.back(),
              (AttrChange{AttrId::DamageReduction, 100}));
}

TEST_F(GearDataTest, HandingOnMovesTheLevelForThePriceOfTheLevelHandedOn) {
    const Bag bag(items("{10000,800000}"));
    // The price goes by the level handed on, 100 here, and not by the receiver's level.
    EXPECT_EQ(gear.heirPrice(100), 793000);
    const auto handed = gear.handOn(100, 1, bag);
    ASSERT_TRUE(handed);
    // The giver drops to level 1 and the receiver gets 100. Nothing is granted, so the second list
    // is empty.
    EXPECT_EQ(*handed, (HandOn{{items("{10000,793000}"), {}}, 1, 100}));
    // Equal levels leave nothing to hand on, which is NotAllowed, while a level outside 1 to 100
    // on either side is Unknown.
    EXPECT_EQ(gear.handOn(40, 40, bag).refusal(), Refusal::NotAllowed);
    EXPECT_EQ(gear.handOn(100, 1, Bag()).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(gear.handOn(101, 1, bag).refusal(), Refusal::Unknown);
    EXPECT_EQ(gear.handOn(40, 0, bag).refusal(), Refusal::Unknown);
}

TEST(GearCheck, ReportsRowsThatBreakTheRules) {
    // A gain of 31 on a base of 193 is about 16 %, inside the allowed range, but 40 would be about
    // 21 %. A band starting at 7 after one that ends at 5 leaves level 6 without a ratio.
    expectFindings<GearData>({
        {"eqm_base_attr", "{id = 110000, quality = 2, hp_max = 302, atk = 0",
         "{id = 110000, quality = 2, hp_max = 302, atk = 5", "the slot lacks"},
        {"eqm_base_attr", "quality = 2, hp_max = 302", "quality = 2, hp_max = 102", "rise with the quality"},
        {"eqm_base_attr", "{id = 110000, quality = 1,", "{id = 110000, quality = 4,", "order of id"},
        {"eqm_base_attr", "{id = 110000, quality = 3,", "{id = 110000, quality = 4,", "ends at 3"},
        {"eqm_reinforce_base", "{id = 110000, quality = 1, hp_max = 31", "{id = 110000, quality = 1, hp_max = 40",
         "14 % to 17 %"},
        {"eqm_reinforce_base", "{id = 110000, quality = 2,", "{id = 110000, quality = 4,", "piece and quality"},
        {"eqm_reinforce_decay", "{min_lev = 4, max_lev = 5, grow_ratio = 8000}",
         "{min_lev = 4, max_lev = 5, grow_ratio = 9500}", "falls band by band"},
        {"eqm_reinforce_decay", "{min_lev = 6,", "{min_lev = 7,", "follow each other"},
        {"eqm_reinforce_cost", "cost_coin = 1339000}", "cost_coin = 1000}", "rise with the level"},
        {"eqm_reinforce_cost", "lev = 100, cost_coin = 0}", "lev = 100, cost_coin = 5}", "price is 0"},
        {"eqm_heir", "cost_coin = 793000}", "cost_coin = 700000}", "rise with the level"},
        {"eqm_reinforce_all", "{lev = 40, attr = \"{2,100}", "{lev = 40, attr = \"{102,100}", "flat amounts"},
    });
}

}  // namespace
}  // namespace palace
