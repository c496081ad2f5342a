/*
 * Reads talks from the shipped tables in both languages and checks that table and id together find
 * a script, that its irregular lines come out as meant, and that a finding names the talk and the
 * line.
 */
#include "modules/story/TalkData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;

// Parses the talk and collects the texts of its Speak cues in script order; for another cue the
// cast gives null and the statement is passed over.
std::vector<std::string> spokenLines(Language language, TalkTable table, int id) {
    const StoryScript script = TalkData(shippedTables(language)).script(table, TalkId{id});
    std::vector<std::string> lines;
    for (const Statement& statement : script.statements())
        if (const auto* speech = statement.as<cue::Speak>()) lines.push_back(speech->text);
    return lines;
}

TEST(TalkData, AnIdNamesAScriptOnlyTogetherWithItsTable) {
    const TalkData talks(shippedTables());
    // Both tables have a talk 10001, with different texts, so an id alone would be ambiguous.
    EXPECT_NE(talks.text(TalkTable::Story, TalkId{10001}).value(),
              talks.text(TalkTable::Contest, TalkId{10001}).value());
    EXPECT_NE(talks.text(TalkTable::Story, TalkId{20001}).value(),
              talks.text(TalkTable::Prince, TalkId{20001}).value());
    EXPECT_FALSE(talks.text(TalkTable::Prince, TalkId{10001}));
    EXPECT_FALSE(talks.text(TalkTable::Story, TalkId{0}));
}

TEST(TalkData, TheShippedIrregularLinesReadAsTheyAreMeant) {
    EXPECT_THAT(spokenLines(Language::Chinese, TalkTable::Prince, 20001),
                AllOf(Contains(EndsWith("said \"Kneel\".")), Contains(HasSubstr("“please\", little one"))));
    EXPECT_THAT(spokenLines(Language::English, TalkTable::Prince, 20001), Contains(EndsWith("said 'Kneel'.")));
    EXPECT_EQ(spokenLines(Language::Chinese, TalkTable::Prince, 20032),
              spokenLines(Language::English, TalkTable::Prince, 20032));
    EXPECT_THAT(spokenLines(Language::English, TalkTable::Contest, 10001), testing::Each(testing::Not(EndsWith(" "))));
}

TEST(TalkData, AFindingNamesTheTalkAndTheLine) {
    // In the first row the label is renamed while the option still asks for goto6. The finding
    // names the line of the choice that misses its label, not the line of the label.
    expectFindings<TalkData>({
        {"talk_prince_talk_prince", "goto6;", "goto7;", "talk 20001, line 36: there is no label goto6"},
        {"talk_prince_talk_prince", "(The child has been", "The child has been", "talk 20001, line 4: narration"},
        {"fashion_match_talk", "npc_{npcid", "npc,2_{npcid", "fashion_match_talk, talk 10001, line"},
    });
}

}  // namespace
}  // namespace palace
