// The conditions of feature unlocks and guide steps, such as "lev_20" and "guide_14".
#pragma once

#include <string>
#include <string_view>

#include "common/forms/Fields.h"
#include "modules/activate/PlayerStanding.h"

namespace palace {

struct ConditionKey {
    enum class Kind {
        Always,      // the empty text
        Level,       // "lev_" N: the role level is N or more
        Guide,       // "guide_" N: guide group N is finished
        Grade,       // "grade_" N: the court grade is N or more
        GradeUp,     // "gradeup_" N: the promotion to grade N has been shown
        Trigger,     // "trigger_" N: guide step N has ended
        Courtyard,   // "courtyard_" N: the courtyard has come to N or further
        Click,       // "click_" N: thing N has been tapped
        NotInCheck,  // "notincheck"
        Unknown,     // anything else; it never holds
    };

    Kind kind = Kind::Always;
    int number = 0;
    OfficialGrade grade{};  // what a "grade_" or "gradeup_" condition names, so that the check resolves it; else 0

    /// Every text reads, so that a table written for a newer client still loads.
    static ConditionKey parse(std::string_view text);

    bool holds(const PlayerStanding& player, const GuideProgress& guide) const;
    bool operator==(const ConditionKey&) const = default;
    PALACE_FIELDS(grade)
};

std::string flawOf(const ConditionKey& condition);

}  // namespace palace
