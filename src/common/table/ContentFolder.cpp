#include "common/table/ContentFolder.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "common/ContentError.h"

namespace palace {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t largestModule = 1 << 30;

bool isPlainName(std::string_view name) {
    return !name.empty() && name.front() != '.' &&
           std::ranges::all_of(name, [](char c) { return isWordCharacter(c) || c == '.' || c == '-'; });
}

void refuseEscape(std::string_view path) {
    if (path.empty() || !std::ranges::all_of(split(path, '/'), isPlainName))
        throw ContentError({std::string(path)}, "not a path inside the content folder");
}

}  // namespace

bool ContentFolder::has(std::string_view path) const {
    refuseEscape(path);
    std::error_code error;
    return overlay_.contains(path) || (!root_.empty() && fs::is_regular_file(root_ / path, error));
}

std::string ContentFolder::read(std::string_view path) const {
    if (!has(path)) throw ContentError({std::string(path)}, "there is no such file");
    const auto laid = overlay_.find(path);
    return laid != overlay_.end() ? laid->second : readModuleFile(root_ / path, path);
}

std::vector<std::string> ContentFolder::list(std::string_view folder) const {
    refuseEscape(folder);
    std::set<std::string> paths;
    for (const auto& [path, text] : overlay_)
        if (path.starts_with(concat(folder, '/'))) paths.insert(path);
    if (!root_.empty() && fs::is_directory(root_ / folder)) {
        for (const auto& entry : fs::recursive_directory_iterator(root_ / folder))
            if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
                paths.insert(entry.path().lexically_relative(root_).generic_string());
    }
    return {paths.begin(), paths.end()};
}

std::string readModuleFile(const fs::path& file, std::string_view shownPath) {
    const Place place{std::string(shownPath)};
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) throw ContentError(place, "cannot read the file: " + error.message());
    if (size > largestModule) throw ContentError(place, "the file is too large for a module");

    std::string text(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text)))
        throw ContentError(place, "cannot read the file");
    return text;
}

}  // namespace palace
