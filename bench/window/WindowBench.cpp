// Frames of the real window: the SDL backend and its OpenGL renderer drawing a 512 game at
// 1280 x 720, an empty map at the nearest zoom and two armies of a thousand at the default zoom.
// It needs a display; on a machine without one:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/bench_window
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <vector>

#include "content/BattleSetup.h"
#include "content/SceneBuilders.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/World.h"
#include "godpowers/CameraMovement.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/Debug.h"
#include "platform/RandomSeed.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/sdl/SdlRunner.h"

namespace regolith {
namespace {

constexpr int kMapSize = 512;
constexpr long kWarmFrames = 30;
constexpr long kMeasuredFrames = 120;

struct Frames {
    double meanMs = 0.0;
    double p99Ms = 0.0;
    bool ran = false;
};

// Runs the game scene in the window; `setUp` goes before the second frame, once the map is built.
template <class SetUp>
Frames RunWindow(SetUp setUp) {
    Debug::SetConsoleEcho(false);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "regolith-bench-window";
    std::filesystem::remove_all(data);
    Application::SetPersistentDataPath(data.string());
    RandomSeed::Set(7);
    Config::firstRunGuides = false;
    SceneManager scenes;
    RegisterScenes(scenes);
    Frames out;
    if (!scenes.LoadScene(GameConfig::gameSceneBuildIndex) || World::instance == nullptr) {
        return out;
    }
    World::instance->gameConfig->requestedMapSize = kMapSize;
    std::vector<double> stamps;
    SdlRunner::Options options;
    options.frames = kWarmFrames + kMeasuredFrames + 1;
    options.beforeFrame = [&](SceneManager&, long frame, InputState&) {
        if (frame == 1 && World::instance != nullptr) {
            setUp(*World::instance);
        }
        if (frame >= kWarmFrames) {
            stamps.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
                    .count());
        }
    };
    if (SdlRunner::Run(scenes, options) != 0 || stamps.size() < 2) {
        return out;
    }
    std::vector<double> ms;
    for (std::size_t i = 1; i < stamps.size(); ++i) {
        ms.push_back(stamps[i] - stamps[i - 1]);
    }
    out.meanMs = std::accumulate(ms.begin(), ms.end(), 0.0) / double(ms.size());
    const std::size_t k = (ms.size() * 99 + 99) / 100 - 1;
    std::nth_element(ms.begin(), ms.begin() + std::ptrdiff_t(k), ms.end());
    out.p99Ms = ms[k];
    out.ran = true;
    return out;
}

void Report(benchmark::State& state, const Frames& f) {
    if (!f.ran) {
        state.SkipWithError("no window: run under xvfb-run");
        return;
    }
    state.SetIterationTime(f.meanMs / 1000.0);
    state.counters["mean_ms"] = f.meanMs;
    state.counters["p99_ms"] = f.p99Ms;
}

// The camera rig at its nearest zoom over the empty map.
void BM_WindowEmptyNearView(benchmark::State& state) {
    for (auto _ : state) {
        Report(state, RunWindow([](World& world) {
                   CameraMovement* rig = world.cameraMovement;
                   if (rig != nullptr && rig->cam != nullptr) {
                       rig->cam->transform().SetLocalPosition({0.0f, 0.0f, -rig->minZoom});
                       rig->MiniMapSwitch(-rig->minZoom);
                   }
               }));
    }
}
BENCHMARK(BM_WindowEmptyNearView)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A thousand a side facing each other where the camera looks, at the zoom a game starts with.
void BM_WindowTwoThousandUnits(benchmark::State& state) {
    for (auto _ : state) {
        Report(state, RunWindow([](World& world) {
                   if (world.cameraMovement == nullptr) {
                       return;
                   }
                   const Vector3 at = world.cameraMovement->transform().position();
                   const int x = int(at.x);
                   const int z = int(at.z);
                   BattleSetup setup;
                   setup.armies.push_back(
                       {FactionName::humansBlue, BasicUnit::UnitName::humanPistol, 1000, x - 6, z});
                   setup.armies.push_back(
                       {FactionName::alienOrange, BasicUnit::UnitName::alienRifle, 1000, x + 6, z});
                   setup.Place(world);
               }));
    }
}
BENCHMARK(BM_WindowTwoThousandUnits)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace regolith
