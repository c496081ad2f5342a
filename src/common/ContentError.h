// The one exception that damaged content throws, and the place in a file that it points at.
#pragma once

#include <compare>
#include <stdexcept>
#include <string>

#include "common/Text.h"

namespace palace {

struct Place {
    std::string path;  // from the content's root; empty while the file is not known
    int line = 1;
    int column = 1;  // in characters

    auto operator<=>(const Place&) const = default;
};

/// `what()` reads `path:line:column: problem`. A form's parser knows no file and throws the problem alone; the table
/// that called it adds the place and the column's name. Control bytes that the problem quotes from the content are
/// shown escaped.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& problem) : runtime_error(withVisibleControls(problem)), problem_(what()) {}
    ContentError(Place place, const std::string& problem)
        : runtime_error(concat(place.path, ':', place.line, ':', place.column, ": ", withVisibleControls(problem))),
          place_(std::move(place)),
          problem_(withVisibleControls(problem)) {}

    const Place& place() const { return place_; }
    const std::string& problem() const { return problem_; }

private:
    Place place_;
    std::string problem_;
};

/// Throws a `ContentError` whose problem is the parts joined.
template <class... Parts>
[[noreturn]] void reject(const Parts&... parts) {
    throw ContentError(concat(parts...));
}

}  // namespace palace
