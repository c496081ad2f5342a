// A message of the client's own, in both its languages. Each screen keeps its phrases beside its controller:
//
//     constexpr Phrase welcome{"Welcome back, %s.", "欢迎回宫，%s。"};
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/Language.h"
#include "common/forms/RichTextMarkup.h"

namespace palace {

struct Phrase {
    constexpr Phrase(std::string_view englishText, std::string_view chineseText)
        : english(englishText), chinese(chineseText) {}

    RichTextMarkup markup(Language language) const { return {language == Language::English ? english : chinese}; }

    /// The n-th %s or %d takes the n-th value, as plain text.
    std::string in(Language language, const std::vector<std::string>& values = {}) const {
        return markup(language).plainText(values);
    }

    std::string_view english;
    std::string_view chinese;
};

}  // namespace palace
