// The languages of the client. A language chooses the table set, the lettering and the client's own messages.
#pragma once

#include <string_view>

namespace palace {

enum class Language { English, Chinese };

inline constexpr Language allLanguages[] = {Language::English, Language::Chinese};

constexpr std::string_view languageCode(Language language) {
    return language == Language::English ? "en" : "zh";
}

}  // namespace palace
