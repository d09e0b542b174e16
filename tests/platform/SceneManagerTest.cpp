/*
 * Checks when a SceneManager replaces its active scene and in which order the old one is torn down
 * and the new one built. Builders are registered under a build index and run when that scene is
 * loaded; each fixture builder logs its run, so the shared log shows building, Awake, frame hooks
 * and teardown in one sequence. A load asked for outside a frame happens at once, while one asked
 * for during a frame or a build is held back until that work is done.
 */
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "platform/Application.h"
#include "platform/SceneManager.h"

namespace regolith::test {
namespace {

using Log = std::vector<std::string>;

// Asks for a scene change from its Update on the given frame.
class Changer : public Recorder {
public:
    Changer(Log& log, std::string tag, int target, bool async)
        : Recorder(log, std::move(tag)), target_(target), async_(async) {}
    void Update() override {
        Recorder::Update();
        SceneManager* m = scene().manager();
        ASSERT_NE(m, nullptr);
        if (async_) {
            m->LoadSceneAsync(target_);
        } else {
            m->LoadScene(target_);
        }
        // Logged straight after the request, while this object's hook is still on the stack.
        // "StillHere" proves that the call itself did not switch scenes.
        Note(m->activeScene() == &scene() ? "StillHere" : "Gone");
    }

private:
    int target_;
    bool async_;
};

class SceneManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scenes.Register(0, "dashboard", [this](Scene& s) {
            // The index is read inside the builder, so the manager must have set it before the
            // builder runs.
            log.push_back("build dashboard " + std::to_string(s.buildIndex()));
            s.CreateGameObject("menu").AddComponent<Recorder>(log, "menu");
            // At this point "menu" is the only root, so the panel becomes its child.
            GameObject& child = s.CreateGameObject("panel", &s.GetRootGameObjects().front()->transform());
            child.AddComponent<Recorder>(log, "panel");
        });
        scenes.Register(1, "game", [this](Scene& s) {
            log.push_back("build game " + std::to_string(s.buildIndex()));
            s.CreateGameObject("hub").AddComponent<Recorder>(log, "hub");
        });
    }
    // Has to stay declared above `scenes`, since members are destroyed in reverse order.
    Log log;  // outlives the scenes, whose teardown still writes to it
    SceneManager scenes;
};

TEST_F(SceneManagerTest, AsyncLoadBuildsAtTheStartOfTheNextFrameAfterTearingTheOldSceneDown) {
    ASSERT_TRUE(scenes.LoadScene(0));
    ASSERT_NE(scenes.activeScene(), nullptr);
    EXPECT_EQ(scenes.activeScene()->name(), "dashboard");
    // Runs one full frame so that the Start entries of the old scene are out of the way before the
    // log is cleared.
    scenes.Tick(0.1f);
    log.clear();

    ASSERT_TRUE(scenes.LoadSceneAsync(1));
    EXPECT_EQ(scenes.activeScene()->name(), "dashboard");
    // The request alone runs nothing: neither teardown nor building starts before the next Tick.
    EXPECT_TRUE(log.empty());
    scenes.Tick(0.1f);
    // The switch comes first in the Tick, and the new scene then gets a complete frame, Start,
    // Update and End, in that same call.
    EXPECT_EQ(log, (Log{"menu.OnDestroy", "panel.OnDestroy", "build game 1", "hub.Awake", "hub.Start",
                        "hub.Update", "hub.End"}));
    EXPECT_EQ(scenes.activeScene()->buildIndex(), 1);
    EXPECT_EQ(scenes.activeScene()->objectCount(), 1u);
}

TEST_F(SceneManagerTest, ALoadAskedDuringAFrameNeverTearsDownTheRunningFrame) {
    scenes.Register(2, "changer", [this](Scene& s) {
        // The changer stands before "after" in creation order, so "after.Update" shows that the
        // pass went on once the load had been asked for.
        s.CreateGameObject("changer").AddComponent<Changer>(log, "changer", 1, false);
        s.CreateGameObject("after").AddComponent<Recorder>(log, "after");
    });
    scenes.LoadScene(2);
    log.clear();
    scenes.Tick(0.1f);
    // The frame of the old scene completes; the switch happens at the end of the Tick.
    EXPECT_EQ(log, (Log{"changer.Start", "after.Start", "changer.Update", "changer.StillHere", "after.Update",
                        "changer.End", "after.End", "changer.OnDestroy", "after.OnDestroy", "build game 1",
                        "hub.Awake"}));
    // The new scene has only been woken by now; its first Start waits for the next Tick.
    EXPECT_EQ(scenes.activeScene()->buildIndex(), 1);
}

TEST_F(SceneManagerTest, AsyncLoadFromInsideAFrameWaitsForTheNextOne) {
    scenes.Register(2, "changer", [this](Scene& s) {
        s.CreateGameObject("changer").AddComponent<Changer>(log, "changer", 0, true);
    });
    scenes.LoadScene(2);
    scenes.Tick(0.1f);
    EXPECT_EQ(scenes.activeScene()->buildIndex(), 2);
    // A load asked for asynchronously stays pending even after the Tick that contained the
    // request, unlike LoadScene, which is carried out at the end of that Tick.
    EXPECT_TRUE(scenes.isLoadPending());
    scenes.Tick(0.1f);
    EXPECT_EQ(scenes.activeScene()->buildIndex(), 0);
}

// Asks for another scene from its Awake, that is while its own scene is being built.
class EagerLoader : public Component {
public:
    explicit EagerLoader(int target) : target_(target) {}
    // AddComponent on an active object runs Awake at once, so this request is made in the middle
    // of the builder.
    void Awake() override { scene().manager()->LoadScene(target_); }

private:
    int target_;
};

TEST_F(SceneManagerTest, ALoadAskedWhileASceneIsBeingBuiltWaitsForTheBuildToFinish) {
    scenes.Register(3, "redirect", [this](Scene& s) {
        s.CreateGameObject("redirect").AddComponent<EagerLoader>(1);
        s.CreateGameObject("rest").AddComponent<Recorder>(log, "rest");
    });
    ASSERT_TRUE(scenes.LoadScene(3));
    // "rest.Awake" comes after the request, so the builder ran to its end. The finished scene is
    // then torn down and scene 1 built, all within the one LoadScene(3) call and without a Tick.
    EXPECT_EQ(log, (Log{"rest.Awake", "rest.OnDestroy", "build game 1", "hub.Awake"}));
    EXPECT_EQ(scenes.activeScene()->buildIndex(), 1);
}

TEST_F(SceneManagerTest, UnknownBuildIndexIsRefusedAndChangesNothing) {
    scenes.LoadScene(0);
    // Neither 7 nor -1 is registered. A refused request returns false, leaves nothing pending and
    // keeps the current scene.
    EXPECT_FALSE(scenes.LoadScene(7));
    EXPECT_FALSE(scenes.LoadSceneAsync(-1));
    EXPECT_FALSE(scenes.isLoadPending());
    EXPECT_EQ(scenes.activeScene()->buildIndex(), 0);
}

TEST_F(SceneManagerTest, FocusChangesReachTheActiveSceneAndTheApplication) {
    scenes.LoadScene(1);
    scenes.Tick(0.1f);
    log.clear();
    // One call has two effects: it updates the application-wide flag and passes the change to the
    // active scene's components.
    scenes.SetApplicationFocus(false);
    EXPECT_FALSE(Application::isFocused());
    scenes.SetApplicationFocus(true);
    EXPECT_TRUE(Application::isFocused());
    EXPECT_EQ(log, (Log{"hub.Blur", "hub.Focus"}));
}

}  // namespace
}  // namespace regolith::test
