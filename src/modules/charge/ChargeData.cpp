/*
 * Reads store prices from text and checks the product table. A malformed price is rejected while
 * it is parsed, whereas the checks collect findings and go on. checkProduct judges a row by
 * itself, and check then compares it with the list of its channel.
 */
#include "modules/charge/ChargeData.h"

#include <algorithm>

#include "common/table/Findings.h"

namespace palace {
namespace {

constexpr int goldPerYuan = 10;

bool isNumber(std::string_view text) {
    // all_of is true of an empty text, so emptiness needs its own test.
    return !text.empty() && std::ranges::all_of(text, isDigit);
}

/// Lower-case letters, or one digit.
bool isSegment(std::string_view text) {
    return (!text.empty() && std::ranges::all_of(text, isLowerCase)) || (text.size() == 1 && isNumber(text));
}

bool isProductId(std::string_view text) {
    const auto parts = split(text, '.');
    // "tesk.us.ios.1014" passes: its last part is four digits and those before it are segments.
    // The count is tested first, so the first and last parts exist when they are read.
    return parts.size() >= 3 && parts.front() == "tesk" && std::all_of(parts.begin(), parts.end() - 1, isSegment) &&
           parts.back().size() == 4 && isNumber(parts.back());
}

bool isChannelCode(std::string_view text) {
    const auto parts = split(text, '_');
    // These lists are settled first because the general form below would refuse them:
    // "test_charge" has two parts, and "1_dev_ios" does not end in "charge".
    if (text == "test_charge" || (parts.size() == 3 && isNumber(parts[0]) && text.ends_with("_dev_ios"))) return true;
    return (parts.size() == 3 || parts.size() == 4) && std::ranges::all_of(parts, isSegment) && parts[0].size() == 1 &&
           parts[1].size() == 2 && parts.back() == "charge";
}

std::string withThousands(int amount) {
    std::string text = toText(amount);
    // Working from the right keeps the places still to come valid: 1234567 becomes "1234,567" and
    // then "1,234,567". Stopping at 0 keeps "100" from getting a leading comma.
    for (auto place = std::ssize(text) - 3; place > 0; place -= 3) text.insert(place, ",");
    return text;
}

void checkProduct(const ChargeProduct& product, Findings& findings) {
    findings.expect(isProductId(product.id), product.id, "expected \"tesk\", channel segments and four digits");
    findings.expect(isChannelCode(product.charge_team), product.charge_team, "this is no channel code");
    findings.expect(product.cur == "RMB" || product.cur == "USD" || product.cur == "NT", product.cur,
                    "expected RMB, USD or NT");
    findings.expect(product.price.amount > 0, product.price, "a product costs something");
    findings.expect(product.item_num > 0, product.item_num, "a product grants something");
    if (product.funcId != ProductKind::GoldTopUp) return;

    findings.expectEqual(product.name, withThousands(product.item_num) + " Golds", "a top-up is named by its Gold");
    // A top-up of 6 RMB must grant 60 Gold; those in other currencies are not held to a rate.
    findings.expect(product.cur != "RMB" || product.price.amount * goldPerYuan == product.item_num, product.item_num,
                    "a top-up grants ", goldPerYuan, " Gold for each yuan");
}

}  // namespace

StorePrice StorePrice::parse(std::string_view text) {
    const auto parts = split(text, '.');
    const bool wholeOrCents = parts.size() == 1 || (parts.size() == 2 && parts[1].size() == 2);
    if (!wholeOrCents || !std::ranges::all_of(parts, isNumber))
        reject("expected a whole number or one with two decimals, found \"", text, '"');
    // The text is kept as a view beside the amount, so its characters must outlive the price.
    return {text, Decimal::parse(text)};
}

ChargeData::ChargeData(TableStore& tables)
    : products_(tables), lists_(tables), multiCharge_(tables, "charge_multi_charge") {}

void ChargeData::check(Findings& findings) const {
    for (const ChargeProduct& product : products_) {
        checkProduct(product, findings);
        // The product's own list holds at least the product itself, so there is a first entry to
        // compare with.
        findings.expectEqual(product.cur, offer(product.charge_team)[0].cur, "a list has one currency");
        // Rows are compared by address. If two products share a channel and an idx, the lookup can
        // return only one of them, and the other is reported.
        findings.expect(lists_.find(product.charge_team, product.idx) == &product, product.idx,
                        "another product of the list has this place");
    }
}

}  // namespace palace
