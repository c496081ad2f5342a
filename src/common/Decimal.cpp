/*
 * Turns decimal text into a whole number of millionths and back without floating point, so no
 * digit is lost either way.
 */
#include "common/Decimal.h"

#include <algorithm>
#include <cstdlib>

#include "common/ContentError.h"

namespace palace {
namespace {

constexpr std::size_t mostWholeDigits = 9;
constexpr std::size_t mostPlaces = 6;

bool isDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

}  // namespace

Decimal Decimal::parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    const std::string_view digits = text.substr(negative ? 1 : 0);
    const auto point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    // Without a point the places read as "0", but "5." leaves them empty and is refused, as ".5"
    // is for its whole part.
    const std::string_view places = point == digits.npos ? "0" : digits.substr(point + 1);
    if (!isDigits(whole) || !isDigits(places)) reject("expected a decimal number, found \"", text, '"');
    if (whole.size() > mostWholeDigits || places.size() > mostPlaces)
        reject("the decimal number ", text, " has too many digits");

    std::int64_t millionths = 0;
    for (char digit : whole) millionths = millionths * 10 + (digit - '0');
    // Missing places count as zeros, so "0.86" gives 860000.
    for (std::size_t i = 0; i < mostPlaces; ++i)
        millionths = millionths * 10 + (i < places.size() ? places[i] - '0' : 0);
    return scaled(negative ? -millionths : millionths);
}

std::string Decimal::toString() const {
    const std::int64_t size = std::abs(millionths_);
    // Adding `one` keeps the leading zeros: 50000 becomes "1050000", then "050000", and is cut to
    // "05".
    std::string places = std::to_string(one + size % one).substr(1);
    while (places.size() > 1 && places.back() == '0') places.pop_back();
    // The sign is written apart, since -0.5 has a whole part of 0.
    return concat(millionths_ < 0 ? "-" : "", size / one, '.', places);
}

}  // namespace palace
