// The folder that holds `src/data/` and `res/`. Modules are named by their path from there, and never lie outside it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace palace {

class ContentFolder {
public:
    /// A folder with no files but those that are `put` into it.
    ContentFolder() = default;
    explicit ContentFolder(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }

    /// Lays a text over the file of that path, in memory only.
    void put(std::string path, std::string text) { overlay_[std::move(path)] = std::move(text); }

    /// Both throw a `ContentError` for a path that could leave the folder. `has` tells whether anything stands at the
    /// path, a file or a folder, link, FIFO or device in a file's place; `read` throws for all but a file it can read.
    bool has(std::string_view path) const;
    std::string read(std::string_view path) const;

    /// The length of the file in bytes; 0 for one that cannot be read.
    std::uint64_t size(std::string_view path) const;

    /// The paths of all files in and below a folder, and of all else that is no folder, sorted. Hidden files are
    /// passed over.
    std::vector<std::string> list(std::string_view folder) const;

private:
    std::filesystem::path root_;
    std::map<std::string, std::string, std::less<>> overlay_;
};

/// A file's bytes. Throws a `ContentError` that names the file as `shownPath`.
std::string readModuleFile(const std::filesystem::path& file, std::string_view shownPath);

}  // namespace palace
