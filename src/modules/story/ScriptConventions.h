// The conventions that dialogue scripts are written to. A script that breaks one still plays, so these are findings
// for its author and never a reason to refuse it.
#pragma once

#include <string>
#include <vector>

#include "modules/story/StoryScript.h"

namespace palace {

struct ScriptFault {
    int line;
    std::string message;
};

/// Every statement that is out of place, in line order: branches that do not follow their choice, black screens and
/// sounds where they do not belong, and "_sametime" where it is missing or not allowed.
std::vector<ScriptFault> brokenConventions(const StoryScript& script);

}  // namespace palace
