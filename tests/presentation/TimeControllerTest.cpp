/*
 * Steers the game's speed by keys, by the on-screen button and by direct calls, and checks that
 * the global time scale and the label agree. The speeds form a ladder of a half, 1, 2 and 4: the
 * keys stop at its ends, while the button wraps round. A driven unit or a running lesson holds the
 * speed at 1, and so does leaving the scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/SystemConfig.h"
#include "core/World.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "presentation/TimeController.h"
#include "progression/LearningController.h"
#include "support/HeadlessGame.h"
#include "units/Unit.h"

namespace regolith {
namespace {

struct SpeedScene {
    SpeedScene() : game(HeadlessGame::kGame) { game.Seconds(1.0); }

    TimeController& clock() const { return *game.world().timeController; }
    std::string Label() const { return game.scene().Find("SpeedLabel")->GetComponent<Text>()->text; }
    // Presses the key and holds it for the frames.
    void Press(KeyCode key, int frames) {
        HeadlessRunner& input = game.runner();
        input.Key(input.frame(), key, true);
        // The release is queued up front and one frame more than the hold is run, so the key is up
        // again on return. A hold of 120 runs 121 frames.
        input.Key(input.frame() + frames, key, false);
        game.Frames(frames + 1);
    }
    void TapSpeedButton() {
        const Rect r = game.scene().Find("SpeedButton")->GetComponent<RectTransform>()->ScreenRect();
        game.runner().Tap(game.runner().frame(), r.center());
        game.Frames(2);
    }

    HeadlessGame game;
};

TEST(TimeController, TheKeysStepThroughTheButtonsSpeedsOneStepAPress) {
    SpeedScene s;
    ASSERT_EQ(s.Label(), "1\u00d7");
    struct Case {
        KeyCode key;
        int frames;
        float speed;
        const char* label;
    };
    // The rows share one scene, and a row starts from the speed the last one left. D goes from 4
    // straight to 1, whereas A and S move one step.
    const Case cases[] = {
        {KeyCode::S, 1, 2.0f, "2\u00d7"},
        {KeyCode::S, 120, 4.0f, "4\u00d7"},  // held two seconds: still one step
        {KeyCode::S, 1, 4.0f, "4\u00d7"},    // no faster than the last step
        {KeyCode::D, 1, 1.0f, "1\u00d7"},
        {KeyCode::A, 120, 0.5f, "\u00bd\u00d7"},  // held: one step, never a stopped world
        {KeyCode::A, 1, 0.5f, "\u00bd\u00d7"},
        {KeyCode::S, 1, 1.0f, "1\u00d7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        s.Press(c.key, c.frames);
        EXPECT_FLOAT_EQ(Time::timeScale(), c.speed);
        EXPECT_FLOAT_EQ(s.clock().speed(), c.speed);
        EXPECT_EQ(s.Label(), c.label);
    }
}

TEST(TimeController, TheButtonCyclesTheSpeedsAndShowsTheOneInForce) {
    SpeedScene s;
    // From 1 the button climbs to 4, then wraps to the slowest speed and returns to 1.
    const char* labels[] = {"2\u00d7", "4\u00d7", "\u00bd\u00d7", "1\u00d7"};
    const float speeds[] = {2.0f, 4.0f, 0.5f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        s.TapSpeedButton();
        EXPECT_FLOAT_EQ(Time::timeScale(), speeds[i]);
        EXPECT_EQ(s.Label(), labels[i]);
    }
}

TEST(TimeController, DrivingAUnitKeepsNormalSpeedAndTheKeysSteerIt) {
    SpeedScene s;
    s.clock().Faster();
    s.clock().Faster();
    ASSERT_FLOAT_EQ(Time::timeScale(), 4.0f);
    Unit& unit = s.game.scene().CreateGameObject("driven").AddComponent<Unit>();
    s.game.world().systemConfig->controlledUnit = &unit;
    // The controller notices the driven unit on its next frame and drops the speed from 4 to 1.
    s.game.Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(s.Label(), "1\u00d7");
    // The key, the button and the direct call are all refused while the unit is driven.
    s.Press(KeyCode::S, 1);
    s.TapSpeedButton();
    s.clock().CycleSpeed();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(s.Label(), "1\u00d7");
}

TEST(TimeController, TheLessonKeepsNormalSpeed) {
    SpeedScene s;
    ASSERT_NE(s.game.world().learningController, nullptr);
    s.game.world().learningController->learningStarted = true;
    s.TapSpeedButton();
    s.Press(KeyCode::S, 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    s.game.world().learningController->learningStarted = false;
    // One tap gives 2, so the presses refused during the lesson were not saved up.
    s.TapSpeedButton();
    EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
}

TEST(TimeController, LeavingTheGameSceneLeavesNormalSpeedBehind) {
    {
        SpeedScene s;
        s.clock().Faster();
        ASSERT_FLOAT_EQ(Time::timeScale(), 2.0f);
        s.game.scenes().LoadScene(HeadlessGame::kDashboard);
        // The time scale is static and outlives the scene, so the old speed would otherwise carry
        // over into the dashboard.
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    }
}

}  // namespace
}  // namespace regolith
