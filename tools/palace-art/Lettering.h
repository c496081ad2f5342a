// Turns an entry of an art list into SVG: its shared drawings, and its words as outlines in a lettering style.
#pragma once

#include "common/layout/ArtSources.h"
#include "platform/sdl/FreeTypeFont.h"

namespace palace {

/// Throws a `ContentError` without a place if the font lacks a character.
std::string composeSvg(const Composition& composition, FreeTypeFont& font);

}  // namespace palace
