// Small operations on texts: joining values into a message, splitting, and reading whole numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace palace {

/// A value as a message shows it: a text as it is, an id or a number in decimal, anything else by its `toString`.
template <class T>
std::string toText(const T& value) {
    if constexpr (std::is_same_v<T, char>)
        return std::string(1, value);
    else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
        return std::to_string(static_cast<std::int64_t>(value));
    else if constexpr (std::is_convertible_v<T, std::string_view>)
        return std::string(std::string_view(value));
    else
        return value.toString();
}

template <class... Parts>
std::string concat(const Parts&... parts) {
    std::string text;
    ((text += toText(parts)), ...);
    return text;
}

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool isLowerCase(char c) {
    return c >= 'a' && c <= 'z';
}

constexpr bool isUpperCase(char c) {
    return c >= 'A' && c <= 'Z';
}

/// A Latin letter, a digit or an underscore.
constexpr bool isWordCharacter(char c) {
    return isLowerCase(c) || isUpperCase(c) || isDigit(c) || c == '_';
}

/// The pieces between the separators, empty ones included; none for the empty text.
std::vector<std::string_view> split(std::string_view text, char separator);

/// What follows `prefix`, if the text begins with it.
std::optional<std::string_view> after(std::string_view prefix, std::string_view text);

/// The text without the blanks, tabs and line ends around it.
std::string_view trimmed(std::string_view text);

/// The value of a text that is an optional minus sign and decimal digits, within 64 bits.
std::optional<std::int64_t> toInteger(std::string_view text);

/// The text with each control byte written as the modules escape it: a line feed as "\n", any other as a backslash and
/// its decimal value ("\27"), so that a message shows what the content holds and no terminal acts on it.
std::string withVisibleControls(std::string_view text);

/// How many lines the text has: one more than its line feeds.
std::size_t lineCount(std::string_view text);

/// The first character of `rest` as an error message names it: "'x'", "a blank", "the end of the text".
std::string describeNext(std::string_view rest);

}  // namespace palace
