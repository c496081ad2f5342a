/*
 * Turns an outfit or an NPC's shape into a list of images with offsets, ordered from back to
 * front. For an outfit, the looks to draw are gathered first, then each layer of each look is
 * placed through the image offsets, and the result is sorted by depth. An NPC has no looks here:
 * its pieces are tried by number until one has no offset.
 */
#include "modules/figure/FigureData.h"

#include <algorithm>

#include "common/table/Findings.h"

namespace palace {
namespace {

/// What a figure draws where it wears nothing: body, clothes, hair, then eyes, mouth, brows, skin and lenses.
constexpr BySex<int> plainLooks[] = {
    {1, 2},           {7, 8},           {8001, 8011},     {120001, 120011},
    {120002, 120012}, {120003, 120013}, {120004, 120014}, {120005, 120015},
};

// Only the check applies these bounds; composing takes the depth of a row as it stands.
constexpr std::size_t mostLayers = 4;
constexpr CodeRange depths{10, 1500};

LookId lookOf(FashionId piece) {
    return LookId{raw(piece)};
}

}  // namespace

FigureData::FigureData(TableStore& tables) : looks_(tables), eyes_(tables), catalogue_(tables), images_(tables) {}

ComposedFigure FigureData::compose(Sex sex, const Outfit& worn) const {
    ComposedFigure figure;
    for (const FashionLook* look : looksToDraw(sex, worn))
        for (const PieceLayer& layer : look->pieceInfo)
            if (auto piece = place(look->path(layer), layer.depth)) figure.push_back(std::move(*piece));
    // The sort is stable, so layers of equal depth keep the order in which their looks were
    // gathered: worn, plain, then extra. Depths 800, 10, 800 become 10, first 800, second 800.
    std::ranges::stable_sort(figure, {}, &PlacedPiece::depth);
    return figure;
}

ComposedFigure FigureData::compose(ShapeId npc) const {
    ComposedFigure figure;
    // The number also serves as the depth, so the list needs no sorting. The first gap ends it:
    // with offsets for 1, 2 and 4, only 1 and 2 are drawn.
    for (int number = 1; auto piece = place(piecePath(npc, number), number); ++number)
        figure.push_back(std::move(*piece));
    return figure;
}

std::vector<const FashionLook*> FigureData::looksToDraw(Sex sex, const Outfit& worn) const {
    std::vector<const FashionLook*> drawn;
    const auto draw = [&](const FashionLook* look) {
        if (look && std::ranges::count(drawn, look) == 0) drawn.push_back(look);
    };
    // Worn pieces go in first, because the plain looks below are chosen by the types already in
    // the list.
    for (FashionId piece : worn.pieces()) draw(look(lookOf(piece)));

    for (const BySex<int>& plain : plainLooks) {
        const FashionLook* fallback = look(LookId{plain[sex]});
        // A worn piece without a look does not count as covering its type, so the plain look still
        // steps in. Extra looks join later and hold no plain look back.
        if (fallback && std::ranges::count(drawn, fallback->type, &FashionLook::type) == 0) draw(fallback);
    }

    // The list grows while it is walked. No look joins it twice, so looks that name each other come to an end.
    for (std::size_t next = 0; next < drawn.size(); ++next)
        for (const ExtraLook& extra : drawn[next]->extLook) draw(look(extra.id));
    return drawn;
}

std::optional<PlacedPiece> FigureData::place(FigurePiecePath path, int depth) const {
    const auto offset = images_.offset(path);
    if (!offset) return std::nullopt;
    // This must be asked before the return moves the path away.
    const bool fullColor = images_.needsFullColor(path);
    return PlacedPiece{std::move(path), *offset, depth, fullColor};
}

void FigureData::check(Findings& findings) const {
    images_.check(findings);
    for (const FashionLook& look : looks_) checkLook(look, findings);

    for (const FashionBase& piece : catalogue_) {
        // Catalogue and looks share their numbers, so a worn piece finds its look without a table
        // between them.
        const FashionLook* own = look(lookOf(piece.id));
        findings.expect(own && own->type == piece.type && own->sex == piece.sex, piece.id, FashionLook::table,
                        " needs a look of this number, type and sex");
    }
    for (const BySex<int>& plain : plainLooks)
        for (Sex sex : bothSexes)
            findings.expect(looks_.contains(LookId{plain[sex]}), looks_, "the plain look ", plain[sex], " is missing");
    for (const FashionEye& eye : eyes_)
        findings.expect(typeOf(eye.id) == PieceType::Eyeliner, eye.id, "expected an eyeliner");
}

void FigureData::checkLook(const FashionLook& look, Findings& findings) const {
    findings.expect(!look.pieceInfo.empty() && look.pieceInfo.size() <= mostLayers, look.pieceInfo,
                    "a look has one to four pieces");
    int number = 0;
    for (const PieceLayer& layer : look.pieceInfo) {
        // The count goes up even after a mismatch: pieces 1, 3 fail at the second, where 2 was
        // wanted.
        findings.expect(layer.piece == ++number, look.pieceInfo, "the pieces are numbered from 1, in order");
        findings.expect(layer.depth >= depths.lowest && layer.depth <= depths.highest, look.pieceInfo,
                        "a depth lies between ", depths.lowest, " and ", depths.highest);
        // A child's look of another type has no picture in this client, and draws nothing.
        if (look.role_type == FigureFamily::Role || hasChildFolder(look.type))
            findings.expect(images_.offset(look.path(layer)).has_value(), look.pieceInfo, look.path(layer),
                            " has no offset");
    }
    if (const auto parts = FashionParts::of(FashionId{raw(look.id)}); parts && parts->kind == FashionKind::Finery)
        findings.expectEqual(look.resId, firstFineryFolder + parts->set, "the folder follows from the finery set");
}

}  // namespace palace
