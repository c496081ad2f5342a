// What a feature hands to the rule-tips panel.
#pragma once

#include <string>
#include <vector>

namespace palace {

struct RuleTipsData {
    std::vector<std::string> rules;  ///< Marked texts, one paragraph each.
    std::string title = {};          ///< Empty: the layout's own.
};

}  // namespace palace
