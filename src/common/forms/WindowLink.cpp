/*
 * Converts links between their text and a window's name with arguments. The name and the word
 * arguments are string views, so the text that was parsed must outlive the link.
 */
#include "common/forms/WindowLink.h"

#include <algorithm>

#include "common/forms/Fields.h"

namespace palace {
namespace {

WindowLink::Argument parseArgument(std::string_view text) {
    // `all_of` is true of an empty text, so emptiness is tested apart.
    if (text.empty() || !std::ranges::all_of(text, isWordCharacter))
        reject("expected a number or a word as a link's argument, found \"", text, '"');
    // Digits alone make a number; a single other character makes the whole piece a word.
    if (std::ranges::all_of(text, isDigit)) return parseInteger(text);
    return text;
}

}  // namespace

bool isViewName(std::string_view text) {
    // An underscore separates the pieces of a link, so a name that held one could not be read
    // back.
    return !text.empty() && isUpperCase(text.front()) &&
           std::ranges::all_of(text, [](char c) { return c != '_' && isWordCharacter(c); });
}

WindowLink WindowLink::parse(std::string_view text) {
    const auto pieces = split(text, '_');
    if (pieces.size() < 2 || pieces[0] != "win" || !isViewName(pieces[1]))
        reject("expected \"win_\" and a window's name, found \"", text, '"');
    WindowLink link{pieces[1], {}};
    for (std::size_t i = 2; i < pieces.size(); ++i) link.arguments.push_back(parseArgument(pieces[i]));
    return link;
}

std::string WindowLink::toString() const {
    std::string text = concat("win_", view);
    for (const Argument& argument : arguments)
        text += std::visit([](const auto& value) { return concat('_', value); }, argument);
    return text;
}

}  // namespace palace
