/*
 * Tests how encounter events are judged and how areas lead to their events and figures. A cell
 * text is decoded into the right options, and the player's picks are compared with them. The table
 * check then holds each path against the talk it belongs to.
 */
#include "modules/encounter/EncounterData.h"
#include "support/Content.h"

namespace palace {
namespace {

using Picks = std::vector<int>;

class EncounterDataTest : public testing::Test {
protected:
    EncounterData data{shippedTables()};
};

TEST(ChoicePath, DecodesToTheOptionsInOrder) {
    EXPECT_EQ(ChoicePath::parse("").options, Picks{});
    EXPECT_EQ(ChoicePath::parse("{3}").options, Picks{3});
    EXPECT_EQ(ChoicePath::parse("{1,11}").options, (Picks{1, 1}));
    // Each entry repeats the one before and adds a digit, which is the next option: 3, 32, 321
    // gives 3, 2, 1. Options run from 1 to 3 and a path has at most three steps, so {2,11} fails
    // because it does not continue 2.
    EXPECT_EQ(ChoicePath::parse("{3,32,321}").options, (Picks{3, 2, 1}));
    for (const auto* broken : {"{0}", "{4}", "{2,11}", "{2,24}", "{2,1}", "{1,11,111,1111}", "{1},{2}", "2"})
        EXPECT_THROW(ChoicePath::parse(broken), ContentError) << broken;
}

TEST_F(EncounterDataTest, PicksAreRightWhenTheyFollowTheWholePath) {
    const EncounterEventId threeQuestions{10003};  // {2,21,212}
    EXPECT_EQ(data.judge(threeQuestions, Picks{2, 1, 2}), true);
    // Picks beyond the end of the path are ignored, but a path followed only in part is wrong.
    EXPECT_EQ(data.judge(threeQuestions, Picks{2, 1, 2, 3}), true);
    EXPECT_EQ(data.judge(threeQuestions, Picks{2, 1, 3}), false);
    EXPECT_EQ(data.judge(threeQuestions, Picks{2, 1}), false);
    EXPECT_EQ(data.judge(EncounterEventId{50001}, {}), true);
    // No value means there is nothing to judge, which differs from the empty path above, where no
    // picks are right.
    EXPECT_EQ(data.judge(EncounterEventId{40001}, {}), std::nullopt);
}

TEST_F(EncounterDataTest, AreasHaveTheirEventsAndTheirNpcs) {
    EXPECT_EQ(data.eventsOf(EncounterAreaId{10001}).first()->eid, EncounterEventId{10001});
    EXPECT_EQ(data.eventsOf(EncounterAreaId{10005}).last()->eid, EncounterEventId{50001});
    EXPECT_EQ(data.npcOf(EncounterAreaId{10001})->pos, (FigurePoint{100, 100}));
    EXPECT_FALSE(data.npcOf(EncounterAreaId{10002})->pos);
    // Compares addresses: npc() must return the area's own entry in the list, not a copy.
    EXPECT_EQ(data.npc(StoryNpcId{0}), &data.areas().back());
    EXPECT_TRUE(data.eventsOf(EncounterAreaId{10006}).empty());
}

TEST_F(EncounterDataTest, TheCheckHoldsAnAnswerAgainstItsTalk) {
    expectFindings<EncounterData>({
        {"adventure_event_base", "{2,21,212}", "{2,21}", "talk 20003 must offer a choice"},
        {"adventure_event_base", "{2,21,212}", "{2,22,222}", "talk 20003 must offer a choice"},
        {"adventure_event_base", "talk_id = 20001", "talk_id = 29999", "has no talk 29999"},
        {"adventure_event_base", "type = 5", "type = 4", "the id holds the type"},
        {"adventure_adventure_base", "eid = 10065}", "eid = 10001}", "the event happens in no area"},
        {"adventure_adventure_base", "eid = 10065}", "eid = 10001}", "the events of an area stand in the order"},
    });
}

}  // namespace
}  // namespace palace
