// Start of a game scene on a new map (hub to first frame), re-bucketing and walking thousands of
// units on a generated 512 map.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/GameConfig.h"
#include "core/World.h"
#include "map/ChunkController.h"
#include "map/PathFinding.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "support/HeadlessGame.h"
#include "units/Unit.h"

namespace regolith {
namespace {

// Times the entry into a newly generated game scene, and one frame's work on a crowd of units.
// GameWithMapSize() starts on the dashboard and stores the map size in the config, where the next
// load of the game scene finds it. Crowd builds on that and is constructed ahead of the timed
// loops. kUnits sets both the crowd's size and the items counted per pass, so the rate printed is
// in units per second.
constexpr int kUnits = 5000;

// A headless game whose configuration asks for a new map of the size.
std::unique_ptr<HeadlessGame> GameWithMapSize(int size) {
    auto game = std::make_unique<HeadlessGame>(HeadlessGame::kDashboard);
    game->Frames(1);
    game->gameConfig().gameConfigData.mapSize = size;
    game->gameConfig().SaveGameConfigData();
    return game;
}

void BM_NewGameScene(benchmark::State& state) {
    auto game = GameWithMapSize(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // On the first pass the dashboard is already open; later this takes down the game scene of
        // the pass before.
        game->scenes().LoadScene(HeadlessGame::kDashboard);  // the old game scene goes untimed
        state.ResumeTiming();
        game->scenes().LoadScene(HeadlessGame::kGame);
        game->Frames(1);
        benchmark::DoNotOptimize(game->world().pathFinding->GetMapNodes().data());
    }
}
BENCHMARK(BM_NewGameScene)->Arg(128)->Arg(512)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A 512 game with many started units on walkable nodes, each walking a path across its area.
struct Crowd {
    // Declared first and so destroyed last. The scene owns the units; the vector beside it only
    // points at them.
    std::unique_ptr<HeadlessGame> game = GameWithMapSize(512);
    std::vector<Unit*> units;
    std::vector<Vector3> starts;

    Crowd() {
        game->scenes().LoadScene(HeadlessGame::kGame);
        game->Frames(1);
        PathFinding& pf = *game->world().pathFinding;
        const FactionName sides[] = {FactionName::humansRed, FactionName::alienRed, FactionName::mutantsRed};
        while (static_cast<int>(units.size()) < kUnits) {
            const int x = Random::Range(10, 502);
            const int y = Random::Range(10, 502);
            // A blocked node is drawn again, so the loop ends only with the full crowd. Nothing
            // stops two units from sharing a node.
            if (!pf.pathfindingGrid->GetNodeAt(x, y)->walkable) {
                continue;
            }
            GameObject& go = game->scene().CreateGameObject("unit");
            // Half a unit moves the position from the node's corner to its middle: node 37 gives
            // 37.5. The grid's y is the world's z.
            go.transform().SetPosition({static_cast<float>(x) + 0.5f, 0.0f, static_cast<float>(y) + 0.5f});
            Unit& unit = go.AddComponent<Unit>();
            // Counted before the unit is added, so the sides take turns: 1667, 1667 and 1666 of
            // 5000.
            unit.factionName = sides[units.size() % 3];
            units.push_back(&unit);
            starts.push_back(go.transform().position());
        }
        // One frame lets the new components start before they get speed and path.
        game->Frames(1);
        for (Unit* unit : units) {
            unit->moveSpeed = 3.0f;
            const Vector3 p = unit->transform().position();
            unit->SetCurrentPath({p.x + static_cast<float>(Random::Range(-20, 21)), 0.0f,
                                  p.z + static_cast<float>(Random::Range(-20, 21))});
        }
    }
};

void BM_RebucketUnits(benchmark::State& state) {
    Crowd crowd;
    ChunkController& chunks = *crowd.game->world().chunkController;
    for (auto _ : state) {
        // Nobody moves between passes, so this measures the sorting of unchanged positions.
        chunks.UnitsChunkControll();
    }
    state.SetItemsProcessed(state.iterations() * kUnits);
}
BENCHMARK(BM_RebucketUnits)->Unit(benchmark::kMicrosecond);

void BM_WalkUnitsOneFrame(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) {
        // No game frame runs in this loop, so the time step is set by hand.
        Time::BeginFrame(1.0f / 60.0f);
        for (Unit* unit : crowd.units) {
            unit->MoveOnPoints(unit->currentPath);
        }
        state.PauseTiming();
        // Walks that ended start over, so every frame walks the whole crowd.
        for (std::size_t i = 0; i < crowd.units.size(); ++i) {
            Unit& unit = *crowd.units[i];
            // An empty path counts as ended too, since 0 >= 0. The old path is kept and only
            // rewound, which saves a new search.
            if (static_cast<std::size_t>(unit.pathIndex) >= unit.currentPath.size()) {
                unit.transform().SetPosition(crowd.starts[i]);
                unit.pathIndex = 0;
            }
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kUnits);
}
BENCHMARK(BM_WalkUnitsOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace regolith

BENCHMARK_MAIN();
