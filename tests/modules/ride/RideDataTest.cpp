/*
 * Checks the mount skins against the shipped tables of both languages. A skin comes either from
 * the mount level or from an event, and this decides how it is obtained, when it may be ridden and
 * which refusal a player gets. Most tests choose the Chinese set, because the English one lacks
 * two of the event skins they use.
 */
#include "modules/ride/RideData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Pointee;

// Reduces skins to plain numbers, so that a failed ElementsAre prints ids instead of pointers.
std::vector<int> idsOf(const std::vector<const RideFashion*>& skins) {
    std::vector<int> ids;
    for (const RideFashion* skin : skins) ids.push_back(raw(skin->id));
    return ids;
}

TEST(RideData, TheEnglishSetLacksTwoEventSkins) {
    const RideData english(shippedTables(Language::English));
    const RideData chinese(shippedTables(Language::Chinese));
    EXPECT_EQ(english.skins().size(), 10);
    EXPECT_EQ(chinese.skins().size(), 12);
    for (int missing : {10010, 10012}) {
        EXPECT_EQ(english.skin(MountSkinId{missing}), nullptr) << missing;
        EXPECT_NE(chinese.skin(MountSkinId{missing}), nullptr) << missing;
    }
    EXPECT_EQ(chinese.eventSkins().size(), 3);

    // Every English row is the default row of its id, cell by cell.
    for (const RideFashion& skin : english.skins()) {
        const RideFashion* twin = chinese.skin(skin.id);
        // The comparison below dereferences the twin, so a missing row has to end the test here.
        ASSERT_NE(twin, nullptr);
        EXPECT_EQ(
            std::tie(skin.step, skin.module_id, skin.name, skin.desc, skin.quality, skin.hp_max, skin.evasion),
            std::tie(twin->step, twin->module_id, twin->name, twin->desc, twin->quality, twin->hp_max, twin->evasion));
    }
}

TEST(RideData, AMountLevelBringsItsSkin) {
    const RideData ride(shippedTables(Language::Chinese));
    EXPECT_THAT(ride.skinOfLevel(4), Pointee(Field(&RideFashion::name, "Blue Fox ")));
    EXPECT_EQ(ride.skinOfLevel(2)->module_id, "10001_miao");
    // Twelve skins less three event skins leave nine for the levels, so levels 0 and 10 lie
    // directly outside the range.
    EXPECT_EQ(ride.skinOfLevel(10), nullptr);
    EXPECT_EQ(ride.skinOfLevel(0), nullptr);
    // The first skin exists but gives nothing, hence an empty block. An unknown skin gives nullopt
    // instead, and callers must keep the two apart.
    EXPECT_EQ(ride.attributes(MountSkinId{10001}), AttrBlock{});
    // Level 9 gives 10 × 9 + 10 = 100 HP and 5 × 9 - 10 = 35 for the four rates.
    EXPECT_EQ(ride.attributes(MountSkinId{10009}), (AttrBlock{{AttrId::HpMax, 100},
                                                              {AttrId::Atk, 50},
                                                              {AttrId::Def, 50},
                                                              {AttrId::CritRate, 35},
                                                              {AttrId::Tenacity, 35},
                                                              {AttrId::HitRate, 35},
                                                              {AttrId::Evasion, 35}}));
    EXPECT_EQ(ride.attributes(MountSkinId{10013}), std::nullopt);
}

TEST(RideData, ASkinIsRiddenOnceTheLevelOrAnEventBringsIt) {
    const RideData ride(shippedTables(Language::Chinese));
    const MountSkinId obtained[] = {MountSkinId{10011}};
    // Level 3 brings the first three skins, and the obtained event skin follows them whatever the
    // level.
    EXPECT_THAT(idsOf(ride.available(3, obtained)), ElementsAre(10001, 10002, 10003, 10011));
    EXPECT_THAT(idsOf(ride.available(0, {})), ElementsAre());

    EXPECT_EQ(*ride.ride(MountSkinId{10003}, 3, {}), MountSkinId{10003});
    EXPECT_EQ(ride.ride(MountSkinId{10004}, 3, {}).refusal(), Refusal::LevelTooLow);
    EXPECT_EQ(*ride.ride(MountSkinId{10011}, 1, obtained), MountSkinId{10011});
    // The highest level does not bring an event skin, so the refusal is Locked. A skin tied to a
    // level gives LevelTooLow.
    EXPECT_EQ(ride.ride(MountSkinId{10012}, 9, obtained).refusal(), Refusal::Locked);
    EXPECT_EQ(ride.ride(MountSkinId{10013}, 9, obtained).refusal(), Refusal::Unknown);
}

TEST(RideRules, BrokenSkinsAreReported) {
    // The expected numbers follow from the level: at level 5 the quality is 5 / 2 rounded up to 3,
    // HP is 10 × 5 + 10 = 60 and the crit rate is 5 × 5 - 10 = 15. The edits move one value off
    // its formula, or break the order, the icon or the module name.
    expectFindings<RideData>({
        {"ride_ride_fashion", "quality = 3, hp_max = 60", "quality = 2, hp_max = 60", "half the level, rounded up"},
        {"ride_ride_fashion", "hp_max = 40", "hp_max = 45", "10 × level + 10 from level 2 on"},
        {"ride_ride_fashion", "critrate = 15", "critrate = 10", "5 × level − 10 from level 5 on"},
        {"ride_ride_fashion", "icon_id = 10002", "icon_id = 10020", "a skin's icon has its id"},
        {"ride_ride_fashion", "\"10010_ma\"", "\"ma_10010\"", "a number, an underscore and a word"},
        {"ride_ride_fashion", "atk = 50, def = 0", "atk = 40, def = 0", "ATK and DEF add up to 50"},
        {"ride_ride_fashion", "step = 9, get_type = 1", "step = 7, get_type = 1", "the level skins stand first"},
    });
}

}  // namespace
}  // namespace palace
