/*
 * Finds the pieces that a game asks for and checks the game's tables against the rules that
 * fashion ids carry. Games lead to pieces by id, and a piece's set is worked out from its image
 * folder, so check tests the piece rows before the games that build on them. Queries skip what
 * they cannot find, and it is left to check to report it.
 */
#include "modules/fashion/FindGameData.h"

#include <algorithm>

#include "common/table/Findings.h"

namespace palace {
namespace {

constexpr std::size_t piecesPerGame = 3;

/// Two pieces are named by an extra look of their set, which no outfit wears. They count as handheld.
bool isExtraLook(FashionId id) {
    return typeOf(id) == PieceType::OffHand;
}

void checkPiece(const LittleGameFind& piece, Findings& findings) {
    const auto parts = FashionParts::of(piece.id);
    // The return is needed: the lines below read parts, which is empty for an id that cannot be
    // taken apart.
    if (!findings.expect(parts && parts->kind == FashionKind::Finery, piece.id, "expected a finery piece")) return;
    findings.expectEqual(piece.resId, firstFineryFolder + parts->set, "the folder follows from the piece's set");
    findings.expectEqual(piece.sex, parts->sex, "the sex follows from the id");
    findings.expectEqual(piece.type, isExtraLook(piece.id) ? PieceType::Handheld : parts->type(),
                         "the type follows from the id");
}

}  // namespace

FindGameData::FindGameData(TableStore& tables) : pieces_(tables), piecesBySet_(tables), games_(tables) {}

std::vector<const LittleGameFind*> FindGameData::piecesToFind(const LittleGameTarget& game) const {
    std::vector<const LittleGameFind*> wanted;
    for (FashionId id : game.fashion)
        if (const LittleGameFind* found = piece(id)) wanted.push_back(found);
    return wanted;
}

std::optional<int> FindGameData::setOf(const LittleGameTarget& game) const {
    const auto wanted = piecesToFind(game);
    // The first piece found speaks for the whole game; checkGame tests that the others agree with
    // it.
    return wanted.empty() ? std::nullopt : std::optional(wanted.front()->set());
}

void FindGameData::check(Findings& findings) const {
    for (const LittleGameFind& piece : pieces_) checkPiece(piece, findings);
    for (const LittleGameTarget& game : games_) checkGame(game, findings);
}

void FindGameData::checkGame(const LittleGameTarget& game, Findings& findings) const {
    for (Sex sex : bothSexes)
        findings.expect(games_.contains(game.game_id, sex), game.game_id, "the game has no row for sex ", sex);

    const auto wanted = piecesToFind(game);
    // Both sizes count: four ids of which one has no row give three wanted pieces, yet the list is
    // wrong.
    findings.expect(game.fashion.size() == piecesPerGame && wanted.size() == piecesPerGame, game.fashion, "expected ",
                    piecesPerGame, " pieces of ", LittleGameFind::table);
    for (const LittleGameFind* piece : wanted) {
        // Inside this loop wanted is not empty, so setOf has a value. The first piece matches its
        // own set, so a stray first piece shows up as findings on the others.
        findings.expect(piece->sex == game.sex && piece->set() == setOf(game), game.fashion, "piece ", piece->id,
                        " is of another set or sex");
        findings.expect(isExtraLook(piece->id) || std::ranges::count(game.show, piece->id, &OutfitSlot::piece) > 0,
                        game.show, "the outfit does not wear piece ", piece->id);
    }
    for (const OutfitSlot& worn : game.show)
        findings.expect(isMakeup(worn.slot) || sexOf(worn.piece) == game.sex, game.show, "piece ", worn.piece,
                        " is of the other sex");
}

}  // namespace palace
