// One feature as those see it who go over all of its tables, such as the content check and the start-up.
#pragma once

#include <memory>

namespace palace {

class Findings;
class TableStore;

/// A class such as `ItemData`: made from a `TableStore`, with a `check` of the rules that its rows obey.
struct Feature {
    /// Binds, decodes and indexes the feature's tables. A store that throws on damage throws here for a table that is
    /// missing or damaged.
    std::shared_ptr<const void> (*load)(TableStore& tables);
    void (*check)(const void* loaded, Findings& findings);
};

}  // namespace palace
