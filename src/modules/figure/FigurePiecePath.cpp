/*
 * Builds the paths of figure images and recognises texts of the same forms. Both sides share the
 * folder names, which also begin the file names, so a new part or form has to be added for both.
 * The player's figure and a child's have five steps in their paths, an NPC's has three.
 */
#include "modules/figure/FigurePiecePath.h"

#include <algorithm>
#include <array>

#include "common/Text.h"

namespace palace {
namespace {

/// In the order of `PieceType`.
constexpr std::array<std::string_view, 16> partFolders{
    "hair", "headwear", "jewelry", "clothes", "rhand", "body",  "ornament",  "lhand",
    "face", "eye",      "mouth",   "brows",   "pupil", "cheek", "eyeshadow", "totem",
};

/// A child's figure has pictures of these parts alone: what it wears on its head, holds and hangs about it.
constexpr std::array<std::string_view, 4> childFolders{"headwear", "lhand", "ornament", "rhand"};

// Digits alone pass: an empty text, a sign or a decimal point does not.
bool isNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, isDigit);
}

// With the base "clothes", "clothes_2.png" leaves "2.png" and then "2", which passes;
// "clothes_.png" leaves no digits and fails.
bool isPieceFile(std::string_view file, std::string_view base) {
    constexpr std::string_view extension = ".png";
    const auto rest = after(concat(base, '_'), file);
    return rest && rest->ends_with(extension) && isNumber(rest->substr(0, rest->size() - extension.size()));
}

// Each suffix is tried once, in this order, so "clothes_high_big" becomes "clothes" but
// "clothes_big_high" only "clothes_big".
std::string_view withoutSuffixes(std::string_view folder) {
    for (std::string_view suffix : {"_big", "_high"})
        if (folder.ends_with(suffix)) folder.remove_suffix(suffix.size());
    return folder;
}

}  // namespace

std::string_view partFolder(PieceType type) {
    // Types count from 1 and the array from 0, so type 4 is "clothes". A number outside 1 to 16
    // throws instead of reading past the array.
    return partFolders.at(raw(type) - 1);
}

bool hasChildFolder(PieceType type) {
    return std::ranges::count(childFolders, partFolder(type)) > 0;
}

FigurePiecePath piecePath(FigureFamily family, PieceType type, Sex sex, int resId, int piece) {
    const std::string_view part = partFolder(type);
    return concat(family == FigureFamily::Role ? "role/" : "prince/", part, '/', sex, '/', resId, '/', part, '_', piece,
                  ".png");
}

FigurePiecePath piecePath(ShapeId npc, int piece) {
    return concat("npc/", npc, "/npc_", piece, ".png");
}

bool isFigurePiecePath(std::string_view text) {
    const auto steps = split(text, '/');
    if (steps.size() == 3) return steps[0] == "npc" && isNumber(steps[1]) && isPieceFile(steps[2], "npc");
    if (steps.size() != 5) return false;

    // The file name is compared with the bare part, as in "role/clothes_high/1/4/clothes_2.png".
    // For a child the folder itself is looked up, so a suffix there fails.
    const std::string_view part = withoutSuffixes(steps[1]);
    const bool known = steps[0] == "role"     ? std::ranges::count(partFolders, part) > 0
                       : steps[0] == "prince" ? std::ranges::count(childFolders, steps[1]) > 0
                                              : false;
    return known && (steps[2] == "0" || steps[2] == "1") && isNumber(steps[3]) && isPieceFile(steps[4], part);
}

}  // namespace palace
