/*
 * Checks which palace affairs are open at a grade and a moment, how often and at what cost they
 * may be done, whom they may target and what they pay. The rule objects keep no record of a
 * player: grade, time, earlier uses and bag are passed in with each call, and the answer is a
 * result or a refusal. TrickeryData answers for the affairs themselves, TrickeryRewardData for
 * visits, packets, beds, slap marks and captions. The last tests feed broken rows and texts.
 */
#include <numeric>

#include "common/Assets.h"
#include "modules/trickery/TrickeryRewardData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class TrickeryDataTest : public testing::Test {
protected:
    TrickeryData palace{shippedTables()};
    TrickeryRewardData rewards{shippedTables()};
    // Lies after the New Year week of February, so the New Year call is closed unless a test
    // passes another moment.
    const Moment now = gameMoment(2018, 3, 1, 12);

    static OfficialGrade grade(int number) { return OfficialGrade{number}; }

    // Keeps the order in which openAffairs offers the affairs, so a test compares order as well as
    // content.
    std::vector<int> openIds(int g, Moment moment) const {
        std::vector<int> ids;
        for (const OfferedAffair& offered : palace.openAffairs(grade(g), moment))
            ids.push_back(raw(offered.affair->id));
        return ids;
    }
};

TEST_F(TrickeryDataTest, TheListStandsBySortIndexWithNoAffairFourteenOrSixteen) {
    std::vector<int> ids;
    for (const PalaceAffair* row : palace.affairsInOrder()) ids.push_back(raw(row->id));
    // The order is that of the sort index, not of the id: 20 stands fourth and 17 last.
    EXPECT_THAT(ids, ElementsAre(1, 2, 3, 20, 4, 11, 15, 6, 7, 12, 5, 9, 10, 8, 13, 19, 18, 21, 17));
    EXPECT_EQ(palace.affair(AffairId{14}), nullptr);
    EXPECT_EQ(palace.affair(AffairId{16}), nullptr);
    EXPECT_EQ(palace.affair(affair::toTheLiquor)->name, "To the Liquor ");
    EXPECT_TRUE(palace.affair(affair::visit)->player_type.offers(TargetKind::Friends));
    EXPECT_FALSE(palace.affair(affair::visit)->player_type.offers(TargetKind::Court));
    // An affair without a target has an empty list of kinds, which is not an error.
    EXPECT_TRUE(palace.affair(affair::serving)->player_type.kinds.empty());
}

TEST_F(TrickeryDataTest, AnAffairOpensFromItsGradeAndTheNewYearCallInItsWeek) {
    EXPECT_THAT(openIds(1, now), ElementsAre());
    EXPECT_THAT(openIds(3, now), ElementsAre(1, 2, 3, 4));
    // The last second of the New Year week: affair 20 joins the four that grade 3 has at other
    // times, at its own place in the list.
    EXPECT_THAT(openIds(3, gameMoment(2018, 2, 21, 23, 59, 59)), ElementsAre(1, 2, 3, 20, 4));
    // The list has 19 affairs; at the top grade the New Year call alone is missing, because of the
    // date.
    EXPECT_EQ(openIds(19, now).size(), 18u);
    // The week takes in its first moment, midnight of the 15th, and ends before midnight of the
    // 22nd. An open affair has no refusal, hence nullopt.
    EXPECT_EQ(palace.isOpen(affair::newYearCall, grade(5), gameMoment(2018, 2, 15)).refusal(), std::nullopt);
    EXPECT_EQ(palace.isOpen(affair::newYearCall, grade(5), gameMoment(2018, 2, 22)).refusal(), Refusal::Closed);
    EXPECT_EQ(palace.isOpen(affair::newYearCall, grade(5), gameMoment(2018, 2, 14, 23, 59, 59)).refusal(),
              Refusal::Closed);
    EXPECT_EQ(palace.isOpen(affair::slap, grade(3), now).refusal(), Refusal::GradeTooLow);
    // An id without a row is unknown even at the highest grade.
    EXPECT_EQ(palace.isOpen(AffairId{14}, grade(19), now).refusal(), Refusal::Unknown);
}

TEST_F(TrickeryDataTest, AGradeOutsideTheCourtOpensNothing) {
    // Grades run from 1 to 19, so 0 and 20 lie just outside.
    for (int outside : {0, 20, 99}) {
        EXPECT_THAT(openIds(outside, now), ElementsAre()) << outside;
        EXPECT_EQ(palace.isOpen(affair::poison, grade(outside), now).refusal(), Refusal::Unknown) << outside;
        // 99 earlier uses and an empty bag would be reasons to refuse as well, but the unknown
        // grade is reported before them.
        EXPECT_EQ(palace.carryOut(affair::poison, grade(outside), now, 99, {}).refusal(), Refusal::Unknown) << outside;
    }
}

TEST_F(TrickeryDataTest, CountsAndCostsComeFromTheGradesRow) {
    struct Case {
        AffairId affair;
        int grade;
        // Empty is not the same as 0. At 0 the affair cannot be done at that grade, as lash at 17;
        // empty stands where no number applies, as for guardTheEmperor, which has no limit, or for
        // grade 20, which has no row.
        std::optional<int> count;
        // An item text like those in the tables; the empty text means that nothing is paid.
        std::string_view cost;
    };
    for (const auto& [id, g, count, cost] : std::initializer_list<Case>{
             {affair::curse, 4, 2, ""},
             {affair::slap, 1, 1, ""},
             {affair::toTheLiquor, 19, 5, ""},
             {affair::redPackets, 6, 1, ""},
             {affair::poison, 3, 10, "{50001,1}"},
             {affair::lash, 17, 0, "{50005,1}"},
             {affair::promote, 12, 1, ""},
             {affair::promote, 11, 0, ""},
             {affair::maliciousBanquet, 18, 3, "{50004,1}"},
             {affair::maliciousBanquet, 17, 0, ""},
             {affair::royalGraciousness, 19, 1, "{10001,200}"},
             {affair::guardTheEmperor, 14, std::nullopt, "{10013,10}"},
             {affair::demote, 10, std::nullopt, ""},
             {affair::poison, 20, std::nullopt, ""},
         }) {
        EXPECT_EQ(palace.count(id, grade(g)), count) << raw(id) << " at " << g;
        EXPECT_EQ(palace.cost(id, grade(g)), items(cost)) << raw(id) << " at " << g;
    }
    EXPECT_EQ(palace.returnVisits(grade(7)), 20);
    EXPECT_THAT(*palace.curses(grade(1)),
                ElementsAreArray(std::vector<BuffId>{BuffId{10003}, BuffId{10015}, BuffId{10008}, BuffId{10016},
                                                     BuffId{10009}, BuffId{10017}, BuffId{10010}, BuffId{10022}}));
    EXPECT_EQ(palace.imperialServing()->glamor, 488);
}

TEST_F(TrickeryDataTest, AnAffairThatIsClosedUsedUpOrUnaffordableIsRefusedForNothing) {
    // One needle is enough for each call below: the bag is constant and carryOut reports what is
    // to be paid without taking it.
    const Bag needles{{ItemId{50000}, 1}};
    // The fourth argument is the number of earlier uses. Grade 7 has ten, so with 9 behind it the
    // last one is granted, and with 10 it is refused.
    EXPECT_EQ(*palace.carryOut(affair::needle, grade(7), now, 9, needles), (AffairUse{items("{50000,1}")}));
    EXPECT_EQ(palace.carryOut(affair::needle, grade(7), now, 10, needles).refusal(), Refusal::UsedUp);
    EXPECT_EQ(palace.carryOut(affair::needle, grade(7), now, 0, {}).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(palace.carryOut(affair::needle, grade(6), now, 0, needles).refusal(), Refusal::GradeTooLow);
    // Lash has a count of 0 at grade 17. That is told as a grade too low, not as used up, and
    // before the empty bag is looked at.
    EXPECT_EQ(palace.carryOut(affair::lash, grade(17), now, 0, {}).refusal(), Refusal::GradeTooLow);

    const Bag gold{{asset::gold, 200}};
    EXPECT_EQ(*palace.carryOut(affair::royalGraciousness, grade(19), now, 0, gold),
              (AffairUse{items("{10001,200}"), 500}));
    // The bag could still pay; the single use of grade 19 is what has run out.
    EXPECT_EQ(palace.carryOut(affair::royalGraciousness, grade(19), now, 1, gold).refusal(), Refusal::UsedUp);
    // This affair has no count, so 99 earlier uses do not stand in its way and just the cost
    // matters.
    EXPECT_EQ(palace.carryOut(affair::guardTheEmperor, grade(14), now, 99, Bag{{asset::might, 10}})->paid,
              items("{10013,10}"));
}

TEST_F(TrickeryDataTest, RespectsGoUpSlapsDownAndAPromoteRaisesOnlyBelowTheSubFourthRank) {
    // Respect needs a target of higher grade, and an equal grade is refused. A slap goes the other
    // way, from 5 to 1 but not to 6.
    EXPECT_TRUE(palace.mayTarget(affair::payRespect, grade(3), grade(4)));
    EXPECT_EQ(palace.mayTarget(affair::payRespect, grade(3), grade(3)).refusal(), Refusal::NotAllowed);
    EXPECT_TRUE(palace.mayTarget(affair::slap, grade(5), grade(1)));
    EXPECT_EQ(palace.mayTarget(affair::slap, grade(5), grade(6)).refusal(), Refusal::NotAllowed);
    EXPECT_EQ(palace.mayTarget(affair::demote, grade(9), grade(5)).refusal(), Refusal::NotAllowed);
    EXPECT_EQ(palace.mayTarget(affair::curse, grade(9), grade(20)).refusal(), Refusal::Unknown);

    // The answer is the new grade of the target, one step up. A target at 10 may rise to 11, but
    // one that stands at 11 may not be raised.
    EXPECT_EQ(*palace.promote(grade(12), grade(10), now, 0), grade(11));
    EXPECT_EQ(palace.promote(grade(12), grade(11), now, 0).refusal(), Refusal::NotAllowed);
    // Grade 12 may promote once, so one earlier use is enough to refuse. Grade 17 may do so again
    // in the next check.
    EXPECT_EQ(palace.promote(grade(12), grade(9), now, 1).refusal(), Refusal::UsedUp);
    EXPECT_EQ(*palace.promote(grade(17), grade(9), now, 1), grade(10));
    // Grade 11 has a count of 0 for this affair and is refused as too low, whatever the target.
    EXPECT_EQ(palace.promote(grade(11), grade(3), now, 0).refusal(), Refusal::GradeTooLow);
}

TEST_F(TrickeryDataTest, ReturnVisitsAndNewYearCallsPayByLevelAndPlace) {
    // There are 20 return visits, so with 19 made the last one still pays. Level 200 is the
    // highest that has a reward, and 201 is unknown.
    EXPECT_EQ(*rewards.returnVisit(grade(3), 200, now, 19), (ReturnVisit{items("{10014,10}"), 20}));
    EXPECT_EQ(rewards.returnVisit(grade(3), 5, now, 20).refusal(), Refusal::UsedUp);
    EXPECT_EQ(rewards.returnVisit(grade(2), 5, now, 0).refusal(), Refusal::GradeTooLow);
    EXPECT_EQ(rewards.returnVisit(grade(3), 201, now, 0).refusal(), Refusal::Unknown);

    const Moment newYear = gameMoment(2018, 2, 16);
    // The last two numbers are the calls already made and the place. Ten calls are allowed, so 9
    // is still paid and 10 is not. Place 0 brings one gold on top of the packet, place 200 brings
    // the packet alone.
    EXPECT_EQ(*rewards.payNewYearCall(grade(3), 40, newYear, 0, 0), items("{51077,1},{10001,1}"));
    EXPECT_EQ(*rewards.payNewYearCall(grade(3), 40, newYear, 9, 200), items("{51077,1}"));
    EXPECT_EQ(rewards.payNewYearCall(grade(3), 40, newYear, 10, 10).refusal(), Refusal::UsedUp);
    EXPECT_EQ(rewards.payNewYearCall(grade(3), 40, now, 0, 0).refusal(), Refusal::Closed);
    EXPECT_EQ(rewards.newYearPacket(201), nullptr);
}

TEST_F(TrickeryDataTest, ARedPacketSplitsItsGoldIntoNineShares) {
    // A fixed seed gives the same run of shares every time, so a failure can be repeated.
    SeededRandom random(7);
    for (int type = 1; type <= 4; ++type) {
        const int gold = rewards.redPacketKind(type)->gold;
        const auto packet = rewards.handOutRedPacket(type, grade(19), now, 0, Bag{{asset::gold, 588}}, random);
        ASSERT_TRUE(packet) << type;
        EXPECT_EQ(packet->paid, itemsOf(asset::gold, gold));
        // Nine shares, none of them empty, must add up to the gold that was paid, so rounding may
        // neither lose nor create a piece.
        EXPECT_EQ(packet->shares.size(), 9u);
        EXPECT_EQ(std::accumulate(packet->shares.begin(), packet->shares.end(), 0), gold);
        EXPECT_GE(*std::ranges::min_element(packet->shares), 1);
    }
    // The first of three refusals: too little gold for this kind, then a grade below the affair's,
    // then a kind beyond the four.
    EXPECT_EQ(rewards.handOutRedPacket(2, grade(19), now, 0, Bag{{asset::gold, 67}}, random).refusal(),
              Refusal::NotEnoughItems);
    EXPECT_EQ(rewards.handOutRedPacket(1, grade(5), now, 0, Bag{{asset::gold, 99}}, random).refusal(),
              Refusal::GradeTooLow);
    EXPECT_EQ(rewards.handOutRedPacket(5, grade(19), now, 0, Bag{{asset::gold, 999}}, random).refusal(),
              Refusal::Unknown);
}

TEST_F(TrickeryDataTest, ServingPaysForTheBedAndYieldsItsGlamour) {
    // The first bed costs nothing, so an empty bag will do, and 99 is the glamour it yields.
    EXPECT_EQ(*rewards.serve(1, grade(14), now, 0, {}), (AffairUse{{}, 99}));
    EXPECT_EQ(*rewards.serve(4, grade(19), now, 2, Bag{{asset::gold, 200}}), (AffairUse{items("{10001,200}"), 388}));
    // At grade 19 the third serving, with two behind it, is granted above; after three the same
    // bag no longer helps.
    EXPECT_EQ(rewards.serve(4, grade(19), now, 3, Bag{{asset::gold, 200}}).refusal(), Refusal::UsedUp);
    EXPECT_EQ(rewards.serve(2, grade(14), now, 0, Bag{{asset::gold, 49}}).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(rewards.serve(1, grade(13), now, 0, {}).refusal(), Refusal::GradeTooLow);
}

TEST_F(TrickeryDataTest, SlapMarksAndCaptionsAreFoundByFigureAndBuff) {
    EXPECT_EQ(rewards.slapMark(ShapeId{10051})->yoffset, 60);
    EXPECT_EQ(rewards.slapMark(ShapeId{10046})->sex, Sex::Male);
    // A figure without a row has no mark and gives null. A buff without a caption likewise gives
    // an empty answer.
    EXPECT_EQ(rewards.slapMark(ShapeId{10001}), nullptr);
    EXPECT_EQ(rewards.caption(BuffId{10011}), "Recover after 10 mins!");
    EXPECT_EQ(rewards.caption(BuffId{10013}), "Usually take back Emperor's leftovers and then finish them ");
    EXPECT_EQ(rewards.caption(BuffId{10002}), std::nullopt);
    EXPECT_EQ(rewards.bed(1)->name, "Wooden Bed ");
}

TEST_F(TrickeryDataTest, TheRowRulesAreChecked) {
    // Each row breaks one rule. In the first, changing a sort index from 5 to 4 puts two affairs
    // on one place; in the last, grade 20 after 18 leaves a gap in the count.
    expectFindings<TrickeryData>({
        {"palace_palace_type", "sort_index = 5,", "sort_index = 4,", "each place of the list is taken once"},
        {"palace_palace_type", "low_offcial_grade = 9,", "low_offcial_grade = 2,", "the lowest grades never fall"},
        {"palace_vist_info", "back_count = 20}", "back_count = 21}", "the return visits is the same at every grade"},
        {"palace_needle_info", "\"{50000,1}\"", "\"{50000,2}\"", "one palace tool"},
        {"palace_gossip_info", "offcial_grade = 19,", "offcial_grade = 20,", "the rows count up by one"},
    });
    // Moving the caption of 10022 to 10002 leaves a curse without a text, since 10022 is among the
    // curses of the grades. The finding names the curse, not the edited row.
    expectFindings<TrickeryRewardData>({
        {"palace_sleep_type", "gold = 100,", "gold = 20,", "a finer bed costs more"},
        {"palace_buff_desc", "buff_id = 10022,", "buff_id = 10002,", "curse 10022 has no caption"},
    });
}

TEST(TargetKinds, StandInRisingOrderFromOneToThree) {
    EXPECT_EQ(TargetKinds::parse("{1,2,3}").kinds.size(), 3u);
    // In turn: kinds in falling order, a kind above 3, a kind named twice, and a list without
    // braces. Each has to throw rather than give a shortened list.
    for (std::string_view text : {"{3,1}", "{4}", "{1,1}", "1,3"})
        EXPECT_THROW(TargetKinds::parse(text), ContentError) << text;
}

}  // namespace
}  // namespace palace
