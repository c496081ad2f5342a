/*
 * Tests the item catalogue, which answers for ordinary goods and gear through one lookup although
 * they come from different tables. It also covers icons, type names and the ways to top up an
 * asset, whose action texts are parsed into typed actions. Missing rows give nothing, malformed
 * actions raise an error, and altered rows must be reported.
 */
#include "common/Assets.h"
#include "modules/item/ItemData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class ItemDataTest : public testing::Test {
protected:
    ItemData data{shippedTables()};
};

TEST_F(ItemDataTest, FindsGoodsAndGearAsOneKindOfItem) {
    EXPECT_EQ(data.item(asset::gold)->name, "Gold");
    EXPECT_EQ(data.item(ItemId{110000})->name, "Wind Helmet");
    // The icon is read from the row rather than built from the id: item 110000 shows item_110005.
    EXPECT_EQ(data.icon(ItemId{110000})->name, "item_110005");
    EXPECT_EQ(data.goods(ItemId{110000}), nullptr);
    EXPECT_EQ(data.typeName(ItemType{10}), "Order of the Celestial  ");
}

TEST_F(ItemDataTest, AnIdWithoutARowGivesNone) {
    EXPECT_EQ(data.item(ItemId{10023}), nullptr);
    EXPECT_FALSE(data.icon(ItemId{10023}));
    EXPECT_FALSE(data.typeName(ItemType{20}));
    EXPECT_FALSE(assetOf(ItemType{20}));
    EXPECT_FALSE(GearId::of(ItemId{81000}));
    EXPECT_TRUE(data.topUpWays(asset::gold).empty());
}

TEST_F(ItemDataTest, TopUpWaysComeInIdOrderWithTheirActions) {
    // Compares just the parsed action of a row, so the other fields of the row do not affect the
    // match.
    const auto does = [](auto action) { return Field(&ItemGetAssets::param, AssetGetAction{action}); };
    using Action = AssetGetAction;
    EXPECT_THAT(data.topUpWays(asset::copper),
                ElementsAre(does(Action::UseItem{ItemId{51008}}), does(Action::UseItem{ItemId{51009}}),
                            does(WindowLink{"ActivateOperateView", {21}})));
    EXPECT_THAT(data.topUpWays(asset::might), ElementsAre(does(Action::Buy{asset::might})));
    EXPECT_THAT(data.topUpWays(asset::vigor), ElementsAre(does(Action::OpenShop{2, 2, 22007})));
}

TEST(ItemForms, ABlankEffectIsNoEffect) {
    EXPECT_EQ(ItemEffect::parse(" "), ItemEffect{});
    EXPECT_EQ(ItemEffect::parse(""), ItemEffect{});
    EXPECT_EQ(ItemEffect::parse("{50,60045}"), (ItemEffect{ItemEffect::Kind::OpenMultiDayPack, 60045}));
}

TEST(ItemForms, RejectsAnActionThatItDoesNotKnow) {
    // Among these, \"shop_2_2\" lacks the third number that OpenShop takes, and \"item_\" and
    // \"win_\" name no target.
    for (std::string_view text : {"", "sell_10000", "item_", "buy_gold", "shop_2_2", "win_"})
        EXPECT_THAT(errorOf([&] { AssetGetAction::parse(text); }), HasSubstr("expected")) << text;
}

TEST(ItemRules, BrokenRowsAreReported) {
    // A gear's id fixes its type, so changing one without the other is reported; an item with a
    // multi-day effect must point to such a pack.
    expectFindings<ItemData>({
        {"item_eqm", "type = 101", "type = 102", "type: expected 101, found 102: the slot follows from the id"},
        {"item_eqm", "base_id = 110000", "base_id = 110010", "base_id: a gear id is"},
        {"item_base", "type = 1,", "type = 2,", "base_id: expected 10001, found 10000"},
        {"item_base", "{50,60045}", "{50,10000}", "effect: item 10000 is not a multi-day pack"},
        {"item_get_assets", "baseId = 10000", "baseId = 51008", "baseId: only an asset can be topped up"},
        {"item_base", "\\\"Store\\\"", "\\\"Market\\\"", "\"Market\" is not a way of the item catalogue"},
        {"item_base", "\\\"alert_Get it by participating in the daily event\\\"", "\\\"win_TaskView_daily\\\"",
         "an event's output is told"},
    });
}

}  // namespace
}  // namespace palace
