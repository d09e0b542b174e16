// Draws a small scene through the real OpenGL path in a virtual X display and reads the picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <stb/stb_image.h>

#include "app/VirtualDisplay.h"
#include "content/TileArt.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/LineRenderer.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/MeshFilter.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Text.h"
#include "platform/Tilemap.h"
#include "platform/sdl/SdlRunner.h"

namespace regolith {
namespace {

namespace fs = std::filesystem;

struct Pixel {
    int r, g, b;
};

// A camera straight above a 64 x 64 patch of ground, a red box in the middle, a yellow line near the
// top edge, a white label.
void BuildTestScene(Scene& scene) {
    static Mesh box;
    static Material red("Red", Color::red());
    box.Clear();
    box.vertices = {{-4, 1, -4}, {4, 1, -4}, {4, 1, 4}, {-4, 1, 4}};
    box.SetTriangles({0, 2, 1, 0, 3, 2});
    box.RecalculateBounds();
    box.RecalculateNormals();
    box.MarkModified();

    TileArt& art = scene.CreateGameObject("TileArt").AddComponent<TileArt>();
    Tilemap& ground = scene.CreateGameObject("Ground").AddComponent<Tilemap>();
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            ground.SetTile({x, y, 0}, x < 32 ? art.lightMoonGround[std::size_t(x + y) % 4]
                                             : art.greenMoonGround[std::size_t(x * y) % 4]);
        }
    }
    GameObject& unit = scene.CreateGameObject("Unit");
    unit.transform().SetPosition({32, 0, 32});
    unit.AddComponent<MeshFilter>(&box);
    unit.AddComponent<MeshRenderer>().SetSharedMaterial(&red);

    LineRenderer& line = scene.CreateGameObject("Line").AddComponent<LineRenderer>();
    line.SetPositions({{8, 1.5f, 56}, {56, 1.5f, 56}});
    line.SetWidth(2.0f);
    line.SetColor(Color::yellow());

    GameObject& eye = scene.CreateGameObject("Camera");
    eye.transform().SetPositionAndRotation({32, 60, 32}, Quaternion::Euler(90, 0, 0));
    eye.AddComponent<Camera>().fieldOfView = 60.0f;

    GameObject& root = scene.CreateGameObject("Canvas");
    root.AddComponent<Canvas>();
    root.AddComponent<RectTransform>().SetStretch();
    GameObject& label = scene.CreateGameObject("Label", &root.transform());
    RectTransform& rt = label.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 1};
    rt.anchoredPosition = {4, -4};
    rt.sizeDelta = {200, 40};
    Text& text = label.AddComponent<Text>();
    text.text = "Regolith";
    text.fontSize = 30;
}

TEST(Render, GroundMeshesAndTextReachThePicture) {
    const fs::path png = fs::path(::testing::TempDir()) / "regolith-render-test.png";
    if (std::getenv("REGOLITH_RENDER_CHILD") == nullptr) {
        // Run this very test again inside a virtual display.
        if (!regolith::testing::HaveDisplayServer()) {
            GTEST_SKIP() << "no X display server can be started here";
        }
        fs::remove(png);
        const std::string self = fs::read_symlink("/proc/self/exe").string();
        const std::string log = png.string() + ".log";
        const std::string child = "env REGOLITH_RENDER_CHILD=1 '" + self +
                                  "' --gtest_filter=Render.GroundMeshesAndTextReachThePicture";
        ASSERT_EQ(regolith::testing::RunInVirtualDisplay(child, log), 0) << "see " << log;
        int w = 0, h = 0, n = 0;
        stbi_uc* data = stbi_load(png.c_str(), &w, &h, &n, 3);
        ASSERT_NE(data, nullptr);
        ASSERT_EQ(w, 400);
        ASSERT_EQ(h, 400);
        const auto at = [&](int x, int y) {  // y from the top
            const stbi_uc* p = data + (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3;
            return Pixel{p[0], p[1], p[2]};
        };
        // The box, lit from above, in its material's red.
        const Pixel centre = at(200, 200);
        EXPECT_GT(centre.r, 150);
        EXPECT_LT(centre.g, 40);
        // Sandy ground on the left of the map (world -x is screen left), slime on the right.
        const Pixel left = at(120, 200), right = at(280, 200);
        EXPECT_GT(left.r, 180);
        EXPECT_GT(left.r, left.b + 30);
        EXPECT_GT(right.g, right.r + 60);
        // The line faces the camera: a yellow band across the upper part of the map.
        const Pixel band = at(200, 61);
        EXPECT_GT(band.r, 200);
        EXPECT_GT(band.g, 190);
        EXPECT_LT(band.b, 80);
        // White text in the top left corner over the dark background.
        int bright = 0;
        for (int y = 4; y < 44; ++y) {
            for (int x = 4; x < 204; ++x) {
                const Pixel p = at(x, y);
                bright += p.r > 200 && p.g > 200 && p.b > 200;
            }
        }
        EXPECT_GT(bright, 100);
        stbi_image_free(data);
        return;
    }
    SceneManager scenes;
    scenes.Register(0, "render test", BuildTestScene);
    ASSERT_TRUE(scenes.LoadScene(0));
    SdlRunner::Options options;
    options.width = 400;
    options.height = 400;
    options.frames = 3;
    options.screenshot = png.string();
    ASSERT_EQ(SdlRunner::Run(scenes, options), 0);
}

}  // namespace
}  // namespace regolith
