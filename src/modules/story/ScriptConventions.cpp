/*
 * Lists the statements that break the writing conventions and leaves the script as it is. The
 * order of choices and labels needs memory, so `firstStrayBranch` walks the script once with a
 * stack. The other rules need only the neighbours, so a `Placement` is made for each statement and
 * visited with its cue. `brokenConventions` joins the two, and one statement can get a fault from
 * each.
 */
#include "modules/story/ScriptConventions.h"

#include <algorithm>

namespace palace {
namespace {

using Complaint = std::optional<std::string>;

// An empty result means that the rule is kept.
Complaint unless(bool holds, std::string_view rule) {
    return holds ? Complaint() : Complaint(rule);
}

/// Judges one statement by its neighbours.
class Placement {
public:
    // Neither span holds the statement itself: `earlier_` is empty for the first one and `later_`
    // for the last.
    Placement(std::span<const Statement> statements, std::size_t position)
        : earlier_(statements.first(position)),
          later_(statements.subspan(position + 1)),
          together_(statements[position].together()) {}

    Complaint operator()(const cue::OpenFromBlack&) const {
        const auto isBackground = [](const Statement& statement) { return statement.as<cue::Background>() != nullptr; };
        // The neighbour before must be a background and the only one so far, which makes it the
        // first. With bg, bg, black the count is 2 and the rule is broken.
        return unless(before<cue::Background>() && std::ranges::count_if(earlier_, isBackground) == 1,
                      "black 1 stands only directly after the first bg");
    }

    Complaint operator()(const cue::CloseToBlack&) const {
        // This counts the statements that follow and does not look at their kind.
        return unless(later_.size() == 1, "black 2 stands only directly before the final end");
    }

    Complaint operator()(const cue::Sound& sound) const {
        if (sound.isMusic()) return unless(earlier_.empty(), "music stands only as the first statement");
        if (sound.isVoice()) return unless(later_.front().as<cue::Speak>(), "a voice stands directly before its line");
        return "sound " + std::to_string(sound.number) + " is neither music nor a voice";
    }

    Complaint operator()(const cue::Narrate& narration) const {
        return unless(narration.text.starts_with('('), "narration opens with \"(\"");
    }

    Complaint operator()(const cue::Hush& silence) const {
        return unless(together_ && followsLineOf(silence.slot),
                      "shutup carries _sametime and directly follows a line of the same slot");
    }

    Complaint operator()(const cue::Leave& exit) const {
        // In a row of moveouts only the first is judged; those after it pass with or without
        // _sametime, whatever their slot.
        if (before<cue::Leave>()) return {};
        return unless(together_ && (followsLineOf(exit.slot) || before<cue::Hush>()),
                      "moveout follows another moveout, or carries _sametime after its own line or a shutup");
    }

    Complaint operator()(const cue::Enter&) const {
        // A movein without _sametime passes anywhere.
        return unless(!together_ || before<cue::Hush>(), "movein carries _sametime only directly after a shutup");
    }

    // Takes the cues that have no rule. The overloads above win for their own kinds, so a new kind
    // of cue passes unjudged until it gets one.
    Complaint operator()(const auto&) const { return {}; }

private:
    template <typename Kind>
    const Kind* before() const {
        // Looks one statement back and no further, so anything in between breaks "directly after".
        return earlier_.empty() ? nullptr : earlier_.back().as<Kind>();
    }

    bool followsLineOf(FigureSlot slot) const {
        const auto* speech = before<cue::Speak>();
        return speech && speech->slot == slot;
    }

    std::span<const Statement> earlier_;
    std::span<const Statement> later_;
    bool together_;
};

/// A choice is followed by its branches in option order, and a branch that ends in a choice by that choice's. Only
/// the first statement out of this order is told, as all after it would be blamed too.
std::optional<ScriptFault> firstStrayBranch(std::span<const Statement> statements) {
    // With options goto1 and goto2 it holds 2, 1. If branch 1 ends in a choice of goto3 and goto4,
    // it holds 2, 4, 3, so the labels must come as 3, 4, 2.
    std::vector<int> awaited;  // the labels still to come, the next one last
    bool branchDue = false;

    for (const Statement& statement : statements) {
        const auto* label = statement.as<cue::Label>();
        // Set by a choice or an end, after which only the awaited label may follow. An end as the
        // last statement is fine, as no statement comes to be tested.
        if (branchDue) {
            if (awaited.empty()) return ScriptFault{statement.line, "no choice leads here"};
            if (!label || label->number != awaited.back())
                return ScriptFault{statement.line, "expected the label goto" + std::to_string(awaited.back())};
            awaited.pop_back();
        } else if (label) {
            return ScriptFault{statement.line, "a label stands only after a choice or the end of a branch"};
        }

        const auto* choice = statement.as<cue::Choose>();
        // Pushed in reverse, so that the first option's label is the last entry and is awaited
        // first.
        if (choice)
            for (auto option = choice->options.rbegin(); option != choice->options.rend(); ++option)
                awaited.push_back(option->target);
        branchDue = choice || statement.as<cue::End>();
    }
    // Labels are left over when the statements run out before each option had its own branch.
    // Something was pushed, so there is a last statement to blame.
    if (awaited.empty()) return {};
    return ScriptFault{statements.back().line, "two options share the label goto" + std::to_string(awaited.back())};
}

}  // namespace

std::vector<ScriptFault> brokenConventions(const StoryScript& script) {
    const auto statements = script.statements();
    const auto stray = firstStrayBranch(statements);

    std::vector<ScriptFault> faults;
    for (std::size_t position = 0; position < statements.size(); ++position) {
        const Statement& statement = statements[position];
        // The stray is known before the loop but added here, which keeps the faults in statement
        // order.
        if (stray && stray->line == statement.line) faults.push_back(*stray);
        if (auto complaint = std::visit(Placement(statements, position), statement.cue))
            faults.push_back({statement.line, std::move(*complaint)});
    }
    return faults;
}

}  // namespace palace
