/*
 * Plays a real battle headlessly and checks the autosave from both ends: when it is written and
 * loaded again, and what survives when the write fails. Battle() builds the field, the fixture
 * fixes the local clock so that slot titles are predictable, and Press, TextOf and Bytes reach the
 * scene and the disk by name or path. The first test follows one save from the timer to the file,
 * through the dashboard and back into a world. The second makes the same write fail through an
 * operating system limit and compares the files byte for byte.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/BattleSetup.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/World.h"
#include "map/NodeType.h"
#include "map/PathFinding.h"
#include "persistence/SaveSlotFiles.h"
#include "platform/Button.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "presentation/UIController.h"
#include "progression/DashboardLoadingController.h"
#include "progression/SaveLoadController.h"
#include "progression/WorldSnapshot.h"
#include "support/BattleField.h"

namespace regolith {
namespace {

using UnitName = BasicUnit::UnitName;
// A Unix time in seconds; the 42 seconds past 09:05 do not appear in the slot title.
constexpr double kMarch7 = 1772874342.0;  // 03.07-09:05 local
constexpr int kAutosave = SaveLoadController::kAutosaveSlot;

// Two armies fighting on a 128 map of a fixed seed, in frames of a fifth of a second so that
// minutes of play pass quickly.
std::unique_ptr<BattleField> Battle() {
    BattleField::Options options;
    options.seed = 5;
    options.mapSize = 128;
    options.frameTime = 0.2f;
    auto field = std::make_unique<BattleField>(options);
    BattleSetup setup;
    setup.armies.push_back({FactionName::humansBlue, UnitName::humanPistol, 8, 44, 64});
    setup.armies.push_back({FactionName::alienOrange, UnitName::alienRifle, 8, 84, 64});
    // Place answers with a problem text or nothing. The check is EXPECT because gtest's ASSERT
    // macros return without a value and so cannot stand in a function that returns one.
    const auto problem = field->Place(setup);
    EXPECT_FALSE(problem.has_value()) << problem.value_or("");
    return field;
}

// False covers a missing object, an object without a Button and a press that the button itself
// refuses, so a caller learns that nothing happened but not which of these was the cause.
bool Press(HeadlessGame& game, const char* name) {
    GameObject* object = game.scene().Find(name);
    Button* button = object != nullptr ? object->GetComponent<Button>() : nullptr;
    return button != nullptr && button->Press();
}

std::string TextOf(HeadlessGame& game, const char* name) {
    GameObject* object = game.scene().Find(name);
    // A missing object gives a readable marker instead of a crash, so the failed comparison names
    // what was looked for. An object that is found must carry a Text.
    return object != nullptr ? object->GetComponent<Text>()->text : "(no " + std::string(name) + ")";
}

std::vector<std::uint8_t> Bytes(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    // The result and the error text are dropped, so a caller that depends on the file having been
    // read checks the size itself.
    Files::ReadFile(path, bytes, error);
    return bytes;
}

class Autosave : public ::testing::Test {
protected:
    void SetUp() override {
        Time::SetLocalClock([] { return kMarch7; });
    }
    // An empty function takes the place of the fixed clock, so the March time does not carry over
    // into later tests.
    void TearDown() override { Time::SetLocalClock({}); }
};

TEST_F(Autosave, ComesAfterFiveMinutesOfPlayAndBackFromTheMainMenuFirstInItsList) {
    auto field = Battle();
    HeadlessGame& game = field->game();
    Time::SetLocalClock([] { return kMarch7; });  // after the start, which resets the clocks
    SaveLoadController& saves = *game.world().saveLoadController;
    const std::string path = saves.autosavePath;
    EXPECT_EQ(TextOf(game, "LoadSlotAutosaveTitle"), "Empty");

    // The count of play time runs to 10 seconds here, stands still through a whole interval of
    // pause, reaches one second short of the interval, and passes it by one second after the last
    // step.
    game.Seconds(10.0);
    game.gameConfig().PauseOnOff();
    game.Seconds(SaveLoadController::kAutosaveInterval);
    EXPECT_FALSE(Files::Exists(path)) << "the pause stops the count";
    game.gameConfig().PauseOnOff();
    game.Seconds(SaveLoadController::kAutosaveInterval - 11.0);
    EXPECT_FALSE(Files::Exists(path));
    game.Seconds(2.0);
    ASSERT_TRUE(Files::Exists(path));
    EXPECT_TRUE(Files::Exists(saves.autosaveNamePath));
    // The autosave index is usable here while each index below kSlotCount is not, so it has to lie
    // outside the range of the ordinary slots.
    EXPECT_TRUE(saves.SlotUsable(kAutosave));
    EXPECT_EQ(TextOf(game, "LoadSlotAutosaveTitle"), "03.07-09:05");
    for (int i = 0; i < SaveLoadController::kSlotCount; ++i) {
        EXPECT_FALSE(Files::Exists(saves.saveSlotPaths[i])) << "slot " << i << " is never touched";
        EXPECT_FALSE(saves.SlotUsable(i));
    }
    ASSERT_NE(saves.saveSlot, nullptr);
    // Copied by value, because the scene changes below and the controller that holds the slot
    // belongs to the world being left.
    const SaveSlot written = *saves.saveSlot;
    ASSERT_FALSE(written.save_unitForSave.empty());

    game.scenes().LoadScene(HeadlessGame::kDashboard);
    game.Frames(2);
    EXPECT_EQ(TextOf(game, "DashboardLoadSlotAutosaveTitle"), "03.07-09:05");
    ASSERT_TRUE(Press(game, "DashboardLoadSlotAutosaveButton"));
    // The press records the chosen slot in the configuration; the second of play that follows
    // gives the game scene time to load from it.
    EXPECT_EQ(game.gameConfig().gameConfigData.saveSlotCurent, kAutosave);
    game.Seconds(1.0);
    ASSERT_EQ(game.buildIndex(), HeadlessGame::kGame);
    // A fresh snapshot of the loaded world is set against the copy taken before the scene change,
    // so the comparison covers writing, reading and rebuilding together.
    const std::unique_ptr<SaveSlot> back = WorldSnapshot::Take(game.world());
    EXPECT_EQ(back->save_unitForSave.size(), written.save_unitForSave.size());
    // Fatal on a mismatch, because the loop below indexes both lists by the size of the written
    // one.
    ASSERT_EQ(back->save_nodeForSave.size(), written.save_nodeForSave.size());
    int otherGround = 0;
    for (std::size_t i = 0; i < written.save_nodeForSave.size(); ++i) {
        // Differences are counted and checked once, so a wrong map gives one failure with a total
        // instead of one for each node.
        otherGround += back->save_nodeForSave[i].t != written.save_nodeForSave[i].t ? 1 : 0;
    }
    EXPECT_EQ(otherGround, 0);
}

// A full disk, as the process's file size limit: the write fails and the last autosave stays.
TEST_F(Autosave, AFailedWriteKeepsThePreviousAutosave) {
    auto field = Battle();
    HeadlessGame& game = field->game();
    Time::SetLocalClock([] { return kMarch7; });  // after the start, which resets the clocks
    SaveLoadController& saves = *game.world().saveLoadController;
    game.Seconds(2.0);
    ASSERT_TRUE(saves.Autosave());
    const std::vector<std::uint8_t> slot = Bytes(saves.autosavePath);
    const std::vector<std::uint8_t> name = Bytes(saves.autosaveNamePath);
    // The slot must be well over the 512 bytes allowed below, or the limited write could succeed
    // and the test would prove nothing.
    ASSERT_GT(slot.size(), 1024u);
    // An hour later, the title tells the outcomes apart: 09:05 means the old autosave still
    // stands, 10:05 that a new one was written.
    Time::SetLocalClock([] { return kMarch7 + 3600.0; });
    game.Seconds(5.0);
    // Without a change to save at this point, the same check after the failure would say nothing
    // about the failure.
    ASSERT_TRUE(saves.WorldChangedSinceSave());

    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. When ignored, the
    // write returns an error that the save code can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // again without special rights.
    small.rlim_cur = 512;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is held until the limit and the handler are back, since the limit covers the
    // whole process and would also hit a test log written to a file.
    const bool written = saves.Autosave();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_FALSE(saves.lastError.empty());
    EXPECT_FALSE(saves.saveStarted);
    EXPECT_EQ(Bytes(saves.autosavePath), slot);
    EXPECT_EQ(Bytes(saves.autosaveNamePath), name);
    EXPECT_EQ(TextOf(game, "LoadSlotAutosaveTitle"), "03.07-09:05");
    EXPECT_TRUE(saves.WorldChangedSinceSave()) << "a failed write saved nothing";
    EXPECT_TRUE(saves.Autosave()) << "and the next one goes through";
    EXPECT_EQ(TextOf(game, "LoadSlotAutosaveTitle"), "03.07-10:05");
}

}  // namespace
}  // namespace regolith
