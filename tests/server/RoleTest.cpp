#include "server/ServerFixture.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::Field;

TEST_F(ServerTest, HasMoreThanTenZonesAndAFewNoticesNewestFirst) {
    const Login login = registered("lady_cui");
    const auto zones = server().zones(login.token);
    ASSERT_TRUE(zones);
    EXPECT_GT(zones->size(), 10u);
    for (std::size_t i = 1; i < zones->size(); ++i) EXPECT_LT((*zones)[i - 1].number, (*zones)[i].number);
    EXPECT_TRUE(std::ranges::any_of(*zones, &Zone::isNew));
    EXPECT_TRUE(std::ranges::any_of(*zones, [](const Zone& zone) { return zone.status == ZoneStatus::Closed; }));
    EXPECT_EQ(reasonOf(server().zones(LoginToken{"nobody"})), ServerFailure::NotLoggedIn);

    const auto notices = server().notices();
    ASSERT_TRUE(notices);
    ASSERT_GE(notices->size(), 3u);
    for (std::size_t i = 1; i < notices->size(); ++i) EXPECT_GE((*notices)[i - 1].date, (*notices)[i].date);
    for (const Notice& notice : *notices) EXPECT_FALSE(notice.title.empty() || notice.body.empty());
}

TEST_F(ServerTest, ARoleIsMadeOnceInAZoneAndTheZoneListNamesIt) {
    const Login login = registered("lady_cui");
    EXPECT_EQ(*server().enterZone(login.token, 3), std::nullopt);

    const auto role = server().createRole(login.token, 3, NewRole{"沈眉庄", 2, 0});
    ASSERT_TRUE(role);
    EXPECT_EQ(*role, (Role{.zone = 3, .name = "沈眉庄", .career = 2, .sex = 0, .level = 1}));
    EXPECT_EQ(**server().enterZone(login.token, 3), *role);
    EXPECT_EQ(reasonOf(server().createRole(login.token, 3, NewRole{"甄嬛", 1, 0})), ServerFailure::RoleExists);

    server().createRole(login.token, 5, NewRole{"Mei", 1, 1});
    server().enterZone(login.token, 3);
    const auto zones = *server().zones(login.token);
    const auto zone = [&](int number) { return *std::ranges::find(zones, number, &Zone::number); };
    EXPECT_EQ(zone(3).roleName, "沈眉庄");
    EXPECT_EQ(zone(5).roleName, "Mei");
    EXPECT_EQ(zone(4).roleName, "");
    EXPECT_EQ(zone(4).lastVisit, 0);
    EXPECT_GT(zone(3).lastVisit, zone(5).lastVisit) << "zone 3 was entered last";
}

TEST_F(ServerTest, RefusesARoleThatBreaksTheRules) {
    ServerSettings withBans = settings();
    withBans.banned = [](std::string_view name) { return name.find("奸臣") != std::string_view::npos; };
    core = std::make_unique<ServerCore>(withBans);
    const Login login = registered("lady_cui");
    const Login rival = registered("lady_li");
    ASSERT_TRUE(server().createRole(rival.token, 3, NewRole{"Mei", 1, 0}));

    struct Case {
        int zone;
        NewRole role;
        ServerFailure::Reason reason;
    };
    const Case cases[] = {
        {3, {"眉", 1, 0}, ServerFailure::BadRoleName},
        {3, {"一二三四五六七八九十一二三四五", 1, 0}, ServerFailure::BadRoleName},
        {3, {"眉\t庄", 1, 0}, ServerFailure::BadRoleName},
        {3, {"大奸臣", 1, 0}, ServerFailure::BannedRoleName},
        {3, {"MEI", 1, 0}, ServerFailure::RoleNameTaken},
        {3, {"沈眉庄", 4, 0}, ServerFailure::BadRequest},
        {3, {"沈眉庄", 1, 2}, ServerFailure::BadRequest},
        {99, {"沈眉庄", 1, 0}, ServerFailure::BadRequest},
        {15, {"沈眉庄", 1, 0}, ServerFailure::ZoneClosed},
    };
    for (const auto& [zone, role, reason] : cases)
        EXPECT_EQ(reasonOf(server().createRole(login.token, zone, role)), reason) << role.name;
    EXPECT_TRUE(server().createRole(login.token, 4, NewRole{"Mei", 1, 0})) << "a name is unique in its zone only";
    EXPECT_EQ(reasonOf(server().enterZone(login.token, 15)), ServerFailure::ZoneClosed);
}

TEST(StoryProgressTest, PaysHalfALevelStepForATask) {
    const StoryProgress progress(shippedTables());
    EXPECT_EQ(progress.taskPay(1, 1), 10) << "level 1 takes 20";
    EXPECT_EQ(progress.taskPay(2, 8), 230) << "level 8 takes 460";
    EXPECT_EQ(progress.taskPay(3, 107), 0) << "the top level takes nothing";
    EXPECT_EQ(progress.gain(1, {1, 10}, 10), (HeroProgress{2, 0}));
    EXPECT_EQ(progress.gain(1, {1, 0}, 85), (HeroProgress{3, 5}));
}

TEST_F(ServerTest, FinishingTheStoryInOrderPaysEachTaskOnce) {
    const Login login = registered("lady_cui");
    server().createRole(login.token, 3, NewRole{"沈眉庄", 1, 0});
    const StoryProgress progress(shippedTables());

    EXPECT_EQ(reasonOf(server().finishSection(login.token, 3, 2)), ServerFailure::BadRequest) << "out of order";
    EXPECT_EQ(reasonOf(server().finishSection(login.token, 4, 1)), ServerFailure::BadRequest) << "no role there";
    EXPECT_EQ(reasonOf(server().finishSection(login.token, 3, 424242)), ServerFailure::BadRequest);

    // The opening chapter has no tasks; the first of chapter 1 pays.
    for (const int section : {1, 2, 3, 4, 5, 6}) {
        const auto role = server().finishSection(login.token, 3, section);
        ASSERT_TRUE(role) << section;
        EXPECT_EQ(role->lastSection, section);
        EXPECT_EQ(role->exp, 0);
    }
    const auto first = server().finishSection(login.token, 3, 1001);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->exp, progress.taskPay(1, 1));
    const auto again = server().finishSection(login.token, 3, 1001);
    EXPECT_EQ(*again, *first) << "a section finished before changes nothing";
    EXPECT_EQ(*server().finishSection(login.token, 3, 1), *first);
    EXPECT_EQ(**server().enterZone(login.token, 3), *first);
    EXPECT_EQ(server().finishSection(login.token, 3, 1002)->level, 2);
}

TEST_F(ServerTest, KeepsTheGuideRecordOfEachRole) {
    const Login login = registered("lady_cui");
    server().createRole(login.token, 3, NewRole{"沈眉庄", 1, 0});
    server().recordGuide(login.token, 3, GuideRecord{{1}, {101, 102}});
    const auto role = server().recordGuide(login.token, 3, GuideRecord{{2}, {102, 201}});
    ASSERT_TRUE(role);
    EXPECT_EQ(role->guide, (GuideRecord{{1, 2}, {101, 102, 201}}));
    EXPECT_EQ((*server().enterZone(login.token, 3))->guide, role->guide);
    EXPECT_EQ(reasonOf(server().recordGuide(login.token, 4, GuideRecord{{1}, {}})), ServerFailure::BadRequest);
}

}  // namespace
}  // namespace palace
