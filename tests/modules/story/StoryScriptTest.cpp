/*
 * Checks how script text becomes statements, which texts are refused with a line number, and which
 * scripts parse but break a convention. Parsing comes first: the StoryScript constructor throws on
 * a broken script, and brokenConventions then looks at a script that parsed and returns its
 * faults. The small strings at the top are joined into scripts.
 */
#include "modules/story/ScriptConventions.h"
#include "modules/story/StoryScript.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Each of these pieces is one line with its own line break, so the line numbers expected below can
// be counted by pieces.
const std::string playerEnters = "role_{anim=\"movein\",dir=3};\n";
const std::string npcEnters = "npc_{npcid=10005,anim=\"movein\",dir=2};\n";
const std::string npcSpeaks = "npc_{talk=\"Buns!\"};\n";
const std::string twoOptions = "sel_{options=\"1,Yes,goto1&2,No,goto2\"};\n";

TEST(StoryScript, KeepsACommandAsWrittenBesideItsMeaning) {
    // The statement keeps the raw command, with its arguments in written order, beside the cue
    // made of it. Here slot 3 becomes Npc3, dir=3 becomes the first place and face=1 becomes true.
    const StoryScript script("npc,3_{npcid=10005,anim=\"movein\",dir=3,face=1}_sametime;\nend");
    const Statement& entry = script.statements().front();

    EXPECT_EQ(entry.command->head, "npc");
    EXPECT_EQ(entry.command->slot, 3);
    EXPECT_THAT(entry.command->arguments, ElementsAre(ScriptArgument{"npcid", 10005}, ScriptArgument{"anim", "movein"},
                                                      ScriptArgument{"dir", 3}, ScriptArgument{"face", 1}));
    EXPECT_TRUE(entry.together());
    EXPECT_EQ(entry.as<cue::Enter>()->figure,
              (StageFigure{FigureSlot::Npc3, StagePlace::First, StoryNpcId{10005}, true}));
    EXPECT_TRUE(script.statements().back().as<cue::End>()->final);
}

TEST(StoryScript, ReadsTheTextOfEveryIrregularLine) {
    // Pairs a line as it may stand in a table with the text that must be read from it: a missing
    // closing quote or brace, quotes within the text, and blanks or arguments after it.
    const std::pair<std::string, std::string> cases[] = {
        {R"(role_{talk="Never closed!};)", "Never closed!"},
        {R"(role_{talk="No quote, no brace? ;)", "No quote, no brace?"},
        {R"(role_{talk="It said "Kneel", twice."};)", R"(It said "Kneel", twice.)"},
        {R"(role_{talk="Say “please""};)", R"(Say “please")"},
        {R"(role,2_{talk="A blank follows" ,roleType=2};)", "A blank follows"},
        {R"(role_{talk="Its own blank stays "} ;)", "Its own blank stays "},
        {R"(role_{talk="（aside）Well...... a=b, {c};"};)", "（aside）Well...... a=b, {c};"},
    };
    for (const auto& [line, text] : cases) {
        // A figure has to be on the stage before it speaks, so both roles enter first and the
        // tested line is the third statement.
        const StoryScript script(playerEnters + "role,2_{anim=\"movein\",dir=2};\n" + line + "\nend");
        EXPECT_EQ(script.statements()[2].as<cue::Speak>()->text, text);
    }
}

TEST(StoryScript, OptionsAreTrimmedAndMayHoldCommas) {
    // The number before the first comma and the label after the last one are cut off; what lies
    // between is the text, trimmed at both ends. So "1, Yes, gladly ,goto212" gives 1, "Yes,
    // gladly" and 212.
    const StoryScript script("sel_{options=\"1, Yes, gladly ,goto212&2,No,goto7\"};\ngoto212;\nend;\ngoto7;\nend");
    const ChoiceOptions& options = script.choiceAhead(0)->options;

    EXPECT_THAT(options, ElementsAre(ChoiceOption{1, "Yes, gladly", 212}, ChoiceOption{2, "No", 7}));
    // Positions count statements from 0: the choice, goto212, end, goto7.
    EXPECT_EQ(script.positionOf(options[1]), 3u);
}

TEST(StoryScript, ABrokenScriptIsRefusedWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "line 1: the last line"},
        {"bg_{res=1};\nend\n", "line 2: expected ';'"},
        {"bg_{res=1};\nend;", "line 2: the last line"},
        {"bg_{res=1};\n\nend", "line 2: expected ';'"},
        {"bg{res=1};\nend", "line 1: expected a command"},
        {"dance_{res=1};\nend", "line 1: unknown command dance"},
        {"role,3_{anim=\"shutup\"};\nend", "line 1: unknown command role,3"},
        {"bg_{res=-1};\nend", "line 1: expected a number or a text after res="},
        {"bg_{res=99999999999};\nend", "line 1: expected a number from"},
        {"bg_{res=\"garden\"};\nend", "line 1: expected res= and a number"},
        {"bg_{res=1,dir=2};\nend", "line 1: unexpected argument dir"},
        {"black_{res=3};\nend", "line 1: expected res=1 or res=2"},
        {"role_{anim=\"movein\",dir=2};\nend", "line 1: expected dir=3"},
        {"npc_{anim=\"movein\",dir=2};\nend", "line 1: an NPC enters with npcid"},
        {"role,2_{talk=\"Dear\"};\nend", "line 1: expected roleType="},
        {"sel_{options=\"\"};\nend", "line 1: a choice needs options"},
        {"sel_{options=\"2,Yes,goto2\"};\ngoto2;\nend", "line 1: options are numbered from 1"},
        {twoOptions + "goto1;\nend", "line 1: there is no label goto2"},
        {"goto1;\ngoto1;\nend", "line 2: a second label goto1"},
        {npcSpeaks + "end", "line 1: npc is not on the stage"},
        {playerEnters + playerEnters + "end", "line 2: role is on the stage already"},
        {npcEnters + "role,2_{anim=\"movein\",dir=2};\nend", "line 2: npc still stands in that place"},
        {npcEnters + "npc_{anim=\"moveout\",dir=1};\nend", "line 2: npc stands in the other place"},
        // Who entered in one branch is not there in the next.
        {twoOptions + "goto1;\n" + npcEnters + "end;\ngoto2;\n" + npcSpeaks + "end", "line 6: npc is not on the stage"},
    };
    for (const auto& broken : cases)
        EXPECT_THAT(errorOf([&] { StoryScript{broken.first}; }), StartsWith(broken.second)) << broken.first;
}

TEST(StoryScript, AChoiceThatLeadsInACircleStillParses) {
    // Option 1 leads back to goto1, ahead of the choice itself. Whatever follows the branches to
    // see who is on the stage has to stop at a place it has already been, or the constructor would
    // not return.
    EXPECT_NO_THROW(StoryScript("goto1;\n" + twoOptions + "goto2;\nend"));
}

TEST(ScriptConventions, AStatementOutOfPlaceIsFoundWithItsLine) {
    // These scripts all parse. The expected text is the line of the fault, a colon and the start
    // of its message.
    const std::pair<std::string, std::string> cases[] = {
        {"bg_{res=1};\nbg_{res=2};\nblack_{res=1};\nend", "3: black 1"},
        {"black_{res=2};\nbg_{res=1};\nend", "1: black 2"},
        {"bg_{res=1};\nsound_{res=10003};\nend", "2: music"},
        {"sound_{res=200001};\naside_{talk=\"(Rain.)\"};\nend", "1: a voice"},
        {"aside_{talk=\"Rain.\"};\nend", "1: narration"},
        {npcEnters + npcSpeaks + "npc_{anim=\"shutup\"};\nend", "3: shutup"},
        {playerEnters + npcEnters + npcSpeaks + "role_{anim=\"shutup\"}_sametime;\nend", "4: shutup"},
        {playerEnters + npcEnters + npcSpeaks + "role_{anim=\"moveout\",dir=1}_sametime;\nend", "4: moveout"},
        {npcEnters + npcSpeaks + "npc_{anim=\"moveout\",dir=2};\nend", "3: moveout"},
        {npcEnters + "role_{anim=\"movein\",dir=3}_sametime;\nend", "2: movein"},
        {twoOptions + "goto2;\nend;\ngoto1;\nend", "2: expected the label goto1"},
        {twoOptions + "goto1;\ngoto2;\nend", "3: a label stands only"},
        {"end;\nbg_{res=1};\nend", "2: no choice leads here"},
        {"sel_{options=\"1,Yes,goto1&2,No,goto1\"};\ngoto1;\nend", "3: two options share"},
    };
    for (const auto& [text, expected] : cases) {
        const auto faults = brokenConventions(StoryScript(text));
        // One fault and no more: each script must break a single convention without setting off
        // another. It is an ASSERT because the next line reads the first fault.
        ASSERT_EQ(faults.size(), 1u) << text;
        EXPECT_THAT(concat(faults[0].line, ": ", faults[0].message), StartsWith(expected));
    }
}

}  // namespace
}  // namespace palace
