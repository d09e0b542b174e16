// A nuke over a base of fifty walls: the frame the blast lands in and the next one (where the units
// ask for the rooms again), and how many times the rooms were rebuilt for it. Each wall that falls
// marks the rooms stale; they are rebuilt once, when first read.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "core/ObjectsController.h"
#include "core/World.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "map/PrefubController.h"
#include "platform/Quaternion.h"
#include "platform/Scene.h"
#include "support/HeadlessGame.h"

namespace regolith {
namespace {

constexpr int kWalls = 50;
constexpr int kCentre = 64;

// Fifty walls on the free nodes of a square ring round the centre, all within the nuke's reach.
int RaiseWalls(HeadlessGame& game) {
    World& world = game.world();
    StaticGrid& grid = *world.pathFinding->pathfindingGrid;
    int raised = 0;
    for (int r = 3; r <= 8 && raised < kWalls; ++r) {
        for (int i = -r; i <= r && raised < kWalls; ++i) {
            for (const auto& [dx, dz] :
                 {std::pair{i, -r}, std::pair{i, r}, std::pair{-r, i}, std::pair{r, i}}) {
                Node* n = grid.GetNodeAt(kCentre + dx, kCentre + dz);
                if (raised >= kWalls || n == nullptr || !n->canSetItem || n->mapObject != nullptr) {
                    continue;
                }
                game.scene().Instantiate(*world.prefubController->humanBigWallHorisontal,
                                         Vector3(float(n->x) + 0.5f, 0.0f, float(n->y) + 0.5f),
                                         Quaternion::identity());
                n->canSetItem = false;
                ++raised;
            }
        }
    }
    return raised;
}

void BM_NukeOverFiftyWalls(benchmark::State& state) {
    double rebuilds = 0.0;
    double walls = 0.0;
    double ms = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        HeadlessGame game(HeadlessGame::kGame);
        game.Seconds(1.0);
        RaiseWalls(game);
        game.Frames(2);
        World& world = game.world();
        world.pathFinding->EnsureNodesFlow();
        const std::uint64_t before = world.pathFinding->NodesFlowBuilds();
        const std::size_t standing = world.objectsController->walls.size();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        world.objectsController->GetImpactFromList(
            world.objectsController->nukeImpactlist, Vector3(kCentre + 0.5f, 0.0f, kCentre + 0.5f),
            Quaternion::identity(), world.prefubController->nukeRocketSkillImpactPrefub, true);
        game.Frames(2);
        world.pathFinding->EnsureNodesFlow();
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        rebuilds += static_cast<double>(world.pathFinding->NodesFlowBuilds() - before);
        walls += static_cast<double>(standing) - static_cast<double>(world.objectsController->walls.size());
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["roomRebuilds"] = rebuilds / n;
    state.counters["wallsDestroyed"] = walls / n;
    state.counters["blastMs"] = ms / n;
}
BENCHMARK(BM_NukeOverFiftyWalls)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace regolith
