#pragma once

#include <string_view>

namespace regolith {

enum class SystemLanguage {
    Unknown,
    English,
    Russian,
    Portuguese,
    Turkish,
    Spanish,
    German,
    French,
    Italian,
    Polish,
    Ukrainian,
    Chinese,
    Japanese,
    Korean,
    Arabic,
    Dutch,
};

// The language of a POSIX locale name such as "ru_RU.UTF-8", "pt_BR" or "C".
SystemLanguage LanguageFromLocale(std::string_view locale);
const char* SystemLanguageName(SystemLanguage language);

}  // namespace regolith
