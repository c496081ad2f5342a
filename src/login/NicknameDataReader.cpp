/*
 * Draws random role names from a family list and a given-name list picked by sex, and checks that
 * those lists are well formed. `draw` hands out views of the table's text, not copies, while
 * `check` passes its three lists through the same rules and then compares family names with given
 * names.
 */
#include "login/NicknameDataReader.h"

#include <algorithm>
#include <set>

#include "common/table/Findings.h"

namespace palace {
namespace {

/// A capital, then small letters.
bool isNameWord(std::string_view name) {
    // The empty test guards `name[0]` and `begin() + 1`. A single capital passes, since `all_of`
    // holds for no letters.
    return !name.empty() && isUpperCase(name[0]) && std::all_of(name.begin() + 1, name.end(), isLowerCase);
}

void checkList(const Rows<NicknamePart>& list, std::size_t shortest, std::size_t longest, Findings& findings) {
    findings.expect(!list.empty(), list, "a name list needs names");
    for (const NicknamePart& part : list) {
        findings.expect(isNameWord(part.name), part.name, "a name is one word: a capital letter, then small letters");
        findings.expect(part.name.size() >= shortest && part.name.size() <= longest, part.name, "expected ", shortest,
                        " to ", longest, " letters");
    }
    findings.expectOrdered(list, &NicknamePart::name, std::less{}, "the names stand in alphabetical order, once each");
}

}  // namespace

NicknameDataReader::NicknameDataReader(TableStore& tables)
    : family_(tables), given_{{tables, "nickname_random_female_name"}, {tables, "nickname_random_male_name"}} {}

std::optional<RandomName> NicknameDataReader::draw(Sex sex, RandomSource& random) const {
    // Both lists are drawn from before either result is tested, family first, so a seeded source
    // gives a repeatable pair.
    const NicknamePart* family = drawAny(familyNames(), random);
    const NicknamePart* given = drawAny(givenNames(sex), random);
    if (!family || !given) return std::nullopt;
    return RandomName{family->name, given->name};
}

void NicknameDataReader::check(Findings& findings) const {
    checkList(family_, 3, 5, findings);
    // Gathers both sexes' given names, so that one lookup per family name covers both lists.
    std::set<std::string_view> givenNames;
    for (Sex sex : bothSexes) {
        checkList(given_[sex], 3, 6, findings);
        for (const NicknamePart& part : given_[sex]) givenNames.insert(part.name);
    }
    for (const NicknamePart& part : family_)
        findings.expect(!givenNames.contains(part.name), part.name, "a family name is never a given name");
}

}  // namespace palace
