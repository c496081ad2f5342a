// The virtual assets: currencies and counters, which are items like any other.
#pragma once

#include "common/Ids.h"

namespace palace::asset {

// The ids run without a gap from 10000 to 10018, each used once. A new asset needs a number of its
// own, since items are told apart by id alone.
inline constexpr ItemId copper{10000};
inline constexpr ItemId gold{10001};
inline constexpr ItemId stamina{10002};
// Experience of the role and of a hero are two separate items, so an amount of one does not count
// towards the other.
inline constexpr ItemId roleExp{10003};
inline constexpr ItemId heroExp{10004};
inline constexpr ItemId feat{10005};
inline constexpr ItemId knowledge{10006};
inline constexpr ItemId contribution{10007};
inline constexpr ItemId arenaPoints{10008};
inline constexpr ItemId orderOfTheCelestial{10009};
inline constexpr ItemId orderOfTheBeloved{10010};
inline constexpr ItemId moonPearl{10011};
inline constexpr ItemId samiteToken{10012};
inline constexpr ItemId might{10013};
inline constexpr ItemId vigor{10014};
inline constexpr ItemId jade{10015};
inline constexpr ItemId loveLock{10016};
inline constexpr ItemId prettyOrder{10017};
inline constexpr ItemId wonderToken{10018};

}  // namespace palace::asset
