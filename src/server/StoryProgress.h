// What the server reads of the content to keep a role's progress: the order of the story sections, the task of each,
// and the Role EXP that each level takes. It is read once, from the server's own copy of the tables.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "common/table/TableStore.h"

namespace palace {

struct RoleStanding {
    int level = 1;
    std::int64_t exp = 0;
};

class StoryProgress {
public:
    struct Section {
        int place = 0;  // 1 for the first of the chain
        bool hasTask = false;
    };

    StoryProgress() = default;
    /// `steps[l - 1]` is the Role EXP from level l to l + 1; 0 at the top level.
    StoryProgress(std::map<int, Section> sections, std::vector<std::int64_t> steps)
        : sections_(std::move(sections)), steps_(std::move(steps)) {}

    /// Reads the section chain and the main role's level table. Throws `ContentError`.
    static StoryProgress read(TableStore& tables);

    /// Null for a section that is not on the chain.
    const Section* section(int id) const;
    /// The place on the chain of the last finished section; 0 before the first.
    int placeOf(int lastSection) const;

    /// Standing in for the game's task rewards: a story task pays half the Role EXP of the role's level, rounded up,
    /// so that two tasks raise a level.
    std::int64_t taskPay(int level) const;

    /// The standing after gaining `exp`: a level for every full step, and nothing kept beyond the top level.
    RoleStanding gain(RoleStanding standing, std::int64_t exp) const;

private:
    std::int64_t step(int level) const;

    std::map<int, Section> sections_;
    std::vector<std::int64_t> steps_;
};

}  // namespace palace
