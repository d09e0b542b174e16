/*
 * Tests the choices GameConfig holds and shows on the dashboard, with the record kept in memory
 * instead of a file. ConfigScene builds a hub, a StoredGameConfig and three labels, then ticks
 * once, so the config has started by the time a test sees it. StoredGameConfig hands over a
 * prepared record or lets the base class make a new one, and collects the saves, so tests can tell
 * a change in memory from one that was written. The fixture sets the global language, data folder
 * and label texts that start-up depends on, so it must run first.
 */
#include "core/GameConfig.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/World.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "presentation/LocalizedTextManager.h"

namespace regolith {
namespace {

using SceneName = GameConfig::SceneName;
using Language = GameConfig::Language;
using Record = GameConfig::GameConfigData;

// Stands in for the record's file: `stored` is what a previous run left (none: no file yet),
// `saves` every record written.
class StoredGameConfig : public GameConfig {
public:
    std::optional<Record> stored;
    std::vector<Record> saves;

    // The base version makes a new record and writes it through the virtual save below, so a first
    // run already leaves an entry in saves. A prepared record is copied in without a save.
    void MakeData() override {
        if (stored) {
            gameConfigData = *stored;
        } else {
            GameConfig::MakeData();
        }
    }
    // Stores a copy, so later changes to the live record leave earlier entries as they were.
    void SaveGameConfigData() override { saves.push_back(gameConfigData); }
};

// A hub and a GameConfig with its dashboard labels, nothing else.
class ConfigScene {
public:
    explicit ConfigScene(SceneName sceneName, std::optional<Record> stored = std::nullopt) {
        Time::Reset();
        world_ = &scene_.CreateGameObject("World").AddComponent<World>();
        config = &scene_.CreateGameObject("GameConfig").AddComponent<StoredGameConfig>();
        world_->gameConfig = config;
        config->sceneName = sceneName;
        config->stored = std::move(stored);
        config->enemySpawnerText = &Label("EnemySpawners");
        config->startFlagsText = &Label("StartFlags");
        config->mapSizeText = &Label("MapSize");
        // Start runs in this first tick and works with the scene name, record and labels, so they
        // must all be set above it.
        scene_.Tick(1.0f / 60.0f);
    }
    ~ConfigScene() { Time::Reset(); }

    StoredGameConfig* config;
    std::string spawnersLabel() const { return config->enemySpawnerText->text; }
    std::string flagsLabel() const { return config->startFlagsText->text; }
    std::string mapSizeLabel() const { return config->mapSizeText->text; }

private:
    Text& Label(const char* name) {
        Text& text = scene_.CreateGameObject(name).AddComponent<Text>();
        // A placeholder that no check expects, so a label that start-up never filled in cannot
        // pass.
        text.text = "scene text";
        return text;
    }

    Scene scene_;
    World* world_ = nullptr;
};

// Carries the mark of the one-time fix, so start-up neither resets its building settings nor saves
// it, and a test can count its own saves from zero.
Record FixedRecord() {
    Record record;
    record.buildingRuleConfigFixedVer508 = true;
    return record;
}

class GameConfigTest : public ::testing::Test {
protected:
    // The record's file path is built from the data folder even when the stand-in keeps the
    // record in memory, so the folder must be a private one.
    void SetUp() override {
        std::string folder = (std::filesystem::temp_directory_path() / "regolith-config-XXXXXX").string();
        // mkdtemp writes the unique name over the six X characters in place, so it needs the
        // string's own buffer.
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        dataDir_ = folder;
        Application::SetPersistentDataPath(dataDir_);
        // Fixed here so that the language of the machine running the tests has no effect.
        Application::SetSystemLanguage(SystemLanguage::English);
        // The map-size label shows the text of its key.
        LocalizedTextManager::localizedText.clear();
        LocalizedTextManager::engLocalizedText = {
            {"smallMap", "Small"}, {"middleMap", "Medium"}, {"bigMap", "Large"}, {"giantMap", "Giant"}};
    }
    void TearDown() override {
        // These are global settings, so they are cleared for the tests that run after this one.
        LocalizedTextManager::engLocalizedText.clear();
        Application::SetSystemLanguage(std::nullopt);
        Application::SetPersistentDataPath(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }

private:
    std::string dataDir_;
};

TEST_F(GameConfigTest, FirstRunMakesAndWritesANewRecord) {
    ConfigScene s(SceneName::gameScene);
    const Record& r = s.config->gameConfigData;
    ASSERT_FALSE(s.config->saves.empty());
    // Written at once, before the one-time fix marks it.
    EXPECT_FALSE(s.config->saves.front().buildingRuleConfigFixedVer508);
    EXPECT_TRUE(s.config->saves.back().buildingRuleConfigFixedVer508);
    EXPECT_EQ(s.config->mapSizesList, (std::vector<std::int32_t>{128, 256, 384, 512}));
    EXPECT_EQ(r.enemySpawnersCount, 5);
    EXPECT_EQ(r.startFlagsCount, 5);
    EXPECT_EQ(r.mapSize, 128);
    EXPECT_EQ(r.musicVolume, Vols::minus20);
    EXPECT_EQ(r.soundsVolume, Vols::minus5);
    EXPECT_EQ(r.configVersion, 1);
    EXPECT_TRUE(r.buildingTurrets);
    EXPECT_TRUE(r.hh.empty() && r.sks.empty());
    EXPECT_FALSE(s.config->pause);
    EXPECT_FALSE(s.config->changeScene);
}

TEST_F(GameConfigTest, DeviceLanguageChoosesTheInterfaceLanguage) {
    // Four languages have their own interface language; the remaining cases, Unknown included,
    // fall back to en.
    const std::pair<SystemLanguage, Language> cases[] = {
        {SystemLanguage::English, Language::en},    {SystemLanguage::Russian, Language::ru},
        {SystemLanguage::Portuguese, Language::pt}, {SystemLanguage::Turkish, Language::tr},
        {SystemLanguage::Spanish, Language::en},    {SystemLanguage::German, Language::en},
        {SystemLanguage::Unknown, Language::en},
    };
    for (const auto& [device, want] : cases) {
        // Must precede the scene, since the language is chosen while the new record is made at
        // start-up.
        Application::SetSystemLanguage(device);
        ConfigScene s(SceneName::dashBoard);
        EXPECT_EQ(s.config->gameConfigData.lang, want) << SystemLanguageName(device);
    }
}

TEST_F(GameConfigTest, DashboardTurnsZeroSpawnersIntoOneAndSavesItNextTime) {
    Record stored = FixedRecord();
    stored.enemySpawnersCount = 0;
    ConfigScene s(SceneName::dashBoard, stored);
    EXPECT_EQ(s.spawnersLabel(), "1");
    // The correction is so far only in memory; the save comes with the loss of focus below.
    EXPECT_TRUE(s.config->saves.empty());
    s.config->OnApplicationFocus(false);
    ASSERT_EQ(s.config->saves.size(), 1u);
    EXPECT_EQ(s.config->saves.back().enemySpawnersCount, 1);

    // The game scene plays with what it is given.
    ConfigScene game(SceneName::gameScene, stored);
    EXPECT_EQ(game.config->gameConfigData.enemySpawnersCount, 0);
}

TEST_F(GameConfigTest, DashboardShowsTheStoredChoices) {
    Record stored = FixedRecord();
    stored.enemySpawnersCount = 2;
    stored.startFlagsCount = 3;
    stored.mapSize = 384;
    ConfigScene s(SceneName::dashBoard, stored);
    EXPECT_EQ(s.spawnersLabel(), "2");
    EXPECT_EQ(s.flagsLabel(), "3");
    // 384 is at index 2 of 128, 256, 384, 512, and the label for that size is Large.
    EXPECT_EQ(s.config->currentMapSizeIndex, 2);
    EXPECT_EQ(s.mapSizeLabel(), "Large");

    // A size that is not on the list leaves the index alone.
    stored.mapSize = 300;
    ConfigScene odd(SceneName::dashBoard, stored);
    EXPECT_EQ(odd.config->currentMapSizeIndex, 0);
    EXPECT_EQ(odd.config->gameConfigData.mapSize, 300);
}

TEST_F(GameConfigTest, ConfigFixRunsOncePerRecord) {
    Record done = FixedRecord();
    // Both values differ from what the fix sets, true and 5, so a fix that ran again would show.
    done.buildingTurrets = false;
    done.defenderUnitsCount = 12;
    ConfigScene fixed(SceneName::gameScene, done);
    EXPECT_FALSE(fixed.config->gameConfigData.buildingTurrets);
    EXPECT_EQ(fixed.config->gameConfigData.defenderUnitsCount, 12);
    EXPECT_TRUE(fixed.config->saves.empty());

    Record old = done;
    old.buildingRuleConfigFixedVer508 = false;
    ConfigScene fixing(SceneName::gameScene, old);
    // One save carries the reset values and the mark together.
    ASSERT_EQ(fixing.config->saves.size(), 1u);
    const Record& saved = fixing.config->saves.back();
    EXPECT_TRUE(saved.buildingTurrets);
    EXPECT_EQ(saved.defenderUnitsCount, 5);
    EXPECT_TRUE(saved.buildingRuleConfigFixedVer508);
}

// One button under test. value takes a record, so the same function reads the live record and a
// saved one; bound is where repeated presses must stop.
struct CounterCase {
    const char* name;
    std::function<void(GameConfig&)> step;
    std::function<std::int32_t(const Record&)> value;
    std::function<std::string(const ConfigScene&)> label;
    std::int32_t bound;
};

TEST_F(GameConfigTest, CountersStopAtTheirBoundsAndSaveEveryStep) {
    const auto spawners = [](const Record& r) { return r.enemySpawnersCount; };
    const auto flags = [](const Record& r) { return r.startFlagsCount; };
    const auto spawnersLabel = [](const ConfigScene& s) { return s.spawnersLabel(); };
    const auto flagsLabel = [](const ConfigScene& s) { return s.flagsLabel(); };
    const CounterCase cases[] = {
        {"more spawners", [](GameConfig& c) { c.AddEnemySpawner(); }, spawners, spawnersLabel, 5},
        {"fewer spawners", [](GameConfig& c) { c.RemoveEnemySpawner(); }, spawners, spawnersLabel, 0},
        {"more flags", [](GameConfig& c) { c.AddStartFlagCount(); }, flags, flagsLabel, 5},
        {"fewer flags", [](GameConfig& c) { c.RemoveStartFlagCount(); }, flags, flagsLabel, 1},
    };
    for (const CounterCase& c : cases) {
        Record stored = FixedRecord();
        stored.enemySpawnersCount = 3;
        stored.startFlagsCount = 3;
        ConfigScene s(SceneName::dashBoard, stored);
        // From 3, four presses give 4, 5, 5, 5 going up, 2, 1, 0, 0 for fewer spawners and 2, 1,
        // 1, 1 for fewer flags. Presses at the bound change nothing but still save, so the number
        // of saves equals the number of presses.
        for (int press = 1; press <= 4; ++press) {
            c.step(*s.config);
            EXPECT_EQ(s.config->saves.size(), static_cast<std::size_t>(press)) << c.name;
            EXPECT_EQ(c.value(s.config->saves.back()), c.value(s.config->gameConfigData)) << c.name;
        }
        EXPECT_EQ(c.value(s.config->gameConfigData), c.bound) << c.name;
        EXPECT_EQ(c.label(s), std::to_string(c.bound)) << c.name;
    }
}

TEST_F(GameConfigTest, MapSizeStepsThroughTheListAndStopsAtItsEnds) {
    ConfigScene s(SceneName::dashBoard, FixedRecord());
    GameConfig& c = *s.config;
    // The index goes 1, 2, 3, 3: the fourth step stays on the last size instead of wrapping round
    // to 128.
    const std::pair<std::int32_t, const char*> up[] = {
        {256, "Medium"}, {384, "Large"}, {512, "Giant"}, {512, "Giant"}};
    for (const auto& [size, key] : up) {
        c.SetBigerSizeMapList();
        EXPECT_EQ(c.gameConfigData.mapSize, size);
        EXPECT_EQ(s.mapSizeLabel(), key);
    }
    EXPECT_EQ(c.currentMapSizeIndex, 3);
    const std::pair<std::int32_t, const char*> down[] = {
        {384, "Large"}, {256, "Medium"}, {128, "Small"}, {128, "Small"}};
    for (const auto& [size, key] : down) {
        c.SetSmallerSizeMapList();
        EXPECT_EQ(c.gameConfigData.mapSize, size);
        EXPECT_EQ(s.mapSizeLabel(), key);
    }
    EXPECT_EQ(c.currentMapSizeIndex, 0);
    // Four steps each way, with the two that stopped at an end counted too.
    EXPECT_EQ(s.config->saves.size(), 8u);
}

TEST_F(GameConfigTest, MapThemeShowsVioletForZeroRedForOne) {
    ConfigScene s(SceneName::dashBoard, FixedRecord());
    Scene scene;
    Image& image = scene.CreateGameObject("Theme").AddComponent<Image>();
    Sprite violet;
    violet.name = "violet";
    Sprite red;
    red.name = "red";
    s.config->mapThemeImage = &image;
    s.config->violetThemeSprite = &violet;
    s.config->redThemeSprite = &red;
    s.config->UpdateMapThemeSprite(1);
    EXPECT_EQ(image.sprite, &red);
    s.config->UpdateMapThemeSprite(0);
    EXPECT_EQ(image.sprite, &violet);
    // Numbers such as 2 and -1 have no picture; violet is still there from the call before.
    s.config->UpdateMapThemeSprite(2);
    s.config->UpdateMapThemeSprite(-1);
    EXPECT_EQ(image.sprite, &violet);
}

}  // namespace
}  // namespace regolith
