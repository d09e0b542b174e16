/*
 * Checks that HeadlessRunner plays scripted input on the right frames and runs the right number of
 * them. The fixture loads a scene with an InputProbe, which writes one line per frame, and a test
 * schedules its input first and compares all lines after RunFrames. Input and the quit request are
 * shared by the whole process, so they are reset around each test.
 */
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/headless/HeadlessRunner.h"

namespace regolith::test {
namespace {

// Notes what the input looks like each frame.
class InputProbe : public Component {
public:
    // Key and mouse-button entries appear only on the frame of the change, while the axis is noted
    // on every frame it is held. Any touch phase other than Began and Moved is written as "ended".
    void Update() override {
        std::string line = std::to_string(Time::frameCount()) + ":";
        for (const Touch& t : Input::touches()) {
            const char* phase = t.phase == TouchPhase::Began   ? "began"
                                : t.phase == TouchPhase::Moved ? "moved"
                                                               : "ended";
            line += std::string(" ") + phase + "@" + std::to_string(int(t.position.x));
        }
        if (Input::GetKeyDown(KeyCode::Space)) {
            line += " space-down";
        }
        if (Input::GetKeyUp(KeyCode::Space)) {
            line += " space-up";
        }
        if (Input::GetMouseButtonDown(0)) {
            line += " click@" + std::to_string(int(Input::mousePosition().x));
        }
        const float h = Input::GetAxis("Horizontal");
        if (h != 0.0f) {
            line += " h=" + std::to_string(int(h));
        }
        lines.push_back(line);
    }
    std::vector<std::string> lines;
};

class HeadlessRunnerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        scenes.Register(0, "probe", [this](Scene& s) {
            // The component belongs to the scene; the fixture only keeps a pointer, which is set
            // when LoadScene runs this callback.
            probe = &s.CreateGameObject("probe").AddComponent<InputProbe>();
        });
        scenes.LoadScene(0);
    }
    void TearDown() override {
        Input::Reset();
        Application::ClearQuit();
        EngineTest::TearDown();
    }
    SceneManager scenes;
    InputProbe* probe = nullptr;
};

TEST_F(HeadlessRunnerTest, ScriptedInputArrivesOnItsFrames) {
    HeadlessRunner runner(scenes, 0.02f, 640, 480);
    EXPECT_EQ(Screen::width(), 640);
    runner.Tap(1, {100, 50});
    // Three steps from x 10 to 40 move 10 each: began at 10, moved to 20, 30 and 40, then ended on
    // a frame of its own.
    runner.Drag(3, {10, 0}, {40, 0}, 3);
    runner.Key(2, KeyCode::Space, true);
    runner.Key(4, KeyCode::Space, false);
    runner.Key(5, KeyCode::D, true);
    runner.MouseButton(6, 0, true, {77, 5});
    EXPECT_EQ(runner.RunFrames(8), 8);
    EXPECT_EQ(probe->lines,
              (std::vector<std::string>{"1:", "2: began@100", "3: ended@100 space-down", "4: began@10",
                                        "5: moved@20 space-up", "6: moved@30 h=1", "7: moved@40 click@77 h=1",
                                        "8: ended@40 h=1"}));
}

TEST_F(HeadlessRunnerTest, SecondsBecomeWholeFramesAndQuitEndsTheRun) {
    HeadlessRunner runner(scenes, 0.1f);
    EXPECT_EQ(runner.RunSeconds(1.0), 10);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-5f);
    // 0.25 seconds are two and a half frames of 0.1, and three are run.
    EXPECT_EQ(runner.RunSeconds(0.25), 3);
    runner.At(runner.frame() + 2, [](InputState&) { Application::Quit(); });
    // The quit comes on the third frame from here. That frame is still finished and counted, so 3
    // of the 100 run.
    EXPECT_EQ(runner.RunFrames(100), 3);
    EXPECT_TRUE(runner.RunUntil([&] { return true; }, 5) == false);  // quit still asked
    Application::ClearQuit();
    // 10 + 3 + 3 frames have run so far, and the run stops as soon as the condition holds, well
    // before the 50 allowed.
    EXPECT_TRUE(runner.RunUntil([&] { return Time::frameCount() >= 20; }, 50));
    EXPECT_EQ(Time::frameCount(), 20);
}

}  // namespace
}  // namespace regolith::test
