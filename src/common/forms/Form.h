// How the text of a cell becomes a value of its member's type.
#pragma once

#include "common/forms/BraceList.h"

namespace palace {

/// - `std::string_view`: the text itself.
/// - A type with `static T parse(std::string_view)`: whatever that reads.
/// - `std::optional<T>`: none for the empty text.
/// - `std::vector<T>`: a brace list whose every item is a T.
/// - A struct with `PALACE_FIELDS` or `read`: a brace list of one item.
///
/// The value may hold views of the text. A text that breaks the form throws a `ContentError`.
template <class T>
T parseForm(std::string_view text) {
    if constexpr (std::same_as<T, std::string_view>)
        return text;
    else if constexpr (requires { T::parse(text); })
        return T::parse(text);
    else if constexpr (Optional<T>)
        return text.empty() ? T{} : T{parseForm<typename T::value_type>(text)};
    else if constexpr (List<T>)
        return parseBraceItems<typename T::value_type>(text);
    else
        return parseBraceGroup<T>(text);
}

}  // namespace palace
