// The stages of the Common, the Challenge and the Finery Adventure: who may enter one, and what a clear pays.
#pragma once

#include <optional>
#include <vector>

#include "common/Bag.h"
#include "common/forms/StarValueList.h"
#include "common/table/Rows.h"
#include "modules/dungeon/DungeonIds.h"

namespace palace {

/// The columns that are alike in all three modes.
struct AdventureStage {
    StageId id;
    int chapter;
    std::string_view name;
    std::string_view chapter_name;
    RoleLevel min_lev;
    ItemCountList cost;
    int max_num;  // attempts
    ItemCountList rare_out;
};

struct StagePay {
    int roleExp = 0;
    int partnerExp = 0;  // for each partner
    std::int64_t copper = 0;
    int honor = 0;
    ItemCountList drops;

    bool operator==(const StagePay&) const = default;
};

struct BattleStage : AdventureStage {
    int role_exp;
    int partner_exp;  // for each partner
    int coin;
    int honor;
    int attainment;

    StagePay pay() const { return {role_exp, partner_exp, coin, honor, rare_out}; }
};

struct DungeonNormal : BattleStage {
    static constexpr std::string_view table = "dungeon_normal";

    Sex sex;
    ShapeId showIcon;  // the foe

    PALACE_COLUMNS(id, chapter, name, chapter_name, sex, min_lev, cost, max_num, role_exp, partner_exp, coin, honor,
                   attainment, rare_out, showIcon)
};

struct DungeonMemoirist : BattleStage {
    static constexpr std::string_view table = "dungeon_memoirist";

    ItemId showIcon;  // the soul to be won
    ShapeId shownpc;

    PALACE_COLUMNS(id, chapter, name, chapter_name, min_lev, cost, max_num, role_exp, partner_exp, coin, honor,
                   attainment, rare_out, showIcon, shownpc)
};

/// A Finery stage pays Copper alone: the other pay columns are empty texts.
struct DungeonFashion : AdventureStage {
    static constexpr std::string_view table = "dungeon_fashion";

    SubjectId fashion_subject;
    std::string_view role_exp;
    std::string_view partner_exp;
    StarValueList coin;
    std::string_view honor;
    std::string_view attainment;
    int showIcon;
    ShapeId shownpc;

    PALACE_COLUMNS(id, chapter, name, chapter_name, min_lev, cost, max_num, fashion_subject, role_exp, partner_exp,
                   coin, honor, attainment, rare_out, showIcon, shownpc)
};

struct DungeonBuyCount {
    static constexpr std::string_view table = "dungeon_buy_count";

    VipLevel lev;
    int memoirist_count;
    int fashion_count;

    PALACE_COLUMNS(lev, memoirist_count, fashion_count)
};

/// The player at the gate of one stage.
struct StageEntrant {
    Sex sex;
    RoleLevel level;
    int attemptsUsed = 0;
    int attemptsBought = 0;
};

/// Where a lookup takes a story line, only the Common Adventure heeds it.
class DungeonData {
public:
    explicit DungeonData(TableStore& tables);

    const AdventureStage* stage(AdventureMode mode, StageId id) const;
    const DungeonNormal* commonStage(StageId id) const { return common_.find(id); }
    const DungeonMemoirist* challengeStage(StageId id) const { return challenge_.find(id); }
    const DungeonFashion* fineryStage(StageId id) const { return finery_.find(id); }

    /// Chapters are numbered from 1.
    int chapterCount(AdventureMode mode, Sex line) const;
    std::optional<std::string_view> chapterTitle(AdventureMode mode, Sex line, int chapter) const;

    /// In the order of play.
    std::vector<const AdventureStage*> stagesOf(AdventureMode mode, Sex line, int chapter) const;

    /// What an attempt costs, if the player may make it.
    Result<Exchange> enter(AdventureMode mode, StageId id, const StageEntrant& player, const Bag& bag) const;

    /// What a clear with one to three stars pays. Only a Finery stage pays more for more stars.
    Result<StagePay> clear(AdventureMode mode, StageId id, int stars) const;

    /// How many extra attempts may be bought; none for a level without a row.
    std::optional<int> attemptsForSale(AdventureMode mode, VipLevel vip) const;

    void check(Findings& findings) const;

private:
    const BattleStage* battleStage(AdventureMode mode, StageId id) const;
    void checkCommon(const DungeonNormal& stage, Findings& findings) const;
    void checkChallenge(const DungeonMemoirist& stage, Findings& findings) const;
    void checkFinery(const DungeonFashion& stage, Findings& findings) const;

    Rows<DungeonNormal, &DungeonNormal::id> common_;
    Rows<DungeonMemoirist, &DungeonMemoirist::id> challenge_;
    Rows<DungeonFashion, &DungeonFashion::id> finery_;
    Rows<DungeonBuyCount, &DungeonBuyCount::lev> forSale_;
};

}  // namespace palace
