// How the images of effects, or of mounts, are loaded: which need full colour, and which spread over several sheets.
#pragma once

#include <map>
#include <set>
#include <string_view>

#include "common/table/Module.h"

namespace palace {

/// A key is a whole name, such as "10477_foguang". It needs no row in any table.
class SheetSettings {
public:
    explicit SheetSettings(const Module& module);

    /// Whether the images load in RGBA8888, and not in the texture loader's default format.
    bool needsFullColor(std::string_view key) const { return fullColor_.contains(key); }

    int sheetCount(std::string_view key) const;

private:
    std::set<std::string_view> fullColor_;
    std::map<std::string_view, int> sheetCounts_;
};

}  // namespace palace
