/*
 * Drives ScriptRunner with a host that writes down what it is told to show, and compares those
 * notes, the runner's state and the reported ends with what is expected. A test plays a script,
 * moves it on with tap, pick, skip or advance, and then takes the notes, which empties them for
 * the next comparison. Time is moved on by the tests themselves, so a fade or a move is over
 * exactly when a test says so. The later tests play shipped and edited talk tables instead of
 * scripts written in place.
 */
#include <memory>

#include "modules/story/ScriptRunner.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = ScriptRunner::State;

/// Writes down what it is told to show. A move or a fade that is given no time is marked with "!".
class NotingHost : public ScriptHost {
public:
    // Hands the notes over and leaves an empty list, so an expectation covers what happened since
    // the last call. Calling it without using the result throws the notes away.
    std::vector<std::string> takeNotes() { return std::exchange(notes_, {}); }

    // Kept when the stage is cleared, unlike the notes, so it counts the ends over several talks.
    std::vector<TalkEnd> ends;
    // Runs inside talkEnded, while the runner is still in the call that ended the talk. It starts
    // as a lambda that does nothing, because calling an empty std::function would throw.
    std::function<void()> onEnd = [] {};

private:
    // Clearing leaves no note of its own and drops older ones, so the notes begin anew whenever
    // the runner clears the stage.
    void clearStage() override { notes_.clear(); }
    void showBackground(int number) override { note("bg ", number); }
    void openFromBlack(Duration time) override { note("open", mark(time)); }
    void closeToBlack(Duration time) override { note("close", mark(time)); }
    void playSound(cue::Sound sound) override { note("sound ", sound.number); }
    void showPicture(int number, Duration time) override { note("picture ", number, mark(time)); }
    void hidePicture(Duration time) override { note("no picture", mark(time)); }
    void moveIn(const StageFigure& figure, Duration time) override { note("in ", name(figure), mark(time)); }
    void moveOut(const StageFigure& figure, Duration time) override { note("out ", name(figure), mark(time)); }
    void stopSpeaking(const StageFigure& figure) override { note("hush ", name(figure)); }
    void showChoice(const ChoiceOptions& options) override { note("choice of ", options.size()); }
    void hideChoice() override { note("no choice"); }

    // Without a speaker the text is noted bare, as "(Up.)"; with one it follows the name, as
    // "10005: Run!".
    void showLine(const StageFigure* speaker, std::string_view text) override {
        note(speaker ? name(*speaker) + ": " : "", text);
    }
    // The end is stored before onEnd runs, so the callback already finds it in the list.
    void talkEnded(TalkEnd end) override {
        ends.push_back(std::move(end));
        onEnd();
    }

    // An NPC is noted by its id, because different NPCs can take the same slot one after another;
    // another figure is noted by its slot, as "role,2".
    static std::string name(const StageFigure& who) {
        return isNpc(who.slot) ? toText(who.npc) : toText(nameOf(who.slot));
    }
    static std::string_view mark(Duration time) { return time == Duration{} ? "!" : ""; }
    void note(const auto&... parts) { notes_.push_back(concat(parts...)); }

    std::vector<std::string> notes_;
};

// Picks 1 and 2 lead to "(Down.)", picks 1 and 1 to "(Up.)", and pick 2 alone to "(Right.)". The
// talk first waits for a tap at "(Noon.)", before the figure moves in.
constexpr std::string_view nestedChoices = R"script(bg_{res=10004};
aside_{talk="(Noon.)"};
npc_{npcid=10005,anim="movein",dir=2};
sound_{res=200001};
npc_{talk="Which?"};
sel_{options="1,Left,goto1&2,Right,goto2"};
goto1;
npc_{talk="And then?"};
sel_{options="1,Up,goto11&2,Down,goto12"};
goto11;
aside_{talk="(Up.)"};
end;
goto12;
aside_{talk="(Down.)"};
end;
goto2;
aside_{talk="(Right.)"};
end)script";

class ScriptRunnerTest : public testing::Test {
protected:
    void play(std::string_view text) { runner.play(StoryScript(text)); }

    // Stands before the runner, which is built with it and is destroyed first.
    NotingHost host;
    ScriptRunner runner{host};
};

TEST_F(ScriptRunnerTest, EachStatementWaitsForTheOneBeforeIt) {
    play(R"script(sound_{res=10003};
bg_{res=10004};
black_{res=1};
img_{res=7,pos="mid",anim="fadein"};
aside_{talk="(A sleeve.)"};
img_{anim="fadeout"};
black_{res=2};
end)script");
    // The sound and the background take no time, so the opening fade starts in the same call; the
    // picture has to wait for that fade.
    EXPECT_THAT(host.takeNotes(), ElementsAre("sound 10003", "bg 10004", "open"));
    runner.advance(ScriptRunner::blackFadeTime / 2);
    EXPECT_THAT(host.takeNotes(), IsEmpty());
    runner.advance(ScriptRunner::blackFadeTime / 2);
    EXPECT_THAT(host.takeNotes(), ElementsAre("picture 7"));
    runner.advance(ScriptRunner::pictureFadeTime);
    // A line waits for a tap, so even an hour adds nothing after it.
    runner.advance(std::chrono::hours(1));
    EXPECT_THAT(host.takeNotes(), ElementsAre("(A sleeve.)"));
    EXPECT_EQ(runner.stage().picture(), 7);

    runner.tap();
    // The tap starts the fade of the picture, and once that is over the closing fade begins. The
    // end is reported when the closing fade is over as well, not when it starts.
    runner.advance(ScriptRunner::pictureFadeTime);
    EXPECT_THAT(host.takeNotes(), ElementsAre("no picture", "close"));
    EXPECT_THAT(host.ends, IsEmpty());
    runner.advance(ScriptRunner::blackFadeTime);
    EXPECT_EQ(host.ends.size(), 1u);
    EXPECT_EQ(runner.state(), State::Ended);
}

TEST_F(ScriptRunnerTest, MarkedStatementsStartWithTheTapAndWithEachOther) {
    play(R"(role_{anim="movein",dir=3};
npc_{npcid=10005,anim="movein",dir=2};
npc_{talk="Run!"};
npc_{anim="moveout",dir=2}_sametime;
role_{anim="moveout",dir=1}_sametime;
npc_{npcid=10004,anim="movein",dir=3};
npc_{talk="Well?"};
npc_{anim="shutup"}_sametime;
role,2_{anim="movein",dir=2}_sametime;
end)");
    // The second entrance is not marked, so it waits for the first: two moves take twice moveTime
    // before the line is shown.
    runner.advance(ScriptRunner::moveTime);
    runner.advance(ScriptRunner::moveTime);
    EXPECT_THAT(host.takeNotes(), ElementsAre("in role", "in 10005", "10005: Run!"));
    runner.tap();
    EXPECT_THAT(host.takeNotes(), ElementsAre("out 10005", "out role"));

    // The two marked departures share the first moveTime. The second one is for 10004, whose
    // unmarked entrance waits until both have left.
    runner.advance(ScriptRunner::moveTime);
    runner.advance(ScriptRunner::moveTime);
    EXPECT_THAT(host.takeNotes(), ElementsAre("in 10004", "10004: Well?"));
    EXPECT_EQ(runner.stage().speaker()->place, StagePlace::First);
    runner.tap();
    EXPECT_THAT(host.takeNotes(), ElementsAre("hush 10004", "in role,2"));
    EXPECT_EQ(runner.stage().speaker(), nullptr);
}

TEST_F(ScriptRunnerTest, APickRunsOnlyItsOwnBranchAndIsHandedBack) {
    play(nestedChoices);
    runner.skip();
    // The way to the first choice is checked elsewhere, so its notes are dropped here.
    host.takeNotes();

    runner.pick(1);
    runner.tap();
    runner.pick(2);
    runner.tap();
    EXPECT_THAT(host.takeNotes(), ElementsAre("no choice", "10005: And then?", "choice of 2", "no choice", "(Down.)"));
    ASSERT_EQ(host.ends.size(), 1u);
    EXPECT_THAT(host.ends[0].picks, ElementsAre(1, 2));
    EXPECT_FALSE(host.ends[0].error);
}

TEST_F(ScriptRunnerTest, SkippingHurriesToAChoiceAndOtherwiseEndsTheTalk) {
    play(nestedChoices);
    host.takeNotes();
    runner.skip();
    // A skipped entrance gets no time, hence the "!". The sound between the entrance and the line
    // is missing from the list: skipping leaves it out.
    EXPECT_THAT(host.takeNotes(), ElementsAre("in 10005!", "10005: Which?", "choice of 2"));
    runner.skip();
    EXPECT_EQ(runner.state(), State::AwaitingPick);

    runner.pick(2);
    runner.skip();
    ASSERT_EQ(host.ends.size(), 1u);
    EXPECT_THAT(host.ends[0].picks, ElementsAre(2));
}

TEST_F(ScriptRunnerTest, AStepAtTheWrongMomentChangesNothing) {
    // Takes older notes away, runs the steps, and expects the same state and no new note.
    const auto expectNoEffect = [this](auto steps) {
        const State before = runner.state();
        host.takeNotes();
        steps();
        EXPECT_EQ(runner.state(), before);
        EXPECT_THAT(host.takeNotes(), IsEmpty());
    };
    const auto everything = [this] { runner.tap(), runner.pick(1), runner.skip(), runner.advance(runner.moveTime); };

    expectNoEffect(everything);
    play(nestedChoices);
    expectNoEffect([this] { runner.pick(1); });
    runner.tap();
    expectNoEffect([this] { runner.tap(), runner.pick(1); });  // the figure is still moving in
    runner.skip();
    // The choice has options 1 and 2, so 0 and 3 lie just outside it on either side.
    expectNoEffect([this] { runner.tap(), runner.pick(0), runner.pick(3); });
    runner.pick(2);
    runner.tap();
    expectNoEffect(everything);
    EXPECT_EQ(host.ends.size(), 1u);
}

TEST_F(ScriptRunnerTest, ANewTalkStartsOnAnEmptyStageWithNoPicks) {
    play(nestedChoices);
    runner.skip();
    runner.pick(1);
    play("end");
    EXPECT_FALSE(runner.stage().background() || runner.stage().figureAt(StagePlace::Second));
    // The talk that was broken off is not reported; the single end belongs to the new one, and the
    // pick made before is gone from it.
    ASSERT_EQ(host.ends.size(), 1u);
    EXPECT_THAT(host.ends[0].picks, IsEmpty());
}

TEST_F(ScriptRunnerTest, TheHostMayPlayOnOrDestroyTheRunnerWhenATalkEnds) {
    // The new talk starts inside the report of the old one. The state afterwards has to be that of
    // the new talk, so the runner may not set Ended after calling its host.
    host.onEnd = [this] { play(nestedChoices); };
    play("end");
    EXPECT_EQ(runner.state(), State::AwaitingTap);

    auto owned = std::make_unique<ScriptRunner>(host);
    // Destroys the runner during its own tap, so the runner may not touch its members once the
    // host has been told of the end.
    host.onEnd = [&owned] { owned.reset(); };
    owned->play(StoryScript(nestedChoices));
    owned->skip();
    owned->pick(2);
    owned->tap();
    EXPECT_EQ(owned, nullptr);
}

TEST_F(ScriptRunnerTest, ATalkThatCannotBePlayedEndsWithItsError) {
    TableStore tables(editedContent("talk_prince_talk_prince", "npcid=30018", "npcid=7"));
    const TalkData talks(tables);
    // Neither call throws: a missing talk and a faulty script both come back as an end with an
    // error.
    runner.play(talks, TalkTable::Story, TalkId{30001});
    runner.play(talks, TalkTable::Prince, TalkId{20001});

    ASSERT_EQ(host.ends.size(), 2u);
    EXPECT_EQ(host.ends[0].error, "talk_story_talk_story has no talk 30001");
    EXPECT_EQ(host.ends[1].error, "talk_prince_talk_prince, talk 20001, line 6: there is no story NPC 7");
    EXPECT_EQ(runner.state(), State::Ended);
}

TEST_F(ScriptRunnerTest, EverySixOptionChoiceOfThePrinceTalksPlaysToItsEnd) {
    for (const Language language : allLanguages) {
        const TalkData talks(shippedTables(language));
        for (int id = 20001; id <= 20032; ++id) {
            for (int option = 1; option <= 6; ++option) {
                runner.play(talks, TalkTable::Prince, TalkId{id});
                // Each step has an effect just in the state it belongs to, so calling them in turn
                // carries a talk through moves, lines and its choice without asking which comes
                // next.
                while (runner.state() != State::Ended) {
                    runner.advance(std::chrono::seconds(1));
                    runner.tap();
                    runner.pick(option);
                }
                EXPECT_THAT(host.ends.back().picks, ElementsAre(option)) << id;
            }
        }
    }
}

}  // namespace
}  // namespace palace
