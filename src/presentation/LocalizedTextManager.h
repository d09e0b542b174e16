#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/GameConfig.h"
#include "platform/Component.h"
#include "platform/WeakRef.h"

namespace regolith {

class LocalizedTextItem;
class World;

// Every text the player sees, looked up by key in the chosen language with English behind it.
// The two tables are kept for the process; the registered labels belong to the scene.
class LocalizedTextManager : public Component {
public:
    using Language = GameConfig::Language;
    using TextTable = std::unordered_map<std::string, std::string>;

    // Key -> text of the chosen language, and of English.
    static inline TextTable localizedText;
    static inline TextTable engLocalizedText;
    static inline std::string missingTextString = "LOCALE_TEXT_404";

    World* world = nullptr;
    // A language asked for from outside the scene (the command line): taken at start as if the
    // player had chosen it in the settings.
    std::optional<Language> requestedLanguage;
    // The labels of this scene; links to destroyed labels read empty and are dropped.
    std::vector<WeakRef<LocalizedTextItem>> localizedItems;

    void Start() override;

    // The chosen language's text, else the English one, else missingTextString.
    static std::string GetText(std::string_view key);

    // "en", "ru", "pt", "tr" or "es"; any value outside the five is English.
    static std::string_view LocaleCode(Language language);
    // The language of a locale code; none for a code that is not one of the five.
    static std::optional<Language> LanguageOfCode(std::string_view code);
    // Packaged data name of a locale file: "locales/" + code + ".json".
    static std::string LocaleFileName(std::string_view code);
    // The table of one locale file. A member that is not a text is kept as an empty text; a missing
    // or malformed file is logged as an error and gives an empty table.
    static TextTable LoadTable(std::string_view code);
    static void LoadLocalizedText(Language language);
    static void LoadEngText();

    // The settings window's language buttons.
    void SetEnglishText();
    void SetRussianText();
    void SetPortugueseText();
    void SetTurkishText();
    void SetSpainText();
    // Click, store and save the choice, load its table, refresh every label.
    void SetLanguage(Language language);

    // Every registered label shows its key's text again; the dashboard's map-size text too.
    void UpdateLang();

    void Register(LocalizedTextItem& item);
    void Unregister(const LocalizedTextItem& item);

private:
    Language ChosenLanguage() const;
};

}  // namespace regolith
