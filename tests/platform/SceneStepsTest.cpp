/*
 * Checks how a Scene splits a frame into several steps when the game runs faster than normal
 * speed. A probe records time and input as each of its Updates sees them, so the number of records
 * is the number of steps in the frame. The tests compare that number, the length of each step and
 * the input seen with the chosen time scale and step limit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PlatformTestSupport.h"
#include "platform/Input.h"
#include "platform/Scene.h"

namespace regolith::test {
namespace {

// What each Update of a frame saw.
class StepProbe : public Component {
public:
    struct Seen {
        float delta;
        float unscaledDelta;
        bool keyDown;
        bool keyHeld;
        bool mouseDown;
        int touchesBegan;
    };
    void Update() override {
        int began = 0;
        // Counts touches that are new in this step; one that is merely still down does not count.
        for (const Touch& t : Input::touches()) {
            began += t.phase == TouchPhase::Began ? 1 : 0;
        }
        seen.push_back({Time::deltaTime(), Time::unscaledDeltaTime(), Input::GetKeyDown(KeyCode::Space),
                        Input::GetKey(KeyCode::Space), Input::GetMouseButtonDown(0), began});
    }
    std::vector<Seen> seen;
};

class SceneStepsTest : public EngineTest {
protected:
    void TearDown() override {
        // Input state is process-wide, so a key pressed by one test would otherwise still be down
        // in the next.
        Input::Reset();
        EngineTest::TearDown();
    }
    Scene scene{"steps"};
    // Created from scene and therefore declared after it.
    StepProbe& probe = scene.CreateGameObject("probe").AddComponent<StepProbe>();
};

TEST_F(SceneStepsTest, AFastFrameRunsAsStepsNoLongerThanTheLimitAndKeepsTheFramesRealTime) {
    constexpr float kFrame = 1.0f / 60.0f;
    scene.SetMaxStepTime(kFrame);
    struct Case {
        float scale;
        int steps;
    };
    // At scale 2 a frame of 1/60 s covers 2/60 s of game time, so it takes two steps, each with
    // half of the frame's real time.
    for (const Case c : {Case{0.5f, 1}, Case{1.0f, 1}, Case{2.0f, 2}, Case{4.0f, 4}, Case{3.0f, 3}}) {
        SCOPED_TRACE(c.scale);
        Time::SetTimeScale(c.scale);
        probe.seen.clear();
        const float gameBefore = Time::time();
        const float realBefore = Time::unscaledTime();
        scene.Tick(kFrame);
        ASSERT_EQ(int(probe.seen.size()), c.steps);
        for (const StepProbe::Seen& s : probe.seen) {
            // The small margin allows for float rounding when the scaled frame is divided up.
            EXPECT_LE(s.delta, kFrame * 1.0001f);
            EXPECT_FLOAT_EQ(s.unscaledDelta, kFrame / float(c.steps));
        }
        EXPECT_NEAR(Time::time() - gameBefore, kFrame * c.scale, 1e-5f);
        EXPECT_NEAR(Time::unscaledTime() - realBefore, kFrame, 1e-5f);
    }
}

TEST_F(SceneStepsTest, WithoutALimitAFrameIsOneStep) {
    Time::SetTimeScale(4.0f);
    scene.Tick(0.1f);
    ASSERT_EQ(probe.seen.size(), 1u);
    EXPECT_FLOAT_EQ(probe.seen[0].delta, 0.4f);
}

TEST_F(SceneStepsTest, PressesOfASplitFrameAreSeenByItsFirstStepOnlyWhileHeldKeysStayHeld) {
    scene.SetMaxStepTime(1.0f / 60.0f);
    Time::SetTimeScale(4.0f);
    InputState pressed;
    pressed.keys[std::size_t(KeyCode::Space)] = true;
    pressed.mouseButtons[0] = true;
    pressed.touches.push_back(Touch{});
    Input::SetState(pressed);
    scene.Tick(1.0f / 60.0f);
    ASSERT_EQ(probe.seen.size(), 4u);
    // A press acted on in all four steps would fire four times, so the three later steps see the
    // key and button as held and the touch as no longer new.
    for (std::size_t i = 0; i < probe.seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(probe.seen[i].keyDown, i == 0);
        EXPECT_EQ(probe.seen[i].mouseDown, i == 0);
        EXPECT_EQ(probe.seen[i].touchesBegan, i == 0 ? 1 : 0);
        EXPECT_TRUE(probe.seen[i].keyHeld);
    }
    EXPECT_EQ(Input::touchCount(), 1) << "the touch is still down";
}

TEST_F(SceneStepsTest, ASlowFrameStaysAsLongAsItIsAndAFasterGameStepsNoFurther) {
    scene.SetMaxStepTime(1.0f / 60.0f);
    struct Case {
        float scale;
        float frame;
        int steps;
    };
    for (const Case c :
         {Case{1.0f, 0.05f, 1}, Case{4.0f, 0.05f, 4}, Case{40.0f, 1.0f / 60.0f, Scene::kMaxSteps}}) {
        SCOPED_TRACE(c.scale);
        Time::SetTimeScale(c.scale);
        probe.seen.clear();
        scene.Tick(c.frame);
        ASSERT_EQ(int(probe.seen.size()), c.steps);
        EXPECT_FLOAT_EQ(probe.seen[0].delta, c.frame * c.scale / float(c.steps));
    }
}

}  // namespace
}  // namespace regolith::test
