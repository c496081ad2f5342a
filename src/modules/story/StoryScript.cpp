/*
 * Turns the text of a script into statements and proves that they can be played. The constructor
 * first parses every line and indexes the labels, then checks that each option has its label, and
 * finally rehearses the branches. This order matters: options may point forward to labels further
 * down, and the rehearsal looks targets up without checking them again.
 */
#include "modules/story/StoryScript.h"

#include <array>
#include <set>

#include "common/ContentError.h"
#include "common/Text.h"
#include "modules/story/StoryStage.h"

namespace palace {
namespace {

constexpr std::string_view endWord = "end";

Statement parseStatement(int line, std::string_view text) {
    if (!text.ends_with(';')) reject("expected ';' at the end of the line");
    text = text.substr(0, text.size() - 1);
    // A line of blanks alone becomes empty here, because `npos + 1` wraps round to 0.
    text = text.substr(0, text.find_last_not_of(' ') + 1);

    // An `end;` with its semicolon closes a branch, while the bare `end` of the last line is
    // handled by the constructor.
    if (text == endWord) return {line, cue::End{.final = false}, {}};
    if (text.starts_with("goto")) return {line, cue::Label{parseLabelNumber(text)}, {}};
    ScriptCommand command = parseScriptCommand(text);
    Cue cue = cueOf(command);
    return {line, std::move(cue), std::move(command)};
}

/// Runs `work`, and blames the line for what it finds wrong.
void onLine(int line, auto work) {
    try {
        work();
    } catch (const ContentError& error) {
        reject("line ", line, ": ", error.problem());
    }
}

/// Which slot stands in each place.
using LineUp = std::array<std::optional<FigureSlot>, 2>;

LineUp lineUp(const StoryStage& stage) {
    LineUp slots;
    for (const StagePlace place : {StagePlace::First, StagePlace::Second})
        if (const auto& figure = stage.figureAt(place)) slots[std::size_t(place)] = figure->slot;
    return slots;
}

}  // namespace

StoryScript::StoryScript(std::string_view text) {
    statements_.reserve(lineCount(text));
    for (auto end = text.find('\n'); end != text.npos; end = text.find('\n')) {
        addLine(text.substr(0, end));
        text.remove_prefix(end + 1);
    }

    const int lastLine = static_cast<int>(statements_.size()) + 1;
    if (text != endWord) reject("line ", lastLine, ": the last line must be \"end\" alone");
    statements_.push_back({lastLine, cue::End{.final = true}, {}});
    requireLabels();
    rehearse();
}

const cue::Choose* StoryScript::choiceAhead(std::size_t position) const {
    // The loop needs no bound, since the final end closes every script. It reads straight on
    // through labels, just as play does.
    for (; !statements_[position].as<cue::End>(); ++position)
        if (const auto* choice = statements_[position].as<cue::Choose>()) return choice;
    return nullptr;
}

void StoryScript::addLine(std::string_view text) {
    const std::size_t position = statements_.size();
    const int line = static_cast<int>(position) + 1;
    onLine(line, [&] {
        const auto* label = statements_.emplace_back(parseStatement(line, text)).as<cue::Label>();
        if (label && !labels_.emplace(label->number, position).second) reject("a second label goto", label->number);
    });
}

void StoryScript::requireLabels() const {
    for (const Statement& statement : statements_) {
        const auto* choice = statement.as<cue::Choose>();
        if (!choice) continue;
        for (const ChoiceOption& option : choice->options)
            if (!labels_.contains(option.target))
                reject("line ", statement.line, ": there is no label goto", option.target);
    }
}

/// Plays every branch on a stage of its own. What the stage allows depends only on which slots stand where, so a
/// label is passed once for each such line-up; that ends the walk even if choices lead in circles.
void StoryScript::rehearse() const {
    // One branch still to be played: where it continues, and the stage as it was left there.
    struct Walk {
        std::size_t position = 0;
        StoryStage stage;
    };
    std::vector<Walk> walks(1);
    std::set<std::pair<std::size_t, LineUp>> passed;

    while (!walks.empty()) {
        Walk& walk = walks.back();
        const Statement& statement = statements_[walk.position];
        // Only labels are recorded. A pick is the only way to jump back and it lands on a label,
        // so every circle passes one. The same label with another line-up is walked again, because
        // a later entrance may then fail.
        const bool seenBefore = statement.as<cue::Label>() && !passed.emplace(walk.position, lineUp(walk.stage)).second;

        if (seenBefore || statement.as<cue::End>()) {
            walks.pop_back();
        } else if (const auto* choice = statement.as<cue::Choose>()) {
            // The stage is taken out before the pop destroys the walk. `choice` stays valid
            // because it points into `statements_`, and each option then gets a copy of the stage.
            const StoryStage atChoice = std::move(walk.stage);
            walks.pop_back();
            for (const ChoiceOption& option : choice->options) walks.push_back({positionOf(option), atChoice});
        } else {
            onLine(statement.line, [&] { walk.stage.apply(statement.cue); });
            ++walk.position;
        }
    }
}

}  // namespace palace
