#include <gtest/gtest.h>

#include <sys/wait.h>
#include <filesystem>
#include <set>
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

TEST_P(ScreenshotTest, ShowsAPictureOfTheRequestedSize) {
    if (!HaveDisplayServer()) {
        GTEST_SKIP() << "no X display server can be started here";
    }
    const fs::path dir = fs::path(::testing::TempDir()) / ("regolith-shot-" + std::string(GetParam()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path png = dir / "frame.png";
    const std::string command = Binary() + " --data-dir '" + (dir / "data").string() +
                                "' --seed 7 --frames 120 --window 480x320 --zoom " + GetParam() +
                                " --screenshot '" + png.string() + "'";
    ASSERT_EQ(RunInVirtualDisplay(command, (dir / "log.txt").string()), 0) << "see " << (dir / "log.txt");

    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(png.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 320);
    std::set<std::uint32_t> colours;
    for (int i = 0; i < w * h; ++i) {
        colours.insert(std::uint32_t(pixels[i * 4]) << 16 | std::uint32_t(pixels[i * 4 + 1]) << 8 |
                       pixels[i * 4 + 2]);
    }
    stbi_image_free(pixels);
    // A blank frame has one colour and the interface alone a handful; the ground (tiles up close, the
    // minimap's surface colours from afar) brings more.
    EXPECT_GE(colours.size(), 8u);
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
