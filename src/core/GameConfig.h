#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Enums.h"
#include "platform/Component.h"

namespace regolith {

class Button;
class Image;
class LocalizedTextItem;
class Text;
class UnitController;
class World;
struct Sprite;

// The player's configuration of one scene: the persisted record, the dashboard's new-game
// controls, the pause of the game scene and the two scene changes.
class GameConfig : public Component {
public:
    enum class SceneName : std::int32_t {
        shopScene = 0,
        gameScene = 1,
        dashBoard = 2,
    };

    enum class Language : std::int32_t {
        en = 0,
        ru = 1,
        pt = 2,
        tr = 3,
        es = 4,
    };

    // The persisted record. Field ids are the file format: never renumber or reuse one.
    struct GameConfigData {
        enum class FieldId : std::uint8_t {
            loadFromSaveNow = 0,
            saveSlotCurent = 1,
            lastCallTime = 2,
            enemySpawnersCount = 3,
            defenderUnitsCount = 4,
            hs = 5,
            als = 6,
            zs = 7,
            ss = 8,
            musicVolume = 11,
            soundsVolume = 12,
            hh = 13,
            ah = 14,
            zh = 15,
            hbd = 16,
            abd = 17,
            zbd = 18,
            hy = 19,
            ay = 20,
            zy = 21,
            hw = 22,
            aw = 23,
            zw = 24,
            hbt = 25,
            abt = 26,
            zbt = 27,
            sks = 28,
            lang = 29,
            learningShopDone = 30,
            learningGameDone = 31,
            unitControlRotationSpeed = 32,
            itemsCountFixed = 33,
            humanWalls = 34,
            alienWalls = 35,
            zombieWalls = 36,
            humansGunTurret = 37,
            alienGunTurret = 38,
            zombieGunTurret = 39,
            mapSize = 41,
            startFlagsCount = 42,
            storyDone = 43,
            buildingTurrets = 44,
            buildingRuleConfigFixedVer508 = 45,
            configFix508 = 46,
            configVersion = 47,
            energyCoint = 48,
            diamonds = 49,
        };

        // Constructor values are those of a new record (the language aside, which comes from
        // the device in MakeNewConfigDataFile): a stored record lacking a field keeps them.
        bool loadFromSaveNow = false;
        std::int32_t saveSlotCurent = 0;      // ready-made maps use 11 to 16
        double lastCallTime = 0.0;            // seconds since 1970-01-01 UTC of the last bonus
        std::int32_t enemySpawnersCount = 5;  // neutral spawners at once, 0 to 5
        std::int32_t defenderUnitsCount = 5;  // guards per unit base, 0 to 20
        std::int32_t hs = 2;
        std::int32_t als = 2;
        std::int32_t zs = 0;
        std::int32_t ss = 2;
        Vols musicVolume = Vols::minus20;
        Vols soundsVolume = Vols::minus5;
        // Bought shop items per race: hats, bodies, eyes, weapons, boots; then skills.
        std::vector<std::int32_t> hh, ah, zh;
        std::vector<std::int32_t> hbd, abd, zbd;
        std::vector<std::int32_t> hy, ay, zy;
        std::vector<std::int32_t> hw, aw, zw;
        std::vector<std::int32_t> hbt, abt, zbt;
        std::vector<std::int32_t> sks;
        Language lang = Language::en;
        bool learningShopDone = false;
        bool learningGameDone = false;
        float unitControlRotationSpeed = 20.0f;
        bool itemsCountFixed = true;
        bool humanWalls = false;
        bool alienWalls = false;
        bool zombieWalls = false;
        bool humansGunTurret = false;
        bool alienGunTurret = false;
        bool zombieGunTurret = false;
        std::int32_t mapSize = 128;        // next new map: 128, 256, 384 or 512
        std::int32_t startFlagsCount = 5;  // flags on a new map, 1 to 5
        bool storyDone = false;
        bool buildingTurrets = true;
        bool buildingRuleConfigFixedVer508 = false;
        bool configFix508 = true;
        std::int32_t configVersion = 1;
        // The shop's two currencies, kept between runs; a record written before them starts
        // the player with these amounts.
        std::int32_t energyCoint = 500;
        std::int32_t diamonds = 10;
    };

    static constexpr int dashboardBuildIndex = 0;
    static constexpr int gameSceneBuildIndex = 1;
    static constexpr int shopSceneBuildIndex = 2;

    static constexpr std::int32_t kMinEnemySpawners = 0;
    static constexpr std::int32_t kMaxEnemySpawners = 5;
    static constexpr std::int32_t kMinStartFlags = 1;
    static constexpr std::int32_t kMaxStartFlags = 5;
    static constexpr std::int32_t kMaxDefenderUnits = 20;

    // No valid record comes near this; a longer file is not read.
    static constexpr std::uint64_t kMaxFileBytes = 1u << 20;

    World* world = nullptr;
    // Full path of the configuration file, built at start.
    std::string filePath;
    // A new map of this size asked for from outside the scene (the command line), set before the
    // start step: the record takes it at start, whether or not its file can be written.
    std::optional<std::int32_t> requestedMapSize;
    bool pause = false;
    std::vector<std::int32_t> mapSizesList;
    std::int32_t currentMapSizeIndex = 0;
    std::int32_t currenConfigVersion = 1;
    bool changeScene = false;
    SceneName sceneName = SceneName::gameScene;
    GameConfigData gameConfigData;
    std::int32_t energyCoint = 0;
    std::int32_t diamonds = 0;
    std::int32_t currentStuffCointsPrice = 0;
    std::int32_t currentStuffRubyPrice = 0;

    // Interface links wired by the scene; any of them may be absent.
    Text* enemySpawnerText = nullptr;
    Text* startFlagsText = nullptr;
    Text* mapSizeText = nullptr;
    Image* mapThemeImage = nullptr;
    const Sprite* violetThemeSprite = nullptr;
    const Sprite* redThemeSprite = nullptr;
    Button* pauseButton = nullptr;
    Image* pauseButtonIcon = nullptr;
    Image* pauseButtonBackground = nullptr;
    // The caption under the pause button, which offers to resume while paused.
    LocalizedTextItem* pauseCaption = nullptr;
    const Sprite* playIconSprite = nullptr;
    const Sprite* pauseIconSprite = nullptr;
    const Sprite* redBackgroundSprite = nullptr;
    const Sprite* blueBackgroundSprite = nullptr;

    GameConfig();
    ~GameConfig() override;

    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

    // Key of the file scrambling: the one serializer password of the game.
    static std::string pass();
    // Where the record is kept: "gameConfig.json" in the persistent data folder.
    static std::string ConfigFilePath();

    // Loads the record from its file, or makes (and writes) a new one.
    virtual void MakeData();
    // Writes the whole record to its file; called after every change of it.
    virtual void SaveGameConfigData();
    void MakeNewConfigDataFile();
    // A stored value that sizes or indexes something and lies outside its range (a damaged or
    // foreign file) reads as the value of a new record; each such value is logged. The file keeps
    // it until the next change of a setting writes the record again.
    void CheckStoredValues();
    void ConfigFix();
    void CreateMapSizeList();
    Language GetSystemLaguage() const;
    void GetMapSizeIndex();

    void AddEnemySpawner();
    void RemoveEnemySpawner();
    void AddStartFlagCount();
    void RemoveStartFlagCount();
    void SetBigerSizeMapList();
    void SetSmallerSizeMapList();
    void UpdateEnemySpawnerTextField();
    void UpdateStartFlagsTextField(std::int32_t n);
    void UpdateMapSizeTextField(std::int32_t i);
    void UpdateMapThemeSprite(std::int32_t i);

    void PauseOnOff();
    void SetPause();
    // The first game's lesson is under way: pause and speed are held.
    bool TutorialRunning() const;
    // The pause button's picture, colour and caption for the pause, and whether it takes a press
    // (not while the lesson runs).
    void ShowPauseState();

    void GoToNewGame();
    void GoToDashboard();
    void NewGameStart();
    void LoadDashboardScene();

    // Localisation key of the map-size label for a size index; empty outside 0..3.
    static std::string_view MapSizeKey(std::int32_t i);

private:
    void ChangeSceneThroughBlind(std::function<void()> load);
    void SetMapSizeIndex(std::int32_t index);
    std::string LocalizedText(std::string_view key) const;
    void CreateUnitController();
    void LoadScene(int buildIndex);

    // The factions and units of the scene; linked as world->unitController.
    std::unique_ptr<UnitController> unitController_;
    // False after a file was found that could not be read: it is left as it is.
    bool fileWritable_ = true;
};

}  // namespace regolith
