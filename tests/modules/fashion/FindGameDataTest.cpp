/*
 * Checks the little game in which the pieces of one finery set are found, from its lookups to the
 * rules that tie its two tables together.
 */
#include "modules/fashion/FindGameData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::Field;

auto piece(int id) {
    return Field(&LittleGameFind::id, FashionId{id});
}

TEST(FindGame, AGameAsksForItsPiecesInItsOwnOrder) {
    const FindGameData data(shippedTables());
    const LittleGameTarget& game = *data.game(10009, Sex::Male);
    // The game's own list decides this order; the set's list below holds the same three pieces in
    // another one.
    EXPECT_THAT(data.piecesToFind(game), ElementsAre(piece(10518), piece(10513), piece(10514)));
    EXPECT_THAT(data.findablePieces(25, Sex::Male), ElementsAre(piece(10513), piece(10518), piece(10514)));
    EXPECT_EQ(data.setOf(game), 25);
    // The row says Handheld, although typeOf gives OffHand for a finery id that ends in 8.
    EXPECT_EQ(data.piece(FashionId{10518})->type, PieceType::Handheld);
    EXPECT_EQ(game.show.front(), (OutfitSlot{PieceType::Eyeliner, FashionId{120001}}));
}

TEST(FindGame, WhatHasNoRowGivesNone) {
    const FindGameData data(shippedTables());
    EXPECT_EQ(data.game(10017, Sex::Female), nullptr);
    EXPECT_TRUE(data.findablePieces(3, Sex::Female).empty());
    EXPECT_FALSE(data.setOf(LittleGameTarget{.fashion = {FashionId{10001}}}));
}

TEST(FindGame, ReportsRowsThatBreakTheRules) {
    // Finery set 17 holds 10342 to 10344. 10341 is of the same set but cannot be found, and 10354
    // is the male twin of 10344.
    expectFindings<FindGameData>({
        {"little_game_find", "10342, resId = 10018", "10342, resId = 10019", "folder follows"},
        {"little_game_find", "10018, type = 2", "10018, type = 3", "type follows"},
        {"little_game_target", "10342,10343,10344", "10342,10343,10341", "expected 3 pieces"},
        {"little_game_target", "10342,10343,10344", "10342,10343,10354", "another set or sex"},
        {"little_game_target", ",{4,10344}", "", "does not wear piece 10344"},
    });
}

}  // namespace
}  // namespace palace
