/*
 * Drives the game's speed through simulated key presses in a headless run and reads the result
 * from the static time scale. One case walks the scale up, back to normal, down to its floor and
 * up to its cap. The other shows that the same keys leave it alone once a unit is under control.
 */
#include <gtest/gtest.h>

#include "core/SystemConfig.h"
#include "core/World.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "support/HeadlessGame.h"
#include "units/Unit.h"

namespace regolith {
namespace {

TEST(TimeController, AAndSStepTheSpeedWithinBoundsAndDResetsIt) {
    HeadlessGame game(HeadlessGame::kGame);
    game.Frames(1);
    HeadlessRunner& input = game.runner();
    const std::int64_t f = input.frame();
    // A press and its release are scheduled by frame number before the frames run. Ten held frames
    // take the scale from 1.0 to 1.1, so one frame is worth about 0.01.
    input.Key(f, KeyCode::S, true);
    input.Key(f + 10, KeyCode::S, false);
    game.Frames(11);
    EXPECT_NEAR(Time::timeScale(), 1.1f, 1e-4f);

    input.Key(input.frame(), KeyCode::D, true);
    input.Key(input.frame() + 1, KeyCode::D, false);
    game.Frames(2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

    // Held long enough, A stops the game and goes no lower; S goes no higher than the cap.
    input.Key(input.frame(), KeyCode::A, true);
    // At about 0.01 a frame, 150 frames would take off 1.5, more than the 1.0 there is, so the
    // scale has to stop at 0. The 1200 frames of S below would add 12 and have to stop at 10. That
    // climb starts from a stopped clock, so the step can't depend on scaled time.
    input.Key(input.frame() + 150, KeyCode::A, false);
    game.Frames(151);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    input.Key(input.frame(), KeyCode::S, true);
    input.Key(input.frame() + 1200, KeyCode::S, false);
    game.Frames(1201);
    EXPECT_FLOAT_EQ(Time::timeScale(), 10.0f);
    // The scale is static and not a member of the game, so it is put back to normal before the
    // next test.
    Time::SetTimeScale(1.0f);
}

TEST(TimeController, KeysSteerAControlledUnitInsteadOfTheClock) {
    HeadlessGame game(HeadlessGame::kGame);
    game.Frames(1);
    Unit& unit = game.scene().CreateGameObject("driven").AddComponent<Unit>();
    // With a controlled unit set, the keys belong to it. If the clock still took them, 20 frames
    // of A would leave the scale near 0.8.
    game.world().systemConfig->controlledUnit = &unit;
    HeadlessRunner& input = game.runner();
    input.Key(input.frame(), KeyCode::A, true);
    input.Key(input.frame() + 20, KeyCode::A, false);
    game.Frames(21);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace regolith
