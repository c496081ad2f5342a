// Every reference that is allowed to have no row, with its reason. Any other is a finding.
#pragma once

#include "common/table/CellCheck.h"

namespace palace {

inline constexpr DanglingIds knownDanglingIds[] = {
    // Finery and figures
    {"fashion_base_score", "init_ways", 34, 34, "a style without a name"},
    {"fashion_score_score_base", "talk_id", 30001, 70048, "the subjects' talks belong to the game on top"},
    {"fashion_score_score_base", "success_id", 30001, 70048, "the subjects' talks belong to the game on top"},
    {"fashion_score_score_base", "failure_id", 30001, 70048, "the subjects' talks belong to the game on top"},
    {"little_game_find", "id", 10508, 10508, "an extra look, which is no piece of the catalogue"},
    {"little_game_find", "id", 10518, 10518, "an extra look, which is no piece of the catalogue"},
    {"little_game_target", "fashion", 10508, 10508, "an extra look, which is no piece of the catalogue"},
    {"little_game_target", "fashion", 10518, 10518, "an extra look, which is no piece of the catalogue"},
    {"fashion_match_answer_reward", "reward", 10023, 10023, "a contest prize that the catalogue does not list"},
    {"fashion_match_rank_reward", "reward", 10023, 10023, "a contest prize that the catalogue does not list"},

    // Partners, gear and mounts

    // The story and the adventures

    // The court and the cliques
    {"guild_boss_info", "show_id", 30017, 30018, "the figures of the two bosses who stand for no bigwig"},

    // Progress and social life
};

}  // namespace palace
