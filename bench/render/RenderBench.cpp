// One frame on the CPU: the scene's update plus gathering what the GPU would be asked to draw,
// on a 512 map with 3 000 unit meshes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "content/TileArt.h"
#include "platform/Camera.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/MeshFilter.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Tilemap.h"
#include "platform/sdl/DrawList.h"

namespace regolith {
namespace {

// Builds one world of tiled ground, box-shaped units and a camera, then times gathering its draws,
// with or without a scene tick before it. TheWorld() creates it on first use and all benchmarks
// share it, so unit positions carry over from one run to the next. Frame() first aims the camera
// and builds the list once, and only then enters the timed loop.
constexpr int kMapSize = 512;
constexpr int kUnits = 3000;

// A wandering unit, so every frame moves the transforms the renderer reads.
class Walker : public Component {
public:
    float phase = 0.0f;
    void Update() override {
        phase += 0.016f;
        Vector3 p = transform().position();
        // Uses the fractional part of phase, so a step lies between -0.005 and 0.005: 0.25 gives
        // -0.0025 and 0.75 gives 0.0025. The steps nearly cancel over a cycle, which keeps units
        // close to their start.
        p.x += 0.01f * (phase - float(int(phase)) - 0.5f);
        transform().SetPosition(p);
    }
};

struct World512 {
    Scene scene;
    Camera* camera = nullptr;
    Mesh box;
    std::vector<std::unique_ptr<Material>> materials;
    DrawList list;

    World512() {
        Screen::Set(1280, 720, 96.0f);
        TileArt& art = scene.CreateGameObject("TileArt").AddComponent<TileArt>();
        const std::vector<const Tile*>* surfaces[] = {&art.moonGround,       &art.lightMoonGround,
                                                      &art.middleMoonGround, &art.greenMoonGround,
                                                      &art.lightExploded,    &art.darkExploded};
        std::vector<Tilemap*> maps;
        for (int i = 0; i < 6; ++i) {
            maps.push_back(&scene.CreateGameObject("Ground").AddComponent<Tilemap>());
        }
        for (int y = 0; y < kMapSize; ++y) {
            for (int x = 0; x < kMapSize; ++x) {
                // Makes patches of 37 by 29 cells, each cell on exactly one map. For x = 40, y =
                // 30 this is (7 + 3) % 6 = 4, the lightExploded surface, with tile 1750 % 4 = 2.
                // Each surface therefore needs at least four tiles.
                const int s = ((x / 37) * 7 + (y / 29) * 3) % 6;
                maps[std::size_t(s)]->SetTile({x, y, 0}, (*surfaces[s])[std::size_t(x * 31 + y * 17) % 4]);
            }
        }
        box.vertices = {{-0.3f, 0, -0.3f}, {0.3f, 0, -0.3f}, {0.3f, 0, 0.3f}, {-0.3f, 0, 0.3f},
                        {-0.3f, 1, -0.3f}, {0.3f, 1, -0.3f}, {0.3f, 1, 0.3f}, {-0.3f, 1, 0.3f}};
        // Ten triangles: the top and four sides, with no bottom face. Bounds and normals are
        // derived from this data, so they are recalculated afterwards.
        box.SetTriangles(
            {4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7});
        box.RecalculateBounds();
        box.RecalculateNormals();
        for (Color c : {Color::red(), Color::blue(), Color::green()}) {
            materials.push_back(std::make_unique<Material>("Faction", c));
        }
        for (int i = 0; i < kUnits; ++i) {
            GameObject& o = scene.CreateGameObject("Unit");
            // Sixty units to a row, 2 apart, in 50 rows. Unit 125 stands at x = 210, z = 204.
            o.transform().SetPosition({200.0f + float(i % 60) * 2.0f, 0, 200.0f + float(i / 60) * 2.0f});
            o.AddComponent<MeshFilter>(&box);
            // All units share one box and three materials through raw pointers, so World512 keeps
            // those as members.
            o.AddComponent<MeshRenderer>().SetSharedMaterial(materials[std::size_t(i % 3)].get());
            o.AddComponent<Walker>().phase = float(i) * 0.37f;
        }
        GameObject& eye = scene.CreateGameObject("Camera");
        camera = &eye.AddComponent<Camera>();
        camera->farClipPlane = 2000.0f;
        scene.Tick(0.016f);
    }

    void Aim(float distance) {
        const Quaternion tilt = Quaternion::Euler(55, 0, 0);
        // Backs the camera off from (250, 0, 250) along its own line of sight, so that point stays
        // in the centre of the view at any distance.
        camera->transform().SetPositionAndRotation(
            Vector3{250, 0, 250} - (tilt * Vector3::forward()) * distance, tilt);
    }
};

World512& TheWorld() {
    static World512 world;
    return world;
}

void Frame(benchmark::State& state, float distance, bool withUpdate) {
    World512& world = TheWorld();
    world.Aim(distance);
    world.list.Build(world.scene, *world.camera, 1280, 720);  // ground cache warm
    for (auto _ : state) {
        if (withUpdate) {
            world.scene.Tick(0.016f);
        }
        world.list.Build(world.scene, *world.camera, 1280, 720);
        benchmark::DoNotOptimize(world.list.opaqueBatches.data());
    }
    // Both counters describe the last list built, not a sum over the iterations.
    state.counters["drawCalls"] = double(world.list.drawCalls());
    state.counters["groundRegions"] = double(world.list.groundDraws.size());
}

void BM_FrameClose(benchmark::State& state) {
    Frame(state, 30.0f, true);
}
void BM_FrameFar(benchmark::State& state) {
    Frame(state, 330.0f, true);
}
// The render submission alone, without the scene's update.
void BM_SubmitClose(benchmark::State& state) {
    Frame(state, 30.0f, false);
}
BENCHMARK(BM_FrameClose)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameFar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SubmitClose)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace regolith

BENCHMARK_MAIN();
