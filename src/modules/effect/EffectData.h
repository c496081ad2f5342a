// The catalogue of visual effects, and how the images of effects and mounts load. Playing them is the game's business.
#pragma once

#include "common/forms/EffectId.h"
#include "common/table/Rows.h"
#include "modules/effect/SheetSettings.h"

namespace palace {

struct Effect {
    static constexpr std::string_view table = "effect_effect";

    EffectId id;
    int showType;
    bool i18nFlag;  // its images exist once for each language
    int effectType;
    int playTimes;
    int hierarchy;  // the layer that it is drawn in
    int duration;
    Percent scale;
    int battleFps;

    static constexpr auto defines = &Effect::id;
    PALACE_COLUMNS(id, showType, i18nFlag, effectType, playTimes, hierarchy, duration, scale, battleFps)
};

class EffectData {
public:
    explicit EffectData(TableStore& tables);

    /// An effect may be played without a row.
    const Effect* effect(EffectId id) const { return effects_.find(id); }

    /// By `EffectId`.
    const SheetSettings& effectSheets() const { return effectSheets_; }

    /// By the `module_id` of a mount's skin.
    const SheetSettings& mountSheets() const { return mountSheets_; }

    void check(Findings& findings) const;

private:
    // Both modules are asked for before either is read, so that a check finds the other one declared when one fails.
    EffectData(TableStore& tables, const Module& effectSheets, const Module& mountSheets);

    Rows<Effect, &Effect::id> effects_;
    SheetSettings effectSheets_;
    SheetSettings mountSheets_;
};

}  // namespace palace
