/*
 * Checks how pieces of gear are stepped up in quality, produced, refunded and transformed, using
 * the shipped tables. The operations take a bag and answer with what is paid and granted, or with
 * a refusal, and leave the bag as it was. Refunds tie the rest together, since a refund row must
 * equal the steps, making, opening and blessings that went into the piece. The last test edits
 * single rows and expects a finding for each.
 */
#include "modules/forge/GearCraftData.h"
#include "support/Content.h"

namespace palace {
namespace {

class GearCraftDataTest : public testing::Test {
protected:
    GearCraftData data{shippedTables()};
};

TEST_F(GearCraftDataTest, StepsStayWithinThePiecesSpan) {
    // stepCost takes the quality being stepped to, while stepUp below takes the quality the piece
    // has now.
    EXPECT_EQ(data.stepCost(ItemId{120000}, Quality::Epic), items("{12001,10},{12002,5}"));
    EXPECT_EQ(data.stepCost(ItemId{120000}, Quality::Rare), std::nullopt);  // the span's lowest
    EXPECT_EQ(data.stepCost(ItemId{110000}, Quality::Legendary), std::nullopt);
    EXPECT_EQ(data.stepCost(ItemId{130000}, Quality{6}), std::nullopt);
    // The sum of all steps from the span's lowest quality: the one to Epic, 10 and 5, and the one
    // to Legendary, which adds 10 more of 12002 and 3 of 12003.
    EXPECT_EQ(data.stepsTo(ItemId{120000}, Quality::Legendary), items("{12001,10},{12002,15},{12003,3}"));
    // This piece starts at Legendary, so there is nothing to pay. That is an empty list and not
    // nullopt.
    EXPECT_EQ(data.stepsTo(ItemId{140000}, Quality::Legendary), ItemCountList{});

    const Bag bag(items("{12000,15},{12001,3}"));
    EXPECT_EQ(data.stepUp(ItemId{110000}, Quality{1}, bag)->paid, items("{12000,15},{12001,3}"));
    // The top of the span is AtMaximum, but a quality outside it is Unknown, as is an item that is
    // no gear.
    for (const auto& [piece, from, refusal] : {std::tuple{110000, 3, Refusal::AtMaximum},
                                               {110000, 4, Refusal::Unknown},
                                               {120000, 1, Refusal::Unknown},
                                               {120000, 2, Refusal::NotEnoughItems},
                                               {13000, 1, Refusal::Unknown}})
        EXPECT_EQ(data.stepUp(ItemId{piece}, Quality{from}, bag).refusal(), refusal) << piece << " at " << from;
}

TEST_F(GearCraftDataTest, ProductionTakesTheFeeAndTheMaterialsAndGrantsThePiece) {
    // Exactly the cost of piece 150007: the fee, two materials and a blueprint.
    const Bag bag(items("{10000,10000},{13001,30},{13002,5},{13201,1}"));
    const auto made = data.produce(ItemId{150007}, bag);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->paid, items("{10000,10000},{13001,30},{13002,5},{13201,1}"));
    EXPECT_EQ(made->granted, items("{150007,1}"));
    EXPECT_EQ(data.produce(ItemId{140007}, bag).refusal(), Refusal::NotEnoughItems);
    // 130007 is a piece but can't be produced, which differs from 13000, an item that is no piece
    // at all.
    EXPECT_EQ(data.produce(ItemId{130007}, bag).refusal(), Refusal::NotAllowed);
    EXPECT_EQ(data.produce(ItemId{13000}, bag).refusal(), Refusal::Unknown);
}

TEST_F(GearCraftDataTest, ABlueprintsNumberNamesItsPiece) {
    // The hundreds above 13200 give the slot and the last digit the half-series. For 13603 that is
    // slot 4 in the half-series from 150005, hence 150009. The table and the rule by number must
    // agree.
    for (const auto& [paper, piece] :
         {std::pair{13200, 140000}, {13201, 140005}, {13202, 150000}, {13300, 140001}, {13603, 150009}}) {
        EXPECT_EQ(data.pieceOfBlueprint(ItemId{paper}), ItemId{piece}) << paper;
        EXPECT_EQ(pieceOfBlueprintNumber(ItemId{paper}), ItemId{piece}) << paper;
    }
    // These lie just below the first blueprint, past the fourth half-series of a slot, past the
    // fifth slot, and far outside.
    for (int other : {13199, 13204, 13700, 13000})
        EXPECT_EQ(pieceOfBlueprintNumber(ItemId{other}), std::nullopt) << other;
}

TEST_F(GearCraftDataTest, ARefundReturnsWhatWasSpentOnThePiece) {
    // For 140000, making costs 30, 5 and a blueprint. Level 1 adds the blueprint of the opening,
    // and level 2 adds one blessing of 6 and 1, giving 36 and 6. For 150009 at level 20 the 190
    // blessings give 30 + 1140 = 1170 and 5 + 190 = 195.
    for (const auto& [piece, quality, level, gain] : {
             std::tuple{120000, 4, 0, "{12001,10},{12002,15},{12003,3}"},
             {130000, 5, 0, "{12002,20},{12003,10},{12004,2}"},
             {140000, 4, 0, "{13000,30},{13002,5},{13200,1}"},
             {140000, 4, 1, "{13000,30},{13002,5},{13200,2}"},
             {140000, 4, 2, "{13200,2},{13000,36},{13002,6}"},
             {150009, 5, 20, "{12002,10},{12003,7},{12004,2},{13201,2},{13001,1170},{13002,195}"},
         }) {
        const EqmEqmReback* row = data.refund(ItemId{piece}, Quality{quality}, level);
        ASSERT_NE(row, nullptr) << piece;
        EXPECT_EQ(row->gain, items(gain)) << piece << " " << level;
        // The total worked out by rule is compared through sameItems because rows differ in order:
        // level 1 lists the blueprints last and level 2 lists them first.
        EXPECT_TRUE(sameItems(*data.refundByRule(ItemId{piece}, Quality{quality}, level), items(gain)));
    }
    EXPECT_TRUE(sameItems(data.refund(ItemId{140003}, Quality::Celestial, 10)->gain,
                          items("{12002,10},{12003,7},{12004,2},{13200,2},{13000,300},{13002,50}")));
    EXPECT_EQ(data.refund(ItemId{150009}, Quality::Celestial, 20)->cost, 1600000);
    // No row exists for qualities below 4, for a blessed piece of the 130000 series or for a
    // blessing level past 20.
    for (const auto& [piece, quality, level] :
         {std::tuple{110000, 3, 0}, {120000, 3, 0}, {130000, 3, 0}, {130000, 4, 1}, {140000, 4, 21}})
        EXPECT_EQ(data.refund(ItemId{piece}, Quality{quality}, level), nullptr) << piece;
}

TEST_F(GearCraftDataTest, GivingUpPaysThePieceAndTheFee) {
    // The piece itself is part of the price, so the bag needs it as well as the copper.
    const Bag bag(items("{10000,600000},{120004,1}"));
    const auto refunded = data.giveUp(ItemId{120004}, Quality::Legendary, 0, bag);
    ASSERT_TRUE(refunded);
    EXPECT_EQ(refunded->paid, items("{10000,600000},{120004,1}"));
    EXPECT_EQ(refunded->granted, items("{12001,10},{12002,15},{12003,3}"));
    EXPECT_EQ(data.giveUp(ItemId{120003}, Quality::Legendary, 0, bag).refusal(), Refusal::NotEnoughItems);
    // The bag could pay, but there is no refund row for quality 3, and without a row the answer is
    // Unknown.
    EXPECT_EQ(data.giveUp(ItemId{120004}, Quality::Epic, 0, bag).refusal(), Refusal::Unknown);
}

TEST_F(GearCraftDataTest, ATransformTurnsAPieceIntoAnotherOfItsSlot) {
    const Bag bag(items("{10001,2000},{140000,1}"));
    const auto turned = data.transform(ItemId{140000}, ItemId{150005}, bag);
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->paid, items("{10001,2000},{140000,1}"));
    EXPECT_EQ(turned->granted, items("{150005,1}"));
    EXPECT_TRUE(data.mayStartTransform(ItemId{150009}));
    EXPECT_FALSE(data.mayStartTransform(ItemId{130000}));
    // In turn: another slot, the piece itself, a target of a series that can't be reached, a start
    // that isn't allowed, an item that doesn't exist, and a valid pair whose first piece is not in
    // the bag.
    for (const auto& [from, to, refusal] : {std::tuple{140000, 140001, Refusal::OutOfRange},
                                            {140000, 140000, Refusal::OutOfRange},
                                            {140000, 130000, Refusal::OutOfRange},
                                            {130000, 140000, Refusal::NotAllowed},
                                            {140000, 99999, Refusal::Unknown},
                                            {140005, 150000, Refusal::NotEnoughItems}})
        EXPECT_EQ(data.transform(ItemId{from}, ItemId{to}, bag).refusal(), refusal) << from << " to " << to;
}

TEST(GearCraftCheck, ReportsRowsThatBreakTheRules) {
    // At blessing level 3 a gain of two blueprints leaves out the materials of the making and the
    // blessings, and a cost of 100 falls below that of the level before.
    expectFindings<GearCraftData>({
        {"eqm_eqm_reback", "{id = 140000, quality = 4, godblesslev = 3, cost = 1060000, gain = com_tab[7]}",
         "{id = 140000, quality = 4, godblesslev = 3, cost = 1060000, gain = \"{13200,2}\"}", "steps, the making"},
        {"eqm_eqm_reback", "{id = 140000, quality = 4, godblesslev = 3, cost = 1060000",
         "{id = 140000, quality = 4, godblesslev = 3, cost = 100", "does not fall"},
        {"eqm_eqm_reback", "{id = 120000, quality = 4,", "{id = 120000, quality = 3,", "quality 4 or 5"},
        {"eqm_eqm_reback", "{id = 120001, quality = 4,", "{id = 120011, quality = 4,", "order of series"},
        {"eqm_paper_eqm", "eqm_id = 140005", "eqm_id = 140006", "slot and half-series"},
        {"eqm_produce", "[140009]={id = 140009, cost = com_tab[1], material = com_tab[2]}",
         "[140009]={id = 140009, cost = com_tab[1], material = \"{13000,30}\"}", "hold no blueprint"},
        {"eqm_transform_from", "[140003]={id = 140003}", "[130003]={id = 130003}", "ends on a piece"},
    });
}

}  // namespace
}  // namespace palace
