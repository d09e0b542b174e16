#include <gtest/gtest.h>

#include <sys/wait.h>
#include <filesystem>
#include <map>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "app/VirtualDisplay.h"
#include "core/GameConfig.h"
#include "platform/Scene.h"

namespace {

namespace fs = std::filesystem;
using regolith::testing::HaveDisplayServer;
using regolith::testing::RunInVirtualDisplay;

std::string Binary() {
    return "'" + std::string(REGOLITH_BINARY) + "'";
}

class ScreenshotTest : public ::testing::TestWithParam<const char*> {};

// Colours of a screenshot region and how many pixels have each.
std::map<std::uint32_t, int> CountColours(const stbi_uc* pixels, int w, int x0, int y0, int x1, int y1) {
    std::map<std::uint32_t, int> counts;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const stbi_uc* p = pixels + (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4;
            ++counts[std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]];
        }
    }
    return counts;
}

TEST_P(ScreenshotTest, ShowsTheGroundFromEdgeToEdge) {
    if (!HaveDisplayServer()) {
        GTEST_SKIP() << "no X display server can be started here";
    }
    const std::string zoom = GetParam();
    const fs::path dir = fs::path(::testing::TempDir()) / ("regolith-shot-" + zoom);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path png = dir / "frame.png";
    // Taller than the interface's 600 units, so a blind that does not open all the way would show.
    constexpr int kW = 640, kH = 720;
    const std::string command = Binary() + " --data-dir '" + (dir / "data").string() +
                                "' --seed 7 --frames 120 --window 640x720 --zoom " + zoom +
                                // One soldier, so the view opens on the middle of the map's lower half.
                                " --army humansBlue:humanPistol:1@64,32" + " --screenshot '" + png.string() +
                                "'";
    ASSERT_EQ(RunInVirtualDisplay(command, (dir / "log.txt").string()), 0) << "see " << (dir / "log.txt");

    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(png.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    ASSERT_EQ(w, kW);
    ASSERT_EQ(h, kH);
    const auto all = CountColours(pixels, w, 0, 0, w, h);
    const auto centre = CountColours(pixels, w, w / 3, h / 3, 2 * w / 3, 2 * h / 3);
    const auto bottom = CountColours(pixels, w, 0, h - 8, w, h);
    stbi_image_free(pixels);
    // A blank frame has one colour and the interface alone a handful; the ground brings more.
    EXPECT_GE(all.size(), 8u);
    // The rows nearest the camera show lit ground, not a dark cover or the empty clear colour.
    int dark = 0, bottomPixels = 0;
    for (const auto& [rgb, n] : bottom) {
        bottomPixels += n;
        if ((rgb >> 16 & 0xFF) < 48 && (rgb >> 8 & 0xFF) < 48 && (rgb & 0xFF) < 48) {
            dark += n;
        }
    }
    EXPECT_LT(dark, bottomPixels / 4);
    if (zoom == "far") {
        // From afar the minimap shows the map's surfaces as areas of flat colour: several colours
        // each fill a good part of the middle of the screen (thin lines of them would not).
        int areas = 0, centrePixels = 0;
        for (const auto& [rgb, n] : centre) {
            centrePixels += n;
        }
        for (const auto& [rgb, n] : centre) {
            areas += n * 20 >= centrePixels ? 1 : 0;
        }
        EXPECT_GE(areas, 3);
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Zoom, ScreenshotTest, ::testing::Values("near", "far"));

TEST(RegolithOptions, MapSizeIsWrittenIntoTheRecord) {
    if (!HaveDisplayServer()) {
        GTEST_SKIP() << "no X display server can be started here";
    }
    const fs::path dir = fs::path(::testing::TempDir()) / "regolith-map-size";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string command =
        Binary() + " --data-dir '" + (dir / "data").string() + "' --map-size 384 --frames 2";
    ASSERT_EQ(RunInVirtualDisplay(command, (dir / "log.txt").string()), 0) << "see " << (dir / "log.txt");
    regolith::Scene scratch;
    auto& config = scratch.CreateGameObject("GameConfig").AddComponent<regolith::GameConfig>();
    config.filePath = (dir / "data" / "gameConfig.json").string();
    ASSERT_TRUE(fs::exists(config.filePath));
    config.MakeData();
    EXPECT_EQ(config.gameConfigData.mapSize, 384);
    fs::remove_all(dir);
}

TEST(RegolithOptions, BadOptionsGiveUsageAndExitCode2) {
    const char* bad[] = {"--frames 0", "--window 12", "--map-size 100",     "--zoom sideways", "--nonsense",
                         "--seed",     "--seed -3",   "--screenshot x.png", "--window 100x0"};
    for (const char* args : bad) {
        const std::string command = Binary() + " " + args + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << args;
        EXPECT_EQ(WEXITSTATUS(status), 2) << args;
    }
    EXPECT_EQ(std::system((Binary() + " --help >/dev/null").c_str()), 0);
    EXPECT_EQ(std::system((Binary() + " --version >/dev/null").c_str()), 0);
}

}  // namespace
