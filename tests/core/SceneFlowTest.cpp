/*
 * Runs the built dashboard and game scenes frame by frame and checks start-up order, the blind
 * that covers scene changes, pause and the dashboard buttons. Tests press buttons by object name
 * or call GameConfig, advance the game by frames or seconds, then look at the hub, the blind's
 * height or the loaded scene. A scene change first slides the blind shut and only then loads, so
 * it needs time to pass. Since a load brings a new hub and config, references taken earlier must
 * be fetched again after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/SceneBuilders.h"
#include "core/BlindsController.h"
#include "core/GameConfig.h"
#include "core/SystemConfig.h"
#include "core/World.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "support/HeadlessGame.h"

namespace regolith {
namespace {

// Returns a reference, so a missing object or button throws with its name, which GoogleTest
// reports as a failure, instead of leaving a null to follow.
Button& FindButton(const HeadlessGame& game, const char* name) {
    GameObject* object = game.scene().Find(name);
    if (object == nullptr || object->GetComponent<Button>() == nullptr) {
        throw std::logic_error(std::string("no button ") + name);
    }
    return *object->GetComponent<Button>();
}

// At 0 the blind covers the screen; at -600 it is fully open.
float BlindHeight(const HeadlessGame& game) {
    return game.world().blindsController->blind->localPosition().y;
}

// Reads, in its own start step, what the controllers before it have made.
class StartProbe : public Component {
public:
    World* hub = nullptr;
    std::size_t mapSizes = 0;
    World* systemConfigHub = nullptr;

    void Start() override {
        hub = World::instance;
        // Missing controllers leave the initial values, so the test fails on its expectations
        // rather than on a null pointer.
        if (hub != nullptr && hub->gameConfig != nullptr) {
            mapSizes = hub->gameConfig->mapSizesList.size();
        }
        if (hub != nullptr && hub->systemConfig != nullptr) {
            systemConfigHub = hub->systemConfig->world;
        }
    }
};

TEST(StartUp, LaterObjectsFindTheControllersStarted) {
    Time::Reset();
    Scene scene("game", 1);
    BuildGameScene(scene);
    // Created after the built scene, so its start comes last, once the controllers have started.
    auto& probe = scene.CreateGameObject("Probe").AddComponent<StartProbe>();
    World* hub = scene.FindObjectOfType<World>();
    ASSERT_NE(hub, nullptr);
    // Checked before the first tick: the hub must be registered when its component is made, not
    // when it starts.
    EXPECT_EQ(World::instance, hub);
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(probe.hub, hub);
    EXPECT_EQ(probe.mapSizes, 4u);
    EXPECT_EQ(probe.systemConfigHub, hub);
    EXPECT_EQ(hub->gameConfig->world, hub);
    Time::Reset();
}

// Objects made before the first frame start in creation order, so the creation order of the
// controllers is the start-up order. Controllers that are not built yet are simply absent.
TEST(StartUp, ControllersAreCreatedInStartUpOrder) {
    const std::vector<std::string> fixedOrder = {"World",           "GameConfig",  "SaveLoadController",
                                                 "TilesController", "PathFinding", "ChunkController"};
    for (const int buildIndex : {HeadlessGame::kDashboard, HeadlessGame::kGame}) {
        HeadlessGame game(buildIndex);
        std::vector<std::string> names;
        for (GameObject* object : game.scene().GetAllObjects()) {
            names.push_back(object->name);
        }
        // next is the index after the last controller found. An absent one is skipped without
        // moving it, so those present must stand together from index 0: with World at 0,
        // GameConfig at 1 and no SaveLoadController, TilesController must be at 2.
        std::size_t next = 0;
        for (const std::string& name : fixedOrder) {
            const auto it = std::find(names.begin(), names.end(), name);
            if (it == names.end()) {
                continue;
            }
            const auto at = static_cast<std::size_t>(it - names.begin());
            EXPECT_EQ(at, next) << name << " in scene " << buildIndex;
            next = at + 1;
        }
        // The loop accepts absent names, so these two lines are what requires the hub and the
        // config.
        EXPECT_EQ(names.at(0), "World");
        EXPECT_EQ(names.at(1), "GameConfig");
    }
}

TEST(StartUp, EachSceneCarriesItsNameAndItsOwnHub) {
    HeadlessGame game(HeadlessGame::kDashboard);
    EXPECT_EQ(game.gameConfig().sceneName, GameConfig::SceneName::dashBoard);
    EXPECT_EQ(World::instance, &game.world());
    EXPECT_EQ(game.world().systemConfig, nullptr);  // the dashboard has no map tools
    game.scenes().LoadScene(HeadlessGame::kGame);
    EXPECT_EQ(game.gameConfig().sceneName, GameConfig::SceneName::gameScene);
    EXPECT_EQ(World::instance, &game.world());
    EXPECT_NE(game.world().systemConfig, nullptr);
    EXPECT_EQ(game.world().unitController, nullptr);
}

TEST(StartUp, HubKeepsTheScreenAwakeAndIsClearedOnTearDown) {
    {
        // The inner block ends the game's life before the last check, so that its tear-down has
        // already run.
        HeadlessGame game(HeadlessGame::kGame);
        game.Frames(1);
        EXPECT_NE(World::instance, nullptr);
        EXPECT_EQ(Application::sleepTimeout(), SleepTimeout::NeverSleep);
    }
    EXPECT_EQ(World::instance, nullptr);
}

TEST(Blind, OpensWhenTheSceneStarts) {
    HeadlessGame game(HeadlessGame::kGame);
    game.world().blindsController->blind->SetLocalPosition({0.0f, -250.0f, 0.0f});
    game.Frames(1);
    // Just after the snap the blind is still above -600; a full slide time later it has to be
    // there.
    game.Seconds(BlindsController::kSnapTime + 0.05);
    EXPECT_GT(BlindHeight(game), -600.0f);
    game.Seconds(BlindsController::kSlideTime);
    EXPECT_FLOAT_EQ(BlindHeight(game), -600.0f);
}

TEST(Blind, CloseCallsBackOnceWhenTheScreenIsCovered) {
    HeadlessGame game(HeadlessGame::kGame);
    game.Seconds(0.2);  // in the middle of opening
    int calls = 0;
    // Starts at a height other than the expected 0, so a callback that never ran cannot pass.
    float heightAtCall = 1.0f;
    BlindsController& blinds = *game.world().blindsController;
    blinds.CloseBlind([&] {
        ++calls;
        heightAtCall = BlindHeight(game);
    });
    // Checked 0.1 s before the slide can be over, then one second later, long enough for a
    // repeated call to show up.
    game.Seconds(BlindsController::kSlideTime - 0.1);
    EXPECT_EQ(calls, 0);
    game.Seconds(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(heightAtCall, 0.0f);
    EXPECT_FLOAT_EQ(BlindHeight(game), 0.0f);
}

TEST(SceneChange, NewGameClosesTheBlindThenLoadsTheGameAndIgnoresASecondChange) {
    HeadlessGame game(HeadlessGame::kDashboard);
    game.Seconds(1.0);
    FindButton(game, "NewGameButton").Press();
    // Valid only while the dashboard is loaded; the checks after the change fetch the config
    // again.
    GameConfig& config = game.gameConfig();
    EXPECT_TRUE(config.changeScene);
    // Both ignored while the blind slides: the game scene is still what loads.
    FindButton(game, "NewGameButton").Press();
    config.GoToDashboard();

    game.Seconds(BlindsController::kSlideTime - 0.1);
    EXPECT_EQ(game.buildIndex(), HeadlessGame::kDashboard);
    float lastHeight = -1.0f;
    // The condition notes the blind's height on each check made on the dashboard, so the value
    // left is the last one before the load. Reading it afterwards would give the new scene's
    // blind. The limit of 120 ends the wait if no load comes.
    const bool loaded = game.runner().RunUntil(
        [&] {
            if (game.buildIndex() == HeadlessGame::kDashboard) {
                lastHeight = BlindHeight(game);
                return false;
            }
            return true;
        },
        120);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(game.buildIndex(), HeadlessGame::kGame);
    EXPECT_FLOAT_EQ(lastHeight, 0.0f);
    EXPECT_FALSE(game.gameConfig().changeScene);
    EXPECT_EQ(game.gameConfig().sceneName, GameConfig::SceneName::gameScene);
}

TEST(SceneChange, DashboardButtonLeavesTheGame) {
    HeadlessGame game(HeadlessGame::kGame);
    game.Frames(1);
    FindButton(game, "DashboardButton").Press();
    game.gameConfig().GoToNewGame();  // ignored
    ASSERT_TRUE(game.runner().RunUntil([&] { return game.buildIndex() != HeadlessGame::kGame; }, 120));
    EXPECT_EQ(game.buildIndex(), HeadlessGame::kDashboard);
}

TEST(Pause, ButtonFlipsPauseAndItsPictures) {
    HeadlessGame game(HeadlessGame::kGame);
    game.Frames(1);
    GameConfig& config = game.gameConfig();
    Button& button = FindButton(game, "PauseButton");

    button.Press();
    EXPECT_TRUE(config.pause);
    EXPECT_EQ(config.pauseButtonIcon->sprite, config.playIconSprite);
    EXPECT_EQ(config.pauseButtonBackground->sprite, config.redBackgroundSprite);

    button.Press();
    EXPECT_FALSE(config.pause);
    EXPECT_EQ(config.pauseButtonIcon->sprite, config.pauseIconSprite);
    EXPECT_EQ(config.pauseButtonBackground->sprite, config.blueBackgroundSprite);

    // SetPause sets the state where the button flips it, so two calls in a row still leave the
    // game paused.
    config.SetPause();
    config.SetPause();
    EXPECT_TRUE(config.pause);
    EXPECT_EQ(config.pauseButtonIcon->sprite, config.playIconSprite);
    EXPECT_EQ(config.pauseButtonBackground->sprite, config.redBackgroundSprite);

    // The frame loop keeps running while paused.
    const auto frames = game.scene().frameCount();
    game.Frames(3);
    EXPECT_EQ(game.scene().frameCount(), frames + 3);
}

TEST(Pause, DoesNothingOutsideTheGameScene) {
    HeadlessGame game(HeadlessGame::kDashboard);
    game.Frames(1);
    GameConfig& config = game.gameConfig();
    config.PauseOnOff();
    EXPECT_FALSE(config.pause);
    config.SetPause();
    EXPECT_FALSE(config.pause);
}

TEST(Dashboard, ButtonsDriveTheNewGameSettings) {
    HeadlessGame game(HeadlessGame::kDashboard);
    game.Frames(1);
    GameConfig& config = game.gameConfig();
    EXPECT_EQ(config.enemySpawnerText->text, "5");
    EXPECT_EQ(config.startFlagsText->text, "5");
    EXPECT_EQ(config.mapSizeText->text, "Small 128");  // from the English locale file

    // From the defaults: 5 - 1 = 4 spawners, 5 - 2 = 3 flags, and one size step from 128 to 256.
    FindButton(game, "EnemySpawnersLessButton").Press();
    FindButton(game, "StartFlagsLessButton").Press();
    FindButton(game, "StartFlagsLessButton").Press();
    FindButton(game, "MapSizeMoreButton").Press();
    EXPECT_EQ(config.enemySpawnerText->text, "4");
    EXPECT_EQ(config.startFlagsText->text, "3");
    EXPECT_EQ(config.mapSizeText->text, "Medium 256");
    EXPECT_EQ(config.gameConfigData.mapSize, 256);
}

}  // namespace
}  // namespace regolith
