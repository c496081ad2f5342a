// Achievements: chains of rising targets, whose points add up to open reward tiers.
#pragma once

#include <set>
#include <string>

#include "common/Result.h"
#include "common/forms/ItemCountList.h"
#include "common/forms/RichTextMarkup.h"
#include "common/table/Rows.h"

namespace palace {

PALACE_ID(AchievementId)
PALACE_ID(AchievementChainId)
PALACE_ID(AchievementTierId)

/// The chain whose measure is the role level. What the others count, the game on top keeps.
inline constexpr AchievementChainId levelAchievements{1001};

/// Either kind is reached when the player's number is `count` or more.
enum class AchievementKind { Measure = 1, Deed = 3 };

struct Achievement {
    static constexpr std::string_view table = "achievement_base";

    AchievementId id;
    AchievementChainId group_id;
    std::string_view name;
    RichTextMarkup desc;
    AchievementKind type;
    int point;
    ItemCountList reward;
    std::int64_t count;
    std::string_view resUrl;

    bool reachedBy(std::int64_t value) const { return value >= count; }

    /// "Lv reaches 12/15". A value past the target shows as the target.
    std::string progressText(std::int64_t value) const;

    PALACE_COLUMNS(id, group_id, name, desc, type, point, reward, count, resUrl)
};

struct AchievementTier {
    static constexpr std::string_view table = "achievement_reward";

    AchievementTierId id;
    int point;
    ItemCountList reward;
    std::optional<TitleId> title;

    PALACE_COLUMNS(id, point, reward, title)
};

struct AchievementPay {
    ItemCountList items;
    int points = 0;
    std::optional<TitleId> title;

    bool operator==(const AchievementPay&) const = default;
};

struct AchievementClaims {
    std::set<AchievementId> achievements;
    std::set<AchievementTierId> tiers;
};

class TaskAchievementData {
public:
    explicit TaskAchievementData(TableStore& tables) : achievements_(tables), chains_(tables), tiers_(tables) {}

    const Achievement* achievement(AchievementId id) const { return achievements_.find(id); }
    RowGroup<Achievement> chain(AchievementChainId id) const { return chains_.group(id); }

    /// In ascending order of their points.
    std::span<const AchievementTier> tiers() const { return tiers_.all(); }

    /// The one that a chain shows: its first that is not claimed. Null once all are.
    const Achievement* current(AchievementChainId id, const AchievementClaims& claims) const;

    /// The sum over the achievements claimed.
    int points(const AchievementClaims& claims) const;

    /// `value` is the player's measure, or how often the deed has been done.
    Result<AchievementPay> claim(AchievementId id, std::int64_t value, const AchievementClaims& claims) const;
    Result<AchievementPay> claimTier(AchievementTierId id, const AchievementClaims& claims) const;

    void check(Findings& findings) const;

private:
    Rows<Achievement, &Achievement::id> achievements_;
    RowGroups<Achievement, &Achievement::group_id> chains_;
    Rows<AchievementTier, &AchievementTier::id> tiers_;
};

}  // namespace palace
