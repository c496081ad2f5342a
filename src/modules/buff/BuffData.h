// Buffs: the timed states that stratagems, events, couples and the finery experience card put on a player, which of
// them replace each other, and what the borne ones change.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/GameTime.h"
#include "common/forms/AttrValueList.h"
#include "common/forms/CsvIdList.h"
#include "common/forms/ImageName.h"
#include "modules/trickery/TrickeryData.h"

namespace palace {

enum class BuffType { Stratagem = 1, AllServer = 2, Couple = 4, FineryCard = 5 };
constexpr CodeRange codeRange(BuffType) {
    return {1, 5};
}

/// A buff's special effect beside its attribute changes: "" for none, or "{code}" or "{code,parameter}".
struct BuffEffect {
    enum class Code {
        None = 0,
        GarbledWorldChat = 1,
        ChangedFace = 2,
        ChangedAvatar = 3,  // the parameter names the avatar put in its place
        PalaceNonsense = 4,
        StratagemBoost = 5,  // the parameter raises the bearer's stratagem effects, in ten-thousandths
        NeedleAvatar = 13,   // as 3, from the Needle
    };

    Code code = Code::None;
    int parameter = 0;

    static BuffEffect parse(std::string_view text);
    bool operator==(const BuffEffect&) const = default;
};

std::string flawOf(const BuffEffect& effect);

struct Buff {
    static constexpr std::string_view table = "buff_base";

    enum class TimeUnit { Minutes = 1 };

    BuffId id;
    std::string_view name;
    AffairId trickery_type;  // 0 where no affair gives it
    BuffType type;
    TimeUnit time_mod;
    int time_val;
    BuffEffect effect;
    AttrValueList attr;          // the main character's change
    AttrValueList partner_attr;  // each partner's
    std::string_view source;
    std::string_view desc;
    ImageName buff_icon;

    static constexpr auto defines = &Buff::id;
    PALACE_COLUMNS(id, name, trickery_type, type, time_mod, time_val, effect, attr, partner_attr, source, desc,
                   buff_icon)
};

/// A group of buffs of which a player bears at most one.
struct BuffReplace {
    static constexpr std::string_view table = "buff_replace";

    CsvIdList<BuffId> id;

    PALACE_COLUMNS(id)
};

struct BuffTypeName {
    static constexpr std::string_view table = "buff_type";

    BuffType type;
    std::string_view name;

    PALACE_COLUMNS(type, name)
};

/// A buff that a player bears, up to, not including, the moment it ends.
struct BorneBuff {
    BuffId id{};
    Moment until{};

    bool operator==(const BorneBuff&) const = default;
};

enum class Bearer { MainCharacter, Partner };

class BuffData {
public:
    explicit BuffData(TableStore& tables);

    const Buff* buff(BuffId id) const { return buffs_.find(id); }

    /// The buffs that an affair puts on its target, in their order: one for Poison, the eight curses for Curse.
    std::vector<const Buff*> givenBy(AffairId affair) const;

    /// The group of buffs that replace this one; null for a buff in none.
    const BuffReplace* replaceGroup(BuffId id) const;

    /// None for a type without a name, such as the finery experience card's.
    std::optional<std::string_view> typeName(BuffType type) const {
        return typeNames_.value(&BuffTypeName::name, type);
    }

    /// How long a buff lasts once it is put on.
    std::optional<std::chrono::minutes> duration(BuffId id) const;

    /// The buffs borne after putting one on at `now`: those that have ended are gone, and so is any of its group or
    /// the same buff borne before; the new one lasts its own full time.
    Result<std::vector<BorneBuff>> putOn(const std::vector<BorneBuff>& borne, BuffId id, Moment now) const;

    /// Those that still last at `now`.
    std::vector<BorneBuff> lasting(const std::vector<BorneBuff>& borne, Moment now) const;

    /// What the lasting buffs change, the stratagem ones raised by a boost that is borne with them.
    AttrValueList attributeChanges(const std::vector<BorneBuff>& borne, Bearer bearer, Moment now) const;

    std::vector<BuffEffect> effects(const std::vector<BorneBuff>& borne, Moment now) const;

    const TrickeryData& affairs() const { return trickery_; }

    void check(Findings& findings) const;

private:
    void checkGroups(Findings& findings) const;

    TrickeryData trickery_;
    Rows<Buff, &Buff::id> buffs_;
    Rows<BuffReplace> groups_;
    Rows<BuffTypeName, &BuffTypeName::type> typeNames_;
};

}  // namespace palace
