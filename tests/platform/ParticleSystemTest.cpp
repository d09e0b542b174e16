/*
 * Moves particle systems through known spans of simulated time and checks particle counts, play
 * state and birth colours. Settings are written to the component's public fields, then Play,
 * Simulate and Stop drive it, so the expected count is rate times time. One case lets a scene tick
 * advance the system instead of calling Simulate.
 */
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"

namespace regolith::test {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // Built from a template, as effects are: the settings are in place before Awake.
    ParticleSystem& System(bool playOnAwake) {
        const Template fx{"fx", [playOnAwake](GameObject& o) {
                              o.AddComponent<ParticleSystem>().main.playOnAwake = playOnAwake;
                          }};
        return *scene.Instantiate(fx).GetComponent<ParticleSystem>();
    }
    Scene scene{"fx"};
};

TEST_F(ParticleSystemTest, PlayEmitsAtTheRateAndStopLetsParticlesFinish) {
    ParticleSystem& ps = System(false);
    ps.main.startLifetime = 1.0f;
    ps.emission.rateOverTime = 20.0f;
    EXPECT_FALSE(ps.isPlaying());
    ps.Simulate(0.5f);
    EXPECT_EQ(ps.particleCount(), 0);
    ps.Play();
    EXPECT_TRUE(ps.isPlaying());
    // Ten steps of 0.05 s at 20 per second give 10 particles, and none has reached its 1 s
    // lifetime yet.
    for (int i = 0; i < 10; ++i) {
        ps.Simulate(0.05f);
    }
    EXPECT_EQ(ps.particleCount(), 10);
    ps.Stop();
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());  // live particles keep it playing
    // At 1.1 s the earliest particles have expired but later ones live on; at 1.6 s even the
    // youngest, born by 0.5 s, is gone.
    ps.Simulate(0.6f);
    EXPECT_GT(ps.particleCount(), 0);
    ps.Simulate(0.5f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    ps.Play();
    ps.Simulate(0.1f);
    ps.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticleSystemTest, ANonLoopingSystemEmitsForItsDurationOnly) {
    ParticleSystem& ps = System(false);
    ps.main.loop = false;
    ps.main.duration = 1.0f;
    ps.main.startLifetime = 100.0f;
    ps.emission.rateOverTime = 10.0f;
    ps.Play();
    // The fourth step runs from 0.9 to 1.2 s but emits just up to 1.0 s, hence 10 particles
    // instead of 21.
    for (int i = 0; i < 7; ++i) {
        ps.Simulate(0.3f);  // the cycle ends inside the fourth step
    }
    EXPECT_EQ(ps.particleCount(), 10);
    EXPECT_FALSE(ps.isEmitting());
    ps.main.startLifetime = 0.1f;
    ps.Clear();
    EXPECT_FALSE(ps.isPlaying());
    ps.Play();  // a finished system starts a new cycle
    // All five births are still counted although the lifetime is 0.1 s: a step does not retire
    // what it has just emitted.
    ps.Simulate(0.5f);
    EXPECT_EQ(ps.particleCount(), 5);
}

TEST_F(ParticleSystemTest, PlayOnAwakeChildrenAndTheMaximum) {
    GameObject& parent = scene.CreateGameObject("burst");
    auto& outer = parent.AddComponent<ParticleSystem>();  // awake at once: plays
    GameObject& child = scene.CreateGameObject("sparks", &parent.transform());
    auto& inner = child.AddComponent<ParticleSystem>();
    inner.main.maxParticles = 3;
    inner.emission.rateOverTime = 100.0f;
    outer.Stop();
    EXPECT_FALSE(inner.isEmitting());
    outer.Play();
    EXPECT_TRUE(inner.isEmitting());
    inner.Simulate(1.0f);
    EXPECT_EQ(inner.particleCount(), 3);
    // False limits the stop to the outer system; the calls without it also reach the child.
    outer.Stop(false);
    EXPECT_TRUE(inner.isEmitting());
    outer.Stop();
    EXPECT_FALSE(inner.isEmitting());

    ParticleSystem& auto_ = System(true);
    EXPECT_TRUE(auto_.isEmitting());
    scene.Tick(0.5f);
    EXPECT_EQ(auto_.particleCount(), 5);  // default 10 per second
}

TEST_F(ParticleSystemTest, StartColourIsAColourOrTheGradientAtTheCycleTime) {
    ParticleSystem& ps = System(false);
    ps.main.duration = 1.0f;
    ps.emission.rateOverTime = 0.0f;
    ps.main.startColor = Color::red();
    ps.Emit(1);
    EXPECT_EQ(ps.particles().back().startColor, Color::red());
    Gradient g;
    g.SetKeys({{Color::black(), 0.0f}, {Color::white(), 1.0f}}, {{1.0f, 0.0f}});
    ps.main.startColor = g;
    ps.main.loop = false;
    ps.main.duration = 2.0f;
    ps.emission.rateOverTime = 1.0f;
    // Removes the red particle, so the count of 1 and back() below refer to the gradient one.
    ps.Clear();
    ps.Play();
    // At 1 per second the birth falls at 1 s of a 2 s cycle, so the gradient is read at 0.5,
    // midway from black to white.
    ps.Simulate(1.0f);  // born half way through the cycle
    ASSERT_EQ(ps.particleCount(), 1);
    const Color c = ps.particles().back().startColor;
    EXPECT_NEAR(c.r, 0.5f, 1e-4f);
    EXPECT_NEAR(c.g, 0.5f, 1e-4f);
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.color = Color(1, 1, 1, 0.5f);
    EXPECT_NEAR(ps.CurrentColor(ps.particles().back()).a, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace regolith::test
