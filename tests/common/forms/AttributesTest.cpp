/*
 * Checks how attribute columns, change lists and bonuses are read, and how their numbers alter a
 * block of attributes. Expected values follow from a base attack of 2000, with relative changes
 * counted in ten-thousandths.
 */
#include "common/forms/AttrBonus.h"
#include "support/Content.h"

namespace palace {
namespace {

TEST(Attributes, ColumnsMapByName) {
    EXPECT_EQ(attrOfColumn("hitrate"), AttrId{7});
    EXPECT_EQ(columnOfAttr(AttrId{5}), "critrate");
    EXPECT_FALSE(attrOfColumn("luck"));
    EXPECT_FALSE(columnOfAttr(AttrId{9}));
    EXPECT_EQ((AttrColumns<>{.critrate = 5, .hitrate = 7}.attributes()), (AttrBlock{{AttrId{5}, 5}, {AttrId{7}, 7}}));
}

TEST(AttrValueList, FlatChangesApplyBeforeRelativeOnes) {
    // Id 102 changes attribute 2 relatively. The flat 1000 goes first although written last: (2000
    // + 1000) * 1.1 = 3300. Two relative changes compound to 2420, and 1999.8 rounds down to 1999.
    const std::pair<std::string_view, int> cases[] = {
        {"", 2000},         {"{102,-1000}", 1800}, {"{102,1000},{2,1000}", 3300}, {"{102,1000},{102,1000}", 2420},
        {"{102,-1}", 1999}, {"{9,500}", 2000}};
    for (const auto& [text, atk] : cases)
        EXPECT_EQ(applyChanges({{AttrId::Atk, 2000}}, parseForm<AttrValueList>(text))[AttrId::Atk], atk) << text;
    for (std::string_view text : {"{0,1}", "{15,1}", "{100,1}", "{115,1}"})
        EXPECT_THROW(parseForm<AttrValueList>(text), ContentError) << text;
}

TEST(AttrBonus, GrantsAnAttributeOrSkillLevels) {
    const auto bonuses = parseForm<std::vector<AttrBonus>>("{1,2,1,1100},{1,2,0,1000},{2,2},{3,1}");
    // The third number is 1 for relative and 0 for flat: (2000 + 1000) * 1.11 = 3330. The
    // skill-level bonuses leave attributes alone.
    EXPECT_EQ(applyBonuses({{AttrId::Atk, 2000}}, bonuses), (AttrBlock{{AttrId::Atk, 3330}}));
    EXPECT_EQ(bonuses[2], AttrBonus{AllSkillLevels{2}});
    EXPECT_EQ(bonuses[3], AttrBonus{ActiveSkillLevels{1}});
    for (std::string_view text : {"{4,1}", "{1,2,2,5}", "{1,2,1}", "{2,1,1}", "{2,1},{3,1}"})
        EXPECT_THROW(parseForm<AttrBonus>(text), ContentError) << text;
}

}  // namespace
}  // namespace palace
