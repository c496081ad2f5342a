// The find-the-finery game: an outfit is shown, and three of its pieces are to be found.
#pragma once

#include "common/forms/CsvIdList.h"
#include "common/table/Rows.h"
#include "modules/fashion/Outfit.h"

namespace palace {

/// A piece that the game can ask for.
struct LittleGameFind {
    static constexpr std::string_view table = "little_game_find";

    FashionId id;
    int resId;       // the folder of its set's images
    PieceType type;  // for 10508 and 10518 not the one in the id
    Sex sex;
    Percent scale;

    int set() const { return resId - firstFineryFolder; }

    PALACE_COLUMNS(id, resId, type, sex, scale)
};

/// One game, for a player of one sex.
struct LittleGameTarget {
    static constexpr std::string_view table = "little_game_target";

    int game_id;
    Sex sex;
    CsvIdList<FashionId> fashion;  // to be found
    OutfitSlotList show;           // its make-up may be of either sex

    PALACE_COLUMNS(game_id, sex, fashion, show)
};

class FindGameData {
public:
    explicit FindGameData(TableStore& tables);

    const LittleGameTarget* game(int id, Sex player) const { return games_.find(id, player); }
    const LittleGameFind* piece(FashionId id) const { return pieces_.find(id); }

    /// In the game's order. A piece without a row is left out.
    std::vector<const LittleGameFind*> piecesToFind(const LittleGameTarget& game) const;

    /// In the table's order.
    RowGroup<LittleGameFind> findablePieces(int set, Sex sex) const { return piecesBySet_.group(set, sex); }

    std::optional<int> setOf(const LittleGameTarget& game) const;

    void check(Findings& findings) const;

private:
    void checkGame(const LittleGameTarget& game, Findings& findings) const;

    Rows<LittleGameFind, &LittleGameFind::id> pieces_;
    RowGroups<LittleGameFind, &LittleGameFind::set, &LittleGameFind::sex> piecesBySet_;
    Rows<LittleGameTarget, &LittleGameTarget::game_id, &LittleGameTarget::sex> games_;
};

}  // namespace palace
