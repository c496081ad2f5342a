/*
 * Ties attribute numbers to column names and display names through two tables, and sums blocks of
 * amounts. The tables are found by position, so their order must follow the enum.
 */
#include "common/forms/Attributes.h"

#include "common/Bands.h"

namespace palace {
namespace {

// Both in the order of `AttrId`.
constexpr std::string_view columns[] = {"hp_max", "atk", "def", "aspd", "critrate", "evasion", "hitrate", "tenacity"};
constexpr std::string_view displayNames[] = {"HP",  "ATK", "DEF",          "Agility", "Crit",      "Dodge",
                                             "Hit", "RES", "DMG Increase", "DMG↓",    "Crit DMG↑", "DMB from Crit↓"};

}  // namespace

std::optional<AttrId> attrOfColumn(std::string_view column) {
    // Only attributes with a column are tried; an unknown name gives none.
    for (AttrId attr : columnAttrs)
        if (columnOfAttr(attr) == column) return attr;
    return std::nullopt;
}

std::optional<std::string_view> columnOfAttr(AttrId attr) {
    // This table stops at `Tenacity`, so later attributes have no column.
    const auto* column = rowAtPlace(columns, raw(attr));
    return column ? std::optional(*column) : std::nullopt;
}

std::string_view displayName(AttrId attr) {
    const auto* name = rowAtPlace(displayNames, raw(attr));
    return name ? *name : "";
}

AttrBlock::AttrBlock(std::initializer_list<std::pair<AttrId, std::int64_t>> amounts) {
    // Adds rather than assigns, so an attribute listed twice gets the sum. A number outside 1 to
    // 14 throws from `at`.
    for (const auto& [attr, amount] : amounts) (*this)[attr] += amount;
}

AttrBlock& AttrBlock::operator+=(const AttrBlock& other) {
    for (std::size_t i = 0; i < amounts_.size(); ++i) amounts_[i] += other.amounts_[i];
    return *this;
}

}  // namespace palace
