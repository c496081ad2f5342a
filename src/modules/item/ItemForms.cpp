/*
 * Turns the catalogue's effect and top-up texts into typed values: the prefix picks the action,
 * and a text that fits no form is rejected.
 */
#include "modules/item/ItemForms.h"

#include "common/forms/BraceList.h"

namespace palace {

ItemEffect ItemEffect::parse(std::string_view text) {
    return text.empty() || text == " " ? ItemEffect{} : parseBraceGroup<ItemEffect>(text);
}

AssetGetAction AssetGetAction::parse(std::string_view text) {
    if (const auto item = after("item_", text)) return {UseItem{parseInteger<ItemId>(*item)}};
    if (const auto asset = after("buy_", text)) return {Buy{parseInteger<ItemId>(*asset)}};
    if (const auto shop = after("shop_", text)) {
        const auto numbers = split(*shop, '_');
        // All three numbers are required: "shop_2_2_22007" splits into 2, 2 and 22007, while
        // "shop_2_22007" is rejected.
        if (numbers.size() != 3) reject("expected a store, a page and a goods id after \"shop_\"");
        return {OpenShop{parseInteger(numbers[0]), parseInteger(numbers[1]), parseInteger(numbers[2])}};
    }
    // The link gets the whole text, prefix included, unlike the forms above.
    if (text.starts_with("win_")) return {WindowLink::parse(text)};
    reject("expected \"item_\", \"buy_\", \"shop_\" or \"win_\", found \"", text, '"');
}

}  // namespace palace
