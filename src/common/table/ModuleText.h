// The bytes of one module. Whatever is read from it keeps views of them, so it stays where it was made.
#pragma once

#include <forward_list>
#include <string>
#include <string_view>

#include "common/ContentError.h"

namespace palace {

class ModuleText {
public:
    ModuleText(std::string path, std::string text) : path_(std::move(path)), text_(std::move(text)) {}
    ModuleText(const ModuleText&) = delete;
    ModuleText& operator=(const ModuleText&) = delete;

    const std::string& path() const { return path_; }
    const std::string& text() const { return text_; }

    /// Counts lines from the start, so it is for errors only.
    Place placeAt(std::size_t offset) const;

    /// Keeps a string whose escapes were replaced for as long as the module lives.
    std::string_view keep(std::string decoded) { return decoded_.emplace_front(std::move(decoded)); }

private:
    std::string path_;
    std::string text_;
    std::forward_list<std::string> decoded_;
};

}  // namespace palace
