/*
 * Finds the text of a talk in one of three tables and parses it on demand. Both play and `check`
 * go through `script`, so a talk that fails to load in the game is reported by the check with the
 * same message.
 */
#include "modules/story/TalkData.h"

#include "common/table/Findings.h"
#include "modules/story/ScriptConventions.h"

namespace palace {

std::string_view nameOf(TalkTable table) {
    // The names stand in the order of the `TalkTable` values, which index them.
    constexpr std::string_view names[] = {"talk_story_talk_story", "talk_prince_talk_prince", "fashion_match_talk"};
    return names[raw(table)];
}

TalkData::TalkData(TableStore& tables)
    : story_(tables, nameOf(TalkTable::Story)),
      prince_(tables, nameOf(TalkTable::Prince)),
      contest_(tables, nameOf(TalkTable::Contest)),
      npcs_(tables) {}

std::optional<std::string_view> TalkData::text(TalkTable table, TalkId id) const {
    if (table == TalkTable::Story) return story_.value(&StoryTalk::content, id);
    return (table == TalkTable::Prince ? prince_ : contest_).value(&SideTalk::content, raw(id));
}

StoryScript TalkData::script(TalkTable table, TalkId id) const {
    const auto content = text(table, id);
    // This stands outside the `try`, as its message names table and talk already and would
    // otherwise get them twice.
    if (!content) reject(nameOf(table), " has no talk ", id);
    try {
        StoryScript script(*content);
        for (const Statement& statement : script.statements()) {
            // The parser knows no tables, so NPC ids are checked here. Entrances are enough: later
            // cues name only the slot.
            const auto* entry = statement.as<cue::Enter>();
            if (entry && isNpc(entry->figure.slot) && !npcs_.contains(entry->figure.npc))
                reject("line ", statement.line, ": there is no story NPC ", entry->figure.npc);
        }
        return script;
    } catch (const ContentError& error) {
        reject(nameOf(table), ", talk ", id, ", ", error.problem());
    }
}

void TalkData::check(Findings& findings) const {
    // Scripts are many and long, and each is read alone.
    const std::size_t sides = prince_.size() + contest_.size();
    // One index runs through all three tables in turn. With 100 story and 20 prince talks, piece
    // 119 is prince row 19 and piece 120 is contest row 0.
    findings.inParallel(story_.size() + sides, [&](std::size_t piece, Findings& found) {
        if (piece < story_.size()) return checkTalk(TalkTable::Story, story_[piece].id, story_[piece].content, found);
        piece -= story_.size();
        const bool prince = piece < prince_.size();
        const SideTalk& talk = prince ? prince_[piece] : contest_[piece - prince_.size()];
        checkTalk(prince ? TalkTable::Prince : TalkTable::Contest, TalkId{talk.id}, talk.content, found);
    });
}

void TalkData::checkTalk(TalkTable table, TalkId id, const std::string_view& content, Findings& findings) const {
    // Conventions are examined only in a script that parses; otherwise the first error is all that
    // is reported for the talk.
    try {
        for (const ScriptFault& fault : brokenConventions(script(table, id)))
            findings.report(content, nameOf(table), ", talk ", id, ", line ", fault.line, ": ", fault.message);
    } catch (const ContentError& error) {
        findings.report(content, error.problem());
    }
}

}  // namespace palace
