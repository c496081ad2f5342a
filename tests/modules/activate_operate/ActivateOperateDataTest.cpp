/*
 * Checks prices, prizes and refusals of the fortune cat, lucky days, rankings, sign-in and
 * festival activities against the shipped tables. The player's state goes in as arguments: draws
 * made, days signed, the bag, whether a prize was claimed. What comes back is a result or a
 * Refusal, and the tests pass the changed state into the next call themselves. Random draws take
 * scripted rolls, so a prize can be foretold.
 */
#include "common/Assets.h"
#include "modules/activate_operate/ActivateOperateData.h"
#include "modules/activate_operate/FestivalActivityData.h"
#include "modules/activate_operate/SignInData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

class ActivateOperateDataTest : public testing::Test {
protected:
    ActivateOperateData data{shippedTables()};
    SignInData signIn{shippedTables()};
    FestivalActivityData festival{shippedTables()};
    // Holds enough gold for the fees below; an empty bag is its counterpart where a fee must be
    // refused.
    Bag rich{{asset::gold, 1000}};
};

TEST_F(ActivateOperateDataTest, AConstantIsANumberOrAListOfOneForm) {
    // A constant of 0 is a value of its own, unlike the nullopt for fix_gold, which is a list and
    // not a number.
    EXPECT_EQ(data.constants().number("gift_ratio"), 0);
    EXPECT_EQ(data.constants().number("fix_gold"), std::nullopt);
    // Asking for a list under the wrong form gives an empty list instead of an error.
    EXPECT_TRUE(data.constants().list<TargetTierList>("fix_gold").empty());
    // The table holds {1,7,1888},{8,14,888}, so day 7 is the last of the first range, day 8 opens
    // the second, and day 15 lies beyond both.
    EXPECT_EQ(data.fixedGold(7), 1888);
    EXPECT_EQ(data.fixedGold(8), 888);
    EXPECT_EQ(data.fixedGold(15), std::nullopt);
    // A text must keep to one form: three numbers followed by two are refused.
    EXPECT_THAT(errorOf([] { OperateTerm::parse("{1,7,1888},{8,888}"); }), HasSubstr("expected"));
}

TEST_F(ActivateOperateDataTest, TheFortuneCatsFeeRisesToItsCapAndIsHalvedOnItsLuckyDay) {
    // The first draw is free, and after that the fee is 10 + 2 * (draws - 1) up to 30: 10 draws
    // give 28 and 11 give 30. For two billion draws the uncapped sum would not fit in 32 bits, yet
    // the fee must still be 30.
    for (auto [draws, fee] : {std::pair{0, 0}, {1, 10}, {2, 12}, {10, 28}, {11, 30}, {2'000'000'000, 30}}) {
        EXPECT_EQ(data.fortuneCatFee({1, draws}), fee) << draws;
        EXPECT_EQ(data.fortuneCatFee({1, draws, true}), fee / 2) << draws;
    }
}

TEST_F(ActivateOperateDataTest, AFortuneCatDrawMultipliesTheYieldOfTheLevel) {
    // Three rolls serve five calls, so a refused draw must not use one up; otherwise the later
    // draws would get the wrong roll.
    ScriptedRandom random{6999, 7000, 9000};
    EXPECT_EQ(data.drawFortuneCat({9}, {}, random)->exchange, (Exchange{{}, items("{10000,2000}")}));
    // One draw has been made, so this one costs 10, which an empty bag cannot pay. The same state
    // with the rich bag pays {10001,10} below.
    EXPECT_EQ(data.drawFortuneCat({9, 1}, {}, random).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(data.drawFortuneCat({0}, {}, random).refusal(), Refusal::Unknown);
    EXPECT_EQ(data.drawFortuneCat({10, 1}, rich, random)->exchange,
              (Exchange{items("{10001,10}"), items("{10000,8000}")}));
    EXPECT_EQ(data.drawFortuneCat({11}, {}, random)->exchange.granted, items("{10000,30000}"));
}

TEST_F(ActivateOperateDataTest, ALuckyDayAppliesFromItsLevel) {
    // Level 40 leaves the 61 unchanged and level 41 raises it to 73, so this lucky day starts at
    // level 41.
    EXPECT_EQ(data.luckyFishingExp(61, 40), 61);
    EXPECT_EQ(data.luckyFishingExp(61, 41), 73);
    EXPECT_FALSE(data.applies(LuckyDayId{10012}, 100));
}

TEST_F(ActivateOperateDataTest, ARankingsTierPaysOnceAtItsThreshold) {
    constexpr auto charm = OperateActivity::CharmRanking;
    // Tier 7 asks for 1314: that number pays, one less is too early, and the last argument says
    // that the tier has been claimed. There is no tier 8, so 9999 does not help there.
    EXPECT_EQ(*data.claimTarget(charm, 7, 1314, false), items("{11052,10},{51016,30},{52000,5}"));
    EXPECT_EQ(data.claimTarget(charm, 7, 1313, false).refusal(), Refusal::TooEarly);
    EXPECT_EQ(data.claimTarget(charm, 7, 1314, true).refusal(), Refusal::AlreadyDone);
    EXPECT_EQ(data.claimTarget(charm, 8, 9999, false).refusal(), Refusal::Unknown);
    EXPECT_EQ(data.rankedPlaces(OperateActivity::GuildRanking), 5);
    EXPECT_EQ(data.rankedPlaces(OperateActivity::SignIn), std::nullopt);
}

TEST_F(ActivateOperateDataTest, TodayIsFreeAndAMissedDayCostsGold) {
    const Moment january5 = gameMoment(2018, 1, 5);
    // Signing in for the current day takes nothing from the bag. The grant depends on the player's
    // first field: 1 gets two of the item and 2 gets four.
    EXPECT_EQ(*signIn.signIn(5, january5, {1}, {}), (Exchange{{}, items("{20023,2}")}));
    EXPECT_EQ(signIn.signIn(5, january5, {2}, {})->granted, items("{20023,4}"));
    // On 5 January, day 4 is a missed day and costs 20 gold. Without gold it is refused, a day
    // already signed is refused even with gold, and day 6 is still to come.
    EXPECT_EQ(*signIn.signIn(4, january5, {18}, rich), (Exchange{items("{10001,20}"), items("{51019,1}")}));
    EXPECT_EQ(signIn.signIn(4, january5, {}, {}).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(signIn.signIn(5, january5, {0, {5}}, rich).refusal(), Refusal::AlreadyDone);
    EXPECT_EQ(signIn.signIn(6, january5, {}, rich).refusal(), Refusal::TooEarly);
}

TEST_F(ActivateOperateDataTest, DaysThatAMonthLacksHaveRowsButAreNotOffered) {
    EXPECT_NE(signIn.day(2, 30), nullptr);
    // The calendar follows the real month: February 2020 has 29 days. In 2018 day 29 does not
    // exist, so signing it is Unknown and not TooEarly.
    EXPECT_THAT(signIn.calendar(gameMoment(2020, 2, 1)), SizeIs(29));
    EXPECT_EQ(signIn.signIn(29, gameMoment(2018, 2, 28), {}, rich).refusal(), Refusal::Unknown);
}

TEST_F(ActivateOperateDataTest, SigningInOftenPaysEachStepOnce) {
    // Five days are signed, with gaps between them, so the step counts days and does not ask for a
    // row of them. Ten is a step not yet reached, and 4 is no step at all.
    const SignInPlayer player{0, {1, 2, 4, 8, 9}};
    EXPECT_EQ(*signIn.claimTotal(5, player, false), items("{10001,100}"));
    EXPECT_EQ(signIn.claimTotal(5, player, true).refusal(), Refusal::AlreadyDone);
    EXPECT_EQ(signIn.claimTotal(10, player, false).refusal(), Refusal::TooEarly);
    EXPECT_EQ(signIn.claimTotal(4, player, false).refusal(), Refusal::Unknown);
}

TEST_F(ActivateOperateDataTest, TheFestivalExchangeKeepsWithinTheAllowance) {
    // After 90, ten more just fit and leave 0, while eleven are refused, so the allowance here is
    // 100.
    EXPECT_EQ(*festival.exchange(3, 90, 10), 0);
    EXPECT_EQ(festival.exchange(3, 90, 11).refusal(), Refusal::UsedUp);
    EXPECT_EQ(festival.exchange(0, 0, 1).refusal(), Refusal::UsedUp);
    // A negative amount is refused as out of range before it could count as a small one.
    EXPECT_EQ(festival.exchange(3, 0, -1).refusal(), Refusal::OutOfRange);
    EXPECT_EQ(festival.exchange(19, 0, 1).refusal(), Refusal::Unknown);
}

TEST_F(ActivateOperateDataTest, TheCollectionNeedsEveryPiece) {
    const CollectionId set{1};
    Bag bag;
    // Completion is tried before a piece is added, so it must be refused with none to nine of the
    // ten pieces in the bag.
    for (int place = 1; place <= 10; ++place) {
        EXPECT_EQ(festival.completeCollection(set, bag, false).refusal(), Refusal::NotEnoughItems);
        bag.add(itemsOf(festival.piece(set, place)->item_id, 2));
    }
    EXPECT_THAT(festival.completeCollection(set, bag, false)->paid, SizeIs(10));
    EXPECT_EQ(festival.completeCollection(set, bag, true).refusal(), Refusal::AlreadyDone);
    EXPECT_EQ(festival.completeCollection(CollectionId{2}, bag, false).refusal(), Refusal::Unknown);
}

TEST_F(ActivateOperateDataTest, AYearMonsterTakesItsOwnItemAndGivesOnePrize) {
    // The bag is const, so the item is still there for the last call although the first one lists
    // it as paid.
    const Bag bag(items("{51063,1}"));
    // The rolls stand on both sides of a prize's limit: 6999 gives 80094 and 7000 gives 51023. The
    // refused call between them must not take a roll.
    ScriptedRandom random{6999, 7000};
    EXPECT_EQ(*festival.useItemOn(5, bag, random), (Exchange{items("{51063,1}"), items("{80094,1}")}));
    EXPECT_EQ(festival.useItemOn(4, bag, random).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(festival.useItemOn(5, bag, random)->granted, items("{51023,1}"));
}

TEST(ActivateOperateRules, BrokenListsAndRowsAreReported) {
    // The first range ends on day 7, so a start on day 9 leaves a gap. In the other lists an equal
    // count or threshold is already a flaw, and tiers must be numbered without a gap.
    EXPECT_THAT(flawOf(DayRangeList{{1, 7, 1888}, {9, 14, 888}}), HasSubstr("starts on day 8"));
    EXPECT_THAT(flawOf(CountRewardList{{5}, {5}}), HasSubstr("must rise"));
    EXPECT_THAT(flawOf(TargetTierList{{1, 10}, {3, 20}}), HasSubstr("expected tier 2"));
    EXPECT_THAT(flawOf(TargetTierList{{1, 10}, {2, 10}}), HasSubstr("must rise"));
    expectFindings<ActivateOperateData>({
        {"act_sub_misc", "free_draw_num", "free_draws", "the number free_draw_num is missing"},
        {"act_sub_misc", "{1,7,1888},{8,14,888}", "{1,10000}", "the list fix_gold is missing, or of another form"},
    });
    expectFindings<SignInData>({
        {"act_sub_sign", "month = 2, day = 31", "month = 2, day = 32", "day: expected 31"},
        {"act_sub_sign", "vip_lev = 2}", "vip_lev = 3}", "carry the VIP levels in order"},
    });
    // Cutting a weight from 3000 to 300 takes 2700 from the sum, which leaves 7300 of 10000.
    expectFindings<FestivalActivityData>({
        {"festival_act_change_gold", "num = 130", "num = 120", "num: expected 130, found 120"},
        {"festival_act_monster", "{80094,1,1,3000}", "{80094,1,1,300}", "reward: the weights sum to 7300"},
    });
}

}  // namespace
}  // namespace palace
