/*
 * Checks zones, notices and roles on a ServerCore, and the story progress that roles gain. A test
 * registers an account, creates a role with its token and reads the role back through enterZone,
 * which shows what the store holds. An account has at most one role in a zone, so finishSection
 * and recordGuide find it by token and zone alone. enterZone answers with a result around an
 * optional role, which is why some checks unwrap it twice.
 */
#include "common/Text.h"
#include "server/Database.h"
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
    // Zone numbers must rise strictly, which also rules out duplicates; the notice dates below may
    // repeat.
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
    // The outer result is a success and the optional inside is empty: entering a zone without a
    // role is no failure.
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
    // The new core replaces the fixture's before the first registration, so that both accounts and
    // their roles are made under the ban.
    core = std::make_unique<ServerCore>(withBans);
    const Login login = registered("lady_cui");
    const Login rival = registered("lady_li");
    ASSERT_TRUE(server().createRole(rival.token, 3, NewRole{"Mei", 1, 0}));

    struct Case {
        int zone;
        NewRole role;
        ServerFailure::Reason reason;
    };
    // Each row breaks one rule, so the reason is certain: 沈眉庄 is an acceptable name, and its rows
    // fail on the career 4, the sex 2 or the zone. A refused call must leave no role behind, or a
    // later row in zone 3 could answer RoleExists.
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

TEST_F(ServerTest, NamesThatReadAlikeAreOneNameInAZoneAndEachIsShownAsTyped) {
    // Ignoring case alone would miss three of the pairs: full-width letters need compatibility
    // normalization, the accent needs its joined and separate forms to be equal, and ß becomes ss
    // only in full case folding.
    const struct {
        std::string_view first, second;
    } cases[] = {
        {"Taken", "\uFF34\uFF41\uFF4B\uFF45\uFF4E"},  // full-width
        {"\u00C4rger", "\u00E4RGER"},
        {"Caf\u00E9", "Cafe\u0301"},  // the accent with its letter, and after it
        {"Stra\u00DFe", "STRASSE"},
    };
    int zone = 1;
    for (const auto& [first, second] : cases) {
        // Each pair gets its own zone and two new accounts, such as owner_1 and rival_1, so no
        // refusal can come from an earlier pair.
        const Login owner = registered(concat("owner_", zone)), rival = registered(concat("rival_", zone));
        const auto made = server().createRole(owner.token, zone, NewRole{std::string(first), 1, 0});
        ASSERT_TRUE(made) << first;
        EXPECT_EQ(made->name, first);
        EXPECT_EQ(reasonOf(server().createRole(rival.token, zone, NewRole{std::string(second), 1, 0})),
                  ServerFailure::RoleNameTaken)
            << second;
        EXPECT_EQ((*server().enterZone(owner.token, zone))->name, first) << "shown as typed";
        ++zone;
    }
    const Login other = registered("lady_li");
    EXPECT_TRUE(server().createRole(other.token, 1, NewRole{"Taken.", 1, 0})) << "punctuation makes another name";
}

TEST_F(ServerTest, AStoreOfTheFirstVersionKeepsItsRolesAndComparesTheirNamesFolded) {
    const Login owner = registered("lady_cui");
    ASSERT_TRUE(server().createRole(owner.token, 3, NewRole{"\u00C4rger", 1, 0}));
    // Closes the store before another connection changes its tables. The calls after the block run
    // on a core that opens the file anew.
    core.reset();
    {
        // The store as the first version left it: no folded names.
        Database store(folder.path() / "server/palace.db");
        // The index goes first, as SQLite does not drop a column that an index uses. With
        // user_version at 1, the next core has to bring the folded names back itself.
        store.execute("DROP INDEX roles_by_name; ALTER TABLE roles DROP COLUMN name_key; PRAGMA user_version = 1");
    }
    const Login rival = registered("lady_li");
    // The names differ in the case of a letter outside ASCII, which SQLite's own NOCASE would not
    // treat as equal.
    EXPECT_EQ(reasonOf(server().createRole(rival.token, 3, NewRole{"\u00E4rger", 1, 0})), ServerFailure::RoleNameTaken);
    EXPECT_EQ((*server().enterZone(owner.token, 3))->name, "\u00C4rger");
    EXPECT_TRUE(server().createRole(rival.token, 3, NewRole{"Mei", 1, 0}));
}

TEST(StoryProgressTest, PaysHalfALevelStepForATask) {
    const StoryProgress progress(shippedTables());
    EXPECT_EQ(progress.taskPay(1, 1), 10) << "level 1 takes 20";
    EXPECT_EQ(progress.taskPay(2, 8), 230) << "level 8 takes 460";
    EXPECT_EQ(progress.taskPay(3, 107), 0) << "the top level takes nothing";
    // 10 + 10 fills the 20 of level 1 exactly, and the hero rises with nothing left over.
    EXPECT_EQ(progress.gain(1, {1, 10}, 10), (HeroProgress{2, 0}));
    // One gain can pass several levels: 85 less 20 for level 1 and 60 for level 2 leaves 5 on
    // level 3.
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
    // Repeating section 1 must not set lastSection back from 1001.
    EXPECT_EQ(*server().finishSection(login.token, 3, 1), *first);
    EXPECT_EQ(**server().enterZone(login.token, 3), *first);
    // The second task also pays 10, so exp reaches the 20 that level 1 takes.
    EXPECT_EQ(server().finishSection(login.token, 3, 1002)->level, 2);
}

TEST_F(ServerTest, KeepsTheGuideRecordOfEachRole) {
    const Login login = registered("lady_cui");
    server().createRole(login.token, 3, NewRole{"沈眉庄", 1, 0});
    server().recordGuide(login.token, 3, GuideRecord{{1}, {101, 102}});
    // Records are merged, not replaced: 102 comes in both and is kept once.
    const auto role = server().recordGuide(login.token, 3, GuideRecord{{2}, {102, 201}});
    ASSERT_TRUE(role);
    EXPECT_EQ(role->guide, (GuideRecord{{1, 2}, {101, 102, 201}}));
    EXPECT_EQ((*server().enterZone(login.token, 3))->guide, role->guide);
    EXPECT_EQ(reasonOf(server().recordGuide(login.token, 4, GuideRecord{{1}, {}})), ServerFailure::BadRequest);
}

}  // namespace
}  // namespace palace
