// The key of a visual effect: a number, an underscore and a word, such as "10186_yanhua".
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "common/ContentError.h"

namespace palace {

struct EffectId {
    std::string_view name;  // empty for none

    static EffectId parse(std::string_view text) {
        const auto underscore = text.find('_');
        const bool sound = underscore != text.npos && underscore + 1 < text.size() &&
                           toInteger(text.substr(0, underscore)) && std::ranges::all_of(text, isWordCharacter);
        if (!text.empty() && !sound) reject("expected a number, '_' and a word, found \"", text, '"');
        return {text};
    }

    operator std::string_view() const { return name; }
    bool operator==(const EffectId&) const = default;
};

constexpr std::string_view idKind(EffectId) {
    return "EffectId";
}

}  // namespace palace
