// What the server reads of the content to keep a role's progress: the order of the story sections, the task of each,
// and the main role's level curve. It reads them from the server's own copy of the tables, on the server's thread.
#pragma once

#include <cstdint>
#include <map>

#include "modules/hero/HeroData.h"

namespace palace {

class StoryProgress {
public:
    struct Section {
        int place = 0;  // 1 for the first of the chain
        bool hasTask = false;
    };

    /// Reads the section chain, and binds the heroes' tables. Throws `ContentError`. `tables` outlives it.
    explicit StoryProgress(TableStore& tables);

    /// Null for a section that is not on the chain.
    const Section* section(int id) const;
    /// The place on the chain of the last finished section; 0 before the first.
    int placeOf(int lastSection) const;

    /// Standing in for the game's task rewards: a story task pays half the Role EXP of the role's level step, rounded
    /// up, so that two tasks raise a level.
    std::int64_t taskPay(int career, int level) const;

    /// Where the role stands after gaining EXP, on its main role's curve; as it was for a level without a row.
    HeroProgress gain(int career, HeroProgress now, std::int64_t exp) const;

private:
    std::map<int, Section> sections_;
    HeroData heroes_;
};

}  // namespace palace
