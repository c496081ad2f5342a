/*
 * Tests the exam's stages, question banks and pay. A stage leads to its bank, a question's id
 * leads straight to the question, and level or rank leads to a list of items. Values outside the
 * tables give a null pointer, an empty list or no pay. The banks are also compared between
 * languages and the row rules are checked.
 */
#include "common/Assets.h"
#include "modules/imperial_exam_competition/ImperialExamData.h"
#include "support/Content.h"

namespace palace {
namespace {

using Bank = ImperialExamData::Bank;

class ImperialExamDataTest : public testing::Test {
protected:
    ImperialExamData exam{shippedTables()};
};

TEST_F(ImperialExamDataTest, EachStageHasItsExaminerAndBank) {
    EXPECT_EQ(exam.stage(exam_stage::final)->npc_id, StoryNpcId{10001});
    EXPECT_EQ(exam.stage(exam_stage::metropolitan)->desc,
              "My learning partener back then is now seeking fame outside the Forbidden City.  ");
    EXPECT_EQ(exam.stage(10004), nullptr);
    EXPECT_EQ(exam.questionsOf(exam_stage::provincial).size(), 176u);
    EXPECT_EQ(exam.questionsOf(exam_stage::metropolitan).size(), 219u);
    EXPECT_EQ(exam.questionsOf(exam_stage::final).size(), 271u);
    EXPECT_TRUE(exam.questionsOf(10004).empty());
    EXPECT_EQ(exam.bank(Bank::FillIn).size(), 20u);
}

TEST_F(ImperialExamDataTest, AQuestionsIdNamesItsBank) {
    // The first digit picks the bank and the rest is the place in it, counted from 1: 10176 is the
    // last of the 176 provincial questions, so 10177 does not exist.
    EXPECT_EQ(exam.question(30001)->type, ExamQuestion::Kind::FinalChoice);
    EXPECT_EQ(exam.question(40020)->type, ExamQuestion::Kind::FillIn);
    EXPECT_EQ(exam.question(40020)->option_4, "");
    EXPECT_EQ(exam.question(10176)->type, ExamQuestion::Kind::Choice);
    for (int missing : {10177, 30272, 40021, 50001, 0, -1}) EXPECT_EQ(exam.question(missing), nullptr) << missing;
}

TEST_F(ImperialExamDataTest, ExperienceStepsUpByBandAndPartnersGetHalfRoundedUp) {
    struct Case {
        RoleLevel level;
        std::int64_t role;
        std::int64_t hero;
    };
    // Pay is the level times a factor that grows by band: 40 × 5 = 200, but 41 × 10 = 410. Half of
    // 155 is 77.5, so the partner gets 78.
    for (const auto& [level, role, hero] :
         {Case{30, 150, 75}, {31, 155, 78}, {40, 200, 100}, {41, 410, 205}, {61, 1830, 915}, {100, 4000, 2000}})
        EXPECT_EQ(exam.experiencePay(level), (ItemCountList{{asset::roleExp, role}, {asset::heroExp, hero}})) << level;
    // Pay covers levels 30 to 100, both included.
    EXPECT_EQ(exam.experiencePay(29), std::nullopt);
    EXPECT_EQ(exam.experiencePay(101), std::nullopt);
}

TEST_F(ImperialExamDataTest, ThirtyPlacesArePaid) {
    EXPECT_EQ(exam.rankPay(1), items("{80074,1},{51017,5}"));
    EXPECT_EQ(exam.rankPay(4), exam.rankPay(5));
    EXPECT_EQ(exam.rankPay(30), items("{80077,1},{51016,3}"));
    EXPECT_EQ(exam.rankPay(31), std::nullopt);
    EXPECT_EQ(exam.rankPay(0), std::nullopt);
}

TEST_F(ImperialExamDataTest, BothFillInBanksDifferInTheNameOfOnePartner) {
    const ImperialExamData chinese(shippedTables(Language::Chinese));
    int differing = 0;
    // Questions are matched by id, not by position, so an id missing from the Chinese bank would
    // be dereferenced as null here.
    for (const ExamQuestion& question : exam.bank(Bank::FillIn))
        if (question.question != chinese.question(question.id)->question) {
            ++differing;
            EXPECT_EQ(question.id, 40015);
        }
    EXPECT_EQ(differing, 1);
}

TEST_F(ImperialExamDataTest, TheRowRulesAreChecked) {
    expectFindings<ImperialExamData>({
        {"imperial_exam_reward", "count = 155}", "count = 156}", "the level times 5, 10, 20, 30 or 40"},
        {"imperial_exam_rank_reward", "rank = 3,", "rank = 4,", "in the order of their places"},
        {"imperial_exam_rank_reward", "{80076,1}", "{80075,1}", "a gift of their own"},
        {"imperial_exam_palace_question", "type = 1}", "type = 0}", "each bank has its own kind of question"},
        {"imperial_exam_vacancy_question", "id = 40020,", "id = 40021,", "the rows count up by one"},
    });
}

}  // namespace
}  // namespace palace
