/*
 * Checks what a feast costs and pays, from holding it and admitting guests to steps, visits and
 * ranking, and then its pastimes. The caller passes in the state with each call, such as guests
 * present, times done, contribution or whether a step was claimed. A call that cannot go through
 * returns a Refusal with its reason. The last test edits single rows and expects the matching
 * message.
 */
#include "common/Assets.h"
#include "modules/feast/FeastData.h"
#include "modules/feast/FeastPastimeData.h"
#include "support/Content.h"

namespace palace {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class FeastDataTest : public testing::Test {
protected:
    FeastData data{shippedTables()};
    FeastPastimeData pastimes{shippedTables()};
    const FeastKind& ordinary = *data.kind(1);
    // The Gold is exactly the price of feast kind 3, and the Copper exactly that of one entry in
    // draw 1.
    const Bag purse{{asset::gold, 888}, {asset::copper, 10000}};
};

TEST_F(FeastDataTest, AFeastCostsItsHostAndTakesGuestsWhileItLasts) {
    EXPECT_EQ(data.hold(3, purse)->paid, items("{10001,888}"));
    EXPECT_EQ(data.hold(2, purse).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(data.hold(5, purse).refusal(), Refusal::Unknown);

    const Moment start = gameMoment(2018, 2, 15, 20);
    // The count is of guests already there, so 29 leaves room for the thirtieth. The feast lasts
    // 1050 seconds and its end is exclusive: 1049 still admits, 1050 does not.
    EXPECT_TRUE(data.admit(ordinary, 29, start, start + 1049s));
    EXPECT_EQ(data.admit(ordinary, 30, start, start).refusal(), Refusal::UsedUp);
    EXPECT_EQ(data.admit(ordinary, 0, start, start + 1050s).refusal(), Refusal::Closed);
}

TEST_F(FeastDataTest, ActionsAndFlowersContributeWithinTheirLimits) {
    // The second argument is how often the action was done before: after 19 times the twentieth is
    // allowed, after 20 it is not. Action 5 still goes through after 1000 times.
    EXPECT_EQ(data.act(1, 19, {})->exchange.granted, items("{10006,2400},{10002,5}"));
    EXPECT_EQ(data.act(1, 20, {}).refusal(), Refusal::UsedUp);
    EXPECT_EQ(data.act(5, 1000, {})->contribution, 5);
    EXPECT_EQ(data.act(4, 0, {}).refusal(), Refusal::NotEnoughItems);

    const FeastContribution firework = *data.sendFlower(59302, purse);
    EXPECT_EQ(firework.exchange, Exchange{items("{10001,80}")});
    EXPECT_EQ(firework.charisma, 80);
    EXPECT_EQ(firework.effect.name, "10186_yanhua");
    EXPECT_EQ(data.sendFlower(59302, {}).refusal(), Refusal::NotEnoughItems);
}

TEST_F(FeastDataTest, EachStepPaysOnce) {
    EXPECT_EQ(*data.claimStep(ordinary, 400, 400, false), items("{51003,100},{51017,2},{51035,5}"));
    // Reaching the step exactly is enough, so 399 is the highest contribution that is still too
    // early for 400.
    EXPECT_EQ(data.claimStep(ordinary, 400, 399, false).refusal(), Refusal::TooEarly);
    EXPECT_EQ(data.claimStep(ordinary, 400, 400, true).refusal(), Refusal::AlreadyDone);
    EXPECT_EQ(data.claimStep(ordinary, 300, 400, false).refusal(), Refusal::Unknown);
}

TEST_F(FeastDataTest, EachNpcOfTheKindsSetComesOnce) {
    const auto is = [](int id) { return Field(&FeastVisit::id, id); };
    EXPECT_THAT(data.visits(ordinary, 0, 4200), ElementsAre(is(10001), is(10002)));
    // This range starts where the one above ended, and no visit may turn up in both.
    EXPECT_THAT(data.visits(ordinary, 4200, 9000), ElementsAre(is(10003)));
    EXPECT_THAT(data.visits(*data.kind(4), 0, 6000), ElementsAre(is(20001)));
}

TEST_F(FeastDataTest, TheTenWhoContributedMostArePaidByPlace) {
    // Rewards come back in the order of the guests, not of the places. Guest 2 leads with 90;
    // guests 1 and 3 tie at 80, and the earlier one takes second place. The seven guests with 10
    // fill places 4 to 10, so guest 0, with 5, comes eleventh and gets nothing.
    const std::vector guests{5, 80, 90, 80, 10, 10, 10, 10, 10, 10, 10};
    const auto rewards = data.rankRewards(ordinary, guests);
    const auto firstItem = [&](int guest) { return rewards.at(guest).at(0).count; };
    EXPECT_THAT(rewards[0], IsEmpty());
    EXPECT_THAT((std::vector{firstItem(1), firstItem(2), firstItem(3), firstItem(10)}), ElementsAre(120, 150, 100, 50));
    // A guest who contributed nothing gets no reward, even when alone in the ranking.
    EXPECT_THAT(data.rankRewards(ordinary, std::vector{0}), ElementsAre(IsEmpty()));
}

TEST_F(FeastDataTest, PastimesCostAndGiveWhatTheirRowsSay) {
    ScriptedRandom random{21};
    EXPECT_EQ(*pastimes.openSugarBox(random), items("{51013,1}"));
    EXPECT_EQ(pastimes.sendRedPack(2, purse)->paid, items("{10001,50}"));
    EXPECT_EQ(pastimes.enterDraw(1, 49, purse)->paid, items("{10000,10000}"));
    EXPECT_EQ(pastimes.enterDraw(1, 50, purse).refusal(), Refusal::UsedUp);
    EXPECT_EQ(pastimes.enterDraw(10, 0, purse).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(pastimes.enterDraw(11, 0, purse).refusal(), Refusal::Unknown);
}

TEST_F(FeastDataTest, OneOfFourAnswersIsRight) {
    const auto answers = pastimes.question(10001)->answers();
    // Answers are numbered from 1 while the list starts at 0. A wrong answer is a valid result of
    // false; a Refusal is kept for a number or question that does not exist.
    for (int number = 1; number <= 4; ++number)
        EXPECT_EQ(*pastimes.answer(10001, number), answers[number - 1] == "Mid-Autumn Festival");
    EXPECT_EQ(pastimes.answer(10001, 5).refusal(), Refusal::OutOfRange);
    EXPECT_EQ(pastimes.answer(10065, 1).refusal(), Refusal::Unknown);
}

TEST(FeastRules, BrokenRowsAreReported) {
    expectFindings<FeastData>({
        {"feast_feast_base", "round = 2", "round = 3", "round: a reward set needs visits"},
        {"feast_feast_flower", "contr = 40", "contr = 41", "contribution and charisma equal the Gold paid"},
        {"feast_feast_rank", "number = 10", "number = 11", "number: expected 10, found 11"},
    });
    expectFindings<FeastPastimeData>({
        {"feast_feast_question", "result = 4", "result = 5", "result: expected an answer from 1 to 4"},
        {"feast_feast_question", "Tanhua", "Xiucai ", "a question needs four different answers"},
    });
}

}  // namespace
}  // namespace palace
