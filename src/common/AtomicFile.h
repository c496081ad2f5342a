// Files that a crash cannot leave half-written, and that only their owner reads. A file is written as a draft beside
// it, flushed to the disk, renamed into its place, and its folder flushed, so that after a crash a reader finds all of
// the old content or all of the new; a draft that a crash left behind is never read, and can be removed.
#pragma once

#include <filesystem>
#include <string_view>

namespace palace {

/// Replaces the file, or makes it. An old file keeps its permissions, and a new one is readable by its owner alone.
/// Throws `std::filesystem::filesystem_error`.
void replaceFile(const std::filesystem::path& file, std::string_view content);

/// Makes the file, readable by its owner alone, unless it is there already: then it is left as it is, and the answer
/// is false. Of two processes that make one file at once, exactly one succeeds. Throws
/// `std::filesystem::filesystem_error`.
bool createFile(const std::filesystem::path& file, std::string_view content);

/// Removes the drafts of the file that a crash left beside it.
void removeDrafts(const std::filesystem::path& file);

/// Makes the folder and those above it that are missing, each open to its owner alone (0700). Throws
/// `std::filesystem::filesystem_error`.
void createPrivateFolders(const std::filesystem::path& folder);

}  // namespace palace
