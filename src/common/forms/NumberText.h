// A number that a table writes as a text, such as the treasure "19702" of a bigwig.
#pragma once

#include <string_view>

#include "common/forms/Fields.h"

namespace palace {

template <IntegerLike T>
struct NumberText {
    T value{};

    static NumberText parse(std::string_view text) { return {parseInteger<T>(text)}; }

    bool operator==(const NumberText&) const = default;
    PALACE_FIELDS(value)
};

}  // namespace palace
