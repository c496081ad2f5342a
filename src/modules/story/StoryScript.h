// A dialogue script, parsed: its statements in text order and the index of its labels. docs/scripts.md describes
// the text for those who write it.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "modules/story/ScriptCommand.h"
#include "modules/story/ScriptCue.h"

namespace palace {

struct Statement {
    int line;  // from 1, within the script
    Cue cue;
    std::optional<ScriptCommand> command;  // as written; none for a label or an end

    bool together() const { return command && command->together; }

    template <typename Kind>
    const Kind* as() const {
        return std::get_if<Kind>(&cue);
    }
};

/// A script that has parsed can be played to its end whatever the player picks: it closes with the final end, every
/// option leads to a label line, and no branch asks for anything that the stage does not allow.
class StoryScript {
public:
    /// Throws a `ContentError` such as "line 7: npc,2 is not on the stage".
    explicit StoryScript(std::string_view text);

    std::span<const Statement> statements() const { return statements_; }

    /// The position of the label line that an option of this script names.
    std::size_t positionOf(const ChoiceOption& option) const { return labels_.at(option.target); }

    /// The choice that play comes to from `position` on; none if it comes to an end first.
    const cue::Choose* choiceAhead(std::size_t position) const;

private:
    void addLine(std::string_view text);
    void requireLabels() const;
    void rehearse() const;

    std::vector<Statement> statements_;
    std::map<int, std::size_t> labels_;
};

}  // namespace palace
