#include "ui/LineBreaks.h"

#include <numeric>

namespace palace {
namespace {

constexpr std::u32string_view neverStartsLine = U"，。、；：！？）》」』】〕”’…—～·,.;:!?)]%";
constexpr std::u32string_view neverEndsLine = U"（《「『【〔“‘([";
constexpr std::u32string_view dashes = U"-—";

/// Sums of widths are not exact, and a text must fit the width that it was measured at.
constexpr float slack = 0.01f;

bool among(std::u32string_view set, char32_t character) {
    return set.find(character) != set.npos;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (after == U' ') return false;
    if (before == U' ') return true;
    if (among(neverStartsLine, after) || among(neverEndsLine, before)) return false;
    return isIdeographic(before) || isIdeographic(after) || among(dashes, before);
}

/// Where the next line starts, if the one that starts at `begin` is too wide for the rest of its paragraph.
std::size_t wrapPoint(std::u32string_view paragraph, std::span<const float> advances, std::size_t begin,
                      float maxWidth) {
    std::size_t lastChance = begin;
    float width = 0;
    for (std::size_t at = begin; at < paragraph.size(); ++at) {
        if (at > begin && mayBreakBetween(paragraph[at - 1], paragraph[at])) lastChance = at;
        width += advances[at];
        if (at > begin && paragraph[at] != U' ' && width > maxWidth + slack)
            return lastChance > begin ? lastChance : at;
    }
    return paragraph.size();
}

}  // namespace

bool isIdeographic(char32_t character) {
    return character >= U'\u2E80';
}

std::vector<TextLine> breakLines(std::u32string_view text, std::span<const float> advances, float maxWidth) {
    std::vector<TextLine> lines;
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::u32string_view paragraph = text.substr(0, text.find(U'\n', begin));
        const std::size_t next = maxWidth > 0 ? wrapPoint(paragraph, advances, begin, maxWidth) : paragraph.size();
        const bool wrapped = next < paragraph.size();
        std::size_t end = next;
        while (wrapped && end > begin && text[end - 1] == U' ') --end;
        const auto widths = advances.subspan(begin, end - begin);
        lines.push_back({begin, end, std::accumulate(widths.begin(), widths.end(), 0.0f)});
        begin = wrapped ? next : next + 1;
    }
    return lines;
}

}  // namespace palace
