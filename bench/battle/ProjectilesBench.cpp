// A thousand projectiles of mixed kinds in flight over open ground of a 512 map, among 400 units
// of their own side: the frame with them, the same frame without them, and what the projectiles
// themselves cost (the difference), in frames of 1/60 s.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "content/BattleSetup.h"
#include "core/ObjectsController.h"
#include "core/World.h"
#include "platform/Quaternion.h"
#include "platform/WeakRef.h"
#include "support/BattleField.h"
#include "units/BasicBullet.h"

namespace regolith {
namespace {

constexpr int kMapSize = 512;
constexpr int kProjectiles = 1000;
constexpr int kFrames = 600;
constexpr float kSpeed = 12.0f;

using Getter = BasicBullet* (ObjectsController::*)(Vector3, Quaternion);
constexpr Getter kKinds[] = {&ObjectsController::GetHumanRifleBullet, &ObjectsController::GetAlienRifleBullet,
                             &ObjectsController::GetZombiePoisonBullet,
                             &ObjectsController::GetAlienStarBullet,
                             &ObjectsController::GetAlienRailGunullet};

double MeanFrameMs(HeadlessGame& game, int frames, const std::function<void()>& beforeFrame) {
    double total = 0.0;
    for (int i = 0; i < frames; ++i) {
        beforeFrame();
        const auto start = std::chrono::steady_clock::now();
        game.Frames(1);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    return total / frames;
}

void BM_ProjectilesInFlight(benchmark::State& state) {
    BattleField::Options options;
    options.seed = 11;
    options.mapSize = kMapSize;
    BattleField field(options);
    field.ClearGround(40, 40, 470, 470);
    BattleSetup setup;
    setup.armies.push_back({FactionName::humansBlue, BasicUnit::UnitName::humanPistol, 400, 256, 256});
    field.Place(setup);
    HeadlessGame& game = field.game();
    game.Frames(1);
    ObjectsController& objects = *field.world().objectsController;

    // Lanes across the cleared ground, flying east; a projectile that ends is fired again at once,
    // so that a thousand are always in flight.
    std::vector<WeakRef<BasicBullet>> flying(kProjectiles);
    std::vector<Vector3> lanes(kProjectiles);
    for (int i = 0; i < kProjectiles; ++i) {
        lanes[static_cast<std::size_t>(i)] = Vector3(60.0f + static_cast<float>(i % 20) * 4.0f, 0.9f,
                                                     60.0f + static_cast<float>(i / 20) * 7.7f);
    }
    const Quaternion east = Quaternion::LookRotation(Vector3::right());
    const auto keepFlying = [&] {
        for (int i = 0; i < kProjectiles; ++i) {
            WeakRef<BasicBullet>& b = flying[static_cast<std::size_t>(i)];
            if (b && b->active) {
                continue;
            }
            const Getter get = kKinds[static_cast<std::size_t>(i) % std::size(kKinds)];
            BasicBullet* made = (objects.*get)(lanes[static_cast<std::size_t>(i)], east);
            made->SetBulletSettings(nullptr, nullptr, kSpeed, 1.0f, 5.0f, FactionName::humansBlue);
            b = made;
        }
    };
    const double baseline = MeanFrameMs(game, kFrames / 2, [] {});
    keepFlying();
    game.Frames(2);  // the new projectiles join their pools
    double withProjectiles = 0.0;
    for (auto _ : state) {
        withProjectiles = MeanFrameMs(game, kFrames, keepFlying);
        state.SetIterationTime(withProjectiles / 1000.0);
    }
    int inFlight = 0;
    for (const WeakRef<BasicBullet>& b : flying) {
        inFlight += b && b->active ? 1 : 0;
    }
    state.counters["frame_ms"] = withProjectiles;
    state.counters["baseline_ms"] = baseline;
    state.counters["projectiles_ms"] = withProjectiles - baseline;
    state.counters["in_flight"] = inFlight;
}
BENCHMARK(BM_ProjectilesInFlight)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace regolith
