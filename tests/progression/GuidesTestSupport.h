#pragma once

#include <filesystem>
#include <string>

#include "core/Config.h"
#include "core/GameConfig.h"
#include "platform/Scene.h"

namespace regolith::testing {

// Turns the first-run guides on (as the game does) for the life of the object.
class FirstRunGuides {
public:
    explicit FirstRunGuides(bool on = true) : was_(Config::firstRunGuides) { Config::firstRunGuides = on; }
    ~FirstRunGuides() { Config::firstRunGuides = was_; }
    FirstRunGuides(const FirstRunGuides&) = delete;
    FirstRunGuides& operator=(const FirstRunGuides&) = delete;

private:
    bool was_;
};

// The configuration record in a data folder, as a new one or as the file holds it.
inline GameConfig::GameConfigData ReadConfig(const std::string& dataDir) {
    Scene scratch;
    auto& config = scratch.CreateGameObject("GameConfig").AddComponent<GameConfig>();
    config.filePath = (std::filesystem::path(dataDir) / "gameConfig.json").string();
    config.MakeData();
    return config.gameConfigData;
}

// A new record with the two flags as given, written before the scene's first frame reads it.
inline void WriteFlags(const std::string& dataDir, bool storyDone, bool learningGameDone) {
    Scene scratch;
    auto& config = scratch.CreateGameObject("GameConfig").AddComponent<GameConfig>();
    config.filePath = (std::filesystem::path(dataDir) / "gameConfig.json").string();
    config.MakeNewConfigDataFile();
    config.gameConfigData.storyDone = storyDone;
    config.gameConfigData.learningGameDone = learningGameDone;
    config.SaveGameConfigData();
}

}  // namespace regolith::testing
