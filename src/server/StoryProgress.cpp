/*
 * Walks the story chain once, at construction, into a map from section id to place and task, which
 * the lookups read, and leaves levels to the hero tables under the career's main role.
 */
#include "server/StoryProgress.h"

#include "modules/story/StoryData.h"

namespace palace {

StoryProgress::StoryProgress(TableStore& tables) : heroes_(tables) {
    const StoryData story(tables);
    int place = 0;
    for (const StorySection* section : story.chainFrom())
        sections_[raw(section->id)] = Section{++place, section->task_id != TaskId{}};
}

const StoryProgress::Section* StoryProgress::section(int id) const {
    const auto found = sections_.find(id);
    return found == sections_.end() ? nullptr : &found->second;
}

int StoryProgress::placeOf(int lastSection) const {
    const Section* found = section(lastSection);
    return found ? found->place : 0;
}

std::int64_t StoryProgress::taskPay(int career, int level) const {
    // Adding 1 before halving rounds up: a step of 5 pays 3. A level without a step pays (0 + 1) /
    // 2 = 0.
    return (heroes_.levelStep(HeroData::mainRoleOf(Career{career}), level).value_or(0) + 1) / 2;
}

HeroProgress StoryProgress::gain(int career, HeroProgress now, std::int64_t exp) const {
    const auto gained = heroes_.gainExp(HeroData::mainRoleOf(Career{career}), now, exp);
    return gained ? *gained : now;
}

}  // namespace palace
