/*
 * Maps a locale name to a supported language by its leading language code, and a language back to
 * its English name. The two functions share no state; the first searches a fixed table and the
 * second is a switch. A new language needs an enumerator, a table row and a switch case, or it is
 * reported as Unknown.
 */
#include "platform/SystemLanguage.h"

#include <cctype>
#include <string>

namespace regolith {

SystemLanguage LanguageFromLocale(std::string_view locale) {
    // "ll_CC.codeset@modifier": the language is the part before any of those separators.
    std::string code;
    for (char ch : locale) {
        // '-' also cuts "pt-BR" to "pt", and ':' keeps just the first entry of a list such as
        // "de:en".
        if (ch == '_' || ch == '.' || ch == '@' || ch == '-' || ch == ':') {
            break;
        }
        // The cast matters because std::tolower is undefined for negative char values other than
        // EOF, which UTF-8 bytes can be.
        code.push_back(char(std::tolower(static_cast<unsigned char>(ch))));
    }
    struct Entry {
        const char* code;
        SystemLanguage language;
    };
    static constexpr Entry kCodes[] = {
        {"en", SystemLanguage::English},    {"ru", SystemLanguage::Russian},
        {"pt", SystemLanguage::Portuguese}, {"tr", SystemLanguage::Turkish},
        {"es", SystemLanguage::Spanish},    {"de", SystemLanguage::German},
        {"fr", SystemLanguage::French},     {"it", SystemLanguage::Italian},
        {"pl", SystemLanguage::Polish},     {"uk", SystemLanguage::Ukrainian},
        {"zh", SystemLanguage::Chinese},    {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},     {"ar", SystemLanguage::Arabic},
        {"nl", SystemLanguage::Dutch},
    };
    for (const Entry& e : kCodes) {
        // The whole code must match, so "eng" does not count as "en"; "C" arrives here as "c" and,
        // like an empty locale, ends as Unknown.
        if (code == e.code) {
            return e.language;
        }
    }
    return SystemLanguage::Unknown;
}

const char* SystemLanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Unknown:
            return "Unknown";
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::Russian:
            return "Russian";
        case SystemLanguage::Portuguese:
            return "Portuguese";
        case SystemLanguage::Turkish:
            return "Turkish";
        case SystemLanguage::Spanish:
            return "Spanish";
        case SystemLanguage::German:
            return "German";
        case SystemLanguage::French:
            return "French";
        case SystemLanguage::Italian:
            return "Italian";
        case SystemLanguage::Polish:
            return "Polish";
        case SystemLanguage::Ukrainian:
            return "Ukrainian";
        case SystemLanguage::Chinese:
            return "Chinese";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::Arabic:
            return "Arabic";
        case SystemLanguage::Dutch:
            return "Dutch";
    }
    // Reached when the value is none of the enumerators, for example one cast from an integer.
    return "Unknown";
}

}  // namespace regolith
