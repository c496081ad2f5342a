/*
 * Checks recruitment against the shipped tables: what a draw costs and grants, which pool, box and
 * preview belong to a kind, what a partner turns into, and which rewards the number of draws
 * earns. The fixture shares one RecruitData and one well-filled constant bag, so a case that needs
 * a shortage builds its own bag. The rule tests at the end edit table text and expect either a
 * finding or an error on loading.
 */
#include "modules/market/RecruitData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Pointee;

class RecruitDataTest : public testing::Test {
protected:
    RecruitData recruit{shippedTables()};
    // Holds enough Copper (10000) and Gold (10001) for the dearest action tested, and one of each
    // voucher. A refusal with this bag therefore comes from the kind or the way of paying, not
    // from a lack of items.
    const Bag rich{items("{10000,1000000},{10001,5000},{60040,1},{60041,1},{60064,1}")};
};

TEST_F(RecruitDataTest, AnActionPaysItsPriceForItsGainsAndEntries) {
    // Ten entries cost eight times a single one: 8 × 90000 Copper is 720000 for kind 3, and 8 ×
    // 300 Gold is 2400 for kind 4. The gains grow tenfold, from {10009,1} to {10009,10}.
    const struct {
        int kind;
        std::string_view paid, granted;
        int entries;
    } cases[] = {
        {1, "{10000,90000}", "{51011,1}", 1},
        {3, "{10000,720000}", "{51011,10}", 10},
        {4, "{10001,2400}", "{10009,10},{10010,20}", 10},
        {7, "{10001,2400}", "{10009,10},{10010,20}", 10},
        {8, "{10001,300}", "{10009,1},{10010,2}", 1},
    };
    for (const auto& [kind, paid, granted, entries] : cases)
        EXPECT_EQ(*recruit.draw(DrawKind{kind}, PayWith::Price, rich),
                  (DrawAction{{items(paid), items(granted)}, entries}))
            << kind;

    // One Copper short of the 720000 that kind 3 costs, which pins the exact limit.
    EXPECT_EQ(recruit.draw(DrawKind{3}, PayWith::Price, Bag(items("{10000,719999}"))).refusal(),
              Refusal::NotEnoughItems);
    EXPECT_EQ(recruit.draw(DrawKind{9}, PayWith::Price, rich).refusal(), Refusal::Unknown);
}

TEST_F(RecruitDataTest, AVoucherPaysInsteadWhereTheKindNamesOne) {
    EXPECT_EQ(recruit.draw(DrawKind{4}, PayWith::Voucher, rich)->exchange,
              (Exchange{items("{60041,1}"), items("{10009,10},{10010,20}")}));
    EXPECT_EQ(recruit.draw(DrawKind{8}, PayWith::Voucher, rich)->exchange.paid, items("{60064,1}"));
    EXPECT_EQ(recruit.draw(DrawKind{5}, PayWith::Voucher, rich)->exchange.paid, items("{60064,1}"));
    // These kinds name no voucher, so they refuse with NotAllowed although the bag holds all
    // three. Kind 2 below does name one, and an empty bag then gives NotEnoughItems instead.
    for (int kind : {1, 3, 6, 7})
        EXPECT_EQ(recruit.draw(DrawKind{kind}, PayWith::Voucher, rich).refusal(), Refusal::NotAllowed) << kind;
    EXPECT_EQ(recruit.draw(DrawKind{2}, PayWith::Voucher, Bag{}).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(recruit.kind(DrawKind{4})->desc, "Elite Recruitment ×10");
    EXPECT_EQ(recruit.kind(DrawKind{7})->flag, 0);
    EXPECT_EQ(recruit.kind(DrawKind{6})->flag, 1);
}

TEST_F(RecruitDataTest, PoolsAndBoxesBelongToTheirKinds) {
    std::vector<std::size_t> sizes;
    for (int kind = 1; kind <= 8; ++kind) sizes.push_back(recruit.poolSize(DrawKind{kind}));
    EXPECT_THAT(sizes, ElementsAre(34, 52, 34, 52, 13, 13, 13, 1));
    EXPECT_EQ(recruit.kind(DrawKind{8})->max_num, 99);
    EXPECT_EQ(recruit.box(DrawKind{6})->item_id, ItemId{80088});
    EXPECT_EQ(recruit.box(DrawKind{1}), nullptr);
}

TEST_F(RecruitDataTest, APartnerChangesIntoItsOwnSouls) {
    // The partner's number doubles as the item number of its souls, so partner 20001 becomes 10 of
    // item 20001.
    for (const auto& [hero, souls] : {std::pair{20001, 10}, {20041, 15}, {20042, 12}})
        EXPECT_EQ(*recruit.changeToSouls(HeroId{hero}), itemsOf(ItemId{hero}, souls)) << hero;
    // The numbers 20000 and 20043 lie directly outside the range of partners, 20001 to 20042, and
    // guard both of its ends.
    for (int stranger : {20043, 10001, 20000})
        EXPECT_EQ(recruit.changeToSouls(HeroId{stranger}).refusal(), Refusal::Unknown) << stranger;
}

TEST_F(RecruitDataTest, DrawsAddUpToStepsInTheirOrder) {
    const auto ids = [](const std::vector<const LuckDrawTotalReward*>& steps) {
        std::vector<int> ids;
        for (const auto* step : steps) ids.push_back(step->id);
        return ids;
    };
    EXPECT_THAT(ids(recruit.stepsReached(14)), ElementsAre());
    EXPECT_THAT(ids(recruit.stepsReached(15)), ElementsAre(1));
    EXPECT_EQ(recruit.stepsReached(120).size(), 9);
    // The count before is left out and the count after is included: going from 14 to 25 reaches
    // the steps at 15 and 25. Going on from 25 must not report step 2 again, or its reward would
    // be announced twice.
    EXPECT_THAT(ids(recruit.stepsNewlyReached(14, 25)), ElementsAre(1, 2));
    EXPECT_THAT(ids(recruit.stepsNewlyReached(25, 34)), ElementsAre());

    // The arguments are the step, the draws made so far and whether the step was already claimed.
    // Step 10 is unknown even after 500 draws, because 120 draws already reach the last of the
    // nine steps.
    EXPECT_EQ(*recruit.claimStep(9, 120, false), items("{80072,1}"));
    EXPECT_EQ(recruit.claimStep(1, 14, false).refusal(), Refusal::TooEarly);
    EXPECT_EQ(recruit.claimStep(1, 15, true).refusal(), Refusal::AlreadyDone);
    EXPECT_EQ(recruit.claimStep(10, 500, false).refusal(), Refusal::Unknown);
}

TEST_F(RecruitDataTest, APreviewListsItsSectionsInPlaceOrder) {
    EXPECT_EQ(recruit.previewTab(DrawKind{3}), 1);
    EXPECT_EQ(recruit.previewTab(DrawKind{6}), 3);
    EXPECT_EQ(recruit.previewTab(DrawKind{7}), std::nullopt);

    const PreviewTab elite = recruit.preview(2);
    EXPECT_EQ(elite.partners.size(), 22);
    // One more than the 22 partners: the souls follow the partners' order, and item 20900 closes
    // the list.
    EXPECT_EQ(elite.souls.size(), 23);
    EXPECT_EQ(elite.souls.last()->item(), ItemId{20900});
    EXPECT_EQ(elite.partners.first()->partner(), HeroId{20005});

    const PreviewTab limited = recruit.preview(3);
    EXPECT_THAT(limited.partners, ElementsAre(Field(&LuckDrawBonusPreview::name, "Gao Changgong"),
                                              Field(&LuckDrawBonusPreview::name, "Shangguan Wan'er")));
    EXPECT_EQ(limited.items.first()->name, "高长恭魂魄宝箱");
    EXPECT_EQ(limited.items.last()->item(), ItemId{20900});
    // A tab without partners gives an empty list, so a caller can loop over it without a check for
    // null.
    EXPECT_TRUE(recruit.preview(4).partners.empty());
}

TEST(RecruitRules, BrokenRowsAreReported) {
    // The edits break one relation at a time, for instance 700000 where 8 × 90000 = 720000 is due.
    // Changing 25 draws to 15 makes step 2 equal to step 1, which shows that the thresholds must
    // rise strictly.
    expectFindings<RecruitData>({
        {"luck_draw_lucky_base", "\"{10000,720000}\"", "\"{10000,700000}\"", "eight times the price of kind 1"},
        {"luck_draw_lucky_base", "\"{51011,10}\"", "\"{51011,9}\"", "ten times the gains of kind 1"},
        {"luck_draw_lucky_base", "\"{10000,90000}\"", "\"{10005,90000}\"", "an action costs Copper or Gold"},
        {"luck_draw_change_hero", "\"{20002,10}\"", "\"{20900,10}\"", "row n holds partner 20000 + n"},
        {"luck_draw_change_hero", "\"{20042,12}\"", "\"{20042,13}\"", "10, 12 or 15 souls"},
        {"luck_draw_change_hero", "\"{20005,15}\"", "\"{20005,12}\"", "by falling soul count"},
        {"luck_draw_change_hero", "\"{20001,10}\"", "\"{20001,12}\"", "offers the partners of 10 souls"},
        {"luck_draw_change_hero", "\"{20037,12}\"", "\"{20037,10}\"", "tab lacks partner 20037"},
        {"luck_draw_total_reward", "times = 25", "times = 15", "a later step needs more draws"},
        {"luck_draw_bonus_preview", "\"Li Yannian\"", "\"Li Yan\"", "expected the partner's name"},
        {"luck_draw_bonus_preview", "\"Rouge Jade\"", "\"Rouge\"", "expected the catalogue's name"},
        {"luck_draw_bonus_preview", "sub = 2, base_id = 20008", "sub = 2, base_id = 20009",
         "the souls follow the partners"},
    });
}

TEST(RecruitRules, AKindOutsideOneToEightDoesNotLoad) {
    TableStore tables(editedContent("luck_draw_lucky_reward", "{type = 8}", "{type = 9}"));
    // Building the data and asking for a pool stand in one lambda, so the error is caught whether
    // the table is read at construction or at the first question.
    EXPECT_THAT(errorOf([&] { RecruitData(tables).poolSize(DrawKind{8}); }),
                testing::HasSubstr("expected a number from 1 to 8"));
}

}  // namespace
}  // namespace palace
