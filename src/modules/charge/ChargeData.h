// What the store sells for real money, in one list for each store channel.
#pragma once

#include <string>

#include "common/Decimal.h"
#include "common/forms/ItemCountList.h"
#include "common/table/Rows.h"

namespace palace {

/// "tesk.us.ios.1014": the name by which an app store knows a product.
using ProductId = std::string_view;

/// "i_us_charge", "a_cn_web_charge": a platform, a region and perhaps an edition. "test_charge" is the test list, and
/// "1_dev_ios" the development list.
using ChannelCode = std::string_view;

enum class ProductKind { GoldTopUp = 0, Pass = 1, Fund = 2, SmallPack = 7, Pack = 8 };

/// "6" or "2.99". It never passes through floating point.
struct StorePrice {
    std::string_view text;
    Decimal amount;

    static StorePrice parse(std::string_view text);
};

struct ChargeProduct {
    static constexpr std::string_view table = "charge_product";

    ChannelCode charge_team;
    std::string_view cur;
    ProductId id;
    int idx;  // its place in its list
    ProductKind funcId;
    StorePrice price;
    ItemId item_id;
    int item_num;
    std::string_view name;
    std::string_view icon;  // the number of its picture
    std::string_view desc;
    int platform_id;

    /// "2.99 USD"
    std::string priceText() const { return concat(price.text, ' ', cur); }
    ItemCountList goods() const { return itemsOf(item_id, item_num); }

    PALACE_COLUMNS(charge_team, cur, id, idx, funcId, price, item_id, item_num, name, icon, desc, platform_id)
};

class ChargeData {
public:
    explicit ChargeData(TableStore& tables);

    const ChargeProduct* product(ProductId id) const { return products_.find(id); }

    /// A channel's products in rising `idx`.
    RowGroup<ChargeProduct> offer(ChannelCode channel) const { return lists_.group(channel); }

    /// The table `charge_multi_charge`, which is empty.
    std::span<const ChargeProduct> multiChargeProducts() const { return multiCharge_.all(); }

    void check(Findings& findings) const;

private:
    Rows<ChargeProduct, &ChargeProduct::id> products_;
    RowGroups<ChargeProduct, &ChargeProduct::charge_team, &ChargeProduct::idx> lists_;
    Rows<ChargeProduct> multiCharge_;
};

}  // namespace palace
