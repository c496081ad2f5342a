// The palace affairs of the Stratagem window: which are open to a grade and when, how often a day, and what each use
// consumes.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/Bag.h"
#include "common/GradeTables.h"
#include "common/forms/CsvIdList.h"
#include "common/forms/TimeForms.h"
#include "modules/official/OfficialData.h"

namespace palace {

namespace affair {
inline constexpr AffairId payRespect{1};
inline constexpr AffairId rumor{2};
inline constexpr AffairId visit{3};
inline constexpr AffairId poison{4};
inline constexpr AffairId toTheLiquor{5};
inline constexpr AffairId curse{6};
inline constexpr AffairId needle{7};
inline constexpr AffairId limbo{8};
inline constexpr AffairId transcription{9};
inline constexpr AffairId promote{10};
inline constexpr AffairId slap{11};
inline constexpr AffairId redPackets{12};
inline constexpr AffairId serving{13};
inline constexpr AffairId demote{15};
inline constexpr AffairId royalGraciousness{17};
inline constexpr AffairId maliciousBanquet{18};
inline constexpr AffairId guardTheEmperor{19};
inline constexpr AffairId newYearCall{20};
inline constexpr AffairId lash{21};
}  // namespace affair

/// The lists of players from which an affair's target is chosen.
enum class TargetKind { Friends = 1, Enemies = 2, Court = 3 };

/// "{1,3}": the kinds in rising order; "" offers no list.
struct TargetKinds {
    std::vector<TargetKind> kinds;

    static TargetKinds parse(std::string_view text);
    bool offers(TargetKind kind) const;
    bool operator==(const TargetKinds&) const = default;
};

struct PalaceAffair {
    static constexpr std::string_view table = "palace_palace_type";

    enum class Opening { Always = 0, Dated = 1 };

    AffairId id;
    OfficialGrade low_offcial_grade;
    std::string_view name;
    int sort_index;
    std::string_view desc;
    TargetKinds player_type;
    Opening open_type;
    DateTimePoint s_date;  // the first moment of a dated affair
    DateTimePoint e_date;  // the moment it closes, itself outside

    static constexpr auto defines = &PalaceAffair::id;
    PALACE_COLUMNS(id, low_offcial_grade, name, sort_index, desc, player_type, open_type, s_date, e_date)
};

/// A count table whose affair consumes a tool at each use.
struct GradeToolCount : GradeCount {
    ItemCountList consume;

    PALACE_COLUMNS(offcial_grade, count, consume)
};

struct VisitCount : GradeCount {
    int back_count;  // return visits a day

    PALACE_COLUMNS(offcial_grade, count, back_count)
};

struct CurseCount : GradeCount {
    CsvIdList<BuffId> buffs;  // the curses to choose from

    PALACE_COLUMNS(offcial_grade, count, buffs)
};

/// What each use of a grade-bound affair consumes: `palace_palace_feast_info`.
struct GradeTool {
    OfficialGrade offcial_grade;
    ItemCountList consume;

    PALACE_COLUMNS(offcial_grade, consume)
};

/// `palace_king_guild_info` and `palace_palace_king_sleep_info`: a throne's act, its price and the glamour it yields.
struct GradeAct : GradeTool {
    int glamor;

    PALACE_COLUMNS(offcial_grade, consume, glamor)
};

/// An affair as the Stratagem window offers it to one player.
struct OfferedAffair {
    const PalaceAffair* affair = nullptr;
    std::optional<int> perDay;  // none where no table limits it
    ItemCountList cost;         // what one use consumes
};

/// What one use of an affair takes, and the glamour it yields.
struct AffairUse {
    ItemCountList paid;
    int glamour = 0;

    bool operator==(const AffairUse&) const = default;
};

class TrickeryData {
public:
    /// Guard the Emperor's price, which its text alone states.
    static constexpr std::int64_t guardMight = 10;

    explicit TrickeryData(TableStore& tables);

    const PalaceAffair* affair(AffairId id) const { return affairs_.find(id); }

    /// By `sort_index`.
    std::vector<const PalaceAffair*> affairsInOrder() const;

    /// Uses a day of an affair at a grade; none for an affair or grade without a count.
    std::optional<int> count(AffairId id, OfficialGrade grade) const;

    /// What one use consumes at a grade: a tool, Gold or Might; nothing for most affairs.
    ItemCountList cost(AffairId id, OfficialGrade grade) const;

    std::optional<int> returnVisits(OfficialGrade grade) const;
    std::optional<CsvIdList<BuffId>> curses(OfficialGrade grade) const;

    /// The grade-19 act that pairs with Serving; it belongs to no affair.
    const GradeAct* imperialServing() const { return imperialServing_.find(highestGrade); }

    /// Open from the affair's lowest grade to a grade of the court's table, and a dated one from its start up to, not
    /// including, its end.
    Result<> isOpen(AffairId id, OfficialGrade grade, Moment now) const;

    /// The affairs open to the grade at that moment, in list order, with their counts and costs.
    std::vector<OfferedAffair> openAffairs(OfficialGrade grade, Moment now) const;

    /// One more use of an affair that has been used so often today. A closed, used-up or unaffordable affair is
    /// refused and costs nothing.
    Result<AffairUse> carryOut(AffairId id, OfficialGrade grade, Moment now, int usedToday, const Bag& bag) const;

    /// Whether the affair may be aimed at a player of that grade: respects are paid upwards, slaps go downwards, a
    /// Promote raises an official below the "Sub-fourth Rank", and a Demote is between unequal grades from 6.
    Result<> mayTarget(AffairId id, OfficialGrade actor, OfficialGrade target) const;

    /// The grade to which one more Promote of the day raises its target.
    Result<OfficialGrade> promote(OfficialGrade actor, OfficialGrade target, Moment now, int usedToday) const;

    const OfficialData& court() const { return court_; }

    void check(Findings& findings) const;

private:
    const GradeCount* countRow(AffairId id, OfficialGrade grade) const;
    void checkCounts(Findings& findings) const;

    OfficialData court_;
    Rows<PalaceAffair, &PalaceAffair::id> affairs_;
    GradeCounts<> greeting_;
    GradeCounts<> gossip_;
    GradeCounts<VisitCount> visits_;
    GradeCounts<GradeToolCount> poison_;
    GradeCounts<> wine_;
    GradeCounts<CurseCount> curse_;
    GradeCounts<GradeToolCount> needle_;
    GradeCounts<GradeToolCount> cold_;
    GradeCounts<GradeToolCount> book_;
    GradeCounts<> slap_;
    GradeCounts<> redPackets_;
    GradeCounts<> sleep_;
    GradeCounts<> newYear_;
    GradeCounts<GradeToolCount> whip_;
    Rows<GradeTool, &GradeTool::offcial_grade> banquet_;
    Rows<GradeAct, &GradeAct::offcial_grade> kingGuild_;
    Rows<GradeAct, &GradeAct::offcial_grade> imperialServing_;
};

}  // namespace palace
