/*
 * Tests the three kinds of pack: random packs, packs where the player picks one entry, and a pack
 * opened on seven different days. Opening takes a bag and, for draws, a source of random numbers,
 * and returns what is paid and granted. The multi-day pack also takes the state left by the
 * previous opening, so that state must be handed on from call to call. Scripted rolls pin down
 * single draws, while seeded ones cover distributions and whole sequences.
 */
#include "common/Assets.h"
#include "common/forms/Form.h"
#include "modules/item/PackData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr ItemId bigMoney{80094};
constexpr ItemId armoury{25000};
constexpr ItemId sevenDays{60045};
constexpr ItemId legendaryHeroes{80046};

class PackDataTest : public testing::Test {
protected:
    const PackData packs{shippedTables()};

    // The result is dereferenced unchecked, so the pack must be a random one; the bag holds the
    // single pack that opening requires.
    ItemCountList opened(ItemId pack, std::initializer_list<std::int64_t> rolls) const {
        ScriptedRandom random(rolls);
        return packs.openRandomPack(pack, Bag{{pack, 1}}, random)->granted;
    }

    // The nth opening is the one that follows n − 1 earlier ones. No last day is set, so the limit
    // of one opening a day cannot interfere.
    ItemId nthOpening(int opening, std::int64_t roll) const {
        ScriptedRandom random{roll};
        const MultiDayPackState state{opening - 1, std::nullopt};
        return packs.openMultiDayPack(sevenDays, state, gameMoment(2018, 3, 1), Bag{{sevenDays, 1}}, random)
            ->exchange.granted.at(0)
            .id;
    }
};

TEST_F(PackDataTest, ARandomPackDrawsOneEntryByWeight) {
    EXPECT_EQ(opened(bigMoney, {0}), items("{10001,18}"));
    // The weights are 5000, 4000 and 1000 of 10000, and a roll falls into the running sum: 0 to
    // 4999 gives 18, and 5000 is the first roll to give 38.
    EXPECT_EQ(opened(bigMoney, {5000}), items("{10001,38}"));
    EXPECT_EQ(opened(bigMoney, {9999}), items("{10001,68}"));
    EXPECT_EQ(opened(ItemId{60005}, {0}), items("{51023,5}"));
    EXPECT_EQ(opened(ItemId{60005}, {299}), items("{51008,10}"));

    // A fixed seed makes the counts repeatable. The margins are several times the spread expected
    // over 10000 draws, so another seed should pass as well.
    SeededRandom random(7);
    std::map<std::int64_t, int> seen;
    for (int i = 0; i < 10000; ++i)
        ++seen[packs.openRandomPack(bigMoney, Bag{{bigMoney, 1}}, random)->granted[0].count];
    EXPECT_NEAR(seen[18], 5000, 300);
    EXPECT_NEAR(seen[38], 4000, 300);
    EXPECT_NEAR(seen[68], 1000, 200);
}

TEST_F(PackDataTest, AGroupedPackDrawsFromEachGroup) {
    SeededRandom random(3);
    const auto exchange = packs.openRandomPack(armoury, Bag{{armoury, 1}}, random);
    EXPECT_EQ(exchange->paid, items("{25000,1}"));
    ASSERT_THAT(exchange->granted, SizeIs(5));
    // The granted pieces follow the order of the groups, one per series, so series 11 is at index
    // 0 and series 15 at index 4.
    for (int series = 11; series <= 15; ++series) {
        const auto piece = GearId::of(exchange->granted[series - 11].id);
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->series, series);
        EXPECT_LE(piece->index, 5);
    }
    EXPECT_EQ(packs.openRandomPack(armoury, {}, random).refusal(), Refusal::NotEnoughItems);
    // A pack with a choice is unknown to the random opening even when the bag holds it, and choose
    // refuses a random pack in the same way.
    EXPECT_EQ(packs.openRandomPack(legendaryHeroes, Bag{{legendaryHeroes, 1}}, random).refusal(), Refusal::Unknown);
    EXPECT_THAT(errorOf([] { parseForm<RandomPackContent>("[{1,0,1,1,0,1}],{2,0,1,1,0}"); }), HasSubstr("expected"));
}

TEST_F(PackDataTest, AChooseOnePackGrantsTheChosenEntry) {
    const Bag bag{{legendaryHeroes, 1}};
    // Choices count from 0, so with three entries 2 is the last valid one and 3 is out of range.
    for (int choice = 0; choice < 3; ++choice)
        EXPECT_EQ(packs.choose(legendaryHeroes, choice, bag)->granted[0].count, 30);
    EXPECT_EQ(packs.choose(legendaryHeroes, 2, bag)->granted, items("{20012,30}"));
    EXPECT_EQ(packs.choose(legendaryHeroes, 3, bag).refusal(), Refusal::OutOfRange);
    EXPECT_EQ(packs.choose(legendaryHeroes, -1, bag).refusal(), Refusal::OutOfRange);
    EXPECT_EQ(packs.choose(legendaryHeroes, 0, {}).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(packs.choose(bigMoney, 0, Bag{{bigMoney, 1}}).refusal(), Refusal::Unknown);
    EXPECT_EQ(packs.choicePack(ItemId{80050})->item, packs.choicePack(ItemId{60034})->item);
}

TEST_F(PackDataTest, AMultiDayPackImprovesWithItsOpenings) {
    const auto canYield = [&](int opening, ItemId prize) {
        const WeightedOpening& list = packs.multiDayPack(sevenDays)->items.at(opening - 1);
        return std::ranges::count(list.entries, prize, &WeightedItem::id) > 0;
    };
    for (int opening = 1; opening <= 3; ++opening) EXPECT_FALSE(canYield(opening, ItemId{12003})) << opening;
    EXPECT_TRUE(canYield(4, ItemId{12003}));
    EXPECT_TRUE(canYield(4, ItemId{80048}));
    EXPECT_FALSE(canYield(5, ItemId{60035}));
    EXPECT_TRUE(canYield(6, ItemId{60035}));
    EXPECT_TRUE(canYield(7, ItemId{60046}));

    EXPECT_EQ(nthOpening(4, 1300), ItemId{12003});
    EXPECT_EQ(nthOpening(1, 9999), ItemId{51041});
    // The lists are labelled from 7 down to 1, which puts group one at the end and group four at
    // index 3. The flag belongs to the entry in its list: the same prize 12003 has it in group
    // four but not in group one.
    const auto& groupOne = packs.multiDayPack(sevenDays)->items.back();
    const auto& groupFour = packs.multiDayPack(sevenDays)->items.at(3);
    EXPECT_FALSE(std::ranges::find(groupOne.entries, ItemId{12003}, &WeightedItem::id)->flag);
    EXPECT_TRUE(std::ranges::find(groupFour.entries, ItemId{12003}, &WeightedItem::id)->flag);
}

TEST_F(PackDataTest, AMultiDayPackOpensOnceADaySevenTimes) {
    SeededRandom random(1);
    const Bag bag{{sevenDays, 1}};
    // One minute before midnight, so adding a minute reaches the next game day. The wait ends with
    // the date, not after 24 hours.
    const Moment day = gameMoment(2018, 3, 1, 23, 59);
    const auto first = packs.openMultiDayPack(sevenDays, {}, day, bag, random);
    ASSERT_TRUE(first);
    // The first opening pays nothing, because the pack stays in the bag until the seventh, which
    // consumes it.
    EXPECT_THAT(first->exchange.paid, ElementsAre());
    EXPECT_EQ(first->after.openings, 1);
    EXPECT_EQ(packs.openMultiDayPack(sevenDays, first->after, day, bag, random).refusal(), Refusal::TooEarly);
    EXPECT_TRUE(packs.openMultiDayPack(sevenDays, first->after, day + std::chrono::minutes(1), bag, random));

    const MultiDayPackState sixth{6, gameDay(day)};
    const auto last = packs.openMultiDayPack(sevenDays, sixth, day + std::chrono::hours(24), bag, random);
    EXPECT_EQ(last->exchange.paid, items("{60045,1}"));
    EXPECT_EQ(last->after.openings, 7);
    // The bag still holds a pack here, so it is the count of seven openings in the state that
    // refuses the eighth.
    EXPECT_EQ(packs.openMultiDayPack(sevenDays, last->after, day + std::chrono::hours(48), bag, random).refusal(),
              Refusal::UsedUp);
    // Even an opening that costs nothing requires the pack to be in the bag.
    EXPECT_EQ(packs.openMultiDayPack(sevenDays, {}, day, {}, random).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(packs.openMultiDayPack(bigMoney, {}, day, Bag{{bigMoney, 1}}, random).refusal(), Refusal::Unknown);
}

TEST_F(PackDataTest, ItemsHaveUseWindowsAndSomeAreOfferedForQuickUse) {
    EXPECT_EQ(packs.useWindow(ItemId{51000})->view_id, UseWindow::Consumable);
    EXPECT_EQ(packs.useWindow(ItemId{51011})->view_id, UseWindow::ExpElixir);
    EXPECT_EQ(packs.useWindow(ItemId{19000})->view_id, UseWindow::Gem);
    EXPECT_EQ(packs.useWindow(ItemId{21000}), nullptr);
    EXPECT_FALSE(packs.offeredForQuickUse(ItemId{51000}));
    EXPECT_TRUE(packs.offeredForQuickUse(ItemId{60005}));
    // Being a random pack does not imply quick use: 60005 is offered, these three are not.
    for (int pack : {60009, 60011, 25000}) {
        EXPECT_EQ(packs.kindOf(ItemId{pack}), PackKind::Random);
        EXPECT_FALSE(packs.offeredForQuickUse(ItemId{pack}));
    }
    EXPECT_EQ(packs.kindOf(ItemId{51000}), std::nullopt);
}

TEST_F(PackDataTest, TheCheckHoldsTheRowsToTheirRules) {
    // The weights of one opening must sum to 10000, so changing a single weight means adjusting
    // another in the same list.
    expectFindings<PackData>({
        {"item_gift_mul_gift", "{51041,0,3,3000}", "{51041,0,3,3001}", "sum to 10001, not 10000"},
        {"item_gift_mul_gift", "{6,[", "{5,[", "from opening 7 down to 1"},
        {"item_use_view_quick", "[60000]={base_id = 60000}", "[60034]={base_id = 60034}", "not for quick use"},
        {"item_gift_base", "[80094]={id = 80094", "[51000]={id = 51000", "51000 is no random pack"},
    });
}

}  // namespace
}  // namespace palace
