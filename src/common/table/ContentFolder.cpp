/*
 * Looks up modules by path, first among the texts laid over in memory and then on disk under the
 * root. Each lookup starts by refusing a path that is not made of plain names, before anything is
 * touched. A folder without a root consists of its overlay alone. Reading from disk first works
 * out what stands at the path, so that the error can say why it is no readable file.
 */
#include "common/table/ContentFolder.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "common/ContentError.h"

namespace palace {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t largestModule = 1 << 30;

// Refusing a leading dot rules out `.` and `..` along with hidden files, so `src/../x` fails at
// its second part.
bool isPlainName(std::string_view name) {
    return !name.empty() && name.front() != '.' &&
           std::ranges::all_of(name, [](char c) { return isWordCharacter(c) || c == '.' || c == '-'; });
}

void refuseEscape(std::string_view path) {
    if (path.empty() || !std::ranges::all_of(split(path, '/'), isPlainName))
        throw ContentError({std::string(path)}, "not a path inside the content folder");
}

/// Why what stands at the path is no file to read; empty for a file.
std::string_view flawOfPlace(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // Must be asked before the switch, where a circle of links would end in the default case and
    // pass as having no flaw.
    if (error == std::errc::too_many_symbolic_link_levels)
        return "a link that leads round in a circle, never to a file";
    switch (status.type()) {
        case fs::file_type::regular: return {};
        case fs::file_type::not_found:
            // `status` follows links and `symlink_status` does not, so a link found only by the
            // second leads nowhere.
            return fs::is_symlink(fs::symlink_status(path, error)) ? "a link that leads to no file"
                                                                   : "there is no such file";
        case fs::file_type::directory: return "a folder, where a file should be";
        case fs::file_type::fifo: return "a FIFO, where a file should be";
        case fs::file_type::socket: return "a socket, where a file should be";
        case fs::file_type::block:
        case fs::file_type::character: return "a device, where a file should be";
        default: return {};  // reading it says what the system says
    }
}

}  // namespace

bool ContentFolder::has(std::string_view path) const {
    refuseEscape(path);
    std::error_code error;
    // The link itself is looked at, not its target, so a link that leads nowhere counts as present
    // and `read` can explain it.
    return overlay_.contains(path) ||
           (!root_.empty() && fs::symlink_status(root_ / path, error).type() != fs::file_type::not_found);
}

std::string ContentFolder::read(std::string_view path) const {
    refuseEscape(path);
    if (const auto laid = overlay_.find(path); laid != overlay_.end()) return laid->second;
    // With an empty root the path below would be taken from the working directory.
    if (root_.empty()) throw ContentError({std::string(path)}, "there is no such file");
    return readModuleFile(root_ / path, path);
}

std::uint64_t ContentFolder::size(std::string_view path) const {
    refuseEscape(path);
    if (const auto laid = overlay_.find(path); laid != overlay_.end()) return laid->second.size();
    std::error_code error;
    const std::uintmax_t size = root_.empty() ? 0 : fs::file_size(root_ / path, error);
    // On failure `file_size` returns the largest number there is, so the error has to be asked
    // first.
    return error ? 0 : size;
}

std::vector<std::string> ContentFolder::list(std::string_view folder) const {
    refuseEscape(folder);
    // A set sorts the paths and merges a file with the text laid over it.
    std::set<std::string> paths;
    // The added slash keeps `src/data` from matching `src/database/x`.
    for (const auto& [path, text] : overlay_)
        if (path.starts_with(concat(folder, '/'))) paths.insert(path);
    std::error_code error;
    if (root_.empty() || !fs::is_directory(root_ / folder, error)) return {paths.begin(), paths.end()};
    // Whatever is not a folder is listed, so that `read` can say what is wrong with a link, a FIFO or a device.
    for (auto entry = fs::recursive_directory_iterator(root_ / folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        std::error_code unreadable;  // a link that leads nowhere is no folder
        if (!entry->is_directory(unreadable) && !entry->path().filename().string().starts_with('.'))
            paths.insert(entry->path().lexically_relative(root_).generic_string());
    }
    // An error on the way ends the walk without a throw, and the list then holds what was found up
    // to there.
    return {paths.begin(), paths.end()};
}

std::string readModuleFile(const fs::path& file, std::string_view shownPath) {
    const Place place{std::string(shownPath)};
    // Comes before the file is opened, since opening a FIFO can wait without end for a writer.
    if (const std::string_view flaw = flawOfPlace(file); !flaw.empty()) throw ContentError(place, std::string(flaw));
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) throw ContentError(place, "cannot read the file: " + error.message());
    // Tested before the buffer of that size is allocated.
    if (size > largestModule) throw ContentError(place, "the file is too large for a module");

    std::string text(size, '\0');
    // Asks for exactly `size` bytes, so a file that has shrunk since then fails here and does not
    // end in zero bytes.
    if (!std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text)))
        throw ContentError(place, "cannot read the file");
    return text;
}

}  // namespace palace
