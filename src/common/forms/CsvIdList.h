// Numbers joined by commas without braces, "10001,10011", in their written order.
#pragma once

#include <algorithm>
#include <vector>

#include "common/forms/Fields.h"

namespace palace {

template <IntegerLike T = int>
struct CsvIdList : std::vector<T> {
    using std::vector<T>::vector;

    static CsvIdList parse(std::string_view text) {
        CsvIdList list;
        for (std::string_view number : split(text, ',')) list.push_back(parseInteger<T>(number));
        return list;
    }

    bool contains(T value) const { return std::find(this->begin(), this->end(), value) != this->end(); }
};

}  // namespace palace
