// Composing a figure: from what it wears, or from an NPC's shape, to the piece images that draw it.
// `view/FigureNode.h` turns them into a widget.
#pragma once

#include <vector>

#include "common/table/Rows.h"
#include "modules/fashion/FashionData.h"
#include "modules/fashion/Outfit.h"
#include "modules/figure/FigurePiecePath.h"
#include "modules/figure/PieceImages.h"

namespace palace {

PALACE_ID(LookId)

/// "{2,800}": piece 2 of a look is drawn at depth 800. A higher depth stands in front.
struct PieceLayer {
    int piece = 0;
    int depth = 0;

    bool operator==(const PieceLayer&) const = default;
    PALACE_FIELDS(piece, depth)
};

using PieceLayerList = std::vector<PieceLayer>;

/// "{10217}": a look that is drawn together with another.
struct ExtraLook {
    LookId id{};

    PALACE_FIELDS(id)
};

/// The images of one piece of finery or make-up.
struct FashionLook {
    static constexpr std::string_view table = "fashion_shape_fashion_base";

    LookId id;  // a worn piece draws the look that has its number
    int resId;
    FigureFamily role_type;
    PieceType type;
    Sex sex;
    PieceLayerList pieceInfo;
    std::vector<ExtraLook> extLook;

    FigurePiecePath path(const PieceLayer& layer) const { return piecePath(role_type, type, sex, resId, layer.piece); }

    static constexpr auto defines = &FashionLook::id;
    PALACE_COLUMNS(id, resId, role_type, type, sex, pieceInfo, extLook)
};

struct FashionEye {
    static constexpr std::string_view table = "fashion_shape_fashion_eye";

    FashionId id;

    PALACE_COLUMNS(id)
};

struct PlacedPiece {
    FigurePiecePath path;
    PieceOffset offset;
    int depth = 0;
    bool fullColor = false;  // to be loaded in RGBA8888
};

/// From the back to the front.
using ComposedFigure = std::vector<PlacedPiece>;

class FigureData {
public:
    explicit FigureData(TableStore& tables);

    const FashionLook* look(LookId id) const { return looks_.find(id); }
    const PieceImages& images() const { return images_; }
    bool needsEyeHandling(FashionId makeup) const { return eyes_.contains(makeup); }

    /// A figure of the player's kind. Where it wears no body, clothes, hair or feature of the face, it gets a plain
    /// one of its sex. A piece without a look, and an image without an offset, are left out.
    ComposedFigure compose(Sex sex, const Outfit& worn) const;

    /// The pieces 1, 2, ... of an NPC, for as long as they have offsets; none for an unknown shape.
    ComposedFigure compose(ShapeId npc) const;

    void check(Findings& findings) const;

private:
    std::vector<const FashionLook*> looksToDraw(Sex sex, const Outfit& worn) const;
    std::optional<PlacedPiece> place(FigurePiecePath path, int depth) const;
    void checkLook(const FashionLook& look, Findings& findings) const;

    Rows<FashionLook, &FashionLook::id> looks_;
    Rows<FashionEye, &FashionEye::id> eyes_;
    Rows<FashionBase, &FashionBase::id> catalogue_;
    PieceImages images_;
};

}  // namespace palace
