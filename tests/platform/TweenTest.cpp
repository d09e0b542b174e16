/*
 * Checks the easing curves on their own, then tweens that run inside a scene. A tween call returns
 * a handle for settings, queries and killing, and the tests advance time by ticking the scene with
 * chosen frame lengths. Completion callbacks count or set a flag, which separates a natural end
 * from a plain kill. A handle may outlive its target or its scene and then reports itself
 * inactive.
 */
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "platform/CanvasGroup.h"
#include "platform/Ease.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Tweens.h"

namespace regolith::test {
namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    float atHalf;
};

// Worked values at 0.5: InExpo is 2^(10 * (0.5 - 1)) = 2^-5 = 0.03125; InBack is 0.25 * (2.70158 *
// 0.5 - 1.70158) = -0.0876975; OutBounce is 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625, and
// InBounce is 1 minus that.
TEST(Easing, PennerCurvesAtStartMiddleAndEnd) {
    // Hand-worked with the usual overshoot s = 1.70158 for the back curves.
    const EaseCase cases[] = {
        {Ease::Linear, "Linear", 0.5f},
        {Ease::InQuad, "InQuad", 0.25f},
        {Ease::OutQuad, "OutQuad", 0.75f},
        {Ease::InOutQuad, "InOutQuad", 0.5f},
        {Ease::InCubic, "InCubic", 0.125f},
        {Ease::OutCubic, "OutCubic", 0.875f},
        {Ease::InQuart, "InQuart", 0.0625f},
        {Ease::OutQuart, "OutQuart", 0.9375f},
        {Ease::InOutQuart, "InOutQuart", 0.5f},
        {Ease::InQuint, "InQuint", 0.03125f},
        {Ease::InSine, "InSine", 1.0f - 0.70710678f},
        {Ease::OutSine, "OutSine", 0.70710678f},
        {Ease::InExpo, "InExpo", 0.03125f},
        {Ease::InCirc, "InCirc", 1.0f - 0.8660254f},
        {Ease::InBack, "InBack", -0.0876975f},
        {Ease::OutBack, "OutBack", 1.0876975f},
        {Ease::InOutBack, "InOutBack", 0.5f},
        {Ease::OutBounce, "OutBounce", 0.765625f},
        {Ease::InBounce, "InBounce", 0.234375f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The ends must be met, or a tween would start with a jump or stop short. The bare InExpo
        // formula gives 2^-10, about 0.001, at 0, so that end needs its own case.
        EXPECT_FLOAT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_FLOAT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
    }
    // InOutBack dips below 0 early and overshoots 1 late.
    EXPECT_LT(EaseValue(Ease::InOutBack, 0.1f), 0.0f);
    EXPECT_GT(EaseValue(Ease::InOutBack, 0.9f), 1.0f);
}

class TweenTest : public EngineTest {
protected:
    void Run(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) {
            scene.Tick(dt);
        }
    }
    Scene scene{"tweens"};
    // Initialised from scene, so it must stay declared after it.
    Transform& blind = scene.CreateGameObject("blind").transform();
};

TEST_F(TweenTest, ALocalAxisSlidesOverItsDurationAndCompletesOnce) {
    blind.SetLocalPosition({3, 100, 7});
    int completed = 0;
    // 100 units in 0.5 s are 20 per frame of 0.1 s: 80 after one frame, 40 after three, 0 after
    // five.
    Tweens::LocalMoveY(blind, 0.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Run(1);
    ExpectNear(blind.localPosition(), {3, 80, 7});
    Run(2);
    ExpectNear(blind.localPosition(), {3, 40, 7});
    Run(2);
    ExpectNear(blind.localPosition(), {3, 0, 7});
    EXPECT_EQ(completed, 1);
    Run(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(scene.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Tweens::LocalMoveX(blind, 10.0f, 1.0f);
    Run(5);
    // Halfway, OutQuad gives 1 - 0.5^2 = 0.75, hence 7.5; Linear would give 5.
    EXPECT_NEAR(blind.localPosition().x, 7.5f, 1e-4f);
}

TEST_F(TweenTest, EndlessYoyoGoesThereAndBackWithoutEverCompleting) {
    bool completed = false;
    Tween t = Tweens::LocalMoveX(blind, 1.0f, 1.0f)
                  .SetEase(Ease::Linear)
                  .SetLoops(-1, LoopType::Yoyo)
                  .OnComplete([&] { completed = true; });
    // One leg lasts 1 s, four frames of 0.25 s, so the value turns at 1.0 and again at 0.0.
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f};
    for (float e : expected) {
        scene.Tick(0.25f);
        EXPECT_NEAR(blind.localPosition().x, e, 1e-4f);
    }
    Run(200, 0.25f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, RestartLoopsAndFiniteYoyoEndWhereTheyShould) {
    Transform& other = scene.CreateGameObject("other").transform();
    int restartDone = 0, yoyoDone = 0;
    Tweens::LocalMoveX(blind, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2).OnComplete([&] {
        ++restartDone;
    });
    Tweens::LocalMoveX(other, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
        ++yoyoDone;
    });
    // At 1.5 s both tweens are halfway through their second loop. Completion is counted once for
    // the whole tween at 2 s, not per loop.
    Run(3, 0.5f);
    EXPECT_NEAR(blind.localPosition().x, 0.5f, 1e-4f);  // second run from the start
    EXPECT_NEAR(other.localPosition().x, 0.5f, 1e-4f);  // on the way back
    Run(1, 0.5f);
    // The restarting tween rests at its target instead of falling back to 0, while a yoyo of two
    // loops ends where it began.
    EXPECT_NEAR(blind.localPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(other.localPosition().x, 0.0f, 1e-4f);
    EXPECT_EQ(restartDone, 1);
    EXPECT_EQ(yoyoDone, 1);
}

TEST_F(TweenTest, KillStopsInPlaceOrCompletesToTheEnd) {
    int done = 0;
    Tween stop = Tweens::LocalMoveX(blind, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    Run(3);
    stop.Kill();
    Run(3);
    // Three frames at 10 units per second leave it at 3, and a plain kill does not run OnComplete.
    EXPECT_NEAR(blind.localPosition().x, 3.0f, 1e-4f);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(stop.IsActive());
    stop.Kill(true);  // a dead handle does nothing
    EXPECT_EQ(done, 0);

    Tween finish =
        Tweens::LocalMoveX(blind, 10.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++done; });
    Run(1);
    // An endless yoyo has no last loop, so completing it means jumping to the target value 10 and
    // then running the callback.
    finish.Kill(true);
    EXPECT_NEAR(blind.localPosition().x, 10.0f, 1e-4f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, KillingByTargetEndsEveryTweenOfThatTargetOnly) {
    Transform& other = scene.CreateGameObject("other").transform();
    Tween a = Tweens::LocalMoveX(blind, 5.0f, 1.0f);
    Tween b = Tweens::Scale(blind, {2, 2, 2}, 1.0f);
    Tween c = Tweens::LocalMoveX(other, 5.0f, 1.0f);
    // The result counts the tweens ended, whichever property of the target they drive.
    EXPECT_EQ(Tweens::Kill(blind), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(c.IsActive());
}

TEST_F(TweenTest, ATweenWhoseObjectIsDestroyedDiesSilently) {
    bool completed = false;
    Tween t = Tweens::Move(blind, {0, 50, 0}, 1.0f).OnComplete([&] { completed = true; });
    Run(2);
    // From here on blind refers to a destroyed object, so the checks use the handle and the flag
    // alone.
    scene.Destroy(blind.gameObject());
    Run(20);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t.IsActive());
    t.SetEase(Ease::InBack).Kill(true);  // harmless on a dead tween
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, DelayPostponesTheStartAndTheStartValueIsReadWhenItStarts) {
    blind.SetLocalPosition({0, 0, 0});
    Tweens::LocalMoveX(blind, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Run(3);
    blind.SetLocalPosition({4, 0, 0});  // moved by someone else during the delay
    Run(3);                             // 0.6 s in: 0.1 s of movement from where it stood
    // It starts at 4 with 6 to go and a tenth of the time used: 4.6. With the start read when the
    // tween was made, it would stand at 1.
    EXPECT_NEAR(blind.localPosition().x, 4.0f + 6.0f * 0.1f, 1e-3f);
    Run(10);
    EXPECT_NEAR(blind.localPosition().x, 10.0f, 1e-4f);
}

TEST_F(TweenTest, ACompletionCallbackCanChainTheNextTween) {
    blind.SetLocalPosition({0, 300, 0});
    // The blind: to 0 within 0.01 s, then slide to -600 over 0.5 s.
    Tweens::LocalMoveY(blind, 0.0f, 0.01f).OnComplete([this] {
        Tweens::LocalMoveY(blind, -600.0f, 0.5f).SetEase(Ease::Linear);
    });
    // This frame outlasts the first tween by 0.09 s, but the surplus is not passed on: the chained
    // tween leaves y at 0 here and needs five full frames.
    Run(1);
    EXPECT_NEAR(blind.localPosition().y, 0.0f, 1e-4f);
    Run(5);
    EXPECT_NEAR(blind.localPosition().y, -600.0f, 1e-3f);
}

TEST_F(TweenTest, FadesRotationsAndUnscaledTime) {
    GameObject& panel = scene.CreateGameObject("panel");
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& image = panel.AddComponent<Image>();
    Tweens::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(image, 0.5f, 1.0f).SetEase(Ease::InBack);  // overshoot must not leave [0, 1]
    Tweens::Rotate(blind, Quaternion::Euler(0, 90, 0), 1.0f).SetEase(Ease::Linear);
    Run(1);
    // InBack is about -0.014 at 0.1, so an image starting at alpha 1 would reach about 1.007
    // without a clamp.
    EXPECT_LE(image.color.a, 1.0f);
    Run(4);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-4f);
    ExpectSameRotation(blind.rotation(), Quaternion::Euler(0, 45, 0));
    Run(5);
    EXPECT_NEAR(image.color.a, 0.5f, 1e-4f);

    // With a time scale of 0 the scaled tween gains no time but stays active; the unscaled one
    // counts the raw frame time, 5 * 0.1 = 0.5 s.
    Time::SetTimeScale(0.0f);
    Tween scaled = Tweens::LocalMoveX(blind, 1.0f, 1.0f).SetEase(Ease::Linear);
    Transform& other = scene.CreateGameObject("other").transform();
    Tweens::LocalMoveX(other, 1.0f, 1.0f).SetEase(Ease::Linear).SetUnscaled();
    Run(5);
    EXPECT_NEAR(blind.localPosition().x, 0.0f, 1e-5f);
    EXPECT_NEAR(other.localPosition().x, 0.5f, 1e-4f);
    EXPECT_TRUE(scaled.IsActive());
}

TEST_F(TweenTest, AHandleOutlivingItsSceneIsHarmless) {
    Tween t;
    {
        // The scene dies at the end of this block while the handle lives on, so the handle must be
        // able to tell that its tween is gone.
        Scene temp("temp");
        t = Tweens::LocalMoveX(temp.CreateGameObject("x").transform(), 1.0f, 1.0f);
        EXPECT_TRUE(t.IsActive());
    }
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);
}

}  // namespace
}  // namespace regolith::test
