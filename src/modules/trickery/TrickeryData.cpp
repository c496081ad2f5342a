/*
 * Answers what a player of a given grade may do among the palace affairs, reading tables that the
 * constructor takes in. An affair's id picks the table with its uses a day and its price, though
 * three affairs take their count from the court's table. One more use passes three gates in turn:
 * the affair is open, uses are left today, and the bag covers the price. Whom an affair may be
 * aimed at is asked separately, and a promotion asks both. No use is recorded here, so the caller
 * passes in the uses so far and gets back the price to charge.
 */
#include "modules/trickery/TrickeryData.h"

#include <algorithm>
#include <set>

#include "common/Assets.h"

namespace palace {
namespace {

/// Grade 11, the "Sub-fourth Rank": a Promote raises only officials below it.
constexpr OfficialGrade promoteBelow{11};

}  // namespace

TargetKinds TargetKinds::parse(std::string_view text) {
    if (text.empty()) return {};
    TargetKinds list;
    for (int kind : parseBraceGroup<std::vector<int>>(text)) {
        // The range is checked before the cast below, so a list holds none but the three named
        // kinds.
        if (kind < 1 || kind > 3) reject("expected target kinds from 1 to 3, found ", kind);
        // Comparing with the last kind kept rejects repeats as well as falling order: {3,1} and
        // {1,1} both fail at their second number.
        if (!list.kinds.empty() && raw(list.kinds.back()) >= kind) reject("the target kinds stand in rising order");
        list.kinds.push_back(TargetKind{kind});
    }
    return list;
}

bool TargetKinds::offers(TargetKind kind) const {
    return std::ranges::find(kinds, kind) != kinds.end();
}

// PalaceAffair names its own table, but the row types of the count and tool tables do not, as
// several tables share one type: GradeToolCount alone serves five. Their table names are therefore
// given here.
TrickeryData::TrickeryData(TableStore& tables)
    : court_(tables),
      affairs_(tables),
      greeting_(tables, "palace_greeting_info", "challenge_count"),
      gossip_(tables, "palace_gossip_info", "gossip_count"),
      visits_(tables, "palace_vist_info", "challenge_count"),
      poison_(tables, "palace_poison_info", "poison_count"),
      wine_(tables, "palace_wine_info", "challenge_count"),
      curse_(tables, "palace_curse_info", "curse_count"),
      needle_(tables, "palace_needle_info", "needle_count"),
      cold_(tables, "palace_cold_info", "cold_count"),
      book_(tables, "palace_book_info", "book_count"),
      slap_(tables, "palace_slap_face_info", "challenge_count"),
      redPackets_(tables, "palace_red_packet_info", "packet_count"),
      sleep_(tables, "palace_sleep_info", "sleep_count"),
      newYear_(tables, "palace_new_year_info", "new_year_count"),
      whip_(tables, "palace_palace_whip_info", "palace_whip_count"),
      banquet_(tables, "palace_palace_feast_info"),
      kingGuild_(tables, "palace_king_guild_info"),
      imperialServing_(tables, "palace_palace_king_sleep_info") {}

// The pointers lead into the rows of this object, so the list must not outlive it. Rows with an
// equal sort_index keep their table order.
std::vector<const PalaceAffair*> TrickeryData::affairsInOrder() const {
    std::vector<const PalaceAffair*> list;
    for (const PalaceAffair& row : affairs_) list.push_back(&row);
    std::ranges::stable_sort(list, std::less{}, &PalaceAffair::sort_index);
    return list;
}

// Null has two meanings here: the affair has no count table of its own, as with Promote or Demote,
// or its table has no row for the grade. A new affair with a count table needs a case here, or its
// count is not found.
const GradeCount* TrickeryData::countRow(AffairId id, OfficialGrade grade) const {
    using namespace affair;
    // Rows of visits, curses and tools derive from GradeCount, so each table can hand out its row
    // as the shared base, which is enough to read the count.
    const auto in = [grade](const auto& table) -> const GradeCount* { return table.row(grade); };
    switch (raw(id)) {
        case raw(payRespect): return in(greeting_);
        case raw(rumor): return in(gossip_);
        case raw(visit): return in(visits_);
        case raw(poison): return in(poison_);
        case raw(toTheLiquor): return in(wine_);
        case raw(curse): return in(curse_);
        case raw(needle): return in(needle_);
        case raw(limbo): return in(cold_);
        case raw(transcription): return in(book_);
        case raw(slap): return in(slap_);
        case raw(redPackets): return in(redPackets_);
        case raw(serving): return in(sleep_);
        case raw(newYearCall): return in(newYear_);
        case raw(lash): return in(whip_);
        default: return nullptr;
    }
}

// The affair's own table is asked first, then the court's row of the grade, which holds the counts
// of three more affairs. An empty result is not zero: carryOut takes it as no daily limit, while a
// count of 0 refuses even the first use.
std::optional<int> TrickeryData::count(AffairId id, OfficialGrade grade) const {
    if (const GradeCount* row = countRow(id, grade)) return row->count;
    const OfficialBase* held = court_.grade(grade);
    if (!held) return std::nullopt;
    if (id == affair::promote) return held->promote_count;
    if (id == affair::royalGraciousness) return held->king_guild_count;
    if (id == affair::maliciousBanquet) return held->palace_feast_count;
    return std::nullopt;
}

// A grade without a row in the affair's table gets an empty price, just as an affair that consumes
// nothing does. The Gold of a red packet or a bed is not part of this price; TrickeryRewardData
// adds it from the kind chosen.
ItemCountList TrickeryData::cost(AffairId id, OfficialGrade grade) const {
    using namespace affair;
    const auto toolOf = [grade](const auto& table) {
        const auto* row = table.row(grade);
        return row ? row->consume : ItemCountList{};
    };
    const auto consumeOf = [grade](const auto& table) {
        const auto* row = table.find(grade);
        return row ? row->consume : ItemCountList{};
    };
    switch (raw(id)) {
        case raw(poison): return toolOf(poison_);
        case raw(needle): return toolOf(needle_);
        case raw(limbo): return toolOf(cold_);
        case raw(transcription): return toolOf(book_);
        case raw(lash): return toolOf(whip_);
        case raw(maliciousBanquet): return consumeOf(banquet_);
        case raw(royalGraciousness): return consumeOf(kingGuild_);
        // The price is the same 10 Might at every grade, so no table is read.
        case raw(guardTheEmperor): return itemsOf(asset::might, guardMight);
        default: return {};
    }
}

// This limit is apart from count for the same affair: both come from one row, but back_count
// limits the visits returned.
std::optional<int> TrickeryData::returnVisits(OfficialGrade grade) const {
    const VisitCount* row = visits_.row(grade);
    return row ? std::optional(row->back_count) : std::nullopt;
}

// An empty result means that the grade has no row, which differs from a row whose pool is empty.
std::optional<CsvIdList<BuffId>> TrickeryData::curses(OfficialGrade grade) const {
    const CurseCount* row = curse_.row(grade);
    return row ? std::optional(row->buffs) : std::nullopt;
}

Result<> TrickeryData::isOpen(AffairId id, OfficialGrade grade, Moment now) const {
    const PalaceAffair* row = affair(id);
    // A grade without its row in the court's table has no counts and no costs, so nothing is open to it.
    if (!row || !court_.grade(grade)) return Refusal::Unknown;
    // Grades rise with rank, so a smaller number is a lower official. This test comes before the
    // dates, so a player of too low a grade hears that reason even while the affair is closed.
    if (grade < row->low_offcial_grade) return Refusal::GradeTooLow;
    // The dates matter to a dated affair alone. The end is outside the span: an affair from 10:00
    // to 12:00 is open at 10:00 and closed at 12:00.
    if (row->open_type == PalaceAffair::Opening::Dated && (!row->s_date.reached(now) || row->e_date.reached(now)))
        return Refusal::Closed;
    return Allowed{};
}

// Neither today's uses nor the bag is looked at, so an affair offered here can still be refused by
// carryOut.
std::vector<OfferedAffair> TrickeryData::openAffairs(OfficialGrade grade, Moment now) const {
    std::vector<OfferedAffair> offered;
    for (const PalaceAffair* row : affairsInOrder())
        if (isOpen(row->id, grade, now)) offered.push_back({row, count(row->id, grade), cost(row->id, grade)});
    return offered;
}

// The method is const and only reads the bag: the price is returned, and taking it and counting
// the use are left to the caller. Because the tests run in order, a player who has neither uses
// nor items left is told UsedUp.
Result<AffairUse> TrickeryData::carryOut(AffairId id, OfficialGrade grade, Moment now, int usedToday,
                                         const Bag& bag) const {
    if (const Result<> open = isOpen(id, grade, now); !open) return *open.refusal();
    // The uses so far exclude the one being asked for. With a count of 3, a usedToday of 2 allows
    // the third use and 3 is refused.
    if (const auto perDay = count(id, grade); perDay && usedToday >= *perDay) return Refusal::UsedUp;
    const ItemCountList price = cost(id, grade);
    if (!bag.covers(price)) return Refusal::NotEnoughItems;
    // One affair alone yields glamour here. Its act comes from the same row as its price, and a
    // grade without that row yields 0.
    const GradeAct* act = id == affair::royalGraciousness ? kingGuild_.find(grade) : nullptr;
    return AffairUse{price, act ? act->glamor : 0};
}

// An affair without a rule below may be aimed at any known grade. Whether the affair is open or
// used up is not tested here, so a caller needs carryOut as well.
Result<> TrickeryData::mayTarget(AffairId id, OfficialGrade actor, OfficialGrade target) const {
    if (!affair(id) || !court_.grade(actor) || !court_.grade(target)) return Refusal::Unknown;
    bool allowed = true;
    if (id == affair::payRespect) allowed = target > actor;
    if (id == affair::slap) allowed = target < actor;
    // Both limits must hold. An actor of grade 15 can raise a 10 but not an 11, and an actor of
    // grade 8 can raise a 7 but not another 8.
    if (id == affair::promote) allowed = target < promoteBelow && target < actor;
    if (id == affair::demote) allowed = court_.demoteCost(actor, target).has_value();
    return allowed ? Result<>(Allowed{}) : Refusal::NotAllowed;
}

// The target is judged before the daily count, so an unfit target is reported even when no uses
// are left. As mayTarget wants a target below both grade 11 and the actor, one step up ends at 11
// at most and never above the actor.
Result<OfficialGrade> TrickeryData::promote(OfficialGrade actor, OfficialGrade target, Moment now,
                                            int usedToday) const {
    if (const Result<> aimed = mayTarget(affair::promote, actor, target); !aimed) return *aimed.refusal();
    // cost gives Promote no price, so an empty bag stands in for the player's.
    if (const Result<AffairUse> use = carryOut(affair::promote, actor, now, usedToday, Bag{}); !use)
        return *use.refusal();
    return stepped(target, 1);
}

void TrickeryData::check(Findings& findings) const {
    findings.expect(affairs_.size() == gradeCount, affairs_, "the Stratagem window lists ", gradeCount, " affairs");
    std::set<int> places;
    for (const PalaceAffair& row : affairs_) {
        // Distinct places between 1 and the number of rows leave no gap: three affairs must take
        // 1, 2 and 3. The insertion stands first in the condition so that a place out of range is
        // remembered too.
        findings.expect(places.insert(row.sort_index).second && row.sort_index >= 1 &&
                            row.sort_index <= static_cast<int>(affairs_.size()),
                        row.sort_index, "each place of the list is taken once");
        findings.expect(court_.grade(row.low_offcial_grade), row.low_offcial_grade, "there is no such grade");
        const bool dated = row.open_type == PalaceAffair::Opening::Dated;
        findings.expect(dated == (row.s_date.moment && row.e_date.moment), row,
                        "a dated affair has a start and an end, an affair open at all times neither");
        // A dated row that lacks a date was reported just above; this test keeps the comparison
        // from reading an empty one.
        if (dated && row.s_date.moment && row.e_date.moment)
            findings.expect(*row.s_date.moment < *row.e_date.moment, row.e_date, "an affair closes after it opens");
    }
    // Starting at the second entry gives each row a predecessor, and an empty list is passed over.
    // Equal neighbours are fine: lowest grades 1, 1, 4 pass, while 1, 4, 3 is reported at the 3.
    const auto ordered = affairsInOrder();
    for (std::size_t i = 1; i < ordered.size(); ++i)
        findings.expect(ordered[i - 1]->low_offcial_grade <= ordered[i]->low_offcial_grade, ordered[i]->sort_index,
                        "in list order the lowest grades never fall");
    checkCounts(findings);
}

void TrickeryData::checkCounts(Findings& findings) const {
    greeting_.check(findings);
    gossip_.check(findings);
    visits_.check(findings);
    wine_.check(findings);
    curse_.check(findings);
    slap_.check(findings);
    redPackets_.check(findings);
    sleep_.check(findings);
    newYear_.check(findings);

    // Each row is compared with the table's first. An empty table has no rows to loop over, so its
    // missing first row is not read.
    const auto sameInEveryRow = [&](const auto& table, auto column, std::string_view what) {
        for (const auto& row : table)
            findings.expect(row.*column == table.begin()->*column, row.*column, what, " is the same at every grade");
    };
    sameInEveryRow(visits_, &VisitCount::back_count, "the return visits");
    sameInEveryRow(curse_, &CurseCount::buffs, "the curse pool");
    // Pointers avoid copying the tables. Each table is compared with itself only, so two affairs
    // may use different tools.
    for (const GradeCounts<GradeToolCount>* tools : {&poison_, &needle_, &cold_, &book_, &whip_}) {
        tools->check(findings);
        sameInEveryRow(*tools, &GradeToolCount::consume, "the tool");
    }

    // The size is tested first, as an empty list has no first entry to read. One item 50003
    // passes; two of it, or a second item beside it, do not.
    const auto isTool = [](const ItemCountList& consume) {
        return consume.size() == 1 && consume[0].count == 1 && raw(consume[0].id) >= 50000 &&
               raw(consume[0].id) <= 50005;
    };
    for (const GradeCounts<GradeToolCount>* tools : {&poison_, &needle_, &cold_, &book_, &whip_})
        for (const GradeToolCount& row : *tools)
            findings.expect(isTool(row.consume), row.consume, "each use consumes one palace tool, 50000 to 50005");
    for (const GradeTool& row : banquet_)
        findings.expect(isTool(row.consume), row.consume, "each use consumes one palace tool, 50000 to 50005");

    // The counts that the court's table holds start at the affair's lowest grade.
    for (AffairId id : {affair::promote, affair::royalGraciousness, affair::maliciousBanquet}) {
        const PalaceAffair* row = affair(id);
        // Without the affair's row there is no lowest grade to compare with.
        if (!row) continue;
        // The equality works both ways. With a lowest grade of 8, a count at grade 7 is reported,
        // and so is a missing or zero count at grade 8.
        for (const OfficialBase& grade : court_.grades())
            findings.expect((count(id, grade.grade).value_or(0) > 0) == (grade.grade >= row->low_offcial_grade), grade,
                            "the count of ", row->name, " is above 0 exactly from grade ", row->low_offcial_grade);
    }
    // GradeAct derives from GradeTool, so one loop over the base serves all three tables.
    const auto expectGrades = [&](const auto& table) {
        for (const GradeTool& row : table)
            findings.expect(court_.grade(row.offcial_grade), row.offcial_grade, "there is no such grade");
    };
    expectGrades(banquet_);
    expectGrades(kingGuild_);
    expectGrades(imperialServing_);
}

}  // namespace palace
