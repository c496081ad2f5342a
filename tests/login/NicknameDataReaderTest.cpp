/*
 * Checks the reader of the random name tables against the shipped content, then feeds it edited
 * lists, each breaking one rule, and looks for the finding that names the rule.
 */
#include "login/NicknameDataReader.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::SizeIs;

TEST(NicknameDataReader, DrawsAFamilyNameAndAGivenNameOfTheSex) {
    const NicknameDataReader names(shippedTables());
    EXPECT_THAT(names.familyNames(), SizeIs(24));
    EXPECT_THAT(names.givenNames(Sex::Female), SizeIs(43));
    EXPECT_THAT(names.givenNames(Sex::Male), SizeIs(59));

    // Each draw takes two numbers, the place in the family names and then in the given names. 23
    // is the last of 24 families, 42 the last of 43 women's names and 58 the last of 59 men's.
    ScriptedRandom random{0, 0, 23, 42, 23, 58};
    EXPECT_EQ(names.draw(Sex::Female, random)->text(), "Bai Anqi");
    EXPECT_EQ(names.draw(Sex::Female, random)->text(), "Zhao Zixuan");
    EXPECT_EQ(names.draw(Sex::Male, random)->text(), "Zhao Yun");
}

TEST(NicknameDataReader, TwoGivenNamesServeBothSexes) {
    const NicknameDataReader names(shippedTables());
    std::vector<std::string_view> shared;
    for (const NicknamePart& female : names.givenNames(Sex::Female))
        for (const NicknamePart& male : names.givenNames(Sex::Male))
            if (female.name == male.name) shared.push_back(female.name);
    EXPECT_EQ(shared, (std::vector<std::string_view>{"Qing", "Yun"}));
}

TEST(NicknameDataReader, BrokenListsAreReported) {
    // Putting "Bai" for "Cao" repeats the first family name, so it breaks "once each" as well as
    // the order.
    expectFindings<NicknameDataReader>({
        {"nickname_random_family_name", R"("Cao")", R"("Zao")", "alphabetical order"},
        {"nickname_random_family_name", R"("Cao")", R"("Bai")", "alphabetical order, once each"},
        {"nickname_random_family_name", R"("Cao")", R"("Biyu")", "a family name is never a given name"},
        {"nickname_random_female_name", R"("Biyu")", R"("Bi Yu")", "a capital letter, then small letters"},
        {"nickname_random_male_name", R"("Bin")", R"("Bo")", "expected 3 to 6 letters"},
    });
}

}  // namespace
}  // namespace palace
