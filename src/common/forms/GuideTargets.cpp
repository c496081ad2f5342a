/*
 * Turns comma-separated numbers into points and rectangles with an optional placement behind them.
 * Both parsers pass the numbers through one shared check of count and placement before they index
 * them, so a short text is rejected rather than read past its end.
 */
#include "common/forms/GuideTargets.h"

#include <span>

#include "common/forms/CsvIdList.h"

namespace palace {
namespace {

bool namesAScene(PlacementCode code) {
    return code == PlacementCode::MainScene || code == PlacementCode::SecondScene;
}

/// Reads what follows the first `measures` numbers.
GuidePlacement placementAfter(std::size_t measures, std::span<const int> numbers) {
    if (numbers.size() < measures || numbers.size() > measures + 2)
        reject("expected ", measures, " to ", measures + 2, " numbers, found ", numbers.size());
    // The count test must come first, as `subspan` is undefined for an offset beyond the end.
    const auto rest = numbers.subspan(measures);
    if (rest.empty()) return {};

    const auto code = static_cast<PlacementCode>(rest[0]);
    // Code 11 lies outside the range from 4 to 8, so the scene codes are tested apart.
    if (!namesAScene(code) && (code < PlacementCode::BottomEdge || code > PlacementCode::Anywhere))
        reject("expected a placement code of 0, 4 to 8 or 11, found ", code);
    if (rest.size() == 1) return {code};
    // "670,200,0,50" gives code 0 with position 50, while "670,200,8,50" is rejected here.
    if (!namesAScene(code)) reject("expected no scene position after the placement code ", code);
    return {code, rest[1]};
}

}  // namespace

GuidePoint GuidePoint::parse(std::string_view text) {
    const auto numbers = CsvIdList<>::parse(text);
    const GuidePlacement placement = placementAfter(2, numbers);
    return {numbers[0], numbers[1], placement};
}

GuideRect GuideRect::parse(std::string_view text) {
    const auto numbers = CsvIdList<>::parse(text);
    const GuidePlacement placement = placementAfter(4, numbers);
    if (numbers[2] <= 0 || numbers[3] <= 0) reject("expected a positive width and height");
    return {numbers[0], numbers[1], numbers[2], numbers[3], placement};
}

}  // namespace palace
