/*
 * Takes a running battle out through the menu, a new game, a load and the window's close button,
 * and checks whether the player is asked first, in which words, and what follows a yes. The table
 * kWays holds one row per way, and the parameterised test walks all of it twice, for an unchanged
 * and for a changed world. Each row gets its own battle from SavedBattle, is taken by Take and
 * judged by ExpectOutcome. The quit request and the mobile flag are static and outlive a test, so
 * the fixture puts them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/BattleSetup.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/World.h"
#include "persistence/SaveSlotFiles.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "presentation/LocalizedTextManager.h"
#include "presentation/UiWindow.h"
#include "presentation/WindowsController.h"
#include "progression/SaveLoadController.h"
#include "support/BattleField.h"
#include "units/Faction.h"
#include "units/UnitController.h"

namespace regolith {
namespace {

using UnitName = BasicUnit::UnitName;

// A missing object, an object without a Button and a button that refuses the press all give false,
// so callers assert the result.
bool Press(HeadlessGame& game, const char* name) {
    GameObject* object = game.scene().Find(name);
    Button* button = object != nullptr ? object->GetComponent<Button>() : nullptr;
    return button != nullptr && button->Press();
}

enum class Outcome { menu, newGame, load, quit };

struct Way {
    const char* name;
    // The presses that take the way; none for the window's close button.
    std::vector<const char*> presses;
    // A pointer to member lets the static table name a window before a game exists; the test binds
    // it to the controller of the row's own game.
    UiWindow* WindowsController::*question;
    const char* yes;
    // The question of an unchanged world; none when such a world leaves at once.
    const char* plainKey;
    // Set in all rows, unlike plainKey: a changed world has to ask on each of these ways.
    const char* changedKey;
    Outcome outcome;
};

const Way kWays[] = {
    {"menu button",
     {"DashboardButton"},
     &WindowsController::sureExitWindow,
     "SureExitWindowYesButton",
     nullptr,
     "exitKeptText",
     Outcome::menu},
    {"settings exit",
     {"SettingsButton", "OpenSureExitButton"},
     &WindowsController::sureExitWindow,
     "SureExitWindowYesButton",
     "sureExitText",
     "exitKeptText",
     Outcome::menu},
    {"new game",
     {"SettingsButton", "OpenNewGameButton"},
     &WindowsController::sureNewGameWindow,
     "SureNewGameWindowYesButton",
     "sureNewGameText",
     "newGameKeptText",
     Outcome::newGame},
    {"load",
     {"LoadSlot0Button"},
     &WindowsController::sureLoadWindow,
     "SureLoadWindowYesButton",
     "sureLoadText",
     "loadKeptText",
     Outcome::load},
    {"window close",
     {},
     &WindowsController::sureExitWindow,
     "SureExitWindowYesButton",
     nullptr,
     "quitKeptText",
     Outcome::quit},
};

class LeaveGuardTest : public ::testing::TestWithParam<bool> {
protected:
    // The quit request is cleared here, after the whole table. The row that quits stands last in
    // kWays, so no other row of the same run follows it.
    void TearDown() override {
        Application::ClearQuit();
        Config::isMobile = wasMobile_;
    }

    // Two armies on a 128 map, saved into slot 0 while paused: unchanged until the game runs on.
    std::unique_ptr<BattleField> SavedBattle(bool changed) {
        BattleField::Options options;
        options.seed = 9;
        options.mapSize = 128;
        auto field = std::make_unique<BattleField>(options);
        BattleSetup setup;
        // The first coordinates 44 and 84 lie 20 on either side of 64, half the map size.
        setup.armies.push_back({FactionName::humansBlue, UnitName::humanPistol, 6, 44, 64});
        setup.armies.push_back({FactionName::alienOrange, UnitName::alienRifle, 6, 84, 64});
        // A value in the result means the placing failed. EXPECT is used because the ASSERT macros
        // return without a value, which a function returning a pointer cannot do.
        EXPECT_FALSE(field->Place(setup).has_value());
        HeadlessGame& game = field->game();
        game.Seconds(1.0);
        // This is a toggle: the call here pauses, and the second one below, for a changed world,
        // lets the game run again.
        game.gameConfig().PauseOnOff();
        SaveLoadController& saves = *game.world().saveLoadController;
        saves.SaveOnSlot(0);
        EXPECT_TRUE(saves.SlotUsable(0));
        game.world().windowsController->HideAllWindows();
        game.Seconds(1.0);
        EXPECT_FALSE(saves.WorldChangedSinceSave()) << "a paused world stands still";
        if (changed) {
            game.gameConfig().PauseOnOff();
            game.Seconds(3.0);
            EXPECT_TRUE(saves.WorldChangedSinceSave());
        }
        return field;
    }
    // A failed ASSERT leaves only this helper, so the caller has to look at HasFatalFailure. With
    // no presses the MayClose call is itself the attempt to close, and it answers false whether a
    // question follows or the game quits on its own.
    static void Take(HeadlessGame& game, const Way& way) {
        if (way.presses.empty()) {
            EXPECT_FALSE(Application::MayClose()) << "the game answers the close button itself";
        }
        // A press on the last is not followed by frames: an unchanged world may be leaving.
        for (std::size_t i = 0; i < way.presses.size(); ++i) {
            if (i > 0) {
                game.Seconds(0.7);
            }
            ASSERT_TRUE(Press(game, way.presses[i])) << way.presses[i];
        }
    }
    static void ExpectOutcome(HeadlessGame& game, const Way& way) {
        // Quit and load are read from flags as soon as they are asked for; the menu and the new
        // game need frames for the scene to change.
        switch (way.outcome) {
            case Outcome::quit:
                EXPECT_TRUE(Application::quitRequested());
                return;
            case Outcome::load:
                EXPECT_TRUE(game.world().saveLoadController->loadingClicked);
                return;
            case Outcome::menu:
                game.Seconds(1.5);
                EXPECT_EQ(game.buildIndex(), HeadlessGame::kDashboard);
                return;
            case Outcome::newGame:
                game.Seconds(1.5);
                ASSERT_EQ(game.buildIndex(), HeadlessGame::kGame);
                // The build index is kGame before a new game as well as after it. Only the empty
                // list tells the new map from the old battle with its six blue units.
                EXPECT_TRUE(game.world()
                                .unitController->GetFaction(FactionName::humansBlue)
                                ->allFactionUnitsList.empty())
                    << "a new map without the armies";
                return;
        }
    }

    bool wasMobile_ = Config::isMobile;
};

TEST_P(LeaveGuardTest, EveryWayOutAsksWhenTheWorldChangedAndNamesTheAutosave) {
    const bool changed = GetParam();
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        auto field = SavedBattle(changed);
        HeadlessGame& game = field->game();
        WindowsController& windows = *game.world().windowsController;
        // Copied, because the path is needed after the yes, when the world it came from may be on
        // its way out.
        const std::string autosave = game.world().saveLoadController->autosavePath;
        UiWindow& question = *(windows.*way.question);
        Take(game, way);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        // An unchanged world gives sureNewGameText for the new game row, which still asks, but
        // null for the menu button row, which leaves at once.
        const char* key = changed ? way.changedKey : way.plainKey;
        if (key == nullptr) {
            EXPECT_FALSE(question.ifShowed) << "an unchanged world leaves at once";
            ExpectOutcome(game, way);
            continue;
        }
        ASSERT_TRUE(question.ifShowed);
        game.Seconds(0.7);
        const std::string asked =
            game.scene().Find((question.gameObject().name + "Text").c_str())->GetComponent<Text>()->text;
        EXPECT_EQ(asked, LocalizedTextManager::GetText(key));
        // Comparing with the flag checks both directions: the word has to be there for a changed
        // world and absent for an unchanged one.
        EXPECT_EQ(changed, asked.find("Autosave") != std::string::npos) << asked;
        EXPECT_EQ(game.buildIndex(), HeadlessGame::kGame) << "nothing happens before the answer";
        EXPECT_FALSE(Application::quitRequested());
        EXPECT_FALSE(Files::Exists(autosave));
        ASSERT_TRUE(Press(game, way.yes));
        // No frames run between the press and this check, so the file has to be there when the
        // press returns.
        EXPECT_EQ(Files::Exists(autosave), changed) << "the changed world is autosaved on the way out";
        ExpectOutcome(game, way);
    }
}

INSTANTIATE_TEST_SUITE_P(WorldChanged, LeaveGuardTest, ::testing::Bool());

TEST(LeaveGuard, EscapeClosesTheQuestionAndTheGameGoesOn) {
    BattleField::Options options;
    options.seed = 9;
    BattleField field(options);
    BattleSetup setup;
    setup.armies.push_back({FactionName::humansBlue, UnitName::humanPistol, 4, 44, 64});
    ASSERT_FALSE(field.Place(setup).has_value());
    HeadlessGame& game = field.game();
    game.Seconds(2.0);
    ASSERT_TRUE(Press(game, "DashboardButton"));
    UiWindow& question = *game.world().windowsController->sureExitWindow;
    ASSERT_TRUE(question.ifShowed);
    const bool wasMobile = Config::isMobile;
    Config::isMobile = false;
    // The key goes down on the current frame and up on the next; three frames take in both.
    game.runner().Key(game.runner().frame(), KeyCode::Escape, true);
    game.runner().Key(game.runner().frame() + 1, KeyCode::Escape, false);
    game.Frames(3);
    Config::isMobile = wasMobile;
    EXPECT_FALSE(question.ifShowed);
    // The same time ExpectOutcome gives a change to the menu, so a leave under way would show by
    // now.
    game.Seconds(1.5);
    EXPECT_EQ(game.buildIndex(), HeadlessGame::kGame);
    EXPECT_FALSE(Files::Exists(game.world().saveLoadController->autosavePath));
}

}  // namespace
}  // namespace regolith
