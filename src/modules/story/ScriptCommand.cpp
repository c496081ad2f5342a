/*
 * Cuts a command into head, slot and arguments. The helpers whose names begin with "take" shorten
 * the view they are given by what they match, so the order of the calls is the grammar. Text that
 * does not fit ends in `reject`.
 */
#include "modules/story/ScriptCommand.h"

#include <algorithm>

#include "common/forms/Fields.h"

namespace palace {
namespace {

bool isLetter(char c) {
    return isLowerCase(c) || isUpperCase(c);
}

bool isBlank(char c) {
    return c == ' ';
}

// The run may be empty, and callers that need at least one character test for that.
std::string_view takeWhile(std::string_view& text, bool (*belongs)(char)) {
    const std::string_view run(text.begin(), std::ranges::find_if_not(text, belongs));
    text.remove_prefix(run.size());
    return run;
}

bool takePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool takeSuffix(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix)) return false;
    text.remove_suffix(suffix.size());
    return true;
}

/// A double quote closes its text only where the arguments end or the next one begins.
bool closesText(std::string_view afterQuote) {
    // The view is this function's own copy, so looking ahead takes nothing from the caller's text.
    takeWhile(afterQuote, isBlank);
    if (afterQuote.empty()) return true;
    // In talk="He said "no", then left" the quote after "no" stays in the text, because a blank
    // and not a key follows the comma. In talk="Yes",dir=2 the second quote closes.
    return takePrefix(afterQuote, ",") && !takeWhile(afterQuote, isLetter).empty() && afterQuote.starts_with('=');
}

/// Takes a text whose opening quote is already taken.
std::string takeText(std::string_view& body) {
    auto quote = body.find('"');
    while (quote != body.npos && !closesText(body.substr(quote + 1))) quote = body.find('"', quote + 1);

    const bool closed = quote != body.npos;
    // An unclosed text loses its trailing blanks. If it is all blanks, `npos + 1` wraps to 0 and
    // the text is empty.
    std::string text(closed ? body.substr(0, quote) : body.substr(0, body.find_last_not_of(' ') + 1));
    body.remove_prefix(closed ? quote + 1 : body.size());
    return text;
}

ScriptArgument takeArgument(std::string_view& body) {
    takeWhile(body, isBlank);
    ScriptArgument argument{.key = std::string(takeWhile(body, isLetter)), .value = 0};
    if (argument.key.empty() || !takePrefix(body, "=")) reject("expected an argument such as res=1");

    if (takePrefix(body, "\"")) {
        argument.value = takeText(body);
    } else {
        // Digits alone are taken, so a minus sign is refused.
        const std::string_view digits = takeWhile(body, isDigit);
        if (digits.empty()) reject("expected a number or a text after ", argument.key, '=');
        argument.value = parseInteger(digits);
    }

    takeWhile(body, isBlank);
    // The result is ignored because the last argument has no comma after it.
    takePrefix(body, ",");
    return argument;
}

}  // namespace

ScriptCommand parseScriptCommand(std::string_view text) {
    ScriptCommand command;
    command.head = takeWhile(text, isLetter);
    if (takePrefix(text, ",")) command.slot = parseScriptNumber(takeWhile(text, isDigit), "a slot number after ','");
    if (command.head.empty() || !takePrefix(text, "_{")) reject("expected a command such as bg_{res=1}");

    // The suffix must go first, since the brace is at the end only after that. Both go before the
    // arguments are read, so an unclosed text does not swallow them.
    command.together = takeSuffix(text, "_sametime");
    takeSuffix(text, "}");
    while (!text.empty()) command.arguments.push_back(takeArgument(text));
    return command;
}

int parseScriptNumber(std::string_view digits, std::string_view what) {
    // The empty test is needed because `all_of` holds for an empty text.
    if (digits.empty() || !std::ranges::all_of(digits, isDigit)) reject("expected ", what);
    return parseInteger(digits);
}

}  // namespace palace
