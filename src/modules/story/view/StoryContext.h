// What the story scene needs to show one role's talks: the story's tables, the figures, and who the player is.
#pragma once

#include <string>

#include "modules/figure/FigureData.h"
#include "modules/story/StoryData.h"
#include "modules/story/TalkData.h"

namespace palace {

struct StoryContext {
    const TalkData& talks;
    const NpcData& npcs;
    const StoryData& story;
    const FigureData& figures;
    Sex sex = Sex::Female;         // also chooses the line of chapter titles
    std::string roleName;          // on the plate when the player speaks
    Outfit worn;                   // what the player's figure wears
    std::string secondRoleName{};  // of the second figure of the player's side
    Outfit secondRoleWorn{};
    Sex secondRoleSex = Sex::Female;
};

}  // namespace palace
