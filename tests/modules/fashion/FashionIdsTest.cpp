/*
 * Checks that an id splits into kind, set, sex and type digit and joins up again, and that an
 * Outfit keeps one piece per type.
 */
#include "modules/fashion/FashionIds.h"
#include "modules/fashion/Outfit.h"
#include "support/Content.h"

namespace palace {
namespace {

TEST(FashionIds, AnIdIsTakenApartAndPutTogetherAgain) {
    using enum FashionKind;
    // Finery and Prince ids advance by 20 per set and Makeup ids by 100; a male id adds 10. So
    // 11625 is 10000 + 81 * 20 + 5, and 110214 is 100000 + 102 * 100 + 10 + 4.
    const struct {
        int id;
        FashionParts parts;
        PieceType type;
        int twin;
    } cases[] = {
        {10016, {Finery, 0, Sex::Male, 6}, PieceType::Body, 10006},
        {11625, {Finery, 81, Sex::Female, 5}, PieceType::Handheld, 11635},
        {10508, {Finery, 25, Sex::Female, 8}, PieceType::OffHand, 10518},
        {100001, {Makeup, 0, Sex::Female, 1}, PieceType::Eyeliner, 100011},
        {110214, {Makeup, 102, Sex::Male, 4}, PieceType::Skin, 110204},
        {120014, {Makeup, 200, Sex::Male, 4}, PieceType::Skin, 120004},
        {200215, {Prince, 10, Sex::Male, 5}, PieceType::Handheld, 200205},
    };
    for (const auto& [number, parts, type, twin] : cases) {
        SCOPED_TRACE(number);
        const FashionId id{number};
        EXPECT_EQ(FashionParts::of(id), parts);
        EXPECT_EQ(parts.id(), id);
        EXPECT_EQ(typeOf(id), type);
        EXPECT_EQ(twinOf(id), FashionId{twin});
    }
}

TEST(FashionIds, ANumberThatIsNoIdHasNoParts) {
    for (int number : {-10001, 0, 9991, 10000, 10009, 100000, 100019})
        EXPECT_FALSE(FashionParts::of(FashionId{number})) << number;
}

TEST(Outfit, HoldsOnePieceOfEachType) {
    const Outfit outfit{FashionId{10004}, FashionId{10001},  FashionId{7},
                        FashionId{10024}, FashionId{120004}, FashionId{10001}};
    // The later piece of a type wins and keeps its own place in the order: 10024 displaces 10004,
    // the second 10001 displaces the first, and 7 is dropped because it is no id.
    EXPECT_THAT(outfit.pieces(), testing::ElementsAre(FashionId{10024}, FashionId{120004}, FashionId{10001}));
}

}  // namespace
}  // namespace palace
