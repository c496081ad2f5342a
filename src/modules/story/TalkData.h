// The three tables of dialogue scripts. A row keeps its script as text, which is parsed when it is played.
#pragma once

#include <optional>

#include "common/table/Rows.h"
#include "modules/story/NpcData.h"
#include "modules/story/StoryScript.h"

namespace palace {

/// A `TalkId` names a script only together with its table.
enum class TalkTable {
    Story,    // the main story, the tutorial and the encounters
    Prince,   // the child-raising events
    Contest,  // the finery contest
};

std::string_view nameOf(TalkTable table);

struct StoryTalk {
    TalkId id;
    std::string_view content;

    static constexpr auto defines = &StoryTalk::id;
    PALACE_COLUMNS(id, content)
};

/// A row of the prince or the contest table, whose numbers no other table refers to.
struct SideTalk {
    int id;
    std::string_view content;

    PALACE_COLUMNS(id, content)
};

class TalkData {
public:
    explicit TalkData(TableStore& tables);

    std::optional<std::string_view> text(TalkTable table, TalkId id) const;

    /// Throws a `ContentError` that names the table, the talk and the line if the talk has no row, is broken, or
    /// brings on an NPC who has none.
    StoryScript script(TalkTable table, TalkId id) const;

    void check(Findings& findings) const;

private:
    void checkTalk(TalkTable table, TalkId id, const std::string_view& content, Findings& findings) const;

    Rows<StoryTalk, &StoryTalk::id> story_;
    Rows<SideTalk, &SideTalk::id> prince_;
    Rows<SideTalk, &SideTalk::id> contest_;
    Rows<NpcStoryNpc, &NpcStoryNpc::baseId> npcs_;
};

}  // namespace palace
