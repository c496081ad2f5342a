// One command line of a dialogue script as it is written, before it is given a meaning:
//
//     npc,2_{npcid=10005,anim="movein",dir=2}_sametime;
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace palace {

struct ScriptArgument {
    std::string key;
    std::variant<int, std::string> value;

    bool operator==(const ScriptArgument&) const = default;
};

struct ScriptCommand {
    std::string head;
    int slot = 1;  // 1 where none is written
    std::vector<ScriptArgument> arguments;
    bool together = false;  // "_sametime": starts with the statement before it
};

/// Reads a command whose closing ";" is already removed. A text may hold raw double quotes, and one that is never
/// closed runs to the end of the command. Throws a `ContentError`.
ScriptCommand parseScriptCommand(std::string_view text);

/// Reads a text that is nothing but decimal digits. Throws a `ContentError` that says `what` was expected.
int parseScriptNumber(std::string_view digits, std::string_view what);

}  // namespace palace
