// The debug window's stress test on a 512 map: a unit, a god skill and a wall every 0.2 s for two
// minutes of game time. Reports the mean and the worst frame of the last 30 s, when the map is
// fullest, and what the three tables made.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "core/World.h"
#include "presentation/DebugController.h"
#include "support/BattleField.h"

namespace regolith {
namespace {

constexpr int kWarmFrames = 90 * 60;
constexpr int kMeasuredFrames = 30 * 60;

void BM_StressTestOnA512Map(benchmark::State& state) {
    double meanMs = 0.0;
    double worstMs = 0.0;
    DebugController::StressCounts made;
    for (auto _ : state) {
        state.PauseTiming();
        BattleField::Options options;
        options.seed = 9;
        options.mapSize = 512;
        BattleField field(options);
        HeadlessGame& game = field.game();
        DebugController& debug = *field.world().debugController;
        debug.SpawnDebugSwitch();
        game.Frames(kWarmFrames);
        state.ResumeTiming();
        double total = 0.0;
        for (int i = 0; i < kMeasuredFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            game.Frames(1);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            total += ms;
            worstMs = std::max(worstMs, ms);
        }
        meanMs += total / kMeasuredFrames;
        made = debug.stress;
    }
    state.counters["frameMs"] = meanMs / static_cast<double>(state.iterations());
    state.counters["worstFrameMs"] = worstMs;
    state.counters["unitsMade"] = static_cast<double>(made.unitsMade);
    state.counters["skillsMade"] = static_cast<double>(made.skillsMade);
    state.counters["wallsMade"] = static_cast<double>(made.wallsMade);
}
BENCHMARK(BM_StressTestOnA512Map)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace regolith
