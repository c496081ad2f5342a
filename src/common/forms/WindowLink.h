// Links that open a window of the client, such as "win_ShopView_1_2_13027".
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace palace {

/// The name of a window: a camel-case word that begins with a capital, such as "FashionView".
using ViewName = std::string_view;

bool isViewName(std::string_view text);

/// A column that may be empty is a `std::optional<WindowLink>`.
struct WindowLink {
    /// A number or a lower-case word. What it selects belongs to the window.
    using Argument = std::variant<int, std::string_view>;

    ViewName view;
    std::vector<Argument> arguments;

    static WindowLink parse(std::string_view text);
    std::string toString() const;

    bool operator==(const WindowLink&) const = default;
};

}  // namespace palace
