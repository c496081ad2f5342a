/*
 * Looks items up across two tables, goods and gear, and checks the catalogue against the rules by
 * which ids, types and icons follow from one another. Callers that need just the shared columns
 * can use item(), on which the type and icon lookups are built. The checks run over the goods,
 * then the gear, then the type names and top-up ways, which refer back to the items.
 */
#include "modules/item/ItemData.h"

#include "common/table/Findings.h"

namespace palace {
namespace {

/// The names of the ways to get an item; an event's output is told, not opened.
constexpr std::string_view wayLabels[] = {"Store",
                                          "Random Store",
                                          "Recharge",
                                          "Fortune Cat",
                                          "Arena",
                                          "Common Adventure",
                                          "Challenge Adventure",
                                          "DAU",
                                          "Encounter",
                                          "Recruit",
                                          "Fishing Output",
                                          "Plant Output",
                                          "Cooking Output",
                                          "Clique Donation",
                                          "Event Output"};
// Must be spelled as in wayLabels, since checkItem() compares the label's text.
constexpr std::string_view eventOutput = "Event Output";

// Takes the shared base, so goods and gear pass through the same rules before their own.
void checkItem(const Item& item, Findings& findings) {
    findings.expect(!item.name.empty(), item.name, "an item needs a name");
    findings.expect(item.overlap >= 1, item.overlap, "a stack holds at least one");
    findings.expect(item.price >= 0, item.price, "a price is not negative");
    findings.expect(item.output_way.size() <= 3, item.output_way, "an item has at most three ways to get it");
    for (const OutputWay& way : item.output_way) {
        findings.expect(std::ranges::count(wayLabels, way.label) > 0, item.output_way, "\"", way.label,
                        "\" is not a way of the item catalogue");
        // The label alone is not enough: an event's way must also hold the Alert form of action.
        if (way.label == eventOutput)
            findings.expect(std::holds_alternative<OutputWay::Alert>(way.action), item.output_way,
                            "an event's output is told with \"alert_\"");
    }
}

void checkGear(const ItemEqm& piece, Findings& findings) {
    const auto id = GearId::of(piece.base_id);
    // The id is taken apart and put together again, and must come out the same: series 11 with
    // index 3 is 10000 * 11 + 3 = 110003. The return matters, as the lines below read the parts of
    // the id.
    if (!findings.expect(id && id->item() == piece.base_id, piece.base_id,
                         "a gear id is 10000 × series + index, with a series from 11 and an index from 0 to 9"))
        return;
    findings.expectEqual(piece.type, id->slot(), "the slot follows from the id");
    // The expected icon is named after the counterpart's id, not the piece's own, so an icon that
    // matches its own id is reported.
    findings.expectEqual(piece.icon_id.name, concat("item_", id->counterpart().item()),
                         "the two halves of a series show each other's icons");
}

}  // namespace

ItemData::ItemData(TableStore& tables) : goods_(tables), gear_(tables), types_(tables), topUps_(tables) {}

// Goods are tried first, so they would win if an id stood in both tables. The result has the
// shared columns; goods() and gear() give the rest.
const Item* ItemData::item(ItemId id) const {
    if (const Item* found = goods(id)) return found;
    return gear(id);
}

// An unknown id gives false, the same as a wrong type, so this also serves the checks as a test
// that the item exists.
bool ItemData::hasType(ItemId id, ItemType type) const {
    const Item* found = item(id);
    return found && found->type == type;
}

std::optional<ImageName> ItemData::icon(ItemId id) const {
    const Item* found = item(id);
    return found ? std::optional(found->icon_id) : std::nullopt;
}

void ItemData::check(Findings& findings) const {
    findings.expectOrdered(goods_, &ItemBase::base_id, std::less{}, "the goods stand in the order of their ids");
    for (const ItemBase& goods : goods_) {
        checkItem(goods, findings);
        checkGoods(goods, findings);
    }
    for (const ItemEqm& piece : gear_) {
        checkItem(piece, findings);
        checkGear(piece, findings);
    }
    // Types that stand for no asset are passed over. For the others the asset's item must exist
    // and have this type, the reverse of the test in checkGoods().
    for (const ItemTypeName& type : types_)
        if (const auto asset = assetOf(type.type_id))
            findings.expect(hasType(*asset, type.type_id), type.type_id, "item ", *asset, " must be of this type");
    for (const ItemGetAssets& way : topUps_) {
        const Item* asset = item(way.baseId);
        // A top-up way for an id that is not in the catalogue passes here; what is reported is a
        // known item whose type is no asset.
        findings.expect(!asset || assetOf(asset->type), way.baseId, "only an asset can be topped up");
    }
}

void ItemData::checkGoods(const ItemBase& goods, Findings& findings) const {
    findings.expect(!isGear(goods.base_id), goods.base_id, "gear belongs in ", ItemEqm::table);
    // By the rule in the message, an asset of type 5 has the id 9999 + 5 = 10004, so no two goods
    // can share an asset type without a finding.
    if (const auto asset = assetOf(goods.type))
        findings.expectEqual(goods.base_id, *asset, "an asset is 9999 + its type");
    // For this kind of effect the value is an item id, and it must lead to an item of the
    // multi-day pack type. Values of other kinds are not looked up.
    if (goods.effect.kind == ItemEffect::Kind::OpenMultiDayPack)
        findings.expect(hasType(ItemId{goods.effect.value}, item_type::multiplePacks), goods.effect, "item ",
                        goods.effect.value, " is not a multi-day pack");
}

}  // namespace palace
