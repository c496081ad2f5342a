// Replacing a file so that a reader, or a crash, finds either all of the old content or all of the new.
#pragma once

#include <filesystem>
#include <string_view>

namespace palace {

/// Writes beside the file and renames over it, keeping its permissions. Throws `std::filesystem::filesystem_error`.
void replaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace palace
