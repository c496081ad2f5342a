// The one index behind every lookup: the positions of a table's rows, ordered by a key of up to three parts.
#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace palace {

/// A number, an id or a text.
struct KeyPart {
    KeyPart() = default;

    template <class T>
        requires std::integral<T> || std::is_enum_v<T>
    KeyPart(T value) : number(static_cast<std::int64_t>(value)) {}

    template <std::convertible_to<std::string_view> T>
    KeyPart(const T& value) : text(value) {}

    /// Most keys are numbers alone, whose empty texts need no comparing.
    std::strong_ordering operator<=>(const KeyPart& other) const {
        if (number != other.number) return number <=> other.number;
        if (text.empty() && other.text.empty()) return std::strong_ordering::equal;
        return text <=> other.text;
    }
    bool operator==(const KeyPart& other) const { return number == other.number && text == other.text; }

    std::int64_t number = 0;
    std::string_view text;
};

using RowKey = std::array<KeyPart, 3>;
using RowPositions = std::span<const std::uint32_t>;

class RowIndex {
public:
    using KeyOf = std::function<RowKey(std::size_t position)>;

    RowIndex() = default;
    RowIndex(std::size_t rowCount, KeyOf keyOf);

    /// The rows whose keys begin with these parts, by key and then in written order. It searches by halves, and
    /// allocates nothing.
    RowPositions matching(std::span<const KeyPart> prefix) const;

    /// The rows whose whole key an earlier row has too.
    RowPositions repeated() const { return repeated_; }

private:
    KeyOf keyOf_;
    std::vector<std::uint32_t> order_;
    std::vector<std::int64_t> firstNumbers_;  // of the keys in `order_`, which most searches need alone
    bool firstIsText_ = false;
    std::vector<std::uint32_t> repeated_;
};

}  // namespace palace
