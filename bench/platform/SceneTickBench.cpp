// Cost of one Scene::Tick for scenes the size of a busy game: N units of a root with two child
// parts, three behaviours each; the cost of churning pooled objects through Destroy; and of
// finding the few components of one class among them.
#include <benchmark/benchmark.h>

#include "platform/Debug.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Tweens.h"

namespace regolith {
namespace {

// Fills a scene, then times Scene::Tick alone or together with replacing objects. The components
// are small on purpose-built units: Mover writes a transform, Timer counts down and Idle adds no
// code of its own, and kUnit assembles them into one unit. Time is static and outlives a scene, so
// each benchmark resets it before creating its own Scene.
class Mover : public Component {
public:
    void Update() override {
        transform().SetPosition(transform().position() + transform().forward() * (speed * Time::deltaTime()));
    }
    float speed = 1.0f;
};

class Timer : public Component {
public:
    void Update() override {
        left -= Time::deltaTime();
        // Restarts from a full second and drops any overshoot. With ticks of 1/60 it fires about
        // once in 60 ticks.
        if (left <= 0.0f) {
            left = 1.0f;
            ++fired;
        }
    }
    float left = 1.0f;
    int fired = 0;
};

class Idle : public Component {};

const Template kUnit{"unit", [](GameObject& o) {
                         o.AddComponent<Mover>();
                         o.AddComponent<Timer>();
                         // The children are created in the unit's own scene with its transform as
                         // parent, so they hang below the root that Mover moves.
                         o.scene().CreateGameObject("body", &o.transform()).AddComponent<Idle>();
                         o.scene().CreateGameObject("muzzle", &o.transform()).AddComponent<Idle>();
                     }};

void BM_TickUnits(benchmark::State& state) {
    Debug::SetConsoleEcho(false);
    Time::Reset();
    Scene scene("bench");
    for (int i = 0; i < state.range(0); ++i) {
        // Fills rows of 512: unit 1000 stands at x = 488, z = 1 and is turned by 280 degrees.
        scene.Instantiate(kUnit, {float(i % 512), 0, float(i / 512)},
                          Quaternion::Euler(0, float(i % 360), 0));
    }
    // One tick outside the loop keeps first-frame work out of the measurement.
    scene.Tick(1.0f / 60.0f);
    for (auto _ : state) {
        scene.Tick(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TickUnits)->Arg(1000)->Arg(10000);

// Every frame a tenth of the population dies and as many are instantiated.
void BM_TickWithChurn(benchmark::State& state) {
    Debug::SetConsoleEcho(false);
    Time::Reset();
    Scene scene("bench");
    const int n = int(state.range(0));
    std::vector<GameObject*> live;
    for (int i = 0; i < n; ++i) {
        live.push_back(&scene.Instantiate(kUnit, {float(i), 0, 0}, Quaternion::identity()));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        for (int k = 0; k < n / 10; ++k) {
            scene.Destroy(*live[next]);
            // Overwrites the slot at once, so live never keeps a pointer to a destroyed unit.
            // Going round by next replaces the oldest first: with 1000 units, 100 go per frame and
            // the whole set has changed after ten.
            live[next] = &scene.Instantiate(kUnit, {float(k), 0, 0}, Quaternion::identity());
            next = (next + 1) % live.size();
        }
        scene.Tick(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * (n / 10));
}
BENCHMARK(BM_TickWithChurn)->Arg(1000)->Arg(10000);

// A frame's search for the few components of one class (a listener, the canvases) among the
// parts of N units: the window asks this several times a frame.
class Rare : public Component {};

void BM_FindObjectsOfType(benchmark::State& state) {
    Debug::SetConsoleEcho(false);
    Time::Reset();
    Scene scene("bench");
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& o = scene.Instantiate(kUnit, {float(i % 512), 0, float(i / 512)}, Quaternion::identity());
        if (i % 100 == 0) {
            o.AddComponent<Rare>();
        }
    }
    scene.Tick(1.0f / 60.0f);
    std::size_t found = 0;
    for (auto _ : state) {
        found = scene.FindObjectsOfType<Rare>().size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = double(found);
}
BENCHMARK(BM_FindObjectsOfType)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Tweens(benchmark::State& state) {
    Time::Reset();
    Scene scene("bench");
    for (int i = 0; i < state.range(0); ++i) {
        // These objects get no component here, which leaves the tweens as the load under test.
        Transform& t = scene.CreateGameObject("t").transform();
        Tweens::LocalMoveY(t, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        scene.Tick(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Tweens)->Arg(1000);

}  // namespace
}  // namespace regolith

BENCHMARK_MAIN();
