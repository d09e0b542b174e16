/*
 * Plays the game scene with scripted taps and drags and checks how the interface answers: the
 * pause toggle, the two turn buttons with their lock while a unit is driven, and which drags move
 * the map. A test takes a screen point from CentreOf, sends a pointer there, lets frames run and
 * only then reads the game state, since a scripted pointer has no effect until frames are played.
 */
#include <gtest/gtest.h>

#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/World.h"
#include "godpowers/CameraController.h"
#include "godpowers/CameraMovement.h"
#include "godpowers/UI.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "presentation/LocalizedTextManager.h"
#include "support/HeadlessGame.h"

namespace regolith {
namespace {

// The game scene once the blind has slid away, pressed only through scripted pointers: the frame
// loop, not the test, finds what is under them.
class InterfacePressTest : public ::testing::Test {
protected:
    void SetUp() override { game.Seconds(1.0); }

    // A name that isn't in the scene is recorded as a failure and yields the centre of a default
    // Rect, so the test carries on. For an object at x 100 with width 40 the result has x 120.
    Vector2 CentreOf(const char* name) {
        GameObject* object = game.scene().Find(name);
        EXPECT_NE(object, nullptr) << name;
        const Rect r = object != nullptr ? object->GetComponent<RectTransform>()->ScreenRect() : Rect{};
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    // The tap is scripted for the current frame and the three frames after it play it out, so
    // callers can check the outcome straight away.
    void Tap(Vector2 at) {
        game.runner().Tap(game.runner().frame(), at);
        game.Frames(3);
    }

    HeadlessGame game{HeadlessGame::kGame};
};

TEST_F(InterfacePressTest, TappingThePauseButtonPausesAndTappingAgainResumes) {
    GameConfig& config = game.gameConfig();
    ASSERT_FALSE(config.pause);
    const Text* caption = game.scene().Find("PauseButtonCaption")->GetComponent<Text>();
    EXPECT_EQ(caption->text, LocalizedTextManager::GetText("pause"));
    const Vector2 pause = CentreOf("PauseButton");
    Tap(pause);
    EXPECT_TRUE(config.pause);
    EXPECT_EQ(caption->text, LocalizedTextManager::GetText("resume"));
    Tap(pause);
    EXPECT_FALSE(config.pause);
    EXPECT_EQ(caption->text, LocalizedTextManager::GetText("pause"));
}

TEST_F(InterfacePressTest, TheTurnButtonsTurnTheViewWhenTapped) {
    CameraMovement& rig = *game.world().cameraMovement;
    Tap(CentreOf("RotateLeftButton"));
    EXPECT_EQ(rig.cameraView, CameraView::side);
    game.Seconds(1.0);
    Tap(CentreOf("RotateRightButton"));
    EXPECT_EQ(rig.cameraView, CameraView::front);
}

TEST_F(InterfacePressTest, TheTurnButtonsRefusePressesWhileAUnitIsDriven) {
    CameraMovement& rig = *game.world().cameraMovement;
    CameraController& camera = *game.world().cameraController;
    for (const CameraState state : {CameraState::MoveToUnitView, CameraState::unitView}) {
        // The state is set directly, without a flight to a unit; the one frame that follows lets
        // the button pick up its new interactable flag.
        camera.cameraState = state;
        game.Frames(1);
        EXPECT_FALSE(rig.rotateLeftButton->interactable) << int(state);
        Tap(CentreOf("RotateLeftButton"));
        EXPECT_EQ(rig.cameraView, CameraView::front) << int(state);
        rig.RotateRight();
        EXPECT_FALSE(rig.onRotate) << "a call that skips the button is refused too";
    }
    camera.cameraState = CameraState::globalView;
    game.Frames(1);
    EXPECT_TRUE(rig.rotateLeftButton->interactable);
    Tap(CentreOf("RotateLeftButton"));
    EXPECT_EQ(rig.cameraView, CameraView::side);
}

TEST_F(InterfacePressTest, ADragThatBeganOnTheInterfaceLeavesTheMapStill) {
    CameraMovement& rig = *game.world().cameraMovement;
    const Vector2 centre{Screen::width() * 0.5f, Screen::height() * 0.5f};
    const Vector2 pause = CentreOf("PauseButton");
    struct Case {
        const char* name;
        Vector2 from;
        bool mobile;  // a desktop with a touch screen tests the mouse for "over the interface"
        bool moves;
    } cases[] = {{"from the pause button", pause, true, false},
                 {"from the pause button, desktop", pause, false, false},
                 {"from the map", centre, true, true}};
    // The flag is static and outlives this test's game, so the old value is put back after the
    // loop for the tests that follow.
    const bool wasMobile = Config::isMobile;
    for (const Case& c : cases) {
        Config::isMobile = c.mobile;
        // Read anew for each case, because the rig stays wherever the previous drag left it.
        const Vector3 start = rig.transform().position();
        game.runner().Drag(game.runner().frame(), c.from, centre + Vector2{-200.0f, -100.0f}, 30);
        // The drag is scripted over 30 frames, so 40 leave about ten for the release to be handled
        // before fingerDown is checked.
        game.Frames(40);
        const float moved = Vector3::Distance(rig.transform().position(), start);
        EXPECT_EQ(moved > 1.0f, c.moves) << c.name << ": moved " << moved;
        EXPECT_FALSE(game.world().uiChecker->fingerDown) << c.name;
    }
    Config::isMobile = wasMobile;
    EXPECT_FALSE(game.gameConfig().pause) << "the drag ended off the button: no click";
}

}  // namespace
}  // namespace regolith
