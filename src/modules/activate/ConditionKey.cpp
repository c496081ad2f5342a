/*
 * Turns a condition's text into a kind and a number, and tests that pair against the player's
 * standing and guide progress. A text that parse cannot read becomes Unknown instead of an error,
 * and flawOf then describes it for a table check. An empty text becomes Always, so an unlock with
 * one blank condition depends on the other alone.
 */
#include "modules/activate/ConditionKey.h"

#include <algorithm>
#include <utility>

#include "common/Text.h"

namespace palace {

ConditionKey ConditionKey::parse(std::string_view text) {
    // The underscore belongs to each word: it keeps "gradeup_4" from being read as a "grade_"
    // condition.
    static constexpr std::pair<std::string_view, Kind> words[] = {
        {"lev_", Kind::Level},       {"guide_", Kind::Guide},     {"grade_", Kind::Grade},
        {"gradeup_", Kind::GradeUp}, {"trigger_", Kind::Trigger}, {"courtyard_", Kind::Courtyard},
        {"click_", Kind::Click},
    };
    if (text.empty()) return {};
    if (text == "notincheck") return {Kind::NotInCheck};
    for (const auto& [word, kind] : words) {
        const std::string_view digits = after(word, text).value_or("");
        // Numbers have no leading zeros: "lev_02" is no condition.
        if (!std::ranges::all_of(digits, isDigit) || (digits.size() > 1 && digits.front() == '0')) continue;
        // The number is stored as an int, so one that does not fit leaves the text Unknown.
        const auto number = toInteger(digits);
        if (!number || !std::in_range<int>(*number)) continue;
        const bool namesGrade = kind == Kind::Grade || kind == Kind::GradeUp;
        return {kind, static_cast<int>(*number),
                namesGrade ? OfficialGrade{static_cast<int>(*number)} : OfficialGrade{}};
    }
    return {Kind::Unknown};
}

bool ConditionKey::holds(const PlayerStanding& player, const GuideProgress& guide) const {
    switch (kind) {
        case Kind::Always: return true;
        case Kind::Level: return player.level >= number;
        // Guide, Trigger and Click look for the exact number in a set, while Level, Grade, GradeUp
        // and Courtyard are thresholds. "guide_14" needs group 14 itself, even if group 15 is
        // finished.
        case Kind::Guide: return guide.finishedGroups.contains(GuideGroupId{number});
        case Kind::Grade: return player.grade >= OfficialGrade{number};
        case Kind::GradeUp: return player.shownPromotion >= OfficialGrade{number};
        case Kind::Trigger: return guide.endedSteps.contains(GuideStepId{number});
        case Kind::Courtyard: return player.courtyard >= number;
        case Kind::Click: return player.clicked.contains(number);
        case Kind::NotInCheck: return !player.checkMode;
        case Kind::Unknown: break;
    }
    return false;
}

std::string flawOf(const ConditionKey& condition) {
    if (condition.kind == ConditionKey::Kind::Unknown) return "this is no known condition, so it never holds";
    if (condition.kind == ConditionKey::Kind::Level && condition.number > highestRoleLevel)
        return concat("no role reaches level ", condition.number);
    return {};
}

}  // namespace palace
