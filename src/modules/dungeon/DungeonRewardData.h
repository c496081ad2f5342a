// What the adventure pays besides its stages: the star boxes of the chapters, and the places of its two rankings.
#pragma once

#include <map>
#include <optional>

#include "modules/dungeon/DungeonData.h"

namespace palace {

/// A row of `dungeon_normal_reward` or `dungeon_fashion_reward`.
struct StarBox {
    ChapterBoxKey id;
    int need_star;
    ItemCountList rewards;

    int chapter() const { return id.chapter; }
    int box() const { return id.box; }

    PALACE_COLUMNS(id, need_star, rewards)
};

struct DungeonDayRewards {
    static constexpr std::string_view table = "dungeon_day_rewards";

    int rank_id;
    ItemCountList rewards;
    int charisma;

    PALACE_COLUMNS(rank_id, rewards, charisma)
};

struct DungeonMaxRewards {
    static constexpr std::string_view table = "dungeon_max_rewards";

    int rank_id;
    int gold;

    PALACE_COLUMNS(rank_id, gold)
};

/// A player's best result on each cleared stage of one mode.
using StageStars = std::map<StageId, int>;

class DungeonRewardData {
public:
    explicit DungeonRewardData(TableStore& tables);

    /// Box 1 first. Both story lines share the Common boxes, and the Challenge Adventure has none.
    RowGroup<StarBox> boxesOf(AdventureMode mode, int chapter) const;

    /// The sum over the chapter's stages; in the Common Adventure, over those of the player's own line.
    int starsHeld(AdventureMode mode, Sex line, int chapter, const StageStars& stars) const;

    /// The content of a box, if the player holds enough stars in its chapter and has not claimed it before.
    Result<ItemCountList> openBox(AdventureMode mode, ChapterBoxKey key, int starsHeld, bool claimed) const;

    /// A place without a row is paid nothing.
    const DungeonDayRewards* dailyPay(int place) const { return daily_.find(place); }
    std::optional<ItemCountList> bestResultPay(int place) const;

    void check(Findings& findings) const;

private:
    using Boxes = Rows<StarBox, &StarBox::chapter, &StarBox::box>;

    const Boxes* boxes(AdventureMode mode) const;
    void checkBoxes(AdventureMode mode, Findings& findings) const;
    void checkRankings(Findings& findings) const;

    DungeonData stages_;
    Boxes commonBoxes_;
    Boxes fineryBoxes_;
    Rows<DungeonDayRewards, &DungeonDayRewards::rank_id> daily_;
    Rows<DungeonMaxRewards, &DungeonMaxRewards::rank_id> bestResult_;
};

}  // namespace palace
