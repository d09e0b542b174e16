/*
 * Drives Animator by hand-fed time steps and checks which clip plays, where it stands and how
 * often its events fire. The fixture tests mostly call Advance directly, while the last two go
 * through Scene::Tick to cover scaled time and hidden objects. Bools and triggers are only set
 * between steps; the choice of clip is read after the next step. Event callbacks capture locals of
 * the test by reference, so nothing may advance the animator once the test body has returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformTestSupport.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace regolith::test {
namespace {

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        // The override replaces the base version, so the engine's own set-up has to be called
        // explicitly, and before any object is created.
        EngineTest::SetUp();
        animator = &scene.CreateGameObject("unit").AddComponent<Animator>();
        animator->AddClip({"Idle", 2.0f, true, {}});
        animator->AddClip({"Run", 1.0f, true, {}});
        animator->AddClip({"Shoot", 0.5f, false, {}});
        // Binding order is priority order: Shoot is bound ahead of Run, and the first test relies
        // on that. Idle has no binding and plays when no bound bool is set.
        animator->BindBool("Shoot", "Shoot");
        animator->BindBool("Run", "Run");
        animator->BindTrigger("Fire", "Shoot");
    }
    Scene scene{"anim"};
    Animator* animator = nullptr;
    std::vector<std::string> log;
};

TEST_F(AnimatorTest, BoolsChooseTheClipInBindingOrder) {
    EXPECT_FALSE(animator->GetBool("Run"));
    animator->Advance(0.1f);
    EXPECT_EQ(animator->currentClip(), "Idle");
    animator->SetBool("Run", true);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->currentClip(), "Run");
    EXPECT_NEAR(animator->clipTime(), 0.1f, 1e-6f);  // entered from the start
    animator->SetBool("Shoot", true);                // bound first: wins over Run
    animator->Advance(0.1f);
    EXPECT_EQ(animator->currentClip(), "Shoot");
    // Both bools are cleared before the step, so neither binding applies and the animator falls
    // back to Idle.
    animator->SetBool("Shoot", false);
    animator->SetBool("Run", false);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->currentClip(), "Idle");
    EXPECT_TRUE(animator->HasClip("Run"));
    EXPECT_FALSE(animator->HasClip("Walk"));
}

TEST_F(AnimatorTest, EventsFireOnceEachTimePlaybackPassesThem) {
    int shots = 0;
    ASSERT_TRUE(animator->AddEvent("Run", 0.25f, [&] { ++shots; }));
    // Adding an event to a clip that does not exist is refused with false.
    EXPECT_FALSE(animator->AddEvent("Walk", 0.1f, [] {}));
    animator->SetBool("Run", true);
    for (int i = 0; i < 4; ++i) {
        animator->Advance(0.1f);  // 0.1 .. 0.4: passes 0.25 once
    }
    EXPECT_EQ(shots, 1);
    for (int i = 0; i < 10; ++i) {
        animator->Advance(0.1f);  // through 1.4: the loop passes 0.25 again at 1.25
    }
    EXPECT_EQ(shots, 2);
    // Playback stands at 1.4 s in total, so 3.0 s more takes it to 4.4 and past 2.25, 3.25 and
    // 4.25: three shots on top of two.
    animator->Advance(3.0f);  // a long frame passes it in each of three cycles
    EXPECT_EQ(shots, 5);
}

TEST_F(AnimatorTest, EventsAtTheStartAndAtTheEndOfAOneShotClipFireOnce) {
    int start = 0;
    int end = 0;
    // An event at time 0 has to fire on entry, although no step ever moves from before it to after
    // it.
    animator->AddEvent("Shoot", 0.0f, [&] { ++start; });
    animator->AddEvent("Shoot", 0.5f, [&] { ++end; });
    animator->SetBool("Shoot", true);
    // Twenty steps make 2 s, four times the clip's length, with the bool still set. A finished
    // one-shot must therefore neither restart nor repeat its end event.
    for (int i = 0; i < 20; ++i) {
        animator->Advance(0.1f);
    }
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 1);
    EXPECT_FLOAT_EQ(animator->clipTime(), 0.5f);  // holds its last frame
}

TEST_F(AnimatorTest, ATriggerPlaysItsClipOnceThenTheBoolsResume) {
    int shots = 0;
    animator->AddEvent("Shoot", 0.2f, [&] { ++shots; });
    animator->SetBool("Run", true);
    animator->Advance(0.1f);
    animator->SetTrigger("Fire");
    EXPECT_TRUE(animator->GetTrigger("Fire"));
    animator->Advance(0.1f);
    EXPECT_EQ(animator->currentClip(), "Shoot");
    EXPECT_FALSE(animator->GetTrigger("Fire"));  // consumed
    animator->Advance(0.3f);
    EXPECT_EQ(animator->currentClip(), "Shoot");  // held until it ends, though Run is set
    // Shoot has had 0.1 + 0.3 s so far; this step takes it past its 0.5 s end, and one more step
    // follows before the return to Run is checked.
    animator->Advance(0.2f);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->currentClip(), "Run");
    EXPECT_EQ(shots, 1);
    // A trigger that is reset before the next step must leave no trace: Run goes on.
    animator->SetTrigger("Fire");
    animator->ResetTrigger("Fire");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->currentClip(), "Run");
}

TEST_F(AnimatorTest, AnEventThatSwitchesClipsEndsTheAdvance) {
    int later = 0;
    // The second argument of Play is a fraction of the clip, not seconds: 0.5 of the 2 s Idle clip
    // gives the 1.0 expected below. The 0.2 s left over from the step is not added to Idle, or the
    // time would read 1.2.
    animator->AddEvent("Run", 0.1f, [&] { animator->Play("Idle", 0.5f); });
    animator->AddEvent("Run", 0.2f, [&] { ++later; });
    animator->SetBool("Run", true);
    animator->Advance(0.3f);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(animator->currentClip(), "Idle");
    EXPECT_FLOAT_EQ(animator->clipTime(), 1.0f);
}

TEST_F(AnimatorTest, UpdateRunsOnScaledFrameTime) {
    int events = 0;
    animator->AddEvent("Idle", 0.3f, [&] { ++events; });
    // At double speed a 0.1 s tick moves the clip by 0.2 s. The paused tick adds nothing, and the
    // last one reaches 0.4, passing the event at 0.3 once.
    animator->speed = 2.0f;
    scene.Tick(0.1f);  // Start frame: update too
    EXPECT_NEAR(animator->clipTime(), 0.2f, 1e-5f);
    Time::SetTimeScale(0.0f);
    scene.Tick(0.1f);
    EXPECT_NEAR(animator->clipTime(), 0.2f, 1e-5f);
    Time::SetTimeScale(1.0f);
    scene.Tick(0.1f);
    EXPECT_EQ(events, 1);
}

// Level of detail hides a unit's model; the strikes its animation carries must still land.
TEST(AnimatorCulling, AnAlwaysAnimatingAnimatorKeepsTimeWhileItsModelIsHiddenAndNeverTwice) {
    Scene scene{"cull"};
    GameObject& unit = scene.CreateGameObject("unit");
    struct Model {
        GameObject* object;
        Animator* animator;
        int strikes = 0;
    };
    Model culled{&scene.CreateGameObject("culled", &unit.transform()), nullptr};
    Model kept{&scene.CreateGameObject("kept", &unit.transform()), nullptr};
    for (Model* m : {&culled, &kept}) {
        m->animator = &m->object->AddComponent<Animator>();
        m->animator->AddClip({"Shoot", 0.5f, true, {}});
        // The lambda copies the pointer m, not the loop variable by reference, so each animator
        // counts into its own Model after the loop has ended.
        m->animator->AddEvent("Shoot", 0.25f, [m] { ++m->strikes; });
    }
    kept.animator->KeepRunningFrom(unit);
    kept.animator->KeepRunningFrom(unit);  // a second call changes nothing
    ASSERT_NE(unit.GetComponent<AnimatorRunner>(), nullptr);
    EXPECT_EQ(unit.GetComponent<AnimatorRunner>()->count(), 1u);
    EXPECT_EQ(culled.animator->cullingMode, AnimatorCullingMode::cullCompletely);
    EXPECT_EQ(kept.animator->cullingMode, AnimatorCullingMode::alwaysAnimate);

    // One tick while both models are visible puts both clips at 0.1 s, the value at which the
    // culled one must then stay frozen.
    scene.Tick(0.1f);
    culled.object->SetActive(false);
    kept.object->SetActive(false);
    for (int i = 0; i < 18; ++i) {
        // The event is passed at 0.25, 0.75, 1.25 and 1.75 s, and 1.9 s leaves the 0.5 s loop at
        // 0.4.
        scene.Tick(0.1f);  // 1.9 s in all: four passes of the event at 0.25
    }
    EXPECT_EQ(culled.strikes, 0);
    EXPECT_NEAR(culled.animator->clipTime(), 0.1f, 1e-4f);
    EXPECT_EQ(kept.strikes, 4);
    EXPECT_NEAR(kept.animator->clipTime(), 0.4f, 1e-4f);

    // Shown again, it runs on its own step only: one cycle in 0.5 s.
    kept.object->SetActive(true);
    // If the runner and the animator's own update both stepped it, 1 s would pass and strikes
    // would reach 6. The clip time would read 0.4 either way, so the strike count is what tells
    // the cases apart.
    for (int i = 0; i < 5; ++i) {
        scene.Tick(0.1f);
    }
    EXPECT_EQ(kept.strikes, 5);
    EXPECT_NEAR(kept.animator->clipTime(), 0.4f, 1e-4f);

    // A destroyed animator leaves the runner.
    scene.Destroy(*kept.object);
    scene.Tick(0.1f);
    scene.Tick(0.1f);
    // The count is read after two ticks, so the test does not fix the exact frame in which the
    // entry goes.
    EXPECT_EQ(unit.GetComponent<AnimatorRunner>()->count(), 0u);
}

}  // namespace
}  // namespace regolith::test
