/*
 * Checks text lookup in three layers: the lookup rules on small locale files the tests write, the
 * packaged locale files, and the labels of scenes run without a window. The lookup tests call
 * static functions of LocalizedTextManager that fill two static tables, one for the chosen
 * language and one for English, so LocaleFolder has to empty both when it goes. The scene tests
 * build a HeadlessGame, add labels and run a frame, after which the labels hold their texts.
 * Switching the language afterwards changes them at once, with no further frame.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/World.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Debug.h"
#include "platform/JsonTexts.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/TextLayout.h"
#include "presentation/LocalizedTextItem.h"
#include "presentation/LocalizedTextManager.h"
#include "support/HeadlessGame.h"

namespace regolith {
namespace {

using Language = GameConfig::Language;
namespace fs = std::filesystem;

// The loops over the packaged files and over the scene labels run through this list, so a further
// language is covered there only once its code is added here.
constexpr const char* kCodes[] = {"en", "ru", "pt", "tr", "es"};

// Packaged data of our own in a temporary folder: locale files written by the test.
class LocaleFolder {
public:
    // mkdtemp replaces the six X characters inside the string it is given, so it needs a writable
    // buffer, and the real folder name is read back from that same string. A constructor cannot
    // use the ASSERT macros, since they return from the function, hence EXPECT.
    LocaleFolder() {
        std::string folder = (fs::temp_directory_path() / "regolith-locales-XXXXXX").string();
        EXPECT_NE(mkdtemp(folder.data()), nullptr);
        root_ = folder;
        fs::create_directories(root_ / "locales");
        Application::SetDataPath(root_.string());
    }
    // The data path and both tables are shared by the whole process. Without this reset a later
    // test could look for the packaged files in a deleted folder or find texts left over from this
    // one. The error_code form of remove_all reports a failed removal through its argument instead
    // of throwing out of a destructor.
    ~LocaleFolder() {
        Application::SetDataPath(std::nullopt);
        LocalizedTextManager::localizedText.clear();
        LocalizedTextManager::engLocalizedText.clear();
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and a
    // load on the next line sees all of it. Binary mode keeps the bytes exactly as given.
    void Write(const std::string& name, const std::string& content) {
        std::ofstream(root_ / "locales" / name, std::ios::binary) << content;
    }

private:
    fs::path root_;
};

// Collects the texts logged as LogType::Error while run executes; warnings and other types are
// passed over. The callback holds the vector by reference, so the vector is declared before the
// subscription and outlives it.
std::vector<std::string> ErrorsWhile(const std::function<void()>& run) {
    std::vector<std::string> errors;
    const LogSubscription subscription =
        Debug::Subscribe([&](const std::string& text, const std::string&, LogType type) {
            if (type == LogType::Error) {
                errors.push_back(text);
            }
        });
    run();
    return errors;
}

TEST(LocalizedText, ChosenLanguageThenEnglishThenTheMarker) {
    LocaleFolder folder;
    folder.Write("en.json", R"({"both": "Both", "onlyEnglish": "Only English", "blank": "not blank"})");
    folder.Write("ru.json", R"({"both": "Оба", "blank": ""})");
    // The two loads fill separate tables and GetText consults both, so both must come before the
    // first lookup. "onlyEnglish" is absent from the Russian file and therefore comes from the
    // English table.
    LocalizedTextManager::LoadLocalizedText(Language::ru);
    LocalizedTextManager::LoadEngText();
    EXPECT_EQ(LocalizedTextManager::GetText("both"), "Оба");
    EXPECT_EQ(LocalizedTextManager::GetText("onlyEnglish"), "Only English");
    // A key the chosen file has keeps its text even when that text is empty.
    EXPECT_EQ(LocalizedTextManager::GetText("blank"), "");
    EXPECT_EQ(LocalizedTextManager::GetText("nowhere"), "LOCALE_TEXT_404");
    // An empty key gets no special result: neither file has such a member, so it ends at the
    // marker like "nowhere".
    EXPECT_EQ(LocalizedTextManager::GetText(""), "LOCALE_TEXT_404");
}

// The language is stored as a number, so a file can hold a value that no enumerator has. The cases
// take 0 to 4 in order, then the first value past the end, a negative one and very large ones,
// which all give "en".
TEST(LocalizedText, LanguageValuesOutsideTheFiveReadAsEnglish) {
    const std::pair<int, const char*> cases[] = {{0, "en"},  {1, "ru"},      {2, "pt"}, {3, "tr"},
                                                 {4, "es"},  {5, "en"},      {7, "en"}, {-1, "en"},
                                                 {99, "en"}, {1 << 30, "en"}};
    for (const auto& [value, code] : cases) {
        EXPECT_EQ(LocalizedTextManager::LocaleCode(Language(value)), code) << value;
    }
    EXPECT_EQ(LocalizedTextManager::LocaleFileName("en"), "locales/en.json");

    // A stored value of 7 loads the English file as the chosen table.
    LocaleFolder folder;
    folder.Write("en.json", R"({"k": "English"})");
    // The same key with a different text makes a wrong choice of file show up as a wrong value
    // rather than as a missing key.
    folder.Write("ru.json", R"({"k": "Русский"})");
    LocalizedTextManager::LoadLocalizedText(Language(7));
    EXPECT_EQ(LocalizedTextManager::localizedText.at("k"), "English");
}

// A number, null, object or array keeps its key with an empty text and logs no error. Since
// GetText prefers a key the chosen table has, even an empty one, such a member in a chosen file
// shows as blank and not as the English text.
TEST(LocalizedText, AMemberThatIsNotATextIsKeptEmpty) {
    LocaleFolder folder;
    folder.Write("en.json",
                 R"({"count": 3, "nothing": null, "nested": {"a": "b"}, "list": ["x"], "fine": "Fine"})");
    std::vector<std::string> errors =
        ErrorsWhile([] { LocalizedTextManager::localizedText = LocalizedTextManager::LoadTable("en"); });
    EXPECT_TRUE(errors.empty());
    const auto& table = LocalizedTextManager::localizedText;
    // Five top-level members give five entries. The "a" inside "nested" would make a sixth if the
    // parser went down into it.
    EXPECT_EQ(table.size(), 5u);
    for (const char* key : {"count", "nothing", "nested", "list"}) {
        EXPECT_EQ(table.at(key), "") << key;
    }
    EXPECT_EQ(table.at("fine"), "Fine");
    EXPECT_EQ(table.count("a"), 0u);  // the contents of a nested value are not texts of their own
}

// Covers two kinds of failure: tr.json breaks off after a comma and does not parse, and pt.json is
// not written at all. Both must log one error with the file's path and leave the chosen table
// empty, so that even the "k" that stands before the break in tr.json is not kept.
TEST(LocalizedText, AMissingOrBrokenFileIsLoggedAndLeavesTheFallbackWorking) {
    LocaleFolder folder;
    folder.Write("en.json", R"({"k": "English"})");
    folder.Write("tr.json", R"({"k": "Türkçe", )");
    struct Case {
        Language language;
        const char* mentions;
    };
    for (const Case& c : {Case{Language::tr, "locales/tr.json"}, Case{Language::pt, "locales/pt.json"}}) {
        std::vector<std::string> errors = ErrorsWhile([&] {
            LocalizedTextManager::LoadLocalizedText(c.language);
            // The English load runs inside the watched call as well, so the count of exactly one
            // error also shows that a good file logs nothing.
            LocalizedTextManager::LoadEngText();
        });
        // This must stop the test on failure, because errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.mentions), std::string::npos) << errors[0];
        EXPECT_TRUE(LocalizedTextManager::localizedText.empty());
        EXPECT_EQ(LocalizedTextManager::GetText("k"), "English");
        EXPECT_EQ(LocalizedTextManager::GetText("other"), "LOCALE_TEXT_404");
    }
}

// The packaged files, as the game finds them from the build tree.
std::map<std::string, std::map<std::string, std::string>> PackagedLocales() {
    std::map<std::string, std::map<std::string, std::string>> all;
    for (const char* code : kCodes) {
        std::string json, error;
        // A file that cannot be read is reported here, but the code below still creates an entry
        // for its language. Callers can therefore use all.at(code) without an exception, and the
        // missing texts are then reported key by key.
        EXPECT_TRUE(Resources::LoadText(LocalizedTextManager::LocaleFileName(code), json, error)) << error;
        const JsonTextsResult parsed = JsonTexts::Parse(json);
        EXPECT_TRUE(parsed.ok) << code << ": " << parsed.error;
        all[code].insert(parsed.texts.begin(), parsed.texts.end());
    }
    return all;
}

// Takes the union of the keys of all files and holds each file against it, so no language serves
// as the reference. A key present only in en.json gives four failures, one for each other
// language. A key missing from all five goes unnoticed here, which is why the next test names keys
// outright.
TEST(LocaleFiles, EveryFileHasEveryKeyWithAText) {
    const auto all = PackagedLocales();
    std::set<std::string> keys;
    for (const auto& [code, texts] : all) {
        for (const auto& [key, text] : texts) {
            keys.insert(key);
        }
    }
    // With no keys at all the loops below would check nothing and pass, so a minimum count is
    // required first.
    EXPECT_GT(keys.size(), 200u);
    for (const auto& [code, texts] : all) {
        for (const std::string& key : keys) {
            const auto it = texts.find(key);
            if (it == texts.end()) {
                // ADD_FAILURE lets the loop go on, so one run lists all the gaps of all languages.
                ADD_FAILURE() << "locales/" << code << ".json lacks \"" << key << "\"";
            } else if (it->second.empty()) {
                ADD_FAILURE() << "locales/" << code << ".json has no text for \"" << key << "\"";
            }
        }
    }
}

// Looking in English is enough, because the test above already requires each file to have the keys
// of the others.
TEST(LocaleFiles, HoldTheKeysTheGameAsksFor) {
    const auto all = PackagedLocales();
    const char* asked[] = {
        // Asked for by name in the game's code.
        "empty", "gameSavedBig", "getItBig", "bonusBig", "allItemsOpened", "pressAnyWhere", "minBig",
        "middleBig", "bigBig", "humans", "humansWallPack", "aliensWallPack", "zombiesWallsPack",
        "humansTurret", "aliensTurret", "zombiesTurret", "story1", "story2", "story3", "story4",
        "learningTimeBig", "learnStage0Text", "learnGameStage1Text", "learnGameStage2Text",
        "learnGameStage3Text", "learnGameStage5Text", "learnGameStage6Text", "learnGameStage7Text",
        "smallMap", "middleMap", "bigMap", "giantMap", "buyNewUnitSlot", "buyNewSpecialSlot",
        // Tool bar categories and a sample of the tool names, first, middle and last.
        "aliens", "zombies", "settings", "paint", "godSkills", "mapObjects", "human", "unitControl",
        "alienMeetngPoint", "EMPTY15", "humanEngeneer", "godskillFitilBomb", "mutantTank", "slurmMine",
        "EMPTY1"};
    for (const char* key : asked) {
        EXPECT_EQ(all.at("en").count(key), 1u) << key;
    }
}

// A scene with the hub, the configuration and the text manager, as the scene builders make them.
class LabelScene {
public:
    // No frame is run here, so a test can still add labels or set requestedLanguage before the
    // scene's first frame.
    explicit LabelScene(int buildIndex = HeadlessGame::kDashboard) : game(buildIndex) {}

    // The Text sits on the same object as the item, and the key is set before a frame runs, so the
    // label has its text after the next Frames call. The returned reference belongs to the current
    // scene; tests that load a scene add a new label instead of using the old one.
    Text& AddLabel(const std::string& name, const std::string& key) {
        GameObject& o = game.scene().CreateGameObject(name);
        Text& text = o.AddComponent<Text>();
        o.AddComponent<LocalizedTextItem>().itemName = key;
        return text;
    }
    // Asks the world on each call instead of keeping a reference, so after LoadScene the tests
    // reach the manager the world has then.
    LocalizedTextManager& manager() { return *game.world().localizedTextManager; }

    HeadlessGame game;
};

TEST(LocalizedTextManager, SwitchingUpdatesEveryLabelAndSurvivesARestart) {
    LabelScene s;
    Text& title = s.AddLabel("Title", "settingsTitle");
    Text& story = s.AddLabel("Story", "story1");
    s.game.Frames(1);
    EXPECT_EQ(title.text, "Settings");
    EXPECT_EQ(s.game.gameConfig().mapSizeText->text, "Small 128");

    // No frame runs between this call and the checks, so the switch has to update the labels, the
    // map size text and the configuration record before it returns.
    s.manager().SetRussianText();
    EXPECT_EQ(title.text, "Настройки");
    EXPECT_NE(story.text.find("Луну"), std::string::npos);
    EXPECT_EQ(s.game.gameConfig().mapSizeText->text, "Малая 128");
    EXPECT_EQ(s.game.gameConfig().gameConfigData.lang, Language::ru);

    // The scene comes back from the configuration file with the choice.
    ASSERT_TRUE(s.game.scenes().LoadScene(HeadlessGame::kDashboard));
    Text& again = s.AddLabel("Title", "settingsTitle");
    s.game.Frames(1);
    EXPECT_EQ(s.game.gameConfig().gameConfigData.lang, Language::ru);
    EXPECT_EQ(again.text, "Настройки");

    // The scene is in Russian at this point, and each expected word differs from the one before
    // it, so a call that did nothing would fail its check.
    const std::pair<void (LocalizedTextManager::*)(), const char*> buttons[] = {
        {&LocalizedTextManager::SetTurkishText, "Ayarlar"},
        {&LocalizedTextManager::SetSpainText, "Ajustes"},
        {&LocalizedTextManager::SetPortugueseText, "Configurações"},
        {&LocalizedTextManager::SetEnglishText, "Settings"}};
    for (const auto& [press, expected] : buttons) {
        (s.manager().*press)();
        EXPECT_EQ(again.text, expected);
    }
}

// Finds the real buttons by object name and presses them, so the link from button to language is
// tested too, which calling the manager directly would pass over.
TEST(LocalizedTextManager, TheDashboardsLanguageButtonsSwitchEveryLabel) {
    LabelScene s;
    s.game.Frames(1);
    // Gives false when no button has the name as well as when Press itself reports false, and the
    // ASSERT below stops on either.
    const auto press = [&](const std::string& name) {
        for (Button* b : s.game.scene().FindObjectsOfType<Button>()) {
            if (b->gameObject().name == name) {
                return b->Press();
            }
        }
        return false;
    };
    const auto label = [&](const std::string& name) {
        for (Text* t : s.game.scene().FindObjectsOfType<Text>()) {
            if (t->gameObject().name == name) {
                return t->text;
            }
        }
        // A label that is missing gives a text naming it, so the failed comparison tells what was
        // not found.
        return std::string("no label ") + name;
    };
    EXPECT_EQ(label("NewGameText"), "Play");
    const std::pair<const char*, const char*> buttons[] = {{"LanguageRuButton", "Играть"},
                                                           {"LanguageTrButton", "Oyna"},
                                                           {"LanguagePtButton", "Jogar"},
                                                           {"LanguageEsButton", "Jugar"},
                                                           {"LanguageEnButton", "Play"}};
    // English comes last because the scene starts in English: pressed first, it could not be told
    // from a button without effect.
    for (const auto& [button, play] : buttons) {
        ASSERT_TRUE(press(button)) << button;
        EXPECT_EQ(label("NewGameText"), play);
        // Each button names its language in that language, whatever is chosen.
        EXPECT_EQ(label("LanguageTrButtonText"), "Türkçe");
    }
}

// LanguageOfCode matches codes exactly, so "EN", "de" and the empty code give no language. This
// differs from LocaleCode, which turns an unknown number into English.
TEST(LocalizedTextManager, ALanguageAskedForAtStartIsStoredLikeAChoice) {
    const std::pair<const char*, std::optional<Language>> codes[] = {
        {"en", Language::en}, {"ru", Language::ru}, {"pt", Language::pt}, {"tr", Language::tr},
        {"es", Language::es}, {"EN", std::nullopt}, {"de", std::nullopt}, {"", std::nullopt}};
    for (const auto& [code, language] : codes) {
        EXPECT_EQ(LocalizedTextManager::LanguageOfCode(code), language) << code;
    }

    LabelScene s(HeadlessGame::kGame);
    // The request is made after the scene is built but before its first frame. It is not repeated
    // after the dashboard is loaded below, so the Turkish text there comes from the stored choice.
    s.manager().requestedLanguage = Language::tr;
    Text& title = s.AddLabel("Title", "settingsTitle");
    s.game.Frames(1);
    EXPECT_EQ(title.text, "Ayarlar");
    EXPECT_EQ(s.game.gameConfig().gameConfigData.lang, Language::tr);
    ASSERT_TRUE(s.game.scenes().LoadScene(HeadlessGame::kDashboard));
    Text& again = s.AddLabel("Title", "settingsTitle");
    s.game.Frames(1);
    EXPECT_EQ(again.text, "Ayarlar");
}

TEST(LocalizedTextManager, ADestroyedLabelIsLeftOutOfTheNextUpdate) {
    LabelScene s;
    Text& kept = s.AddLabel("Kept", "yes");
    Text& doomed = s.AddLabel("Doomed", "no");
    GameObject& doomedObject = doomed.gameObject();
    s.game.Frames(1);
    // The scene's own labels and these two.
    const std::size_t registered = s.manager().localizedItems.size();
    // The counts below subtract 1 and 2 from an unsigned number, which would wrap round to a huge
    // value if fewer labels were registered.
    ASSERT_GE(registered, 2u);
    s.game.scene().Destroy(doomedObject);
    // A frame is run after each Destroy before the count is checked, so the tests do not ask for
    // the label to be unregistered within the Destroy call itself.
    s.game.Frames(1);
    EXPECT_EQ(s.manager().localizedItems.size(), registered - 1);
    // With the sanitizer on, touching the destroyed label here would stop the test.
    s.manager().SetRussianText();
    EXPECT_EQ(kept.text, "Да");

    // Removing only the component also unregisters it.
    auto* item = kept.gameObject().GetComponent<LocalizedTextItem>();
    s.game.scene().Destroy(*item);
    s.game.Frames(1);
    EXPECT_EQ(s.manager().localizedItems.size(), registered - 2);
    s.manager().SetEnglishText();
    // The Russian word staying after the switch to English is the proof that the manager no longer
    // reaches this label, although its Text still exists.
    EXPECT_EQ(kept.text, "Да");
}

// The game scene's labels show the texts of their keys, and every label of both scenes lies inside
// its rectangle, in every language.
TEST(LocalizedTextManager, SceneLabelsAreTranslatedAndFitTheirBoxes) {
    for (const int buildIndex : {HeadlessGame::kGame, HeadlessGame::kDashboard}) {
        for (const char* code : kCodes) {
            SCOPED_TRACE(std::string(code) + (buildIndex == HeadlessGame::kGame ? " game" : " dashboard"));
            // Two scenes times five languages make ten games, each built anew, because the request
            // has to be in place before a scene's first frame.
            HeadlessGame game(buildIndex);
            game.world().localizedTextManager->requestedLanguage = LocalizedTextManager::LanguageOfCode(code);
            game.Frames(1);
            std::size_t keyed = 0;
            for (const Text* label : game.scene().FindObjectsOfType<Text>()) {
                SCOPED_TRACE(label->gameObject().name);
                if (const auto* item = label->gameObject().GetComponent<LocalizedTextItem>()) {
                    // Compares with the chosen table itself and not with GetText, so a label that
                    // fell back to English would not pass as translated. A key missing from that
                    // table makes at() throw, which fails the test.
                    EXPECT_EQ(label->text, LocalizedTextManager::localizedText.at(item->itemName));
                    ++keyed;
                }
                EXPECT_NE(label->text, "LOCALE_TEXT_404");
                const Rect box = label->gameObject().GetComponent<RectTransform>()->CanvasRect();
                const TextLayoutResult layout = TextLayout::Layout(*label, {box.width, box.height});
                // A text may fit its box and still be broken inside a word or shrunk too far, so
                // these are three separate checks, with 12 as the smallest size accepted.
                EXPECT_TRUE(layout.fits);
                EXPECT_FALSE(layout.wordsSplit);
                EXPECT_GE(layout.fontSize, 12);
            }
            EXPECT_GE(keyed, 4u);
        }
    }
}

TEST(LocalizedTextItem, ALabelWithoutKeyOrTextIsLoggedByName) {
    LabelScene s;
    // The key is a valid one here, so the missing Text is the only thing wrong with this object.
    // The next label is the reverse case, with a Text but no key.
    s.game.scene().CreateGameObject("NoTextHere").AddComponent<LocalizedTextItem>().itemName = "yes";
    Text& keyless = s.AddLabel("NoKeyHere", "");
    keyless.text = "scene text";
    std::vector<std::string> lines;
    const LogSubscription subscription = Debug::Subscribe(
        [&](const std::string& text, const std::string&, LogType) { lines.push_back(text); });
    s.game.Frames(1);
    const auto logged = [&](const char* name) {
        for (const std::string& l : lines) {
            if (l.find(name) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(logged("NoTextHere"));
    EXPECT_TRUE(logged("NoKeyHere"));
    // A label without a key still shows what the lookup gives for it: the marker.
    EXPECT_EQ(keyless.text, "LOCALE_TEXT_404");
}

}  // namespace
}  // namespace regolith
