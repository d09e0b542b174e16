#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/VirtualDisplay.h"
#include "core/Enums.h"
#include "core/GameConfig.h"
#include "persistence/SaveSlotFiles.h"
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
// A second between clicks: every slide and the blind have finished.
constexpr int kStep = 60;

// Plays the clicks headless on a screen of the window's size, writing each one into the script at
// the frame and window point (from the top left) where it lands.
class Rehearsal {
public:
    Rehearsal() : game_(HeadlessGame::kDashboard) { game_.Frames(kStep); }

    void Click(const char* name) {
        GameObject* object = game_.scene().Find(name);
        ASSERT_NE(object, nullptr) << name << " in scene " << game_.buildIndex();
        const Rect r = object->GetComponent<RectTransform>()->ScreenRect();
        const int frame = int(game_.runner().frame());
        const int x = int(r.center().x), y = kH - int(r.center().y);
        script_ += std::to_string(frame) + " mouse down " + std::to_string(x) + " " + std::to_string(y) +
                   "\n" + std::to_string(frame + 1) + " mouse up " + std::to_string(x) + " " +
                   std::to_string(y) + "\n";
        game_.runner().Tap(frame, r.center());
        game_.Frames(kStep);
    }
    void Wait(int frames) { game_.Frames(frames); }
    int frame() { return int(game_.runner().frame()); }
    int buildIndex() const { return game_.buildIndex(); }
    const std::string& script() const { return script_; }

private:
    HeadlessGame game_;
    std::string script_;
};

// The real program clicked through its window: a new game of 256 with three flags from the main
// menu, the language and the sound volume changed in the game's settings, and out to the menu again.
// The configuration file keeps every choice.
TEST(MenuWindows, ANewGameAndTheSettingsAreClickedThroughTheWindowAndKept) {
    if (!HaveDisplayServer()) {
        GTEST_SKIP() << "no X display server can be started here";
    }
    Rehearsal r;
    r.Click("MenuNewGameButton");
    r.Click("NewGameGenerateButton");
    r.Click("MapSizeMoreButton");
    r.Click("StartFlagsLessButton");
    r.Click("StartFlagsLessButton");
    r.Click("NewGameButton");
    r.Wait(kStep);
    ASSERT_EQ(r.buildIndex(), HeadlessGame::kGame);
    r.Click("SettingsButton");
    r.Click("LanguageEsButton");
    r.Click("SoundsVolumeLessButton");
    r.Click("OpenSureExitButton");
    r.Click("SureExitWindowYesButton");
    r.Wait(kStep);
    ASSERT_EQ(r.buildIndex(), HeadlessGame::kDashboard);

    const fs::path dir = fs::path(::testing::TempDir()) / "regolith-menu";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "input.txt") << r.script();
    const std::string command = "'" + std::string(REGOLITH_BINARY) + "' --data-dir '" +
                                (dir / "data").string() + "' --scene dashboard --seed 7 --window " +
                                std::to_string(kW) + "x" + std::to_string(kH) + " --frames " +
                                std::to_string(r.frame()) + " --input '" + (dir / "input.txt").string() + "'";
    ASSERT_EQ(RunInVirtualDisplay(command, (dir / "log.txt").string()), 0) << "see " << (dir / "log.txt");

    Scene scratch;
    auto& config = scratch.CreateGameObject("GameConfig").AddComponent<GameConfig>();
    config.filePath = (dir / "data" / "gameConfig.json").string();
    ASSERT_TRUE(fs::exists(config.filePath));
    config.MakeData();
    EXPECT_EQ(config.gameConfigData.mapSize, 256);
    EXPECT_EQ(config.gameConfigData.startFlagsCount, 3);
    EXPECT_EQ(config.gameConfigData.lang, GameConfig::Language::es);
    EXPECT_EQ(config.gameConfigData.soundsVolume, Vols::minus10);  // 50 %
    fs::remove_all(dir);
}

std::unique_ptr<SaveSlot> ReadSlot(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto read = SaveSlotFiles::DecodeSlot(bytes);
    EXPECT_TRUE(read.ok()) << path << ": " << read.error;
    return read.ok() ? std::move(read.value) : nullptr;
}

// What a load brings back of the map: every node's ground and the objects by kind (trees and
// neutral spawners are left to a new map).
std::map<int, int> ObjectKinds(const SaveSlot& slot) {
    std::map<int, int> kinds;
    for (const NodeForSave& node : slot.save_nodeForSave) {
        const auto kind = static_cast<MapObjectType>(ValueOf(node.mot));
        if (node.mo == 1 && kind != MapObjectType::tree && kind != MapObjectType::neutralSpawner) {
            ++kinds[ValueOf(node.mot)];
        }
    }
    return kinds;
}

// A new game saved into the first slot from the game's settings, out to the menu, loaded again
// from the menu's list and saved into the second slot: both slots hold the same map, so the load
// brought back the saved world and not a new one.
TEST(MenuWindows, AGameSavedLeftAndLoadedFromTheMenuComesBackThroughTheWindow) {
    if (!HaveDisplayServer()) {
        GTEST_SKIP() << "no X display server can be started here";
    }
    Rehearsal r;
    r.Click("MenuNewGameButton");
    r.Click("NewGameGenerateButton");
    r.Click("NewGameButton");
    r.Wait(kStep);
    ASSERT_EQ(r.buildIndex(), HeadlessGame::kGame);
    r.Click("SettingsButton");
    r.Click("OpenLoadSaveButton");
    r.Click("LoadSaveSaveButton");
    r.Click("SaveSlot0Button");
    r.Click("SettingsButton");
    r.Click("OpenSureExitButton");
    r.Click("SureExitWindowYesButton");
    r.Wait(kStep);
    ASSERT_EQ(r.buildIndex(), HeadlessGame::kDashboard);
    r.Click("MenuLoadButton");
    r.Click("DashboardLoadSlot0Button");
    r.Wait(kStep);
    ASSERT_EQ(r.buildIndex(), HeadlessGame::kGame);
    r.Click("SettingsButton");
    r.Click("OpenSavesButton");
    r.Click("SaveSlot1Button");

    const fs::path dir = fs::path(::testing::TempDir()) / "regolith-saves";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "input.txt") << r.script();
    const std::string command = "'" + std::string(REGOLITH_BINARY) + "' --data-dir '" +
                                (dir / "data").string() + "' --scene dashboard --seed 7 --window " +
                                std::to_string(kW) + "x" + std::to_string(kH) + " --frames " +
                                std::to_string(r.frame()) + " --input '" + (dir / "input.txt").string() + "'";
    ASSERT_EQ(RunInVirtualDisplay(command, (dir / "log.txt").string()), 0) << "see " << (dir / "log.txt");

    const std::string data = (dir / "data").string();
    ASSERT_TRUE(fs::exists(SaveSlotFiles::SlotPath(data, 0)));
    ASSERT_TRUE(fs::exists(SaveSlotFiles::SlotPath(data, 1))) << "no save after the load";
    const std::unique_ptr<SaveSlot> first = ReadSlot(SaveSlotFiles::SlotPath(data, 0));
    const std::unique_ptr<SaveSlot> second = ReadSlot(SaveSlotFiles::SlotPath(data, 1));
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->mapSize, second->mapSize);
    ASSERT_EQ(first->save_nodeForSave.size(), second->save_nodeForSave.size());
    int otherGround = 0;
    for (std::size_t i = 0; i < first->save_nodeForSave.size(); ++i) {
        otherGround += first->save_nodeForSave[i].t != second->save_nodeForSave[i].t ? 1 : 0;
    }
    EXPECT_EQ(otherGround, 0) << "nodes whose ground changed between the save and the load";
    EXPECT_FALSE(ObjectKinds(*first).empty());
    EXPECT_EQ(ObjectKinds(*first), ObjectKinds(*second));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace regolith
