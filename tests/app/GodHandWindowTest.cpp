#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

struct Point {
    int x = 0;
    int y = 0;
};

// Window points (from the top left) of the centres of interface objects, shown or hidden, from the
// same scene run headless on a screen of the window's size.
std::vector<Point> CentresOf(const std::vector<std::string>& names) {
    HeadlessGame game(HeadlessGame::kGame);
    game.Frames(1);
    std::vector<Point> out;
    for (const std::string& name : names) {
        Point p;
        for (GameObject* o : game.scene().GetAllObjects()) {
            if (o->name == name && o->GetComponent<RectTransform>() != nullptr) {
                const Rect r = o->GetComponent<RectTransform>()->ScreenRect();
                p = {int(r.x + r.width * 0.5f), kH - int(r.y + r.height * 0.5f)};
                break;
            }
        }
        EXPECT_GT(p.x, 0) << name;
        out.push_back(p);
    }
    return out;
}

class Script {
public:
    void Click(Point p) {
        lines_ += std::to_string(frame_) + " mouse down " + Xy(p) + "\n" + std::to_string(frame_ + 1) +
                  " mouse up " + Xy(p) + "\n";
        frame_ += 4;
    }
    void Stroke(Point from, Point to, int frames) {
        lines_ += std::to_string(frame_) + " mouse down " + Xy(from) + "\n";
        for (int i = 1; i <= frames; ++i) {
            const Point p{from.x + (to.x - from.x) * i / frames, from.y + (to.y - from.y) * i / frames};
            lines_ += std::to_string(frame_ + i) + " mouse move " + Xy(p) + "\n";
        }
        lines_ += std::to_string(frame_ + frames + 1) + " mouse up " + Xy(to) + "\n";
        frame_ += frames + 6;
    }
    const std::string& text() const { return lines_; }
    int frame() const { return frame_; }

private:
    static std::string Xy(Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
    // The blind has opened by then.
    int frame_ = 44;
    std::string lines_;
};

// A new player's first minutes, clicked through the real window: every category opened, two armies
// spawned, walls raised beside them, a band of slime painted with the biggest brush and a nuke
// dropped between them. The picture shows the crater and the slime.
TEST(GodHandWindow, ArmiesWallsSlimeAndANukeShowInThePicture) {
    if (!HaveDisplayServer()) {
        GTEST_SKIP() << "no X display server can be started here";
    }
    const std::vector<Point> at = CentresOf(
        {"humansCategory", "aliensCategory", "zombiesCategory", "paintCategory", "godSkillsCategory",
         "mapObjectsCategory", "settingsCategory", "humanAutoGunMan", "alienRifle", "humanBigWall",
         "slurmGround", "BrushSizeButton", "BrushSize3", "godskillNuke"});
    enum {
        humans,
        aliens,
        zombies,
        paint,
        skills,
        objects,
        settings,
        gunner,
        rifle,
        wall,
        slime,
        size,
        superBig,
        nuke
    };
    Script s;
    for (int c : {aliens, zombies, paint, skills, objects, settings, humans}) {
        s.Click(at[std::size_t(c)]);
    }
    s.Click(at[gunner]);
    for (Point p : {Point{270, 300}, {300, 320}, {280, 345}, {255, 325}, {310, 290}, {290, 365}}) {
        s.Click(p);
    }
    s.Click(at[aliens]);
    s.Click(at[rifle]);
    for (Point p : {Point{1000, 300}, {980, 320}, {1010, 345}, {1025, 325}, {970, 290}, {1000, 365}}) {
        s.Click(p);
    }
    s.Click(at[humans]);
    s.Click(at[wall]);
    for (int y = 230; y < 430; y += 14) {
        s.Click({380, y});
        s.Click({900, y});
    }
    s.Click(at[paint]);
    s.Click(at[slime]);
    s.Click(at[size]);
    s.Click(at[superBig]);
    s.Stroke({540, 470}, {740, 470}, 30);
    s.Click(at[skills]);
    s.Click(at[nuke]);
    s.Click({640, 270});
    // Two seconds of fall, and a moment for the blast.
    const int frames = s.frame() + 150;

    const fs::path dir = fs::path(::testing::TempDir()) / "regolith-god-hand";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "input.txt") << s.text();
    const fs::path png = dir / "frame.png";
    const std::string command = "'" + std::string(REGOLITH_BINARY) + "' --data-dir '" +
                                (dir / "data").string() + "' --scene game --seed 7 --window " +
                                std::to_string(kW) + "x" + std::to_string(kH) + " --frames " +
                                std::to_string(frames) + " --input '" + (dir / "input.txt").string() +
                                "' --screenshot '" + png.string() + "'";
    ASSERT_EQ(RunInVirtualDisplay(command, (dir / "log.txt").string()), 0) << "see " << (dir / "log.txt");
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(png.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    ASSERT_EQ(w, kW);
    ASSERT_EQ(h, kH);
    const auto pixel = [&](int x, int y) {
        return pixels + (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4;
    };
    // Above the tool bar: scorched grey round the drop point, slime green under it.
    int scorched = 0, slimy = 0;
    for (int y = 100; y < 500; ++y) {
        for (int x = 300; x < 980; ++x) {
            const stbi_uc* p = pixel(x, y);
            const int r = p[0], g = p[1], b = p[2];
            scorched += r < 150 && std::abs(r - g) < 12 && std::abs(g - b) < 12 ? 1 : 0;
            slimy += g > r + 60 && g > b + 30 ? 1 : 0;
        }
    }
    // The chosen tool is marked: the gold rim of its button.
    const stbi_uc* rim = pixel(at[nuke].x, at[nuke].y - 40);
    const int rimR = rim[0], rimB = rim[2];
    stbi_image_free(pixels);
    EXPECT_GT(scorched, 20000) << "the nuke's crater";
    EXPECT_GT(slimy, 8000) << "the slime band";
    EXPECT_GT(rimR, rimB + 80) << "the nuke tool's rim is gold";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace regolith
