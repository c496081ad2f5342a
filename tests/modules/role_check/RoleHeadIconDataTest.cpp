/*
 * Checks the head icons that a player may choose. The two sexes have separate lists of consecutive
 * ids, a change must stay within the player's own list and differ from the present icon, and a gap
 * in the numbering is reported.
 */
#include "modules/role_check/RoleHeadIconData.h"
#include "support/Content.h"

namespace palace {
namespace {

TEST(RoleHeadIconData, EachSexIsOfferedItsOwnRange) {
    const RoleHeadIconData icons(shippedTables());
    const auto ids = [&](Sex sex) {
        std::vector<int> ids;
        for (const HeadIcon& icon : icons.offered(sex)) ids.push_back(raw(icon.id));
        return ids;
    };
    EXPECT_EQ(ids(Sex::Female).front(), 2001);
    EXPECT_EQ(ids(Sex::Female).back(), 2022);
    EXPECT_EQ(ids(Sex::Male).size(), 13);
    EXPECT_EQ(ids(Sex::Male).back(), 1013);
}

TEST(RoleHeadIconData, AChangeTakesAnIconOfTheOwnList) {
    const RoleHeadIconData icons(shippedTables());
    EXPECT_EQ(*icons.change(Sex::Male, HeadIconId{1001}, HeadIconId{1013}), HeadIconId{1013});
    EXPECT_EQ(icons.change(Sex::Male, HeadIconId{1001}, HeadIconId{2001}).refusal(), Refusal::OutOfRange);
    // The last female icon is 2022, so 2023 is the first number past the end.
    EXPECT_EQ(icons.change(Sex::Female, HeadIconId{2001}, HeadIconId{2023}).refusal(), Refusal::OutOfRange);
    EXPECT_EQ(icons.change(Sex::Female, HeadIconId{2002}, HeadIconId{2002}).refusal(), Refusal::AlreadyDone);
}

TEST(RoleHeadIconData, AGapInAListIsReported) {
    // One edit moves the last id of a list and the other the first, so both the start and the run
    // of numbers are covered.
    expectFindings<RoleHeadIconData>({
        {"head_icon_male_icon_list", "id = 1013", "id = 1014", "expected 1013, found 1014"},
        {"head_icon_female_icon_list", "id = 2001", "id = 1001", "expected 2001, found 1001"},
    });
}

}  // namespace
}  // namespace palace
