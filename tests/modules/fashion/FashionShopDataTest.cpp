/*
 * Checks the ways to get finery, by recipe or from the shop, along with the outfit slots and the
 * finery sets. The caller passes in its grade or VIP level, the time and a Bag, and gets back
 * either what was paid or a Refusal that names the reason. The fixture's shop reads the shipped
 * tables, so prices and dates here must agree with them. The rule tests edit one row at a time and
 * look for a part of the message.
 */
#include "common/Assets.h"
#include "modules/fashion/FashionSetData.h"
#include "modules/fashion/FashionShopData.h"
#include "support/Content.h"

namespace palace {
namespace {

using namespace std::chrono_literals;

constexpr FashionId timedPiece{10755};
constexpr Moment offerStart = gameMoment(2018, 1, 22);
constexpr Moment offerEnd = gameMoment(2018, 2, 1);

class FashionShopTest : public testing::Test {
protected:
    FashionShopData shop{shippedTables()};
};

TEST_F(FashionShopTest, ARecipeIsOnOfferFromItsStartUpToItsEnd) {
    const auto offered = [&](FashionId piece, Moment now) {
        // Counting to exactly 1 also catches a recipe that is listed twice.
        return std::ranges::count(shop.recipesOnOffer(Sex::Male, now), shop.recipe(piece)) == 1;
    };
    EXPECT_FALSE(offered(timedPiece, offerStart - 1s));
    EXPECT_TRUE(offered(timedPiece, offerStart));
    EXPECT_TRUE(offered(timedPiece, offerEnd - 1s));
    EXPECT_FALSE(offered(timedPiece, offerEnd));
    // The default Moment lies far outside the timed offer, so a recipe found there has no start to
    // wait for. The next piece, 10301, is missing because its number makes it a female piece and
    // the list is for Sex::Male.
    EXPECT_TRUE(offered(FashionId{10311}, Moment{}));
    EXPECT_FALSE(offered(FashionId{10301}, Moment{}));
}

TEST_F(FashionShopTest, ProducingTakesCopperAndMaterialsFromAHighEnoughGrade) {
    const ItemCountList price = items("{10000,102400},{11045,50},{11046,35},{11047,20}");
    // The bag holds exactly the price, so the refusals for grade and time below cannot come from a
    // lack of items.
    const Bag bag(price);
    const OfficialGrade grade{14};
    EXPECT_EQ(shop.produce(timedPiece, grade, offerStart, bag)->paid, price);
    EXPECT_EQ(shop.produce(timedPiece, stepped(grade, -1), offerStart, bag).refusal(), Refusal::GradeTooLow);
    EXPECT_EQ(shop.produce(timedPiece, grade, offerEnd, bag).refusal(), Refusal::Closed);
    EXPECT_EQ(shop.produce(timedPiece, grade, offerStart, {{asset::copper, 102400}}).refusal(),
              Refusal::NotEnoughItems);
    EXPECT_EQ(shop.produce(FashionId{10001}, grade, offerStart, bag).refusal(), Refusal::Unknown);
}

TEST_F(FashionShopTest, TheShopListsItsOffersByPlace) {
    EXPECT_TRUE(std::ranges::is_sorted(shop.offers(), {}, &FashionShopOffer::index));
    // A place is not a position in the list: places may leave gaps, so the eleventh offer has
    // place 22.
    EXPECT_EQ(shop.offers()[10].index, 22);
}

TEST(FashionShopRules, TheOffersStandInTheOrderOfTheirPlaces) {
    expectFindings<FashionShopData>({
        {"fashion_fashion_shop", "index = 3,", "index = 33,", "the offers stand in the order of their places"},
        {"fashion_fashion_shop", "price = 3000}", "price = 3001}", "the price lies between 0 and the list price"},
    });
}

TEST_F(FashionShopTest, TheDiscountFollowsTheVipLevelAndRoundsDown) {
    const FashionShopOffer offer{.price = 999};
    // VIP 4 pays 90 percent, VIP 7 85 percent and VIP 13 75 percent. For 999 that is 899.1, 849.15
    // and 749.25, each rounded down. Both ends of a step are tried, as with VIP 4 and 6.
    for (const auto& [vip, price] : {std::pair{0, 999}, {3, 999}, {4, 899}, {6, 899}, {7, 849}, {13, 749}, {18, 749}})
        EXPECT_EQ(shop.priceFor(offer, vip), price) << "VIP " << vip;
}

TEST_F(FashionShopTest, BuyingAsksForTheVipLevelAndTheDiscountedPrice) {
    const Bag bag{{asset::gold, 2700}};
    EXPECT_EQ(shop.buy(FashionId{10204}, 4, bag)->paid, items("{10001,2700}"));
    // The same 2700 Gold that pays at VIP 4 is too little at VIP 3, where the discount has not
    // begun and the full 3000 is due.
    EXPECT_EQ(shop.buy(FashionId{10204}, 3, bag).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(shop.buy(FashionId{10221}, 7, {})->paid, items(""));
    EXPECT_EQ(shop.buy(FashionId{10221}, 6, bag).refusal(), Refusal::VipTooLow);
    EXPECT_EQ(shop.buy(FashionId{10001}, 7, bag).refusal(), Refusal::Unknown);
}

TEST_F(FashionShopTest, AnOutfitSlotIsFreeOrBoughtOrOpenedByVip) {
    EXPECT_TRUE(shop.outfitSlot(3)->isFree());
    EXPECT_EQ(shop.openOutfitSlot(4, 0, {{asset::gold, 50}})->paid, items("{10001,50}"));
    // Slot 5 costs more than the 50 Gold that opens slot 4. Slot 8 takes no payment but needs VIP
    // 12, and there is no slot 9.
    EXPECT_EQ(shop.openOutfitSlot(5, 0, {{asset::gold, 50}}).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(shop.openOutfitSlot(8, 11, {}).refusal(), Refusal::VipTooLow);
    EXPECT_TRUE(shop.openOutfitSlot(8, 12, {}));
    EXPECT_EQ(shop.openOutfitSlot(9, 12, {}).refusal(), Refusal::Unknown);
}

TEST(FashionSets, ASetIsCompleteWithExactlyThePiecesThatItLists) {
    const FashionSetData sets(shippedTables());
    const FashionSet& bunny = *sets.set(FashionSetId{10001});
    // The set has no piece 11083, so four pieces complete it. Ids may skip a number, and
    // completeness has to go by the listed pieces.
    std::set owned{FashionId{11081}, FashionId{11082}, FashionId{11084}};
    EXPECT_FALSE(bunny.isComplete(owned));
    owned.insert(FashionId{11085});
    EXPECT_TRUE(bunny.isComplete(owned));
}

TEST(FashionSets, ACategoryComesInTheOrderOfItsPlaces) {
    const FashionSetData sets(shippedTables());
    EXPECT_TRUE(std::ranges::is_sorted(sets.category(4), {}, &FashionSet::sort));
    EXPECT_EQ(sets.category(4).last()->name, "Ink Love");
    EXPECT_TRUE(sets.category(9).empty());
}

TEST(FashionShopCheck, ReportsRowsThatBreakTheRules) {
    // The edited end time is 864000 seconds earlier, which is ten days, the full length of the
    // window from offerStart to offerEnd. Swapping two materials changes no amount and is still
    // reported, because materials must stand in ascending order.
    expectFindings<FashionShopData>({
        {"fashion_produce", "{10000,3200}", "{10000,3300}", "a recipe costs"},
        {"fashion_produce", "{11000,20},{11003,25}", "{11000,20},{11013,25}", "11013 is no material"},
        {"fashion_produce", "{11000,20},{11003,25}", "{11003,25},{11000,20}", "ascending"},
        {"fashion_produce", "{11037,50},{11060,7}", "{11037,50},{11060,6}", "5 or 7"},
        {"fashion_produce", "end_time = 1517414400", "end_time = 1516550400", "ends before it starts"},
        {"fashion_suit_vip", "num = 4, if_buy = 1", "num = 4, if_buy = 0", "has a cost"},
    });
    expectFindings<FashionSetData>({
        {"fashion_sets", "{4,11084},{5,11085}", "{4,11094},{5,11085}", "11094 is of another set or sex"},
        {"fashion_sets", "{1,11081},{2,11082},", "", "expected 3 to 5 pieces"},
        {"fashion_sets", "{10,102711},", "{9,102714},{10,102711},", "within 10 to 16"},
    });
}

}  // namespace
}  // namespace palace
