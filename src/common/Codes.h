// The small codes that many tables share. A code with a `codeRange` is refused at load when it lies outside it.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/Ids.h"

namespace palace {

struct CodeRange {
    std::int64_t lowest;
    std::int64_t highest;
};

/// 0 to 5, higher is better. The two lowest have no name.
enum class Quality { Rare = 2, Epic = 3, Legendary = 4, Celestial = 5 };
constexpr CodeRange codeRange(Quality) {
    return {0, 5};
}

enum class Sex { Female = 0, Male = 1 };
constexpr CodeRange codeRange(Sex) {
    return {0, 1};
}
inline constexpr Sex bothSexes[] = {Sex::Female, Sex::Male};

/// 1 to 3. Careers have no names.
enum class Career {};
constexpr CodeRange codeRange(Career) {
    return {1, 3};
}
inline constexpr Career allCareers[] = {Career{1}, Career{2}, Career{3}};

/// One of the nine battle positions of a side.
enum class GridSlot {};
constexpr CodeRange codeRange(GridSlot) {
    return {1, 9};
}

using VipLevel = int;
inline constexpr VipLevel highestVipLevel = 18;

using RoleLevel = int;
inline constexpr RoleLevel highestRoleLevel = 107;

/// One value for each sex: a title, a description, an outfit.
template <class T>
struct BySex {
    T female{};
    T male{};

    constexpr const T& operator[](Sex sex) const { return sex == Sex::Male ? male : female; }
    constexpr T& operator[](Sex sex) { return sex == Sex::Male ? male : female; }
    bool operator==(const BySex&) const = default;
};

/// The one of a pair of columns that suits the sex.
template <class T>
constexpr T forSex(Sex sex, const T& female, const T& male) {
    return sex == Sex::Male ? male : female;
}

}  // namespace palace
