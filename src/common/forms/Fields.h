// What the decoders and the check know of a type: its fields, and whether it is a number, an id, a list or optional.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "common/Codes.h"
#include "common/ContentError.h"
#include "common/Rates.h"

/// Lists a struct's members. It is then read from a brace group of these values, unless it has a `parse` or a `read`
/// of its own, and the check finds the ids inside it.
#define PALACE_FIELDS(...)                    \
    using HasFields = void;                   \
    template <class Visitor>                  \
    void visitFields(Visitor&& visit) {       \
        visit(__VA_ARGS__);                   \
    }                                         \
    template <class Visitor>                  \
    void visitFields(Visitor&& visit) const { \
        visit(__VA_ARGS__);                   \
    }

namespace palace {

template <class T>
concept WithFields = requires { typename T::HasFields; };

template <class T>
concept Id = requires(const T& value) { idKind(value); };

template <class T>
concept List = std::derived_from<T, std::vector<typename T::value_type>>;

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept Fraction = std::same_as<T, Share<T::whole>>;

/// A type that tables write as a whole number: an integer, a flag, an id, a code, a share, or one with `fromInteger`.
template <class T>
concept IntegerLike =
    std::integral<T> || std::is_enum_v<T> || Fraction<T> || requires(std::int64_t number) { T::fromInteger(number); };

/// The number as a T; throws if it does not fit.
template <IntegerLike T>
T fromInteger(std::int64_t number) {
    const auto within = [number](CodeRange range) {
        if (number < range.lowest || number > range.highest)
            reject("expected a number from ", range.lowest, " to ", range.highest, ", found ", number);
        return static_cast<std::conditional_t<std::is_scalar_v<T>, T, std::int64_t>>(number);
    };
    if constexpr (Fraction<T>)
        return T{fromInteger<int>(number)};
    else if constexpr (!std::is_scalar_v<T>)
        return T::fromInteger(number);
    else if constexpr (requires { codeRange(T{}); })
        return within(codeRange(T{}));
    else if constexpr (std::is_enum_v<T>)
        return static_cast<T>(fromInteger<std::underlying_type_t<T>>(number));
    else
        return within({std::numeric_limits<T>::min(), std::numeric_limits<T>::max()});
}

/// The same for a number written inside a text, such as the 15 of "lev_15".
template <IntegerLike T = int>
T parseInteger(std::string_view text) {
    const auto number = toInteger(text);
    if (!number) reject("expected a whole number, found \"", text, '"');
    return fromInteger<T>(*number);
}

}  // namespace palace
