// The text colours of the layouts, for the labels that controllers add to them.
#pragma once

#include "platform/Geometry.h"

namespace palace::palette {

inline constexpr Color body{65, 63, 63};
inline constexpr Color title{32, 94, 98};
inline constexpr Color brown{123, 73, 19};
inline constexpr Color onDark{244, 253, 255};
inline constexpr Color gold{251, 231, 174};

}  // namespace palace::palette
