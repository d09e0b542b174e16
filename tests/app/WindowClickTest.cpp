#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <stb/stb_image.h>

#include "app/VirtualDisplay.h"
#include "core/GameConfig.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "support/HeadlessGame.h"

namespace regolith {
namespace {

namespace fs = std::filesystem;
using regolith::testing::HaveDisplayServer;
using regolith::testing::RunInVirtualDisplay;

constexpr int kW = 1280, kH = 720;

// The pause button's rectangle in screen pixels (from the lower left) of a kW x kH screen: the
// same scene, headless.
Rect PauseButtonRect() {
    HeadlessGame game(HeadlessGame::kGame);
    game.Frames(1);
    GameObject* button = game.scene().Find("PauseButton");
    EXPECT_NE(button, nullptr);
    return button != nullptr ? button->GetComponent<RectTransform>()->ScreenRect() : Rect{};
}

// The real program in a virtual display, clicked through SDL's event queue (--input): one click
// pauses (the button turns red), a second resumes (blue again).
TEST(WindowClicks, ThePauseButtonAnswersClicksThatComeThroughTheWindow) {
    if (!HaveDisplayServer()) {
        GTEST_SKIP() << "no X display server can be started here";
    }
    const Rect r = PauseButtonRect();
    ASSERT_GT(r.width, 0.0f);
    // Window points run down from the top; the picture's rows too.
    const int x = int(r.x + r.width * 0.5f);
    const int y = kH - int(r.y + r.height * 0.5f);
    const int ringX = int(r.x + r.width * 0.92f);  // beside the icon, on the background
    for (const int clicks : {1, 2}) {
        SCOPED_TRACE(clicks);
        const fs::path dir = fs::path(::testing::TempDir()) / ("regolith-click-" + std::to_string(clicks));
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            std::ofstream script(dir / "input.txt");
            script << "# the blind has opened by frame 40\n";
            for (int i = 0; i < clicks; ++i) {
                script << 50 + 10 * i << " mouse down " << x << ' ' << y << '\n'
                       << 51 + 10 * i << " mouse up " << x << ' ' << y << '\n';
            }
        }
        const fs::path png = dir / "frame.png";
        const std::string command = "'" + std::string(REGOLITH_BINARY) + "' --data-dir '" +
                                    (dir / "data").string() + "' --scene game --seed 7 --window " +
                                    std::to_string(kW) + "x" + std::to_string(kH) + " --frames 80 --input '" +
                                    (dir / "input.txt").string() + "' --screenshot '" + png.string() + "'";
        ASSERT_EQ(RunInVirtualDisplay(command, (dir / "log.txt").string()), 0) << "see " << (dir / "log.txt");
        int w = 0, h = 0, channels = 0;
        stbi_uc* pixels = stbi_load(png.c_str(), &w, &h, &channels, 4);
        ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
        ASSERT_EQ(w, kW);
        ASSERT_EQ(h, kH);
        const stbi_uc* p = pixels + (std::size_t(y) * std::size_t(w) + std::size_t(ringX)) * 4;
        const int red = p[0], blue = p[2];
        stbi_image_free(pixels);
        if (clicks == 1) {
            EXPECT_GT(red, blue + 60) << "paused: the red background";
        } else {
            EXPECT_GT(blue, red + 60) << "running again: the blue background";
        }
        fs::remove_all(dir);
    }
}

}  // namespace
}  // namespace regolith
