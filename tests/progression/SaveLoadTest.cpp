/*
 * Saves maps into slots and loads them back, through the lists of a running game and through the
 * list of the main menu. Slot files come either from the game's own SaveOnSlot or straight from
 * WriteSlotFiles, which lets a test supply older versions and damaged data. Files written behind
 * the game's back are followed by a scene load, so that the lists are made anew from them. Results
 * are judged by the titles and messages shown, the flags of the controllers and the files left on
 * disk. The clock and the background flag are static, and the fixture resets both after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/World.h"
#include "map/NodeType.h"
#include "map/PathFinding.h"
#include "persistence/SaveSlotFiles.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "presentation/LocalizedTextManager.h"
#include "presentation/UIController.h"
#include "presentation/UiWindow.h"
#include "presentation/WindowsController.h"
#include "progression/DashboardLoadingController.h"
#include "progression/SaveLoadController.h"
#include "progression/WorldSnapshot.h"
#include "support/OldLayoutSlot.h"

#include "SaveTestSupport.h"

namespace regolith {
namespace {

using savetest::NewMap;
using savetest::PlainSlot;

// The value falls 42 seconds into its minute, so adding 60 gives 09:06 and adding 3600 gives
// 10:05.
constexpr double kMarch7 = 1772874342.0;  // 03.07-09:05 local

// The version is a parameter so that a test can write names of older saves; the lists accept 6,
// and 4 and 5 show as empty.
SaveSlotName NameOf(const char* title, std::int32_t version) {
    SaveSlotName name;
    name.save_slotName = title;
    name.saveVersion = version;
    return name;
}

class SaveLoad : public ::testing::Test {
protected:
    // Done here and not at the end of a test, since a failed ASSERT returns early and the next
    // test would inherit the fixed clock or the background writing.
    void TearDown() override {
        Time::SetLocalClock({});
        Config::savesWriteInBackground = false;
    }

    // Looked up through the world on each call. After a scene load the tests call it again,
    // because a controller reference taken earlier belongs to the scene that was left.
    static SaveLoadController& Controller(HeadlessGame& game) { return *game.world().saveLoadController; }
    // The slot has to be 0 to 5; the index is not checked.
    static std::string SaveTitle(HeadlessGame& game, int slot) {
        UIController& ui = *game.world().uiController;
        Text* titles[6] = {ui.save0title, ui.save1title, ui.save2title,
                           ui.save3title, ui.save4title, ui.save5title};
        return titles[slot]->text;
    }
    // Reads the load list, which is separate from the save list, so a test can see that a save
    // reached both.
    static std::string LoadTitle(HeadlessGame& game, int slot) {
        UIController& ui = *game.world().uiController;
        Text* titles[6] = {ui.load0title, ui.load1title, ui.load2title,
                           ui.load3title, ui.load4title, ui.load5title};
        return titles[slot]->text;
    }
    // Writes the record and its name without the controller, so lists already on screen know
    // nothing of them. The caller chooses title and version freely and loads a scene afterwards.
    static void WriteSlotFiles(int slot, const SaveSlot& record, const SaveSlotName& name) {
        const std::string folder = Application::persistentDataPath();
        ASSERT_TRUE(SaveSlotFiles::WriteSlot(SaveSlotFiles::SlotPath(folder, slot),
                                             SaveSlotFiles::SlotNamePath(folder, slot), record, name)
                        .ok());
    }
};

TEST_F(SaveLoad, SavingShowsTheTimeInBothListsAndAUsedSlotAsksFirst) {
    auto game = NewMap(5, 128);
    game->Frames(1);
    Time::SetLocalClock([] { return kMarch7; });
    SaveLoadController& c = Controller(*game);
    // Kept in the first language on purpose: after the switch to Russian it serves to show that
    // the text really changed.
    const std::string empty = LocalizedTextManager::GetText("empty");
    EXPECT_EQ(SaveTitle(*game, 2), empty);
    EXPECT_FALSE(c.SlotUsable(2));

    // An empty slot is saved without a question. With background writing off the whole save ends
    // inside this call, which is why files, titles and message are checked without running a
    // frame.
    c.SaveOnSlot(2);
    EXPECT_TRUE(Files::Exists(c.saveSlotPaths[2]));
    EXPECT_TRUE(Files::Exists(c.saveSlotNamePaths[2]));
    EXPECT_TRUE(c.SlotUsable(2));
    EXPECT_EQ(SaveTitle(*game, 2), "03.07-09:05");
    EXPECT_EQ(LoadTitle(*game, 2), "03.07-09:05");
    EXPECT_EQ(game->world().uiController->infoText->text, LocalizedTextManager::GetText("gameSavedBig"));
    EXPECT_TRUE(game->world().windowsController->infoWindow->ifShowed);
    EXPECT_FALSE(c.saveStarted);
    ASSERT_NE(c.saveSlot, nullptr);
    EXPECT_TRUE(c.saveSlot->save_meetPointsForSave.empty());
    EXPECT_EQ(c.saveSlot->mapSize, 128);

    // Into the used slot: the question first, the save on yes.
    Time::SetLocalClock([] { return kMarch7 + 3600.0; });
    // The clock stands an hour later, so a save made before the yes would show as 10:05 in the
    // check below.
    c.SaveOnSlot(2);
    EXPECT_TRUE(game->world().windowsController->sureSavesWindow->ifShowed);
    EXPECT_EQ(SaveTitle(*game, 2), "03.07-09:05");
    ASSERT_TRUE(c.ConfirmSave());
    EXPECT_EQ(SaveTitle(*game, 2), "03.07-10:05");
    // Read back from disk, since a correct title on screen does not prove that the name file was
    // replaced.
    auto name = SaveSlotFiles::ReadSlotName(c.saveSlotNamePaths[2]);
    ASSERT_TRUE(name.ok()) << name.error;
    EXPECT_EQ(name.value->save_slotName, "03.07-10:05");
    EXPECT_EQ(name.value->saveVersion, 6);

    // Another language renames the empty slots only.
    game->world().localizedTextManager->SetRussianText();
    EXPECT_EQ(SaveTitle(*game, 2), "03.07-10:05");
    EXPECT_EQ(SaveTitle(*game, 0), LocalizedTextManager::GetText("empty"));
    // Without this the check above would also pass if the language had not changed at all.
    EXPECT_NE(SaveTitle(*game, 0), empty);
    game->world().localizedTextManager->SetEnglishText();
}

TEST_F(SaveLoad, AWriteOffTheFrameFinishesItsSaveAndIsWaitedForOnLeaving) {
    auto game = NewMap(5, 128);
    game->Frames(1);
    Time::SetLocalClock([] { return kMarch7; });
    // Set before the save. SaveOnSlot now returns with the write still pending, and saveStarted
    // stays true until the save is finished.
    Config::savesWriteInBackground = true;
    SaveLoadController& c = Controller(*game);
    c.SaveOnSlot(0);
    EXPECT_TRUE(c.saveStarted);
    EXPECT_FALSE(c.ConfirmSave()) << "a second press during the save does nothing";
    // Waiting also completes the save: the slot becomes usable and the title and message appear
    // without a frame in between.
    ASSERT_TRUE(c.WaitForSave());
    EXPECT_FALSE(c.saveStarted);
    EXPECT_TRUE(c.SlotUsable(0));
    EXPECT_EQ(SaveTitle(*game, 0), "03.07-09:05");
    EXPECT_EQ(game->world().uiController->infoText->text, LocalizedTextManager::GetText("gameSavedBig"));

    // Leaving the scene during a write waits for its files.
    Controller(*game).SaveOnSlot(5);
    // No WaitForSave comes first here, so the scene change itself has to let the write finish.
    game->scenes().LoadScene(HeadlessGame::kGame);
    Config::savesWriteInBackground = false;
    // The path is built from the folder and not taken from the controller, which went with the
    // scene that was left.
    auto read = SaveSlotFiles::ReadSlot(SaveSlotFiles::SlotPath(Application::persistentDataPath(), 5));
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.value->mapSize, 128);
    EXPECT_TRUE(
        SaveSlotFiles::ReadSlotName(SaveSlotFiles::SlotNamePath(Application::persistentDataPath(), 5)).ok());
}

TEST_F(SaveLoad, AFailedWriteKeepsTheOldTitleAndSaysSo) {
    auto game = NewMap(5, 128);
    game->Frames(1);
    SaveLoadController& c = Controller(*game);
    // A folder where the slot file would go: the rename over it fails.
    std::filesystem::create_directories(c.saveSlotPaths[3]);
    c.SaveOnSlot(3);
    EXPECT_FALSE(c.SlotUsable(3));
    EXPECT_FALSE(c.saveStarted);
    EXPECT_FALSE(c.lastError.empty());
    EXPECT_EQ(SaveTitle(*game, 3), LocalizedTextManager::GetText("empty"));
    EXPECT_EQ(game->world().uiController->infoText->text, LocalizedTextManager::GetText("gameNotSaved"));
    // A missing key yields missingTextString, and the comparison above would then match two
    // missing texts.
    EXPECT_NE(LocalizedTextManager::GetText("gameNotSaved"), LocalizedTextManager::missingTextString);
    // The name must not be written when the record failed, or the lists would offer a slot with
    // nothing behind it.
    EXPECT_FALSE(Files::Exists(c.saveSlotNamePaths[3]));
}

TEST_F(SaveLoad, OnlyNameFilesOfThisVersionAreListed) {
    HeadlessGame game(HeadlessGame::kDashboard);
    game.Frames(1);
    // One record serves all three slots, so only the name files can make the difference between
    // listed and empty.
    const SaveSlot slot = PlainSlot(128);
    WriteSlotFiles(0, slot, NameOf("01.02-03:04", 6));
    WriteSlotFiles(1, slot, NameOf("01.02-03:05", 5));
    WriteSlotFiles(4, slot, NameOf("01.02-03:06", 6));
    std::string error;
    // A damaged name file lists its slot as empty.
    ASSERT_TRUE(Files::WriteAllText(SaveSlotFiles::SlotNamePath(Application::persistentDataPath(), 4),
                                    "not a name file", error));
    game.scenes().LoadScene(HeadlessGame::kGame);
    game.Frames(2);
    SaveLoadController& c = Controller(game);
    const std::string empty = LocalizedTextManager::GetText("empty");
    EXPECT_EQ(LoadTitle(game, 0), "01.02-03:04");
    EXPECT_TRUE(c.SlotUsable(0));
    for (int slotNumber : {1, 4}) {
        EXPECT_EQ(LoadTitle(game, slotNumber), empty) << slotNumber;
        EXPECT_EQ(SaveTitle(game, slotNumber), empty) << slotNumber;
        EXPECT_FALSE(c.SlotUsable(slotNumber));
    }
    // An unusable slot cannot be chosen.
    c.LoadFromSave(1);
    EXPECT_FALSE(game.world().windowsController->sureLoadWindow->ifShowed);
    // An accepted choice stores its number at once, as the load of slot 4 in the next test shows;
    // the refused slot 1 must leave the 0 in place.
    EXPECT_EQ(game.gameConfig().gameConfigData.saveSlotCurent, 0);
}

TEST_F(SaveLoad, LoadingGoesThroughTheBlindAndRebuildsTheSlot) {
    auto game = NewMap(5, 256);
    game->Frames(1);
    SaveLoadController& c = Controller(*game);
    c.SaveOnSlot(4);
    ASSERT_TRUE(c.SlotUsable(4));
    // A copy, because the controller's saveSlot will not be reachable once the new game has
    // replaced the scene.
    const std::unique_ptr<SaveSlot> saved = std::make_unique<SaveSlot>(*c.saveSlot);

    // A new map of 128 first, then the load of the 256 slot from its list.
    game->gameConfig().gameConfigData.mapSize = 128;
    // Stored before NewGame so that the new scene is built with 128 nodes a side.
    game->gameConfig().SaveGameConfigData();
    Controller(*game).NewGame();
    game->Frames(2);
    ASSERT_EQ(game->world().pathFinding->GetMapNodes().size(), 128u * 128u);
    SaveLoadController& again = Controller(*game);
    // This only selects the slot and opens the question; the load starts with ConfirmLoad.
    again.LoadFromSave(4);
    EXPECT_TRUE(game->world().windowsController->sureLoadWindow->ifShowed);
    EXPECT_EQ(game->gameConfig().gameConfigData.saveSlotCurent, 4);
    // Confirmed twice, as by a quick double tap: the second call must not disturb the load already
    // begun.
    again.ConfirmLoad();
    again.ConfirmLoad();
    EXPECT_TRUE(again.loadingClicked);
    // The flag carries the request over the scene change. The new scene clears it, so a later
    // scene load does not restore the slot again.
    EXPECT_TRUE(game->gameConfig().gameConfigData.loadFromSaveNow);
    // The running scene is 128 a side, so a 256 grid can only come from the reloaded slot (the new
    // hub may sit at the old one's address).
    game->Seconds(1.0);
    ASSERT_EQ(game->world().pathFinding->GetMapNodes().size(), 256u * 256u);
    EXPECT_FALSE(game->gameConfig().gameConfigData.loadFromSaveNow);
    const PathFinding& pf = *game->world().pathFinding;
    for (const NodeForSave& node : saved->save_nodeForSave) {
        // The node is found by its saved coordinates, so the comparison does not depend on the
        // order of the saved list. ASSERT ends it at the first wrong node instead of reporting
        // thousands.
        const Node& live = *pf.pathfindingGrid->GetNodeAt(node.x, node.z);
        ASSERT_EQ(ToSaved(live.nodeType->nodeSurfaceName), node.t) << node.x << "," << node.z;
    }
}

// Presses a button of the scene as a tap would; false when it is not there or cannot be pressed.
bool Press(HeadlessGame& game, const char* name) {
    GameObject* object = game.scene().Find(name);
    Button* button = object != nullptr ? object->GetComponent<Button>() : nullptr;
    return button != nullptr && button->Press();
}

// The same rules as with direct calls, here through the buttons a player taps. The title stays at
// 09:05 after the second press and moves to 09:06 only with the yes.
TEST_F(SaveLoad, TheSlotButtonsSaveAndAskBeforeOverwriting) {
    auto game = NewMap(5, 128);
    game->Frames(1);
    Time::SetLocalClock([] { return kMarch7; });
    ASSERT_TRUE(Press(*game, "SaveSlot1Button"));
    EXPECT_EQ(LoadTitle(*game, 1), "03.07-09:05");
    Time::SetLocalClock([] { return kMarch7 + 60.0; });
    ASSERT_TRUE(Press(*game, "SaveSlot1Button"));
    EXPECT_EQ(LoadTitle(*game, 1), "03.07-09:05");
    ASSERT_TRUE(game->world().windowsController->sureSavesWindow->ifShowed);
    ASSERT_TRUE(Press(*game, "SureSavesWindowYesButton"));
    EXPECT_EQ(LoadTitle(*game, 1), "03.07-09:06");
    EXPECT_FALSE(game->world().windowsController->sureSavesWindow->ifShowed);

    ASSERT_TRUE(Press(*game, "LoadSlot1Button"));
    EXPECT_TRUE(game->world().windowsController->sureLoadWindow->ifShowed);
    ASSERT_TRUE(Press(*game, "SureLoadWindowYesButton"));
    // No frames follow, so this covers the request alone; the rebuilt map is checked in the test
    // of the 256 slot.
    EXPECT_TRUE(Controller(*game).loadingClicked);
}

TEST_F(SaveLoad, TheMenuListsTheSlotsAndLoadsOne) {
    HeadlessGame game(HeadlessGame::kDashboard);
    game.Frames(1);
    SaveSlot slot = PlainSlot(256);
    // One node with an unusual surface marks the map, so that the grid after the load can be told
    // from a newly made one.
    savetest::NodeAt(slot, 7, 9).t = ToSaved(Node::NodeSurfaceName::darkExploded);
    WriteSlotFiles(3, slot, NameOf("11.30-21:15", 6));
    WriteSlotFiles(5, slot, NameOf("11.30-21:16", 4));
    // The menu is loaded a second time because its list was made before the slot files existed.
    game.scenes().LoadScene(HeadlessGame::kDashboard);
    game.Frames(2);
    const auto title = [&](int i) {
        return game.scene()
            .Find(("DashboardLoadSlot" + std::to_string(i) + "Title").c_str())
            ->GetComponent<Text>()
            ->text;
    };
    EXPECT_EQ(title(3), "11.30-21:15");
    EXPECT_EQ(title(5), LocalizedTextManager::GetText("empty"));
    EXPECT_EQ(title(0), LocalizedTextManager::GetText("empty"));
    DashboardLoadingController* loading = game.scene().FindObjectOfType<DashboardLoadingController>();
    ASSERT_NE(loading, nullptr);

    // The press itself succeeds, as the button can be pressed; it is the controller that turns the
    // slot down.
    ASSERT_TRUE(Press(game, "DashboardLoadSlot5Button"));
    EXPECT_FALSE(loading->loadingClicked) << "an older slot cannot be chosen";
    // The menu has no running world to lose, and this single press starts the load without a
    // question.
    ASSERT_TRUE(Press(game, "DashboardLoadSlot3Button"));
    EXPECT_TRUE(loading->loadingClicked);
    EXPECT_EQ(game.gameConfig().gameConfigData.saveSlotCurent, 3);
    game.Seconds(1.0);
    ASSERT_EQ(game.buildIndex(), HeadlessGame::kGame);
    const PathFinding& pf = *game.world().pathFinding;
    EXPECT_EQ(pf.GetMapNodes().size(), 256u * 256u);
    EXPECT_EQ(pf.pathfindingGrid->GetNodeAt(7, 9)->nodeType->nodeSurfaceName,
              Node::NodeSurfaceName::darkExploded);
}

// Slot numbers and files that leave nothing to restore: a new map, the load flag cleared.
TEST_F(SaveLoad, NothingToRestoreBuildsANewMap) {
    // 3 is a slot that gets no file here; 7, -1 and 17 lie outside the slots 0 to 5.
    for (const int number : {3, 7, -1, 17}) {
        HeadlessGame game(HeadlessGame::kDashboard);
        game.Frames(1);
        GameConfig::GameConfigData& data = game.gameConfig().gameConfigData;
        // Sets by hand what a confirmed load would leave behind. It has to be stored before the
        // scene change, which acts on it.
        data.loadFromSaveNow = true;
        data.saveSlotCurent = number;
        data.mapSize = 256;
        game.gameConfig().SaveGameConfigData();
        game.scenes().LoadScene(HeadlessGame::kGame);
        game.Frames(1);
        EXPECT_EQ(game.world().pathFinding->GetMapNodes().size(), 256u * 256u) << number;
        // A flag left standing would make the next scene load try the same missing slot again.
        EXPECT_FALSE(game.gameConfig().gameConfigData.loadFromSaveNow) << number;
        EXPECT_FALSE(Controller(game).lastError.empty()) << number;
        // The player who asked for a slot is told the new map is not it.
        game.Frames(1);
        EXPECT_EQ(game.world().uiController->infoText->text, LocalizedTextManager::GetText("gameNotLoaded"))
            << number;
    }
}

TEST_F(SaveLoad, ReadyMadeMapThirteenLoadsFromTheGameData) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("regolith-presets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data / "maps");
    // The data path is replaced as a whole, so the texts have to be reachable from the new folder
    // too.
    std::filesystem::create_directory_symlink(std::filesystem::path(Application::dataPath()) / "locales",
                                              data / "locales");
    SaveSlot map = PlainSlot(384);
    savetest::NodeAt(map, 100, 100).t = ToSaved(Node::NodeSurfaceName::slurmGround);
    ASSERT_TRUE(SaveSlotFiles::WriteRecord((data / "maps" / "map13").string(), map).ok());
    // Set before the game is created, so that it reads from the new folder from the start.
    Application::SetDataPath(data.string());
    {
        // The inner block ends the game before the data path is reset and the folder is removed.
        HeadlessGame game(HeadlessGame::kDashboard);
        game.Frames(1);
        // The map choice sets the number; the play button of the map's description loads it.
        game.gameConfig().gameConfigData.saveSlotCurent = 13;
        ASSERT_TRUE(Press(game, "MapInfoPlayButton"));
        game.Seconds(1.0);
        ASSERT_EQ(game.buildIndex(), HeadlessGame::kGame);
        const PathFinding& pf = *game.world().pathFinding;
        EXPECT_EQ(pf.GetMapNodes().size(), 384u * 384u);
        EXPECT_EQ(pf.pathfindingGrid->GetNodeAt(100, 100)->nodeType->nodeSurfaceName,
                  Node::NodeSurfaceName::slurmGround);
        // The name is relative to the data folder and has no extension, matching the file written
        // above.
        EXPECT_EQ(Controller(game).presetMapNames[2], "maps/map13");
    }
    Application::SetDataPath(std::nullopt);
    std::filesystem::remove_all(data);
}

// One way to spoil a slot file. The record is handed over as well, because a change of layout has
// to write the file anew from its contents and not alter the bytes it finds.
struct Damage {
    const char* name;
    std::function<void(std::vector<std::uint8_t>& file, const SaveSlot& slot)> apply;
};

// For a file of 1000 bytes the first entry keeps 500, and the second flips a single bit of byte
// 500 and leaves the size as it was, so a check of the length alone would not notice it. The third
// replaces the file with one for the same record in the old layout.
const Damage kDamages[] = {
    {"truncated", [](std::vector<std::uint8_t>& file, const SaveSlot&) { file.resize(file.size() / 2); }},
    {"bit flipped", [](std::vector<std::uint8_t>& file, const SaveSlot&) { file[file.size() / 2] ^= 0x10; }},
    {"old layout",
     [](std::vector<std::uint8_t>& file, const SaveSlot& slot) { file = oldlayout::FileOf(slot); }},
};

// A failed read is reported and gives back an empty or partial list; EXPECT is used because the
// function returns a value.
std::vector<std::uint8_t> FileBytes(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(Files::ReadAllBytes(path, bytes, error)) << error;
    return bytes;
}

// Only the slot file is spoiled. The name file beside it stays valid, so a list that looked at
// names alone would still offer the slot.
void DamageSlot(int slot, const Damage& damage, const SaveSlot& record) {
    const std::string path = SaveSlotFiles::SlotPath(Application::persistentDataPath(), slot);
    std::vector<std::uint8_t> bytes = FileBytes(path);
    damage.apply(bytes, record);
    std::string error;
    ASSERT_TRUE(Files::WriteAllBytes(path, bytes, error)) << error;
}

std::string MenuTitle(HeadlessGame& game, int slot) {
    return game.scene()
        .Find(("DashboardLoadSlot" + std::to_string(slot) + "Title").c_str())
        ->GetComponent<Text>()
        ->text;
}

// Both lists show a damaged slot as empty and keep its file aside; the other slots stay as they are.
TEST_F(SaveLoad, ADamagedSlotIsListedEmptyAndKeptAside) {
    const SaveSlot record = PlainSlot(128);
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        HeadlessGame game(HeadlessGame::kDashboard);
        game.Frames(1);
        WriteSlotFiles(0, record, NameOf("01.02-03:04", 6));
        WriteSlotFiles(2, record, NameOf("01.02-03:05", 6));
        const std::string folder = Application::persistentDataPath();
        // Slot 0 is the control: its bytes are kept to show that dealing with slot 2 does not
        // touch it.
        const std::vector<std::uint8_t> good = FileBytes(SaveSlotFiles::SlotPath(folder, 0));
        DamageSlot(2, damage, record);
        // Taken after the damage, since the file put aside has to hold exactly these bytes and not
        // a repaired version.
        const std::vector<std::uint8_t> damaged = FileBytes(SaveSlotFiles::SlotPath(folder, 2));

        game.scenes().LoadScene(HeadlessGame::kDashboard);
        game.Frames(2);
        const std::string empty = LocalizedTextManager::GetText("empty");
        EXPECT_EQ(MenuTitle(game, 2), empty);
        EXPECT_EQ(MenuTitle(game, 0), "01.02-03:04");
        // Together with the next check this shows a move: the file is gone from its own path and
        // complete under the damaged one.
        EXPECT_FALSE(Files::Exists(SaveSlotFiles::SlotPath(folder, 2)));
        EXPECT_EQ(FileBytes(DataFileReader::DamagedPath(SaveSlotFiles::SlotPath(folder, 2))), damaged);
        EXPECT_EQ(FileBytes(SaveSlotFiles::SlotPath(folder, 0)), good);

        // The menu has already put the file aside, so the game's lists now meet a slot whose
        // record is gone while slot 0 is still in order.
        game.scenes().LoadScene(HeadlessGame::kGame);
        game.Frames(2);
        EXPECT_EQ(LoadTitle(game, 2), empty);
        EXPECT_EQ(SaveTitle(game, 2), empty);
        EXPECT_FALSE(Controller(game).SlotUsable(2));
        EXPECT_TRUE(Controller(game).SlotUsable(0));
    }
}

// A slot damaged after the lists were made: the load is refused where the player stands, the
// world goes on untouched, and the lists now show the slot empty.
TEST_F(SaveLoad, ALoadThatFailsLeavesThePlayerWhereTheyWere) {
    const SaveSlot record = PlainSlot(128);
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        auto game = NewMap(5, 128);
        game->Frames(1);
        WriteSlotFiles(0, record, NameOf("01.02-03:04", 6));
        WriteSlotFiles(2, record, NameOf("01.02-03:05", 6));
        const std::string folder = Application::persistentDataPath();
        const std::vector<std::uint8_t> good = FileBytes(SaveSlotFiles::SlotPath(folder, 0));

        game->scenes().LoadScene(HeadlessGame::kGame);
        game->Frames(2);
        SaveLoadController& c = Controller(*game);
        // The slot has to be usable at this point, or the refusal below would not come from the
        // damage done afterwards.
        ASSERT_TRUE(c.SlotUsable(2));
        // The state before the attempt, compared later with a second snapshot.
        const std::unique_ptr<SaveSlot> before = WorldSnapshot::Take(game->world());
        DamageSlot(2, damage, record);
        c.LoadFromSave(2);
        c.ConfirmLoad();
        EXPECT_FALSE(c.loadingClicked);
        // With the flag set, the next scene load would go for the damaged slot after all.
        EXPECT_FALSE(game->gameConfig().gameConfigData.loadFromSaveNow);
        EXPECT_FALSE(c.lastError.empty());
        EXPECT_EQ(game->world().uiController->infoText->text, LocalizedTextManager::GetText("gameNotLoaded"));
        EXPECT_TRUE(game->world().windowsController->infoWindow->ifShowed);
        EXPECT_EQ(LoadTitle(*game, 2), LocalizedTextManager::GetText("empty"));
        EXPECT_FALSE(c.SlotUsable(2));
        EXPECT_TRUE(Files::Exists(DataFileReader::DamagedPath(SaveSlotFiles::SlotPath(folder, 2))));
        EXPECT_EQ(FileBytes(SaveSlotFiles::SlotPath(folder, 0)), good);
        // The other tests give a load one second to finish, so a scene change started by mistake
        // would be over by now.
        game->Seconds(1.0);
        ASSERT_EQ(game->buildIndex(), HeadlessGame::kGame);
        std::unique_ptr<SaveSlot> after = WorldSnapshot::Take(game->world());
        after->save_slotName = before->save_slotName;
        // The build index would be the same after a reload of the game scene, so it takes the
        // nodes to show that the world was kept.
        EXPECT_TRUE(after->save_nodeForSave == before->save_nodeForSave) << "the world was rebuilt";

        // The menu's list refuses the same way, and says so under the list.
        WriteSlotFiles(2, record, NameOf("01.02-03:05", 6));
        game->scenes().LoadScene(HeadlessGame::kDashboard);
        game->Frames(2);
        DashboardLoadingController* loading = game->scene().FindObjectOfType<DashboardLoadingController>();
        ASSERT_NE(loading, nullptr);
        ASSERT_TRUE(loading->SlotUsable(2));
        DamageSlot(2, damage, record);
        // The menu refuses within this one call, as it has no confirming step.
        loading->LoadFromSave(2);
        EXPECT_FALSE(loading->loadingClicked);
        EXPECT_TRUE(loading->loadMessage->gameObject().activeSelf());
        EXPECT_EQ(loading->loadMessage->text, LocalizedTextManager::GetText("gameNotLoaded"));
        EXPECT_EQ(MenuTitle(*game, 2), LocalizedTextManager::GetText("empty"));
        game->Seconds(1.0);
        EXPECT_EQ(game->buildIndex(), HeadlessGame::kDashboard);
    }
    // The message has to exist in each of these languages. The key is searched with both its
    // quotes, so a longer key containing it does not count.
    for (const char* code : {"en", "ru", "pt", "tr", "es"}) {
        std::string text;
        std::string error;
        ASSERT_TRUE(Files::ReadAllText(
            Files::Combine(Application::dataPath(), std::string("locales/") + code + ".json"), text, error));
        EXPECT_NE(text.find("\"gameNotLoaded\""), std::string::npos) << code;
    }
}

}  // namespace
}  // namespace regolith
