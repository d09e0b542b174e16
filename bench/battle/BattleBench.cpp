// Two armies of mixed kinds meeting on open ground of a 512 map, frames of 1/60 s: the mean, the
// 99th percentile and the worst frame at 500, 2 500 and 10 000 a side, and how the cost of a unit
// grows with the army (the ratio of the per-unit means of the largest and the smallest battle).
// And the frame of 1 000 against 1 000 at four times the speed, where each frame runs four steps of
// the simulation.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

#include "content/BattleSetup.h"
#include "core/World.h"
#include "platform/Scene.h"
#include "presentation/TimeController.h"
#include "support/BattleField.h"
#include "units/Faction.h"
#include "units/UnitController.h"

namespace regolith {
namespace {

using UnitName = BasicUnit::UnitName;

constexpr int kMapSize = 512;
constexpr int kCentre = kMapSize / 2;
// The armies start this far apart (centre to centre) and walk into each other.
constexpr int kGap = 40;
constexpr double kGameSeconds = 30.0;

struct Share {
    UnitName kind;
    int percent;
};

// Foot soldiers with a few heavy weapons and tanks on each side.
constexpr Share kHumans[] = {{UnitName::humanPistol, 40},
                             {UnitName::humanShootgun, 20},
                             {UnitName::humanSniper, 15},
                             {UnitName::humanBazzoka, 15},
                             {UnitName::humanTank, 10}};
constexpr Share kAliens[] = {{UnitName::alienRifle, 40},
                             {UnitName::alienBlaster, 20},
                             {UnitName::alienRailgun, 15},
                             {UnitName::alienBazzoka, 15},
                             {UnitName::alienHoverTank, 10}};

template <std::size_t N>
void AddSide(BattleSetup& setup, FactionName side, const Share (&shares)[N], int total, int x) {
    int left = total;
    for (std::size_t i = 0; i < N; ++i) {
        const int count = i + 1 == N ? left : total * shares[i].percent / 100;
        left -= count;
        setup.armies.push_back({side, shares[i].kind, count, x, kCentre});
    }
}

// The frame's own processor time: on a shared machine the wall clock also counts the turns of
// other programs.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Result {
    double meanMs = 0.0;
    double p99Ms = 0.0;
    double worstMs = 0.0;
    double perUnitUs = 0.0;
    double aliveAtEnd = 0.0;
    double gameSeconds = 0.0;
};

// The battle at normal speed, or at four times with `fast`.
Result Measure(int perSide, bool fast = false) {
    static std::map<std::pair<int, bool>, Result> done;
    if (const auto it = done.find({perSide, fast}); it != done.end()) {
        return it->second;
    }
    BattleField::Options options;
    options.seed = 5;
    options.mapSize = kMapSize;
    BattleField field(options);
    const int reach = kGap / 2 + 60;
    field.ClearGround(kCentre - reach, kCentre - 60, kCentre + reach, kCentre + 60);
    BattleSetup setup;
    AddSide(setup, FactionName::humansBlue, kHumans, perSide, kCentre - kGap / 2);
    AddSide(setup, FactionName::alienOrange, kAliens, perSide, kCentre + kGap / 2);
    field.Place(setup);
    HeadlessGame& game = field.game();
    game.Frames(1);  // every unit starts
    int frames = int(kGameSeconds * 60.0);
    if (fast) {
        TimeController& clock = *field.world().timeController;
        while (clock.speedIndex() + 1 < int(TimeController::kSpeeds.size())) {
            clock.Faster();
        }
        frames = int(kGameSeconds * 60.0 / double(clock.speed()));
    }

    const double startTime = game.scene().sceneTime();
    std::vector<double> ms;
    ms.reserve(std::size_t(frames));
    for (int i = 0; i < frames; ++i) {
        const double start = ThreadCpuMs();
        game.Frames(1);
        ms.push_back(ThreadCpuMs() - start);
    }
    Result r;
    r.gameSeconds = game.scene().sceneTime() - startTime;
    r.meanMs = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    std::vector<double> sorted = ms;
    const std::size_t k = (sorted.size() * 99 + 99) / 100 - 1;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(k), sorted.end());
    r.p99Ms = sorted[k];
    r.worstMs = *std::max_element(ms.begin(), ms.end());
    r.perUnitUs = r.meanMs * 1000.0 / static_cast<double>(2 * perSide);
    const UnitController& units = *field.world().unitController;
    for (FactionName side : {FactionName::humansBlue, FactionName::alienOrange}) {
        r.aliveAtEnd += static_cast<double>(units.GetFaction(side)->allFactionUnitsList.size());
    }
    done[{perSide, fast}] = r;
    return r;
}

void Report(benchmark::State& state, const Result& r) {
    state.counters["mean_ms"] = r.meanMs;
    state.counters["p99_ms"] = r.p99Ms;
    state.counters["worst_ms"] = r.worstMs;
    state.counters["unit_us"] = r.perUnitUs;
    state.counters["alive_end"] = r.aliveAtEnd;
    state.counters["game_s"] = r.gameSeconds;
}

// One iteration is the whole battle; its manual time is the mean frame.
void BM_BattleFrame(benchmark::State& state) {
    const int perSide = static_cast<int>(state.range(0));
    Result r;
    for (auto _ : state) {
        r = Measure(perSide);
        state.SetIterationTime(r.meanMs / 1000.0);
    }
    Report(state, r);
}
BENCHMARK(BM_BattleFrame)
    ->Arg(500)
    ->Arg(2500)
    ->Arg(10000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Two thousand units at four times the speed: the frame should stay within 16 ms.
void BM_BattleFrameAtFourTimes(benchmark::State& state) {
    Result r;
    for (auto _ : state) {
        r = Measure(1000, true);
        state.SetIterationTime(r.meanMs / 1000.0);
    }
    Report(state, r);
}
BENCHMARK(BM_BattleFrameAtFourTimes)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The per-unit mean at 10 000 a side over the one at 500 a side.
void BM_BattlePerUnitCostRatio(benchmark::State& state) {
    double ratio = 0.0;
    for (auto _ : state) {
        const Result small = Measure(500);
        const Result big = Measure(10000);
        ratio = big.perUnitUs / small.perUnitUs;
        state.SetIterationTime(big.meanMs / 1000.0);
    }
    state.counters["ratio"] = ratio;
}
BENCHMARK(BM_BattlePerUnitCostRatio)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace regolith
