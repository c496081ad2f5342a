// The check of all content, in both languages.
#pragma once

#include <string>
#include <vector>

#include "common/table/ContentFolder.h"

namespace palace {

/// Loads and decodes every module, resolves every reference and runs every feature's row rules. Returns all that is
/// wrong, each as `path:line:column: what is wrong`.
std::vector<std::string> checkContent(const ContentFolder& folder);

}  // namespace palace
