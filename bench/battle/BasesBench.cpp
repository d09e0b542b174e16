// Eight owned flags of four sides on a 512 map grow their bases at once, in pairs of enemies close
// enough for their turrets and the units of their bases to fight: frames of 1/60 s after a minute
// of growth, their mean and 99th percentile, and what stood at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "content/BattleSetup.h"
#include "core/ObjectsController.h"
#include "core/World.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "presentation/BattleStats.h"
#include "presentation/DebugController.h"
#include "support/BattleField.h"
#include "units/Faction.h"
#include "units/UnitController.h"

namespace regolith {
namespace {

// Measures frame time in a world whose bases have already grown. The benchmark builds a field,
// places the flags and runs the growth frames unmeasured with quick engineers on, then switches
// them off and adds one squad per flag. It steps the game a frame at a time, reading the clock
// round each step. The shot totals are read before and after that loop, so their difference leaves
// out the growth. Turrets, engineers and walls are counted once, when the last frame is over.
constexpr int kMapSize = 512;
constexpr int kFrames = 1800;  // 30 s of game time
// Growth before the measure: quick engineers raise most of each layout in this time.
constexpr int kGrowFrames = 3600;

using UnitName = BasicUnit::UnitName;

// Any race other than aliens or mutants falls to the human pistol, so a race added later would get
// it without a warning.
UnitName SquadKind(Race race) {
    switch (race) {
        case Race::aliens:
            return UnitName::alienRifle;
        case Race::mutants:
            return UnitName::zombieMounth;
        default:
            return UnitName::humanPistol;
    }
}

void BM_BasesGrowingAndFiring(benchmark::State& state) {
    double meanMs = 0.0;
    double p99Ms = 0.0;
    double turrets = 0.0;
    double walls = 0.0;
    double engineers = 0.0;
    double shots = 0.0;
    for (auto _ : state) {
        BattleField::Options options;
        options.seed = 7;
        options.mapSize = kMapSize;
        BattleField field(options);
        // Two enemy flags 30 nodes apart at each of four places of the map.
        const int places[4][2] = {{256, 90}, {90, 256}, {422, 256}, {256, 422}};
        // The rows match those of places: pairs[i] fights at places[i], the first side to the west
        // at x - 15 and the second to the east at x + 15. The place {90, 256} gets flags at 75 and
        // 105.
        const FactionName pairs[4][2] = {{FactionName::humansBlue, FactionName::alienOrange},
                                         {FactionName::mutantsRed, FactionName::humansRed},
                                         {FactionName::alienBlue, FactionName::mutantsOrange},
                                         {FactionName::humansYelow, FactionName::alienViolete}};
        BattleSetup setup;
        for (int i = 0; i < 4; ++i) {
            const int x = places[i][0];
            const int z = places[i][1];
            field.ClearGround(x - 40, z - 30, x + 40, z + 30);
            setup.flags.push_back({pairs[i][0], x - 15, z});
            setup.flags.push_back({pairs[i][1], x + 15, z});
        }
        // A squad of each side comes later, into the turrets' reach.
        BattleSetup squads;
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 2; ++j) {
                const FactionName side = pairs[i][j];
                const UnitName kind = SquadKind(field.world().unitController->GetFaction(side)->race);
                // A squad stands 25 nodes from the middle, 10 behind its own flag and 40 from the
                // enemy's. At x = 256 that is 231, with the flags at 241 and 271, still inside the
                // strip cleared to 40 on both sides.
                squads.armies.push_back({side, kind, 12, places[i][0] + (j == 0 ? -25 : 25), places[i][1]});
            }
        }
        // A returned problem ends the benchmark as an error, so no times are reported for a field
        // that lacks its flags.
        if (const auto problem = field.Place(setup)) {
            state.SkipWithError(problem->c_str());
            return;
        }
        HeadlessGame& game = field.game();
        World& world = field.world();
        auto& debug = game.scene().CreateGameObject("debug").AddComponent<DebugController>();
        world.debugController = &debug;
        debug.quickEngeneers = true;
        game.Frames(kGrowFrames);
        debug.quickEngeneers = false;
        if (const auto problem = field.Place(squads)) {
            state.SkipWithError(problem->c_str());
            return;
        }
        std::int64_t shotsBefore = 0;
        for (const Faction* f : world.unitController->factionList) {
            shotsBefore += world.battleStats->Of(f->assetSide).shotsFired;
        }

        std::vector<double> ms;
        ms.reserve(kFrames);
        for (int i = 0; i < kFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            game.Frames(1);
            // The end time is read while the argument is built, before the value is stored, so the
            // vector's own work stays out of the measure.
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        meanMs = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
        // Zero-based rank of the 99th percentile, rounded up: for 1800 frames (178200 + 99) / 100
        // - 1 = 1781, the 1782nd fastest. nth_element then reorders ms, so the order of the frames
        // is lost from there on.
        const std::size_t k = (ms.size() * 99 + 99) / 100 - 1;
        std::nth_element(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(k), ms.end());
        p99Ms = ms[k];
        // The library takes manual time in seconds, hence the division. The reported time is the
        // mean frame, not the whole run.
        state.SetIterationTime(meanMs / 1000.0);
        turrets = walls = engineers = 0.0;
        for (const Faction* f : world.unitController->factionList) {
            turrets += static_cast<double>(f->gunTurretsList.size());
            engineers += static_cast<double>(f->engeneers.size());
        }
        walls = static_cast<double>(world.objectsController->walls.size());
        std::int64_t shotsAfter = 0;
        for (const Faction* f : world.unitController->factionList) {
            shotsAfter += world.battleStats->Of(f->assetSide).shotsFired;
        }
        shots = static_cast<double>(shotsAfter - shotsBefore);
        // The world holds a plain pointer to the component, so it is cleared before field is
        // destroyed at the end of the iteration.
        world.debugController = nullptr;
    }
    state.counters["mean_ms"] = meanMs;
    state.counters["p99_ms"] = p99Ms;
    state.counters["turrets"] = turrets;
    state.counters["walls"] = walls;
    state.counters["engineers"] = engineers;
    state.counters["shots"] = shots;
}
BENCHMARK(BM_BasesGrowingAndFiring)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace regolith
