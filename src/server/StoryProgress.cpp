#include "server/StoryProgress.h"

#include <algorithm>

#include "modules/story/StoryData.h"

namespace palace {
namespace {

/// A row of the main role's level table: the Role EXP that takes the role from `lev` to `lev` + 1.
struct RoleLevelStep {
    static constexpr std::string_view table = "hero_main_levup";

    int lev;
    std::int64_t exp;

    PALACE_COLUMNS(lev, exp)
};

bool hasTable(const TableStore& tables, std::string_view name) {
    return tables.folder().has(tablePath(TableSet::English, name)) ||
           tables.folder().has(tablePath(TableSet::Default, name));
}

}  // namespace

StoryProgress StoryProgress::read(TableStore& tables) {
    const StoryData story(tables);
    std::map<int, Section> sections;
    int place = 0;
    for (const StorySection* section : story.chainFrom())
        sections[raw(section->id)] = Section{++place, section->task_id != TaskId{}};

    std::vector<std::int64_t> steps;
    if (hasTable(tables, RoleLevelStep::table)) {
        const Rows<RoleLevelStep, &RoleLevelStep::lev> levels(tables);
        for (const RoleLevelStep& row : levels) {
            if (row.lev < 1) continue;
            if (std::size_t(row.lev) > steps.size()) steps.resize(row.lev);
            steps[row.lev - 1] = row.exp;
        }
    }
    return StoryProgress(std::move(sections), std::move(steps));
}

const StoryProgress::Section* StoryProgress::section(int id) const {
    const auto found = sections_.find(id);
    return found == sections_.end() ? nullptr : &found->second;
}

int StoryProgress::placeOf(int lastSection) const {
    const Section* found = section(lastSection);
    return found ? found->place : 0;
}

std::int64_t StoryProgress::step(int level) const {
    return level >= 1 && std::size_t(level) <= steps_.size() ? steps_[level - 1] : 0;
}

std::int64_t StoryProgress::taskPay(int level) const {
    return (step(level) + 1) / 2;
}

RoleStanding StoryProgress::gain(RoleStanding standing, std::int64_t exp) const {
    standing.exp += exp;
    while (step(standing.level) > 0 && standing.exp >= step(standing.level)) {
        standing.exp -= step(standing.level);
        ++standing.level;
    }
    if (step(standing.level) == 0) standing.exp = 0;  // the top level, where nothing more is gathered
    return standing;
}

}  // namespace palace
