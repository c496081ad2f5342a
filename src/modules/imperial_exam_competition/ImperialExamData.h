// The imperial exam: its three stages with their examiners, the question banks, the experience it pays by level and
// the items it pays by rank.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "common/Rankings.h"

namespace palace {

struct ExamStage {
    static constexpr std::string_view table = "imperial_exam_type";

    int id;  // 10001 provincial, 10002 metropolitan, 10003 final
    std::string_view name;
    StoryNpcId npc_id;  // the examiner
    std::string_view desc;

    PALACE_COLUMNS(id, name, npc_id, desc)
};

namespace exam_stage {
inline constexpr int provincial = 10001;
inline constexpr int metropolitan = 10002;
inline constexpr int final = 10003;
}  // namespace exam_stage

/// A question of any of the four banks. No column tells the right answer: the game's server knows it.
struct ExamQuestion {
    enum class Kind { Choice = 0, FinalChoice = 1, FillIn = 3 };

    int id;  // its first digit names the bank
    std::string_view question;
    std::string_view option_1;
    std::string_view option_2;
    std::string_view option_3;
    std::string_view option_4;
    Kind type;

    std::array<std::string_view, 4> options() const { return {option_1, option_2, option_3, option_4}; }

    PALACE_COLUMNS(id, question, option_1, option_2, option_3, option_4, type)
};

struct ExamExperience {
    static constexpr std::string_view table = "imperial_exam_reward";

    ItemId item_id;  // Role EXP or Hero EXP
    RoleLevel lev;
    int count;

    PALACE_COLUMNS(item_id, lev, count)
};

class ImperialExamData {
public:
    /// The banks, by the first digit of their questions' ids.
    enum class Bank { Provincial = 1, Metropolitan = 2, Final = 3, FillIn = 4 };

    explicit ImperialExamData(TableStore& tables);

    const ExamStage* stage(int id) const { return stages_.find(id); }

    /// The choice bank that a stage draws from; empty for a stage without one.
    std::span<const ExamQuestion> questionsOf(int stage) const;
    std::span<const ExamQuestion> bank(Bank bank) const;

    /// Found in the bank that its id names.
    const ExamQuestion* question(int id) const;

    std::optional<int> experience(ItemId item, RoleLevel level) const {
        return experience_.value(&ExamExperience::count, item, level);
    }

    /// The Role EXP and Hero EXP of one exam at the player's level; none outside levels 30 to 100.
    std::optional<ItemCountList> experiencePay(RoleLevel level) const;

    /// Places 1 to 30; a place beyond them is paid nothing.
    std::optional<ItemCountList> rankPay(int place) const { return ranks_.pay(place); }

    void check(Findings& findings) const;

private:
    using Questions = Rows<ExamQuestion, &ExamQuestion::id>;

    const Questions* table(Bank bank) const;
    void checkBank(Bank bank, Findings& findings) const;
    void checkExperience(Findings& findings) const;

    Rows<ExamStage, &ExamStage::id> stages_;
    Questions provincial_;
    Questions metropolitan_;
    Questions final_;
    Questions fillIn_;
    Rows<ExamExperience, &ExamExperience::item_id, &ExamExperience::lev> experience_;
    RankingTable<> ranks_;
};

}  // namespace palace
