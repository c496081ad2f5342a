/*
 * Converts raw module values into the typed ones of layouts and art lists, refusing what is out of
 * range or of the wrong shape. The readers of pairs, rectangles and colours first let `readList`
 * settle the number of entries, so they can index them freely, and then pass each entry to
 * `readNumber`. Errors are raised on the value at fault, so a bad third channel is reported at
 * that channel, not at the colour.
 */
#include "common/layout/PropertyValues.h"

namespace palace {
namespace {

constexpr float farthest = 100000;
constexpr float largestFont = 200;

}  // namespace

float readNumber(const ModuleValue& value, float least, float most) {
    const double number = value.number();
    // Compares as `double`, before narrowing; a NaN fails both comparisons and is refused.
    if (number >= least && number <= most) return static_cast<float>(number);
    // The limits are printed as whole numbers, so a limit with a fraction would be shown cut off.
    throw value.error(concat("expected a number from ", static_cast<int>(least), " to ", static_cast<int>(most)));
}

float readCoordinate(const ModuleValue& value) {
    return readNumber(value, -farthest, farthest);
}

float readFontSize(const ModuleValue& value) {
    return readNumber(value, 1, largestFont);
}

Vec2 readPair(const ModuleValue& value) {
    const auto list = readList(value, 2);
    return {readCoordinate(list[0]), readCoordinate(list[1])};
}

Vec2 readSize(const ModuleValue& value) {
    const auto list = readList(value, 2);
    return {readNumber(list[0], 0, farthest), readNumber(list[1], 0, farthest)};
}

Rect readRect(const ModuleValue& value) {
    const auto list = readList(value, 4);
    // The corner may be negative, the width and height may not.
    return {readCoordinate(list[0]), readCoordinate(list[1]), readNumber(list[2], 0, farthest),
            readNumber(list[3], 0, farthest)};
}

Color readColor(const ModuleValue& value) {
    const auto list = readList(value, 3);
    // The range check keeps the cast within a byte; a fraction is cut off, so 127.6 becomes 127.
    const auto channel = [&](std::size_t index) { return static_cast<std::uint8_t>(readNumber(list[index], 0, 255)); };
    return {channel(0), channel(1), channel(2)};
}

Align readAlign(const ModuleValue& value) {
    constexpr std::string_view words[] = {"left", "center", "right"};
    // The position of the word becomes the enumerator, so `words` must keep the order of `Align`.
    return static_cast<Align>(readChoice(value, words));
}

// The span views the entries of `value` and is valid only as long as they are.
std::span<const ModuleValue> readList(const ModuleValue& value, std::size_t count) {
    const auto entries = value.entries();
    if (entries.size() != count) throw value.error(concat("expected ", count, " values, found ", entries.size()));
    // The count alone is not enough: `{x = 1, 2}` has two entries but is no pair.
    for (const ModuleValue& entry : entries)
        if (!entry.key().empty()) throw entry.error("a value of this list takes no key");
    return entries;
}

std::size_t readChoice(const ModuleValue& value, std::span<const std::string_view> words) {
    const auto found = std::ranges::find(words, value.text());
    if (found != words.end()) return found - words.begin();
    std::string expected;
    for (const std::string_view word : words) expected += concat(expected.empty() ? "\"" : ", \"", word, '"');
    throw value.error(concat("expected one of ", expected, ", found \"", value.text(), '"'));
}

}  // namespace palace
