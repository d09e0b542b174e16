// Two armies of one colour but of two races, side by side, at every level of detail: the picture
// must tell them apart by the race marks alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include <stb/stb_image.h>

#include "app/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;

// The marks' colours: the humans' white trim, the aliens' lime trim and the blue both sides wear.
bool White(const stbi_uc* p) {
    // The moon's ground is sandy (its blue well under its red), so white here is trim or a banner.
    return p[0] > 215 && p[1] > 215 && p[2] > 215 && p[0] - p[2] < 20;
}
bool Lime(const stbi_uc* p) {
    return p[1] > 160 && p[1] - p[0] > 50 && p[1] - p[2] > 90;
}
bool Blue(const stbi_uc* p) {
    return p[2] > 120 && p[2] - p[0] > 70 && p[2] - p[1] > 70;
}

struct Side {
    int white = 0;
    int lime = 0;
};

// Finds the two armies between the top buttons and the tool bar (the box round every blue pixel,
// which leaves out the map's white-bannered flags), splits it halfway between where the white
// and the lime marks gather, and counts each mark on each side of the split.
struct Marks {
    int blue = 0;
    int whiteCentre = 0;
    int limeCentre = 0;
    Side left;
    Side right;

    Marks(const stbi_uc* pixels, int w, int h) {
        const auto at = [&](int x, int y) {
            return pixels + (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4;
        };
        int x0 = w, y0 = h, x1 = -1, y1 = -1;
        for (int y = kTop; y < h - kBottom; ++y) {
            for (int x = 0; x < w; ++x) {
                if (Blue(at(x, y))) {
                    ++blue;
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
            }
        }
        x0 = std::max(0, x0 - kPad), x1 = std::min(w - 1, x1 + kPad);
        y0 = std::max(kTop, y0 - kPad), y1 = std::min(h - kBottom - 1, y1 + kPad);
        std::vector<int> whites, limes;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (White(at(x, y))) {
                    whites.push_back(x);
                } else if (Lime(at(x, y))) {
                    limes.push_back(x);
                }
            }
        }
        const auto centre = [](const std::vector<int>& xs) {
            return xs.empty() ? 0 : int(std::accumulate(xs.begin(), xs.end(), 0ll) / std::int64_t(xs.size()));
        };
        whiteCentre = centre(whites);
        limeCentre = centre(limes);
        const int split = (whiteCentre + limeCentre) / 2;
        for (int x : whites) {
            ++(x < split ? left : right).white;
        }
        for (int x : limes) {
            ++(x < split ? left : right).lime;
        }
    }

    static constexpr int kTop = 170;
    static constexpr int kBottom = 180;
    static constexpr int kPad = 10;
};

class SideMarks : public ::testing::TestWithParam<const char*> {};

TEST_P(SideMarks, HumanBlueAndAlienBlueReadApart) {
    if (!regolith::testing::HaveDisplayServer()) {
        GTEST_SKIP() << "no X display server can be started here";
    }
    const std::string zoom = GetParam();
    const fs::path dir = fs::path(::testing::TempDir()) / ("regolith-marks-" + zoom);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path png = dir / "frame.png";
    // Humans west of the aliens, near enough to share the view at every zoom, still apart after
    // half a second.
    const std::string command =
        "'" + std::string(REGOLITH_BINARY) + "' --data-dir '" + (dir / "data").string() +
        "' --seed 5 --map-size 128 --frames 30 --window 1280x720" +
        " --army humansBlue:humanPistol:12@56,30 --army humansBlue:humanTank:1@54,30" +
        " --army alienBlue:alienRifle:12@66,30 --army alienBlue:alienHoverTank:1@68,30" +
        (zoom == "middle" ? std::string() : " --zoom " + zoom) + " --screenshot '" + png.string() + "'";
    ASSERT_EQ(regolith::testing::RunInVirtualDisplay(command, (dir / "log.txt").string()), 0)
        << "see " << (dir / "log.txt");
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(png.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    const Marks m(pixels, w, h);
    stbi_image_free(pixels);
    // Both armies wear the same blue...
    EXPECT_GT(m.blue, 300);
    // ...each carries its own race's trim, the humans' to the west (the left of the view)...
    EXPECT_GT(m.left.white, 100);
    EXPECT_GT(m.right.lime, 100);
    EXPECT_LT(m.whiteCentre, m.limeCentre);
    // ...and neither carries the other's.
    EXPECT_GT(m.left.white, 8 * m.right.white + 10) << "white among the aliens: " << m.right.white;
    EXPECT_GT(m.right.lime, 8 * m.left.lime + 10) << "lime among the humans: " << m.left.lime;
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Zoom, SideMarks, ::testing::Values("near", "middle", "arrows", "far"));

}  // namespace
