// The mount's skins: nine that the mount's levels bring one by one, and others that events give. Each adds flat
// attributes. How a skin's images load is told by `EffectData::mountSheets`, under its `module_id`.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "common/Result.h"
#include "common/forms/Attributes.h"
#include "common/table/Rows.h"

namespace palace {

PALACE_ID(MountSkinId)

enum class SkinSource { Level = 1, Event = 2 };
constexpr CodeRange codeRange(SkinSource) {
    return {1, 2};
}

struct RideFashion : AttrColumns<int> {
    static constexpr std::string_view table = "ride_ride_fashion";

    int step;  // the mount level that brings it; 0 for an event skin
    SkinSource get_type;
    MountSkinId id;
    std::string_view module_id;  // the figure resource, such as "10010_ma"; its number is no skin id
    int icon_id;
    std::string_view name;
    std::string_view desc;
    Quality quality;

    static constexpr auto defines = &RideFashion::id;
    PALACE_COLUMNS(step, get_type, id, module_id, icon_id, name, desc, quality, hp_max, atk, def, critrate, tenacity,
                   hitrate, evasion)
};

/// The highest mount level that brings a skin.
inline constexpr int highestMountLevel = 9;

class RideData {
public:
    explicit RideData(TableStore& tables) : skins_(tables), byLevel_(tables) {}

    /// In display order: the level skins by level, then the event skins.
    std::span<const RideFashion> skins() const { return skins_.all(); }
    const RideFashion* skin(MountSkinId id) const { return skins_.find(id); }
    const RideFashion* skinOfLevel(int level) const { return byLevel_.find(SkinSource::Level, level); }
    RowGroup<RideFashion> eventSkins() const { return byLevel_.group(SkinSource::Event); }

    /// The level skins up to the mount's level, and the event skins obtained, in display order.
    std::vector<const RideFashion*> available(int mountLevel, std::span<const MountSkinId> obtained) const;

    /// The skin that the mount wears once the player picks it.
    Result<MountSkinId> ride(MountSkinId wanted, int mountLevel, std::span<const MountSkinId> obtained) const;

    /// The flat attributes of the skin ridden.
    std::optional<AttrBlock> attributes(MountSkinId id) const;

    void check(Findings& findings) const;

private:
    Rows<RideFashion, &RideFashion::id> skins_;
    RowGroups<RideFashion, &RideFashion::get_type, &RideFashion::step> byLevel_;
};

}  // namespace palace
