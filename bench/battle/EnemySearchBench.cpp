// One enemy search of a rifleman with 200 units in the nine chunks around it (half of them of
// other sides), on open ground and inside a ring of walls that hides every enemy; and the heap
// allocations a search makes (the counter "allocs", which must stay 0; -1 in a sanitizer build,
// whose allocator cannot be counted this way).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#include "units/BehaviourTestSupport.h"

#if defined(__SANITIZE_ADDRESS__)
#define REGOLITH_COUNT_ALLOCATIONS 0
#else
#define REGOLITH_COUNT_ALLOCATIONS 1
#endif

namespace {

std::atomic<std::uint64_t> gAllocations{0};

}  // namespace

#if REGOLITH_COUNT_ALLOCATIONS
// Counts every allocation of the program; the search must add none.
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

#endif

namespace regolith {
namespace {

constexpr int kSide = 48;  // three chunks of 16 on a side
constexpr int kUnits = 200;
constexpr FactionName kEnemySides[] = {FactionName::alienRed, FactionName::mutantsBlue,
                                       FactionName::humansBlue, FactionName::neutralUnitOrBuilding};

struct SearchField {
    explicit SearchField(bool walls) : scene(test::BehaviourScene::Open(kSide)) {
        seeker = &scene.Soldier(FactionName::humansRed, 24.5f, 24.5f, 20.0f, 18.0f);
        std::uint32_t seed = 12345;
        auto next = [&seed](int bound) {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(bound));
        };
        for (int i = 0; i < kUnits; ++i) {
            const FactionName side = i % 2 == 0 ? kEnemySides[(i / 2) % 4] : FactionName::humansRed;
            int x = next(kSide);
            int z = next(kSide);
            // Behind walls every unit stands outside the ring, so that none is in sight.
            while (walls && x >= 20 && x <= 28 && z >= 20 && z <= 28) {
                x = next(kSide);
                z = next(kSide);
            }
            scene.Soldier(side, static_cast<float>(x) + 0.5f, static_cast<float>(z) + 0.5f);
        }
        if (walls) {
            // A closed ring of walls three nodes out: the worst case, every enemy in sight is
            // tested for a wall and none is clear.
            for (int d = -3; d <= 3; ++d) {
                for (const auto& [x, y] : {std::pair{24 + d, 21}, std::pair{24 + d, 27},
                                           std::pair{21, 24 + d}, std::pair{27, 24 + d}}) {
                    if (scene.node(x, y).mapObject == nullptr) {
                        scene.PlaceWall(x, y);
                    }
                }
            }
        }
        scene.Begin();
    }

    test::BehaviourScene scene;
    Unit* seeker = nullptr;
};

void Search(benchmark::State& state, bool walls) {
    SearchField field(walls);
    Unit& seeker = *field.seeker;
    int inChunks = 0;
    for (Chunk* chunk : {seeker.unitChunk}) {
        inChunks += static_cast<int>(chunk->chunkUnits.size());
        for (Chunk* near : chunk->neighboursChunks) {
            inChunks += static_cast<int>(near->chunkUnits.size());
        }
    }
    benchmark::DoNotOptimize(seeker.FindUnitForAttack());  // the scratch lists take their size
    const std::uint64_t before = gAllocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(seeker.FindUnitForAttack());
    }
    const std::uint64_t allocations = gAllocations.load() - before;
    state.counters["units"] = inChunks;
    state.counters["allocs"] =
        REGOLITH_COUNT_ALLOCATIONS
            ? benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations)
            : benchmark::Counter(-1.0);
    state.counters["found"] = seeker.FindUnitForAttack() != nullptr ? 1 : 0;
}

void BM_EnemySearchOpenGround(benchmark::State& state) {
    Search(state, false);
}
void BM_EnemySearchBehindWalls(benchmark::State& state) {
    Search(state, true);
}
BENCHMARK(BM_EnemySearchOpenGround)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemySearchBehindWalls)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace regolith
