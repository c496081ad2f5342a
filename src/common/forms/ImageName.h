// The name of an image without folder and extension, such as "item_10000" or "i18n_super_boss_icon".
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "common/ContentError.h"
#include "common/Language.h"

namespace palace {

struct ImageName {
    std::string_view name;  // empty for none

    static ImageName parse(std::string_view text) {
        if (!std::ranges::all_of(text, isWordCharacter)) reject("expected an image's name, found \"", text, '"');
        return {text};
    }

    /// Lettering, which exists once for each language.
    bool isLocalized() const { return name.starts_with("i18n_"); }

    /// The frame's name as layouts and widgets write it, whatever the language.
    std::string frame() const { return concat("res/", name, ".png"); }

    /// The frame that a language draws: lettering lies in a folder of the language's own.
    std::string frame(Language language) const {
        return isLocalized() ? concat("res/", languageCode(language), '/', name, ".png") : frame();
    }

    bool operator==(const ImageName&) const = default;
};

}  // namespace palace
