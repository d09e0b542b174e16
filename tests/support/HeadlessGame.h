#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/SceneManager.h"
#include "platform/SystemLanguage.h"
#include "platform/headless/HeadlessRunner.h"

namespace regolith {

class GameConfig;
class World;

// A headless run of the game's scenes for tests: fixed seed, fixed frame time, a private data
// folder and a fixed device language. Everything it set is put back when it is destroyed.
class HeadlessGame {
public:
    struct Options {
        std::uint64_t seed = 20240601;
        float frameTime = 1.0f / 60.0f;
        SystemLanguage language = SystemLanguage::English;
    };

    static constexpr int kDashboard = 0;
    static constexpr int kGame = 1;

    // Builds the scene of the build index; no frame has run yet.
    explicit HeadlessGame(int buildIndex, Options options);
    explicit HeadlessGame(int buildIndex) : HeadlessGame(buildIndex, Options{}) {}
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    ~HeadlessGame();

    SceneManager& scenes() { return *scenes_; }
    HeadlessRunner& runner() { return *runner_; }
    Scene& scene() const;
    int buildIndex() const;
    // The hub and configuration of the active scene.
    World& world() const;
    GameConfig& gameConfig() const;
    const std::string& dataDir() const { return dataDir_; }

    std::int64_t Frames(std::int64_t frames) { return runner_->RunFrames(frames); }
    std::int64_t Seconds(double seconds) { return runner_->RunSeconds(seconds); }

private:
    void Restore();

    std::string dataDir_;
    int sleepTimeout_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<HeadlessRunner> runner_;
};

}  // namespace regolith
