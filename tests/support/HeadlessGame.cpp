/*
 * Runs the game's scenes without a window, inside process-wide settings that it changes on
 * construction and puts back through Restore(). Time, random seed, data path and language are
 * global, so two instances alive at once would disturb each other. The accessors start from the
 * active scene on each call, so references taken from them should be fetched again after a scene
 * change.
 */
#include "support/HeadlessGame.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "content/SceneBuilders.h"
#include "core/GameConfig.h"
#include "core/World.h"
#include "platform/Application.h"
#include "platform/RandomSeed.h"
#include "platform/Time.h"

namespace regolith {

namespace {

std::string MakeTempFolder() {
    const std::filesystem::path base = std::filesystem::temp_directory_path() / "regolith-test-XXXXXX";
    std::string pattern = base.string();
    // mkdtemp replaces the trailing X characters in place, so it needs a writable, null-terminated
    // copy of the pattern.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary data folder");
    }
    return buffer.data();
}

}  // namespace

HeadlessGame::HeadlessGame(int buildIndex, Options options)
    : dataDir_(MakeTempFolder()), sleepTimeout_(Application::sleepTimeout()) {
    // The globals are set before any scene is built, so that objects created during the load
    // already see the chosen seed, folder and language.
    Time::Reset();
    RandomSeed::Set(options.seed);
    Application::SetPersistentDataPath(dataDir_);
    Application::SetSystemLanguage(options.language);
    scenes_ = std::make_unique<SceneManager>();
    RegisterScenes(*scenes_);
    runner_ = std::make_unique<HeadlessRunner>(*scenes_, options.frameTime);
    if (!scenes_->LoadScene(buildIndex)) {
        // A constructor that throws does not run the destructor, so the globals and the temporary
        // folder are cleaned up here by hand.
        Restore();
        throw std::runtime_error("no scene at build index " + std::to_string(buildIndex));
    }
}

HeadlessGame::~HeadlessGame() {
    Restore();
}

void HeadlessGame::Restore() {
    // The runner was built on the scene manager, so it goes first. The scenes are torn down while
    // the data path still points at the temporary folder, which is deleted last.
    runner_.reset();
    scenes_.reset();  // tears the active scene down
    Application::SetSystemLanguage(std::nullopt);
    Application::SetPersistentDataPath(std::nullopt);
    Application::SetSleepTimeout(sleepTimeout_);
    RandomSeed::Clear();
    Time::Reset();
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which matters because this also
    // runs from the destructor. A folder that cannot be removed is simply left behind.
    std::filesystem::remove_all(dataDir_, ignored);
}

Scene& HeadlessGame::scene() const {
    return *scenes_->activeScene();
}

int HeadlessGame::buildIndex() const {
    return scene().buildIndex();
}

World& HeadlessGame::world() const {
    auto* world = scene().FindObjectOfType<World>();
    if (world == nullptr) {
        throw std::logic_error("the active scene has no hub");
    }
    return *world;
}

GameConfig& HeadlessGame::gameConfig() const {
    auto* config = world().gameConfig;
    if (config == nullptr) {
        throw std::logic_error("the active scene has no GameConfig");
    }
    return *config;
}

}  // namespace regolith
