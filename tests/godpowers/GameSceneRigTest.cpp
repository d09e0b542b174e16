/*
 * Runs the game scene or a scripted battle headless and checks where the camera rig ends up. Each
 * test builds its own game, advances it by frames or seconds, and then reads the rig from the
 * World. Input goes in at two levels: turn buttons are pressed directly as components, while the
 * finger is a series of touch states queued on the runner for given frames. The order of queueing,
 * advancing and reading matters, since a check made too early would see a turn or a drag that is
 * still under way.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/World.h"
#include "godpowers/CameraController.h"
#include "godpowers/CameraMovement.h"
#include "godpowers/UI.h"
#include "map/Flag.h"
#include "map/MapController.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Quaternion.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "presentation/LODController.h"
#include "presentation/VFXController.h"
#include "support/BattleField.h"
#include "support/HeadlessGame.h"

namespace regolith {
namespace {

TEST(GameSceneRig, TheGameSceneOpensTheRigOnItsFirstFlagAndLimitsTheZoomByItsSize) {
    HeadlessGame game(HeadlessGame::kGame);
    game.Frames(1);
    World& world = game.world();
    ASSERT_NE(world.cameraMovement, nullptr);
    ASSERT_NE(world.cameraController, nullptr);
    EXPECT_NE(world.lodController, nullptr);
    EXPECT_NE(world.vFXController, nullptr);
    EXPECT_NE(world.uiChecker, nullptr);
    const CameraMovement& rig = *world.cameraMovement;
    ASSERT_NE(rig.cam, nullptr);
    EXPECT_EQ(Camera::main(), rig.cam);
    // The nesting runs rig, rotor, tilter, camera, so turning the rotor carries the tilt and the
    // camera with it, and moving the rig moves the whole chain.
    EXPECT_EQ(rig.rotor->parent(), &rig.transform());
    EXPECT_EQ(rig.tilter->parent(), rig.rotor);
    EXPECT_EQ(rig.cam->transform().parent(), rig.tilter);

    ASSERT_NE(world.mapController, nullptr);
    const int size = world.mapController->mapSize;
    ASSERT_GT(size, 0);
    const std::vector<Flag*> flags = game.scene().FindObjectsOfType<Flag>();
    ASSERT_FALSE(flags.empty());
    const Vector3 flag = flags.front()->transform().position();
    // The rig takes the flag's x and z but stays at height zero.
    EXPECT_EQ(rig.transform().position(), Vector3(flag.x, 0.0f, flag.z));
    // A margin of 5 comes off the x limit alone: a map of size 128 gives 123 here and 128 for
    // maxYpos.
    EXPECT_EQ(rig.maxXpos, float(size - 5));
    EXPECT_EQ(rig.maxYpos, float(size));
    // A size for which MaxZoomForMapSize has no value falls back to a limit of 100.
    EXPECT_EQ(rig.maxZoom, MapController::MaxZoomForMapSize(size).value_or(100.0f));
    EXPECT_EQ(world.cameraController->cameraState, CameraState::globalView);
}

TEST(GameSceneRig, AScriptedBattleOpensOnItsBiggestArmy) {
    struct Case {
        // The sizes are swapped between the two cases, so a camera that simply picked the first
        // army or a fixed corner would fail one of them.
        int small, big;
    } cases[] = {{4, 12}, {12, 4}};
    for (const Case& c : cases) {
        BattleField field{BattleField::Options{}};
        field.ClearGround(20, 80, 40, 100);
        field.ClearGround(86, 30, 106, 50);
        BattleSetup battle;
        battle.armies = {{FactionName::humansBlue, BasicUnit::UnitName::humanPistol, c.small, 30, 90},
                         {FactionName::alienRed, BasicUnit::UnitName::alienRifle, c.big, 96, 40}};
        ASSERT_FALSE(field.Place(battle).has_value());
        field.game().Frames(1);
        ASSERT_TRUE(field.world().cameraController->LookAtBiggestArmy());
        const Vector3 at = field.world().cameraMovement->transform().position();
        // With 4 against 12 the second army at node (96, 40) must win; the extra half aims at the
        // node's centre, and the tolerance of 3 allows for how the units are spread.
        const Vector2 expected = c.big > c.small ? Vector2(96.5f, 40.5f) : Vector2(30.5f, 90.5f);
        EXPECT_LT(Vector2::Distance({at.x, at.z}, expected), 3.0f) << c.small << " against " << c.big;
    }
}

TEST(GameSceneRig, TheTurnButtonsTurnTheRig) {
    HeadlessGame game(HeadlessGame::kGame);
    game.Frames(1);
    CameraMovement& rig = *game.world().cameraMovement;
    GameObject* left = game.scene().Find("RotateLeftButton");
    GameObject* right = game.scene().Find("RotateRightButton");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    ASSERT_TRUE(left->GetComponent<Button>()->Press());
    EXPECT_EQ(rig.cameraView, CameraView::side);
    // The view value has already changed at the press, but the rotation is compared only after a
    // second of game time.
    game.Seconds(1.0);
    EXPECT_LT(Quaternion::Angle(rig.rotor->localRotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f)), 0.01f);
    ASSERT_TRUE(right->GetComponent<Button>()->Press());
    game.Seconds(1.0);
    EXPECT_EQ(rig.cameraView, CameraView::front);
    EXPECT_LT(Quaternion::Angle(rig.rotor->localRotation(), Quaternion::identity()), 0.01f);
}

// The blind covers the screen while the scene opens; once it has slid away, a finger on the map
// reaches the rig instead of the interface.
TEST(GameSceneRig, AFingerDragsTheViewOnceTheBlindHasOpened) {
    HeadlessGame game(HeadlessGame::kGame);
    game.Seconds(1.0);
    CameraMovement& rig = *game.world().cameraMovement;
    const Vector2 centre{Screen::width() * 0.5f, Screen::height() * 0.5f};
    const Vector2 to = centre + Vector2{-150.0f, 0.0f};
    const auto touch = [](Vector2 at, Vector2 delta, TouchPhase phase) {
        Touch t;
        t.fingerId = 0;
        t.position = at;
        t.deltaPosition = delta;
        t.phase = phase;
        return t;
    };
    const Vector3 start = rig.transform().position();
    HeadlessRunner& runner = game.runner();
    // Queued for the frame that runs next, so the touch has to be scheduled before Frames is
    // called.
    runner.At(runner.frame(), [&](InputState& s) { s.touches = {touch(centre, {}, TouchPhase::Began)}; });
    game.Frames(1);
    EXPECT_FALSE(game.world().uiChecker->IsPointerOverUIObject());
    runner.At(runner.frame(),
              [&](InputState& s) { s.touches = {touch(to, to - centre, TouchPhase::Moved)}; });
    game.Frames(30);
    runner.At(runner.frame(), [](InputState& s) { s.touches.clear(); });
    game.Frames(1);
    EXPECT_GT(rig.transform().position().x, start.x + 1.0f) << "finger moved left, the view follows it";
}

}  // namespace
}  // namespace regolith
