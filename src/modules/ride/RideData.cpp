/*
 * Decides which mount skins a player may wear, gives the flat attributes of one, and checks the
 * skin table against the formulas it is built on. A level skin is judged by the mount level and an
 * event skin by the list of obtained ids. Both come in with each call, as no player state is kept
 * here. `available` and `ride` apply the same test, one to filter the rows and the other to tell
 * why a skin is refused. `check` sends each row to the rules of its source and compares it with
 * the row before.
 */
#include "modules/ride/RideData.h"

#include <algorithm>

#include "common/Select.h"
#include "common/table/Findings.h"

namespace palace {
namespace {

// `attributes` copies these and no others, so an attribute column added to the table must be added
// here too.
constexpr AttrId skinAttrs[] = {AttrId::HpMax,    AttrId::Atk,     AttrId::Def,    AttrId::CritRate,
                                AttrId::Tenacity, AttrId::HitRate, AttrId::Evasion};

bool isObtained(std::span<const MountSkinId> obtained, MountSkinId id) {
    return std::ranges::find(obtained, id) != obtained.end();
}

/// "10010_ma": a number, an underscore and a word in small letters.
bool isModuleName(std::string_view name) {
    const std::size_t underscore = name.find('_');
    // `all_of` holds for an empty range, so without this line "_ma" and "10010_" would pass.
    if (underscore == 0 || underscore == name.npos || underscore + 1 == name.size()) return false;
    return std::all_of(name.begin(), name.begin() + underscore, isDigit) &&
           std::all_of(name.begin() + underscore + 1, name.end(), isLowerCase);
}

// Every value follows from the level: at level 5 the id is 10005, the quality 3, HP 60, ATK and
// DEF 30, and the four rates 15 each.
void checkLevelSkin(const RideFashion& skin, Findings& findings) {
    const int n = skin.step;
    findings.expect(n >= 1 && n <= highestMountLevel, skin.step, "a level skin comes at mount level 1 to ",
                    highestMountLevel);
    findings.expectEqual(skin.id, MountSkinId{10000 + n}, "10000 + the level");
    findings.expectEqual(skin.desc, concat("(Available at Lv.", n, ")"));
    // Integer division does the rounding: level 2 gives 3 / 2 = 1, and level 9 gives 10 / 2 = 5.
    findings.expectEqual(skin.quality, Quality{(n + 1) / 2}, "half the level, rounded up");
    findings.expectEqual(skin.hp_max, n >= 2 ? 10 * n + 10 : 0, "10 × level + 10 from level 2 on");
    findings.expectEqual(skin.atk, n >= 2 ? 5 * n + 5 : 0, "5 × level + 5 from level 2 on");
    findings.expectEqual(skin.def, n >= 2 ? 5 * n + 5 : 0, "5 × level + 5 from level 2 on");
    for (const int* cell : {&skin.critrate, &skin.tenacity, &skin.hitrate, &skin.evasion})
        findings.expectEqual(*cell, n >= 5 ? 5 * n - 10 : 0, "5 × level − 10 from level 5 on");
}

void checkEventSkin(const RideFashion& skin, Findings& findings) {
    findings.expectEqual(skin.step, 0, "an event skin comes with no level");
    findings.expectEqual(skin.desc, "(Available in events)");
    findings.expectEqual(skin.quality, Quality::Epic);
    findings.expectEqual(skin.hp_max, 150);
    // The split is free, such as 20 and 30, but the sign tests keep out a pair such as 60 and -10.
    findings.expect(skin.atk >= 0 && skin.def >= 0 && skin.atk + skin.def == 50, skin.atk, "ATK and DEF add up to 50");
    for (const int* cell : {&skin.critrate, &skin.tenacity, &skin.hitrate, &skin.evasion})
        findings.expectEqual(*cell, 0, "an event skin adds HP, ATK and DEF alone");
}

}  // namespace

std::vector<const RideFashion*> RideData::available(int mountLevel, std::span<const MountSkinId> obtained) const {
    return selectRows(skins(), [&](const RideFashion& skin) {
        // Being in `obtained` does not help a level skin: at mount level 3, those of levels 1 to 3
        // pass.
        return skin.get_type == SkinSource::Level ? skin.step <= mountLevel : isObtained(obtained, skin.id);
    });
}

Result<MountSkinId> RideData::ride(MountSkinId wanted, int mountLevel, std::span<const MountSkinId> obtained) const {
    const RideFashion* found = skin(wanted);
    // This comes first because the tests below read the row. Nothing is stored: the caller gets
    // the id back and has to keep it.
    if (!found) return Refusal::Unknown;
    if (found->get_type == SkinSource::Level && found->step > mountLevel) return Refusal::LevelTooLow;
    if (found->get_type == SkinSource::Event && !isObtained(obtained, wanted)) return Refusal::Locked;
    return wanted;
}

std::optional<AttrBlock> RideData::attributes(MountSkinId id) const {
    const RideFashion* found = skin(id);
    if (!found) return std::nullopt;
    AttrBlock block;
    // An attribute outside the list keeps the value that a new block has. Whether the player may
    // wear the skin is not asked.
    for (AttrId attr : skinAttrs) block[attr] = (*found)[attr];
    return block;
}

void RideData::check(Findings& findings) const {
    const RideFashion* before = nullptr;
    for (const RideFashion& skin : skins_) {
        findings.expect(skin.quality >= Quality{1}, skin.quality, "expected a quality from 1 to 5");
        findings.expectEqual(skin.icon_id, raw(skin.id), "a skin's icon has its id");
        findings.expect(isModuleName(skin.module_id), skin.module_id,
                        "expected a number, an underscore and a word in small letters");
        findings.expect(!skin.name.empty(), skin.name, "a skin needs a name");
        if (skin.get_type == SkinSource::Level)
            checkLevelSkin(skin, findings);
        else
            checkEventSkin(skin, findings);

        // The first row has no neighbour to compare. The comparisons are strict, so a level or an
        // event id that repeats is reported, and a change of source may only go from level to
        // event.
        if (before) {
            const bool inOrder =
                before->get_type == skin.get_type
                    ? (skin.get_type == SkinSource::Level ? before->step < skin.step : before->id < skin.id)
                    : before->get_type == SkinSource::Level;
            findings.expect(inOrder, skin.id, "the level skins stand first, by level, and then the event skins, by id");
        }
        before = &skin;
    }
}

}  // namespace palace
