/*
 * Covers the three parts of the courtyard: cooking, the garden, and fishing with its offers and
 * seats. The calls take the player's state, the time and a bag as arguments and return what is
 * paid and gained or a refusal. A planting returned by sowing is handed on to harvesting and
 * fertilizing, so the garden tests follow one crop through its life. Time is fixed by the fixture
 * and chance is scripted, which keeps each result exact. The last test breaks rows of each part's
 * tables in turn.
 */
#include "common/Assets.h"
#include "modules/courtyard/CourtyardData.h"
#include "modules/courtyard/GardenData.h"
#include "modules/courtyard/KitchenData.h"
#include "support/Content.h"

namespace palace {
namespace {

using namespace std::chrono_literals;
using testing::SizeIs;

class CourtyardDataTest : public testing::Test {
protected:
    KitchenData kitchen{shippedTables()};
    GardenData garden{shippedTables()};
    CourtyardData courtyard{shippedTables()};
    const Moment now = gameMoment(2018, 3, 1);
};

TEST_F(CourtyardDataTest, CookingLevelsCountAllExpGathered) {
    // Levels follow from the total exp: 9 is still level 1 and 10 starts level 2. However much is
    // gathered, the level stops at 30.
    for (auto [exp, level] : {std::pair{0, 1}, {9, 1}, {10, 2}, {2697, 29}, {1'000'000, 30}})
        EXPECT_EQ(kitchen.levelFor(exp), level) << exp;
}

TEST_F(CourtyardDataTest, ADishIsOfferedFromItsLevelAndWithinItsDates) {
    const ItemId festivalDish{70040};
    EXPECT_THAT(kitchen.dishesOffered(1, now), SizeIs(2));
    EXPECT_THAT(kitchen.dishesOffered(1, gameMoment(2018, 2, 15)), SizeIs(3));
    // The last day counts in full: the dish can be cooked until 23:59:59 on the 21st and is Closed
    // from midnight. This is also why one dish more is offered on 15 February than on 1 March.
    EXPECT_TRUE(kitchen.mayCook(festivalDish, 1, gameMoment(2018, 2, 21, 23, 59, 59)));
    EXPECT_EQ(kitchen.mayCook(festivalDish, 1, gameMoment(2018, 2, 22)).refusal(), Refusal::Closed);
    EXPECT_EQ(kitchen.mayCook(ItemId{70008}, 1, now).refusal(), Refusal::LevelTooLow);
}

TEST_F(CourtyardDataTest, AWrongStepOrFireSpoilsTheMaterials) {
    using enum CookingStep;
    const ItemCountList materials = items("{72001,5},{72007,5}");
    // Level 6 and a bag with exactly the needed materials are fixed here, so only the steps and
    // the fire decide the result.
    const auto cook = [&](CookingAttempt attempt) {
        return kitchen.cook(ItemId{70009}, attempt, 6, now, Bag(materials));
    };

    // Both ends of the fire's range, 5 and 6, still succeed.
    for (double fire : {5, 6}) {
        EXPECT_EQ(cook({{Water, Water, Salt}, fire})->exchange, (Exchange{materials, items("{70009,1}")}));
        EXPECT_EQ(cook({{Water, Water, Salt}, fire})->exp, 12);
    }
    for (const CookingAttempt& miss :
         {CookingAttempt{{Water, Salt}, 5}, {{Water, Salt, Water}, 5}, {{Water, Water, Salt}, 6.1}}) {
        // A miss is a valid result, not a refusal: the materials are paid, nothing is granted and
        // no exp is earned. The misses are a missing step, a wrong order and a fire just above the
        // range.
        EXPECT_EQ(cook(miss)->exchange, Exchange{materials});
        EXPECT_EQ(cook(miss)->exp, 0);
    }
    // The empty attempt would also be a miss, but missing materials are refused, so nothing is
    // spent.
    EXPECT_EQ(kitchen.cook(ItemId{70009}, {}, 6, now, {}).refusal(), Refusal::NotEnoughItems);
}

TEST_F(CourtyardDataTest, AFieldOpensByItselfOrForJade) {
    const Bag bag{{asset::jade, 100}};
    EXPECT_TRUE(garden.isOpen({1}, 0));
    EXPECT_FALSE(garden.isOpen({10}, 9));
    // Field 10 opens by itself at VIP level 10. Field 2 stays closed even at 18 and has to be
    // bought.
    EXPECT_TRUE(garden.isOpen({10}, 10));
    EXPECT_FALSE(garden.isOpen({2}, 18));
    EXPECT_EQ(garden.buyField({2}, 0, bag)->paid, items("{10015,100}"));
    EXPECT_EQ(garden.buyField({2, true}, 0, bag).refusal(), Refusal::AlreadyDone);
    EXPECT_EQ(garden.buyField({3}, 0, bag).refusal(), Refusal::NotEnoughItems);
    // A field that opens by level cannot be bought early, whatever the bag holds.
    EXPECT_EQ(garden.buyField({10}, 9, bag).refusal(), Refusal::VipTooLow);
}

TEST_F(CourtyardDataTest, ACropRipensInItsTimeAndYieldsByItsField) {
    const ItemId seed{71005};
    const Bag bag{{seed, 1}};
    EXPECT_EQ(garden.sow(seed, {6}, 1, now, bag).refusal(), Refusal::Locked);
    EXPECT_EQ(garden.sow(seed, {1}, 0, now, {}).refusal(), Refusal::NotEnoughItems);
    // The yield is fixed at sowing and carried in the planting: the same seed gives 15 on field 6
    // and 10 on field 1.
    EXPECT_EQ(garden.sow(seed, {6}, 2, now, bag)->planting.crop.count, 15);

    const Planting planting = garden.sow(seed, {1}, 0, now, bag)->planting;
    // The crop ripens after two hours, and the exact moment already counts as ripe.
    EXPECT_EQ(garden.harvest(planting, now + 2h - 1s).refusal(), Refusal::TooEarly);
    EXPECT_EQ(*garden.harvest(planting, now + 2h), items("{72005,10}"));
    // The first fertilizer takes an hour off, the second makes the crop ripe at once. On a crop
    // that is already ripe it is refused, so none is wasted.
    EXPECT_EQ(garden.fertilize(planting, 1, now)->ripeAt, now + 1h);
    EXPECT_EQ(garden.fertilize(planting, 2, now)->ripeAt, now);
    EXPECT_EQ(garden.fertilize(planting, 1, now + 2h).refusal(), Refusal::NotAllowed);
}

TEST_F(CourtyardDataTest, AThiefTakesOneRipeCropWithinTheDaysAllowance) {
    const Planting ripe{{ItemId{72005}, 2}, now};
    // With 5 as the third argument, a second argument of 1 still leaves room for a theft, while 0
    // does not.
    EXPECT_EQ(*garden.steal(ripe, 1, 5, now), items("{72005,1}"));
    EXPECT_EQ(garden.steal(ripe, 0, 5, now).refusal(), Refusal::UsedUp);
    EXPECT_EQ(garden.steal(ripe, 0, 0, now - 1s).refusal(), Refusal::TooEarly);
    // The last crop of a planting cannot be stolen; from a planting of two, a thief gets one.
    EXPECT_EQ(garden.steal({{ItemId{72005}, 1}, now}, 0, 0, now).refusal(), Refusal::NotAllowed);
}

TEST_F(CourtyardDataTest, ACatchIsDrawnOverItsListsOwnSum) {
    // Draws count from 0. Item 73000 has weight 1063 and covers 0 to 1062, so 1063 lands on 73001.
    ScriptedRandom random{10999, 1063, 9};
    EXPECT_EQ(*courtyard.catchFish(FishingResult::Fine, 54, random), (FishingCatch{{ItemId{73023}, 1}, 183}));
    EXPECT_EQ(*courtyard.catchFish(FishingResult::Ordinary, 107, random), (FishingCatch{{ItemId{73001}, 1}, 8804}));
    // These refusals must not use up a number, or the 9 meant for the drift bottle would be gone.
    EXPECT_EQ(courtyard.catchFish(FishingResult::Fine, 108, random).refusal(), Refusal::Unknown);
    EXPECT_EQ(courtyard.catchFish(FishingResult{3}, 54, random).refusal(), Refusal::Unknown);
    EXPECT_EQ(*courtyard.openDriftBottle(random), items("{11041,1}"));
}

TEST_F(CourtyardDataTest, AnOfferNeedsAllOfItsGoods) {
    EXPECT_EQ(courtyard.takeOffer(7, Bag(items("{73000,8},{73006,8},{73007,8}")))->granted, items("{19201,1}"));
    // A surplus does not make up for a shortage: the total is still 24, but one 73000 is missing.
    EXPECT_EQ(courtyard.takeOffer(7, Bag(items("{73000,7},{73006,9},{73007,8}"))).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(courtyard.takeOffer(16, {}).refusal(), Refusal::Unknown);
}

TEST_F(CourtyardDataTest, SeatsOpenWithTheHostsGrade) {
    EXPECT_THAT(courtyard.openSeats(OfficialGrade{5}), SizeIs(1));
    EXPECT_THAT(courtyard.openSeats(OfficialGrade{9}), SizeIs(3));
}

TEST(CourtyardRules, BrokenRowsAreReported) {
    // The checks also compare tables with each other: a dish must bear its catalogue name, and its
    // materials must be crops or fish.
    expectFindings<KitchenData>({
        {"home_cooking", "Fried Cabbage", "Boiled Cabbage", "the catalogue's name"},
        {"home_cooking", "{72001,8}", "{10000,8}", "item 10000 is neither a crop nor a fish"},
        {"home_cooking", "{2,6}", "{6,2}", "stopfire: expected a low and a higher number"},
        {"home_cooking_lev", "exp = 10}", "exp = 12}", "exp: expected 10, found 12"},
    });
    expectFindings<GardenData>({
        {"home_feild", "auto_open = 0", "auto_open = 1", "item: a field opens by itself or has a price"},
        {"home_steal_vegetable", "crop_id = 72000", "crop_id = 73000", "crop_id: this item is no crop"},
        {"home_steal_times", "num = 6", "num = 5", "num: expected 6, found 5"},
    });
    expectFindings<CourtyardData>({
        {"home_fishing_list", "{73000,1063}", "{72000,1063}", "item 72000 is no fish"},
        {"home_exchange", "type = 2", "type = 1", "is not what the offer's type is paid in"},
    });
}

}  // namespace
}  // namespace palace
