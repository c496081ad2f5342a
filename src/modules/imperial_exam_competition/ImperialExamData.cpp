/*
 * Serves the exam's stages, questions and pay, and checks that their tables keep the numbering
 * that the lookups count on. Stage ids and question ids are turned into a bank by arithmetic, and
 * table() then maps that bank to its rows. A lookup that matches nothing gives an empty span, a
 * null pointer or no value. The checks matter to the lookups: ids that broke the numbering would
 * lead to the wrong bank.
 */
#include "modules/imperial_exam_competition/ImperialExamData.h"

#include <algorithm>
#include <set>

#include "common/Assets.h"

namespace palace {
namespace {

constexpr RoleLevel lowestLevel = 30;
constexpr RoleLevel highestLevel = 100;

/// The Role EXP of a level, which the table's rows follow.
int roleExpRule(RoleLevel level) {
    // Each band includes its upper level, and the factor applies to the whole level, not just to
    // the part above the band's start: level 40 gives 40 * 5 = 200, level 41 gives 41 * 10 = 410.
    const int factor = level <= 40 ? 5 : level <= 50 ? 10 : level <= 60 ? 20 : level <= 70 ? 30 : 40;
    return level * factor;
}

}  // namespace

// The four banks share one row type, which names no table of its own, so each bank is given its
// table's name here.
ImperialExamData::ImperialExamData(TableStore& tables)
    : stages_(tables),
      provincial_(tables, "imperial_exam_provincial_question"),
      metropolitan_(tables, "imperial_exam_metropolitan_question"),
      final_(tables, "imperial_exam_palace_question"),
      fillIn_(tables, "imperial_exam_vacancy_question"),
      experience_(tables),
      ranks_(tables, "imperial_exam_rank_reward") {}

const ImperialExamData::Questions* ImperialExamData::table(Bank bank) const {
    switch (bank) {
        case Bank::Provincial: return &provincial_;
        case Bank::Metropolitan: return &metropolitan_;
        case Bank::Final: return &final_;
        case Bank::FillIn: return &fillIn_;
    }
    // Reached when a caller has made a Bank from a number outside 1 to 4, as question() can.
    return nullptr;
}

std::span<const ExamQuestion> ImperialExamData::bank(Bank bank) const {
    const Questions* rows = table(bank);
    return rows ? rows->all() : std::span<const ExamQuestion>{};
}

std::span<const ExamQuestion> ImperialExamData::questionsOf(int stage) const {
    // The parameter hides the method stage(), hence the this->. The range test keeps the
    // subtraction below within 1 to 3, so the fill-in bank is never given out as a stage's own.
    if (!this->stage(stage) || stage < exam_stage::provincial || stage > exam_stage::final) return {};
    // Stage 10002 gives 10002 - 10001 + 1 = 2, the metropolitan bank.
    return bank(Bank{stage - exam_stage::provincial + 1});
}

const ExamQuestion* ImperialExamData::question(int id) const {
    // Question 20015 gives 20015 / 10000 = 2 and is sought in the metropolitan bank alone. An id
    // such as 9999 gives 0, which is no bank, and so ends in null.
    const Questions* rows = id > 0 ? table(Bank{id / 10'000}) : nullptr;
    return rows ? rows->find(id) : nullptr;
}

std::optional<ItemCountList> ImperialExamData::experiencePay(RoleLevel level) const {
    const auto role = experience(asset::roleExp, level);
    const auto hero = experience(asset::heroExp, level);
    // Both amounts or nothing: a level that has just one of the two rows is not paid in part.
    if (!role || !hero) return std::nullopt;
    return ItemCountList{{asset::roleExp, *role}, {asset::heroExp, *hero}};
}

void ImperialExamData::check(Findings& findings) const {
    findings.expectCounting(stages_, &ExamStage::id, exam_stage::provincial);
    // Three rows counting up from 10001 are exactly the ids that questionsOf() subtracts from.
    findings.expect(stages_.size() == 3, stages_, "the exam has three stages");
    for (Bank bank : {Bank::Provincial, Bank::Metropolitan, Bank::Final, Bank::FillIn}) checkBank(bank, findings);
    checkExperience(findings);

    ranks_.check(findings);
    std::set<ItemId> firstGifts;
    for (const PlacePay& place : ranks_) {
        // Counts matching entries in the place's reward, with both ends of the range included; the
        // amount of each entry plays no part.
        const auto gifts = std::ranges::count_if(
            place.reward, [](const ItemCount& item) { return raw(item.id) >= 80074 && raw(item.id) <= 80077; });
        findings.expect(gifts == 1, place.reward, "each place pays one gift of the exam, 80074 to 80077");
        // The emptiness test must come before front(). What is compared is the first item of each
        // list, so a gift listed later in the reward goes unnoticed here.
        if (place.rank <= 3 && !place.reward.empty())
            findings.expect(firstGifts.insert(place.reward.front().id).second, place.reward,
                            "the first three places each pay a gift of their own");
    }
}

void ImperialExamData::checkBank(Bank bank, Findings& findings) const {
    // The dereference relies on check() passing none but the four named banks, for which table()
    // never returns null.
    const Questions& rows = *table(bank);
    const bool fillIn = bank == Bank::FillIn;
    const ExamQuestion::Kind kind = fillIn                ? ExamQuestion::Kind::FillIn
                                    : bank == Bank::Final ? ExamQuestion::Kind::FinalChoice
                                                          : ExamQuestion::Kind::Choice;
    findings.expect(!rows.empty(), rows, "a bank holds questions");
    // The metropolitan ids begin at 2 * 10000 + 1 = 20001. This numbering is what lets question()
    // find the bank by division.
    findings.expectCounting(rows, &ExamQuestion::id, raw(bank) * 10'000 + 1);

    std::set<std::string_view> asked;
    for (const ExamQuestion& row : rows) {
        findings.expectEqual(row.type, kind, "each bank has its own kind of question");
        findings.expect(asked.insert(row.question).second, row.question, "a question is asked once in its bank");
        const auto options = row.options();
        if (fillIn) {
            // The row skips the options test below, which four empty options would fail.
            findings.expect(std::ranges::all_of(options, &std::string_view::empty), row,
                            "a fill-in question offers no options");
            findings.expect(row.question.find("__") != std::string_view::npos, row.question,
                            "a fill-in question marks its blank");
            continue;
        }
        const std::set<std::string_view> different(options.begin(), options.end());
        // The set drops repeats, so its size matches only if the four differ. One empty option
        // among three others would pass that test, which is why "" is looked for as well.
        findings.expect(different.size() == options.size() && !different.contains(""), row,
                        "a choice question offers four different options");
    }
}

void ImperialExamData::checkExperience(Findings& findings) const {
    // Both ends count: 100 - 30 + 1 = 71 levels, and so 142 rows.
    constexpr auto levels = highestLevel - lowestLevel + 1;
    findings.expect(experience_.size() == 2 * levels, experience_, "Role EXP and Hero EXP for each level from ",
                    lowestLevel, " to ", highestLevel);
    // The expected item and level come from the row's position: position 0 is Role EXP at level
    // 30, 70 is Role EXP at level 100, and 71 starts over with Hero EXP at level 30. One missing
    // row therefore shifts the rows after it and reports them too.
    for (std::size_t position = 0; position < experience_.size(); ++position) {
        const ExamExperience& row = experience_[position];
        const bool heroRun = position >= static_cast<std::size_t>(levels);
        findings.expectEqual(row.item_id, heroRun ? asset::heroExp : asset::roleExp,
                             "first the Role EXP of every level, then the Hero EXP");
        findings.expectEqual(row.lev, lowestLevel + static_cast<int>(position % levels), "the levels count up by one");
        const int role = roleExpRule(row.lev);
        // Adding 1 before the integer division rounds up: level 31 gives 31 * 5 = 155 Role EXP and
        // 156 / 2 = 78 Hero EXP.
        findings.expectEqual(
            row.count, heroRun ? (role + 1) / 2 : role,
            "the level times 5, 10, 20, 30 or 40 by its band, and half of it, rounded up, for partners");
    }
}

}  // namespace palace
