/*
 * Loads, checks and saves the player's configuration record, and runs the dashboard controls, the
 * pause and the scene changes that rest on it. Start needs its order: the path comes before the
 * load, and the load before the requested map size, the labels and the one-time fix. A dashboard
 * control limits its value, saves the record and then refreshes its label. Both scene changes pass
 * through one gate, which closes the blind, if there is one, before it loads.
 */
#include "core/GameConfig.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/BlindsController.h"
#include "core/GameConfigDataFields.h"
#include "core/UiClick.h"
#include "core/World.h"
#include "persistence/SaveSlotFiles.h"
#include "persistence/Serializer.h"
#include "persistence/SerializerSettings.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/DataFileReader.h"
#include "platform/Debug.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Text.h"
#include "presentation/LocalizedTextItem.h"
#include "presentation/LocalizedTextManager.h"
#include "progression/LearningController.h"
#include "units/UnitController.h"

namespace regolith {

namespace {

// The two arrays run in parallel: index 2 is size 384 and key "bigMap". A new size needs an entry
// at the same place in both, and a stored mapSize not listed here is reset when the record is
// checked.
constexpr std::array<std::int32_t, 4> kMapSizes = {128, 256, 384, 512};
constexpr std::array<std::string_view, 4> kMapSizeKeys = {"smallMap", "middleMap", "bigMap", "giantMap"};

// Puts the default in place of a stored value that fails its check, and says so.
template <class T, class Check>
void Keep(T& stored, T fallback, const char* field, Check inRange) {
    if (!inRange(stored)) {
        Debug::LogWarning(std::string("The configuration's ") + field +
                          " is out of range; the default is used");
        stored = fallback;
    }
}

template <class E>
auto Between(E low, E high) {
    // Both ends are inclusive. The bounds are captured by value, so the returned check stays valid
    // after this call ends. Enums go through it too, because a stored number need not match a
    // named member: Vols 7 fails against minus80, which is 4.
    return [low, high](E v) { return v >= low && v <= high; };
}

}  // namespace

void GameConfig::Start() {
    world = World::instance;
    filePath = ConfigFilePath();
    CreateMapSizeList();
    MakeData();
    if (requestedMapSize) {
        // Asked for from outside the scene: the record takes it even when its file cannot be
        // written, so the size asked for is the size this scene builds.
        gameConfigData.mapSize = *requestedMapSize;
        gameConfigData.loadFromSaveNow = false;
        SaveGameConfigData();
    }
    if (sceneName == SceneName::dashBoard) {
        // A new game needs at least one spawner allowed; the next save keeps the 1.
        if (gameConfigData.enemySpawnersCount == 0) {
            gameConfigData.enemySpawnersCount = 1;
        }
        UpdateStartFlagsTextField(gameConfigData.startFlagsCount);
        UpdateEnemySpawnerTextField();
        GetMapSizeIndex();
        // Without this the label shows the scene's text, not the size the next map will have.
        UpdateMapSizeTextField(currentMapSizeIndex);
    }
    // Lifts the block that a scene change sets, so the buttons of this scene work again.
    changeScene = false;
    CreateUnitController();
    ConfigFix();
}

void GameConfig::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        SaveGameConfigData();
    }
}

void GameConfig::MakeData() {
    Serializer serializer;
    std::unique_ptr<GameConfigData> loaded;
    const DataFileReader::Result read = DataFileReader::Read(
        filePath, kMaxFileBytes, [&](std::vector<std::uint8_t>& bytes, std::string& error) {
            // Decoding inside the callback lets a file that opens but holds no usable record count
            // as a failed read. The record is moved into loaded only on the path that returns
            // true, and the dereference after the read.ok() check relies on that.
            auto record = serializer.DeSerialize<GameConfigData>(&bytes, true, true, pass());
            if (!record.ok() || record.value == nullptr) {
                error = record.ok() ? std::string("no record in it") : record.error;
                return false;
            }
            loaded = std::move(record.value);
            return true;
        });
    // Must be set before the saves below, because SaveGameConfigData consults it. Set later, a new
    // record could overwrite a file that merely failed to open.
    fileWritable_ = read.mayWrite();
    if (!read.ok()) {
        // Missing or damaged (and kept aside): a new record in its place loses nothing. Unreadable:
        // the player's settings may well be in it, so this run keeps the new record in memory only.
        if (!fileWritable_) {
            Debug::LogWarning("The configuration file " + filePath +
                              " is not replaced; this run uses a new configuration and saves none of it");
        }
        MakeNewConfigDataFile();
        SaveGameConfigData();
        return;
    }
    gameConfigData = std::move(*loaded);
    CheckStoredValues();
    // Any difference in version, newer or older, drops the whole stored record, volumes and
    // currencies included. A record without the field keeps the constructor's 1 and so matches
    // while the current version is 1. Raising currenConfigVersion therefore resets existing
    // players to defaults.
    if (gameConfigData.configVersion != currenConfigVersion) {
        // A player of an older version has seen the story and the tutorial already.
        MakeNewConfigDataFile();
        gameConfigData.storyDone = true;
        gameConfigData.learningGameDone = true;
        SaveGameConfigData();
    }
}

// Each field is judged alone, so one bad value doesn't cost the player the rest: a stored
// enemySpawnersCount of 9 becomes 5 while a valid mapSize stays. The language falls back to the
// device's, not to the constructor's English. Nothing is written here.
void GameConfig::CheckStoredValues() {
    GameConfigData& d = gameConfigData;
    const GameConfigData defaults;
    Keep(d.saveSlotCurent, defaults.saveSlotCurent, "saveSlotCurent", [](std::int32_t v) {
        return SaveSlotFiles::IsSlot(v) || SaveSlotFiles::IsAutosave(v) || SaveSlotFiles::IsPresetMap(v);
    });
    Keep(d.lastCallTime, defaults.lastCallTime, "lastCallTime", [](double v) { return std::isfinite(v); });
    Keep(d.enemySpawnersCount, defaults.enemySpawnersCount, "enemySpawnersCount",
         Between(kMinEnemySpawners, kMaxEnemySpawners));
    Keep(d.defenderUnitsCount, defaults.defenderUnitsCount, "defenderUnitsCount",
         Between(0, kMaxDefenderUnits));
    Keep(d.musicVolume, defaults.musicVolume, "musicVolume", Between(Vols::ziro, Vols::minus80));
    Keep(d.soundsVolume, defaults.soundsVolume, "soundsVolume", Between(Vols::ziro, Vols::minus80));
    Keep(d.lang, GetSystemLaguage(), "lang", Between(Language::en, Language::es));
    Keep(d.unitControlRotationSpeed, defaults.unitControlRotationSpeed, "unitControlRotationSpeed",
         [](float v) { return std::isfinite(v) && v > 0.0f && v <= 1000.0f; });
    Keep(d.mapSize, defaults.mapSize, "mapSize",
         [](std::int32_t v) { return std::find(kMapSizes.begin(), kMapSizes.end(), v) != kMapSizes.end(); });
    Keep(d.startFlagsCount, defaults.startFlagsCount, "startFlagsCount",
         Between(kMinStartFlags, kMaxStartFlags));
    Keep(d.energyCoint, defaults.energyCoint, "energyCoint", [](std::int32_t v) { return v >= 0; });
    Keep(d.diamonds, defaults.diamonds, "diamonds", [](std::int32_t v) { return v >= 0; });
}

// Replaces the record in memory only; the callers save it afterwards. The fix flag starts false in
// a new record, so ConfigFix still runs on it during the same Start.
void GameConfig::MakeNewConfigDataFile() {
    gameConfigData = GameConfigData{};
    gameConfigData.lang = GetSystemLaguage();
    gameConfigData.configVersion = currenConfigVersion;
}

void GameConfig::SaveGameConfigData() {
    if (filePath.empty() || !fileWritable_) {
        return;  // before the start step there is no file; an unreadable one is never overwritten
    }
    Serializer serializer;
    const SerializerStatus written =
        serializer.SerializeToFile(filePath, &gameConfigData, true, true, pass());
    // A failed write is only logged. The record in memory keeps the change, and the next save
    // tries again with all of it.
    if (!written.ok()) {
        Debug::LogError("Cannot write the configuration file " + filePath + ": " + written.error);
    }
}

std::string GameConfig::ConfigFilePath() {
    return Application::persistentDataPath() + Application::directorySeparator() + "gameConfig.json";
}

std::string GameConfig::pass() {
    return SerializerSettings::Password();
}

void GameConfig::ConfigFix() {
    // The flag is saved together with the values it guards, so the fix applies once per stored
    // record. A stored defenderUnitsCount of 12 becomes 5 on that first start, and a later change
    // of it then survives.
    if (gameConfigData.buildingRuleConfigFixedVer508) {
        return;
    }
    gameConfigData.buildingTurrets = true;
    gameConfigData.defenderUnitsCount = 5;
    gameConfigData.buildingRuleConfigFixedVer508 = true;
    SaveGameConfigData();
}

void GameConfig::CreateMapSizeList() {
    // Appends without clearing. A second call would give eight entries, and SetMapSizeIndex would
    // then clamp to 7 instead of 3, past the last label key.
    mapSizesList.insert(mapSizesList.end(), kMapSizes.begin(), kMapSizes.end());
}

GameConfig::Language GameConfig::GetSystemLaguage() const {
    switch (Application::systemLanguage()) {
        case SystemLanguage::Russian:
            return Language::ru;
        case SystemLanguage::Portuguese:
            return Language::pt;
        case SystemLanguage::Turkish:
            return Language::tr;
        default:
            return Language::en;
    }
}

void GameConfig::GetMapSizeIndex() {
    // A stored 384 gives index 2. A size that isn't in the table leaves the index as it was.
    const auto it = std::find(kMapSizes.begin(), kMapSizes.end(), gameConfigData.mapSize);
    if (it != kMapSizes.end()) {
        currentMapSizeIndex = static_cast<std::int32_t>(it - kMapSizes.begin());
    }
}

void GameConfig::AddEnemySpawner() {
    gameConfigData.enemySpawnersCount = std::min(gameConfigData.enemySpawnersCount + 1, kMaxEnemySpawners);
    SaveGameConfigData();
    UpdateEnemySpawnerTextField();
}

void GameConfig::RemoveEnemySpawner() {
    // The floor here is 0, but Start on the dashboard raises a 0 to 1, so a zero lasts only until
    // that scene is next started.
    gameConfigData.enemySpawnersCount = std::max(gameConfigData.enemySpawnersCount - 1, kMinEnemySpawners);
    SaveGameConfigData();
    UpdateEnemySpawnerTextField();
}

void GameConfig::AddStartFlagCount() {
    gameConfigData.startFlagsCount = std::min(gameConfigData.startFlagsCount + 1, kMaxStartFlags);
    SaveGameConfigData();
    UpdateStartFlagsTextField(gameConfigData.startFlagsCount);
}

void GameConfig::RemoveStartFlagCount() {
    gameConfigData.startFlagsCount = std::max(gameConfigData.startFlagsCount - 1, kMinStartFlags);
    SaveGameConfigData();
    UpdateStartFlagsTextField(gameConfigData.startFlagsCount);
}

void GameConfig::SetBigerSizeMapList() {
    SetMapSizeIndex(currentMapSizeIndex + 1);
}

void GameConfig::SetSmallerSizeMapList() {
    SetMapSizeIndex(currentMapSizeIndex - 1);
}

void GameConfig::SetMapSizeIndex(std::int32_t index) {
    // With an empty list, last would be -1, below the lower bound, and std::clamp is undefined for
    // such a range.
    if (mapSizesList.empty()) {
        return;
    }
    const auto last = static_cast<std::int32_t>(mapSizesList.size()) - 1;
    // Stepping past an end stays there: from index 3 a further step asks for 4, gets 3 again and
    // keeps size 512.
    currentMapSizeIndex = std::clamp(index, 0, last);
    gameConfigData.mapSize = mapSizesList[static_cast<std::size_t>(currentMapSizeIndex)];
    SaveGameConfigData();
    UpdateMapSizeTextField(currentMapSizeIndex);
}

void GameConfig::UpdateEnemySpawnerTextField() {
    if (enemySpawnerText != nullptr) {
        enemySpawnerText->text = std::to_string(gameConfigData.enemySpawnersCount);
    }
}

void GameConfig::UpdateStartFlagsTextField(std::int32_t n) {
    if (startFlagsText != nullptr) {
        startFlagsText->text = std::to_string(n);
    }
}

void GameConfig::UpdateMapSizeTextField(std::int32_t i) {
    const std::string_view key = MapSizeKey(i);
    if (mapSizeText != nullptr && !key.empty()) {
        mapSizeText->text = LocalizedText(key);
    }
}

void GameConfig::UpdateMapThemeSprite(std::int32_t i) {
    if (mapThemeImage == nullptr || (i != 0 && i != 1)) {
        return;
    }
    mapThemeImage->sprite = i == 0 ? violetThemeSprite : redThemeSprite;
}

std::string_view GameConfig::MapSizeKey(std::int32_t i) {
    if (i < 0 || i >= static_cast<std::int32_t>(kMapSizeKeys.size())) {
        return {};
    }
    return kMapSizeKeys[static_cast<std::size_t>(i)];
}

void GameConfig::PauseOnOff() {
    if (sceneName != SceneName::gameScene) {
        return;
    }
    // The click comes before the lesson check, so a press during the lesson is heard although the
    // pause doesn't change.
    if (world != nullptr) {
        PlayUiClick(*world);
    }
    if (TutorialRunning()) {
        return;
    }
    pause = !pause;
    ShowPauseState();
}

void GameConfig::SetPause() {
    if (sceneName != SceneName::gameScene || TutorialRunning()) {
        return;
    }
    pause = true;
    ShowPauseState();
}

void GameConfig::ShowPauseState() {
    if (pauseButton != nullptr) {
        pauseButton->interactable = !TutorialRunning();
    }
    if (pauseCaption != nullptr) {
        // The caption and icon name what a press will do, not the current state: while paused they
        // offer to resume. Refresh has to follow the new itemName for the caption to pick it up.
        pauseCaption->itemName = pause ? "resume" : "pause";
        pauseCaption->Refresh();
    }
    if (pauseButtonIcon != nullptr) {
        pauseButtonIcon->sprite = pause ? playIconSprite : pauseIconSprite;
    }
    if (pauseButtonBackground != nullptr) {
        pauseButtonBackground->sprite = pause ? redBackgroundSprite : blueBackgroundSprite;
    }
}

bool GameConfig::TutorialRunning() const {
    return world != nullptr && world->learningController != nullptr &&
           world->learningController->learningStarted;
}

std::string GameConfig::LocalizedText(std::string_view key) const {
    return LocalizedTextManager::GetText(key);
}

// Constructor and destructor are defined here because the header only declares UnitController, and
// unique_ptr needs the complete type to delete it.
GameConfig::GameConfig() = default;
GameConfig::~GameConfig() = default;

void GameConfig::CreateUnitController() {
    // GameConfig owns the UnitController (factions and units); the hub links it.
    unitController_ = std::make_unique<UnitController>(world);
    // The hub is linked before MyStart, so code run by that step can already reach the controller
    // through world->unitController.
    if (world != nullptr) {
        world->unitController = unitController_.get();
    }
    unitController_->MyStart();
}

void GameConfig::GoToNewGame() {
    ChangeSceneThroughBlind([this] { NewGameStart(); });
}

void GameConfig::GoToDashboard() {
    ChangeSceneThroughBlind([this] { LoadDashboardScene(); });
}

void GameConfig::ChangeSceneThroughBlind(std::function<void()> load) {
    // A second press while the blind is closing is ignored, so only one load is started.
    if (changeScene) {
        return;
    }
    if (world != nullptr) {
        PlayUiClick(*world);
    }
    changeScene = true;
    if (world != nullptr && world->blindsController != nullptr) {
        // With a panel, CloseBlind returns while the slide still runs, so the save below happens
        // before the load. Without a panel or controller, the load is requested first. The
        // callback holds this object's pointer, so the object must live until the slide ends.
        world->blindsController->CloseBlind(std::move(load));
    } else {
        load();
    }
    SaveGameConfigData();
}

void GameConfig::NewGameStart() {
    LoadScene(gameSceneBuildIndex);
}

void GameConfig::LoadDashboardScene() {
    LoadScene(dashboardBuildIndex);
}

void GameConfig::LoadScene(int buildIndex) {
    if (SceneManager* manager = scene().manager()) {
        manager->LoadSceneAsync(buildIndex);
    }
}

}  // namespace regolith
