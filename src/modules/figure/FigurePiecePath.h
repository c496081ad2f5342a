// The path of one piece image of a figure, from `res/shape/`: "role/clothes/1/4/clothes_2.png".
#pragma once

#include <string>
#include <string_view>

#include "modules/fashion/FashionIds.h"

namespace palace {

using FigurePiecePath = std::string;

/// Whose figure a look dresses: the player's, or that of one of the player's children.
enum class FigureFamily { Role = 1, Prince = 2 };
constexpr CodeRange codeRange(FigureFamily) {
    return {1, 2};
}

/// The folder that holds the images of one type, which is also the base of their file names.
std::string_view partFolder(PieceType type);

/// Whether a child's figure has pictures of this type: headwear, the two hands and ornaments, under "prince/".
bool hasChildFolder(PieceType type);

FigurePiecePath piecePath(FigureFamily family, PieceType type, Sex sex, int resId, int piece);
FigurePiecePath piecePath(ShapeId npc, int piece);

/// Whether a text has one of these forms. A part folder of the player's figure may carry the suffixes "_high" and
/// "_big"; a child's has only the folders of `hasChildFolder`.
bool isFigurePiecePath(std::string_view text);

}  // namespace palace
