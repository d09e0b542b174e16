/*
 * Loads key-to-text tables from JSON locale files and answers lookups from them. Start fills the
 * chosen language's table and the English one, and GetText tries them in that order. A language
 * change goes through SetLanguage, which saves the choice, replaces only the chosen table and has
 * UpdateLang redraw the registered labels. The tables are static, so a lookup needs no manager,
 * while the label list belongs to one manager.
 */
#include "presentation/LocalizedTextManager.h"

#include "core/UiClick.h"
#include "core/World.h"
#include "platform/Debug.h"
#include "platform/JsonTexts.h"
#include "platform/Resources.h"
#include "presentation/LocalizedTextItem.h"

namespace regolith {

void LocalizedTextManager::Start() {
    world = World::instance;
    // Stored before the load, so ChosenLanguage returns it from then on. Without a config the
    // request still selects the table below but is not saved.
    if (requestedLanguage && world != nullptr && world->gameConfig != nullptr) {
        world->gameConfig->gameConfigData.lang = *requestedLanguage;
        world->gameConfig->SaveGameConfigData();
    }
    LoadLocalizedText(requestedLanguage ? *requestedLanguage : ChosenLanguage());
    missingTextString = "LOCALE_TEXT_404";
    LoadEngText();
    if (world != nullptr && world->gameConfig != nullptr &&
        world->gameConfig->sceneName == GameConfig::SceneName::dashBoard) {
        world->gameConfig->UpdateMapSizeTextField(world->gameConfig->currentMapSizeIndex);
    }
}

std::string LocalizedTextManager::GetText(std::string_view key) {
    // The tables are keyed by std::string with the default hash, so find needs a string rather
    // than a view.
    const std::string k(key);
    // A key present with an empty text counts as found: the result is empty, with no fall back to
    // English.
    if (const auto it = localizedText.find(k); it != localizedText.end()) {
        return it->second;
    }
    if (const auto it = engLocalizedText.find(k); it != engLocalizedText.end()) {
        return it->second;
    }
    return missingTextString;
}

std::string_view LocalizedTextManager::LocaleCode(Language language) {
    switch (language) {
        case Language::ru:
            return "ru";
        case Language::pt:
            return "pt";
        case Language::tr:
            return "tr";
        case Language::es:
            return "es";
        case Language::en:
            break;
    }
    return "en";
}

std::optional<LocalizedTextManager::Language> LocalizedTextManager::LanguageOfCode(std::string_view code) {
    // Searches through LocaleCode, so both directions share one mapping. A new language must join
    // this list too, or its code is not recognised. The match is exact: "RU" gives none.
    for (const Language l : {Language::en, Language::ru, Language::pt, Language::tr, Language::es}) {
        if (LocaleCode(l) == code) {
            return l;
        }
    }
    return std::nullopt;
}

std::string LocalizedTextManager::LocaleFileName(std::string_view code) {
    return "locales/" + std::string(code) + ".json";
}

LocalizedTextManager::TextTable LocalizedTextManager::LoadTable(std::string_view code) {
    const std::string name = LocaleFileName(code);
    std::string json, error;
    if (!Resources::LoadText(name, json, error)) {
        Debug::LogError("Cannot read the locale file " + name + ": " + error);
        return {};
    }
    JsonTextsResult parsed = JsonTexts::Parse(json, JsonTexts::NonText::Empty);
    if (!parsed) {
        Debug::LogError("The locale file " + name + " is not usable: " + parsed.error);
        return {};
    }
    // texts is a member of parsed, so without the move the return would copy the whole table.
    return std::move(parsed.texts);
}

void LocalizedTextManager::LoadLocalizedText(Language language) {
    // A failed load assigns an empty table, so lookups then fall through to English.
    localizedText = LoadTable(LocaleCode(language));
}

void LocalizedTextManager::LoadEngText() {
    engLocalizedText = LoadTable(LocaleCode(Language::en));
}

void LocalizedTextManager::SetEnglishText() {
    SetLanguage(Language::en);
}

void LocalizedTextManager::SetRussianText() {
    SetLanguage(Language::ru);
}

void LocalizedTextManager::SetPortugueseText() {
    SetLanguage(Language::pt);
}

void LocalizedTextManager::SetTurkishText() {
    SetLanguage(Language::tr);
}

void LocalizedTextManager::SetSpainText() {
    SetLanguage(Language::es);
}

void LocalizedTextManager::SetLanguage(Language language) {
    if (world != nullptr) {
        PlayUiClick(*world);
    }
    if (world != nullptr && world->gameConfig != nullptr) {
        world->gameConfig->gameConfigData.lang = language;
        world->gameConfig->SaveGameConfigData();
    }
    // Must come before UpdateLang, because the labels read this table while they refresh.
    LoadLocalizedText(language);
    UpdateLang();
}

void LocalizedTextManager::UpdateLang() {
    // A copy: a label's refresh must not see the list change under it.
    for (LocalizedTextItem* item : LiveTargets(localizedItems)) {
        item->Refresh();
    }
    std::erase_if(localizedItems, [](const WeakRef<LocalizedTextItem>& l) { return !l; });
    if (world != nullptr && world->gameConfig != nullptr &&
        world->gameConfig->sceneName == GameConfig::SceneName::dashBoard) {
        world->gameConfig->UpdateMapSizeTextField(world->gameConfig->currentMapSizeIndex);
    }
}

void LocalizedTextManager::Register(LocalizedTextItem& item) {
    AddLinkIfAbsent(localizedItems, &item);
}

void LocalizedTextManager::Unregister(const LocalizedTextItem& item) {
    EraseLink(localizedItems, &item);
}

LocalizedTextManager::Language LocalizedTextManager::ChosenLanguage() const {
    if (world == nullptr || world->gameConfig == nullptr) {
        return Language::en;
    }
    return world->gameConfig->gameConfigData.lang;
}

}  // namespace regolith
