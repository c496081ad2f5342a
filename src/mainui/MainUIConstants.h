// Where the main screen puts its items, and the numbers of its bottom bar.
#pragma once

#include "modules/activate/ActivateData.h"
#include "platform/Geometry.h"

namespace palace::mainui {

/// The lower-left corners of the item layouts on the canvas. The task card lies where the guide points at it: its
/// middle at (1178, 450).
inline constexpr Vec2 headPlace{4, 636};
inline constexpr Vec2 expPlace{318, 706};
inline constexpr Vec2 chatPlace{0, 0};
inline constexpr Vec2 taskPlace{1013, 340};

/// Where the activity icons stand, to which the unlocks whose place is "20" send their icons.
inline constexpr Vec2 activityIconsPlace{120, 640};

/// The experience bar drawn at the bar item's `node_bar`, from its lower-left corner.
inline constexpr Vec2 expBarPlace{70, 3};
inline constexpr Vec2 expBarSize{230, 14};

/// Slot k's middle is at x 1184 - 100 (k - 1), on the line y 59.
inline constexpr float barSlotY = 59;
constexpr float barSlotX(BottomBarSlot slot) {
    return 1184.0f - 100.0f * (static_cast<float>(slot) - 1);
}

/// The bar buttons in their slots; where two share a slot, the one shown first.
struct BarButton {
    const char* name;
    BottomBarSlot slot;
};
inline constexpr BarButton barButtons[] = {
    {"btn_battle", BottomBarSlot::Battle},   {"btn_friend", BottomBarSlot::Friend},
    {"btn_ride", BottomBarSlot::Ride},       {"btn_cosmetic", BottomBarSlot::Cosmetic},
    {"btn_fashion", BottomBarSlot::Fashion}, {"btn_eqm", BottomBarSlot::Gear},
    {"btn_hero", BottomBarSlot::Hero},
};

/// Seconds for the clock and battery to be read again, for an unlock's icon to fly, and for the fold.
inline constexpr float statusPeriod = 10;
inline constexpr float flightSeconds = 1.1f;
inline constexpr float foldSeconds = 0.25f;

}  // namespace palace::mainui
