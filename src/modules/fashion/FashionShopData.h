// Getting finery, and room to keep it: production recipes, the shop with its VIP discount, and saved-outfit slots.
#pragma once

#include <span>

#include "common/Bag.h"
#include "common/forms/TimeForms.h"
#include "common/table/Rows.h"

namespace palace {

struct FashionProduce {
    static constexpr std::string_view table = "fashion_produce";

    FashionId id;
    OfficialGrade grade;  // the lowest that may use the recipe; 0 for any
    ItemCountList cost;
    ItemCountList material;
    EpochTime start_time;
    EpochTime end_time;

    bool onOffer(Moment now) const { return isBetween(start_time, end_time, now); }

    PALACE_COLUMNS(id, grade, cost, material, start_time, end_time)
};

struct FashionShopOffer {
    static constexpr std::string_view table = "fashion_fashion_shop";

    FashionId fashion_id;
    int index;     // its place in the shop's list; places may be empty
    VipLevel vip;  // the lowest that may buy it
    ItemId need_base_id;
    int price_origin;
    int price;

    PALACE_COLUMNS(fashion_id, index, vip, need_base_id, price_origin, price)
};

struct FashionSaleVip {
    static constexpr std::string_view table = "fashion_sale_vip";

    VipLevel sale_vip;
    Percent sale;  // of the price, that is still paid

    PALACE_COLUMNS(sale_vip, sale)
};

/// A slot that holds one saved outfit.
struct FashionSuitVip {
    static constexpr std::string_view table = "fashion_suit_vip";

    int num;
    bool if_buy;
    VipLevel vip;  // that opens the slot; 0 for none
    ItemCountList cost;

    bool isFree() const { return !if_buy && vip == 0; }

    PALACE_COLUMNS(num, if_buy, vip, cost)
};

/// A rule answers with what is to be paid. The piece or the slot is not an item, and is the caller's to hand over.
class FashionShopData {
public:
    explicit FashionShopData(TableStore& tables);

    const FashionProduce* recipe(FashionId piece) const { return recipes_.find(piece); }

    /// For one sex, in the table's order.
    std::vector<const FashionProduce*> recipesOnOffer(Sex sex, Moment now) const;

    Result<Exchange> produce(FashionId piece, OfficialGrade grade, Moment now, const Bag& bag) const;

    /// In the order of their places.
    RowGroup<FashionShopOffer> offers() const { return offersByPlace_.sorted(); }

    /// Null below the first VIP level that has one.
    const FashionSaleVip* discount(VipLevel vip) const;

    /// After the discount, rounded down.
    std::int64_t priceFor(const FashionShopOffer& offer, VipLevel vip) const;

    Result<Exchange> buy(FashionId piece, VipLevel vip, const Bag& bag) const;

    std::span<const FashionSuitVip> outfitSlots() const { return slots_.all(); }
    const FashionSuitVip* outfitSlot(int number) const { return slots_.find(number); }
    Result<Exchange> openOutfitSlot(int number, VipLevel vip, const Bag& bag) const;

    void check(Findings& findings) const;

private:
    Rows<FashionProduce, &FashionProduce::id> recipes_;
    Rows<FashionShopOffer, &FashionShopOffer::fashion_id> offersByPiece_;
    Rows<FashionShopOffer, &FashionShopOffer::index> offersByPlace_;
    Rows<FashionSaleVip, &FashionSaleVip::sale_vip> discounts_;
    Rows<FashionSuitVip, &FashionSuitVip::num> slots_;
};

}  // namespace palace
