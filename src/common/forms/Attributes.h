// The fourteen combat attributes: their numbers, a block of their values, and the columns that carry them in tables.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "common/Codes.h"

namespace palace {

/// 1 to 8 count in points, 9 to 12 in ten-thousandths. 13 and 14 have no name and no meaning in this layer.
enum class AttrId {
    HpMax = 1,
    Atk,
    Def,
    Aspd,
    CritRate,
    Evasion,
    HitRate,
    Tenacity,
    DamageIncrease,
    DamageReduction,
    CritDamageIncrease,
    CritDamageReduction,
};

inline constexpr int attrCount = 14;

constexpr CodeRange codeRange(AttrId) {
    return {1, attrCount};
}

/// The attributes that tables carry in columns of their own.
inline constexpr AttrId columnAttrs[] = {AttrId::HpMax,    AttrId::Atk,     AttrId::Def,     AttrId::Aspd,
                                         AttrId::CritRate, AttrId::Evasion, AttrId::HitRate, AttrId::Tenacity};

std::optional<AttrId> attrOfColumn(std::string_view column);
std::optional<std::string_view> columnOfAttr(AttrId attr);

/// As bonus texts word it, such as "ATK"; empty for 13 and 14.
std::string_view displayName(AttrId attr);

/// An amount of every attribute.
class AttrBlock {
public:
    AttrBlock() = default;
    AttrBlock(std::initializer_list<std::pair<AttrId, std::int64_t>> amounts);

    std::int64_t operator[](AttrId attr) const { return amounts_.at(raw(attr) - 1); }
    std::int64_t& operator[](AttrId attr) { return amounts_.at(raw(attr) - 1); }

    AttrBlock& operator+=(const AttrBlock& other);
    friend AttrBlock operator+(AttrBlock a, const AttrBlock& b) { return a += b; }
    bool operator==(const AttrBlock&) const = default;

private:
    std::array<std::int64_t, attrCount> amounts_{};
};

/// The base of a row with one column for each attribute. The row lists those that its table has, so the order of the
/// columns never matters, and a table without `aspd` leaves it at 0.
template <class T = int>
struct AttrColumns {
    T hp_max{};
    T atk{};
    T def{};
    T aspd{};
    T critrate{};
    T evasion{};
    T hitrate{};
    T tenacity{};

    /// The cell of one of the `columnAttrs`.
    const T& operator[](AttrId attr) const {
        return *std::array{&hp_max, &atk, &def, &aspd, &critrate, &evasion, &hitrate, &tenacity}.at(raw(attr) - 1);
    }

    AttrBlock attributes() const {
        AttrBlock block;
        for (AttrId attr : columnAttrs) block[attr] = (*this)[attr];
        return block;
    }
};

}  // namespace palace
