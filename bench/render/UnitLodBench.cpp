// What one frame asks of the GPU for five thousand units seen whole from above, at each level of
// detail: the time to gather the draws and their count. Run: build/<dir>/bench/bench_unit_lod
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "content/BattleSetup.h"
#include "core/World.h"
#include "godpowers/CameraMovement.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Transform.h"
#include "platform/sdl/DrawList.h"
#include "support/BattleField.h"

namespace regolith {
namespace {

// Sets up one battlefield with four armies and a fixed camera above it, then times building the
// draw list at a chosen zoom. Shared() creates it once for all runs. The zoom is set on the game's
// CameraMovement, while the list is built through the separate eye, so the view stays the same and
// only the zoom differs. No game frame runs inside the benchmark, so the units stand still between
// builds.
struct Armies {
    std::unique_ptr<BattleField> field;
    Camera* eye = nullptr;

    Armies() {
        BattleField::Options options;
        options.mapSize = 256;
        field = std::make_unique<BattleField>(options);
        // Adds up to 5000 units. The two sides mirror each other around 128, half the map size: 70
        // against 186 and 50 against 206.
        const BattleSetup::Army armies[] = {
            {FactionName::humansBlue, BasicUnit::UnitName::humanPistol, 1500, 70, 128},
            {FactionName::humansBlue, BasicUnit::UnitName::humanTank, 1000, 50, 128},
            {FactionName::alienOrange, BasicUnit::UnitName::alienRifle, 1500, 186, 128},
            {FactionName::alienOrange, BasicUnit::UnitName::alienHoverTank, 1000, 206, 128},
        };
        for (const BattleSetup::Army& a : armies) {
            BattleSetup::PlaceArmy(field->world(), a);
        }
        field->game().Frames(2);
        GameObject& o = field->game().scene().CreateGameObject("BenchEye");
        o.transform().SetPositionAndRotation({128.0f, 330.0f, 128.0f}, Quaternion::Euler(90.0f, 0.0f, 0.0f));
        eye = &o.AddComponent<Camera>();
    }
};

Armies& Shared() {
    static Armies armies;
    return armies;
}

void BM_UnitLodDraws(benchmark::State& state) {
    Armies& a = Shared();
    static constexpr float kZooms[] = {-5.0f, -30.0f, -60.0f, -85.0f};
    CameraMovement& move = *a.field->world().cameraMovement;
    // Goes to the next zoom in the table first, so the second call is a real change even if the
    // wanted zoom was already set. Argument 3 goes to -5, then to -85.
    move.MiniMapSwitch(kZooms[(state.range(0) + 1) % 4]);
    move.MiniMapSwitch(kZooms[state.range(0)]);
    DrawList list;
    for (auto _ : state) {
        list.Build(a.field->game().scene(), *a.eye, 1280, 720);
        benchmark::DoNotOptimize(list.opaqueBatches.data());
    }
    std::size_t instances = 0;
    // Sums the last list only, and only its opaque batches, whereas draws below counts transparent
    // ones too.
    for (const InstanceBatch& b : list.opaqueBatches) {
        instances += b.instanceCount();
    }
    state.counters["draws"] = double(list.opaqueBatches.size() + list.transparentBatches.size());
    state.counters["instances"] = double(instances);
}
// The argument is the level of detail, 0 near to 3 far.
BENCHMARK(BM_UnitLodDraws)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace regolith
