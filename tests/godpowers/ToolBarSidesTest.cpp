/*
 * Checks how the tool bar handles the four sides of each race, using a headless game in which
 * buttons are pressed by calling their handlers. SetCategory opens or closes a race's strip,
 * SetItem presses a tool, and the changeFaction tool moves the strip to the next side. The tests
 * then read the buttons, the factions and the spawn selection to see that they agree. One table of
 * races and sides gives the first two tests their expected order, while the third follows a chosen
 * tool through a switch to the unit it spawns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/SystemConfig.h"
#include "core/World.h"
#include "godpowers/ButtonController.h"
#include "godpowers/GodFinger.h"
#include "godpowers/UICategoryButton.h"
#include "godpowers/UiButton.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "map/StaticGrid.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "presentation/UIController.h"
#include "support/HeadlessGame.h"
#include "units/BasicUnit.h"
#include "units/Faction.h"
#include "units/UnitController.h"

namespace regolith {
namespace {

using Name = UiButton::UIButtonName;
using Category = ButtonController::ButtonCategory;

// Ties a tool bar category to the race of its factions; the two enums name one of them
// differently, zombies against mutants. The first entry of sides is what the strip shows at start,
// and after the last entry the switch returns to the first.
struct RaceRow {
    Category category;
    Race race;
    // The order a category's switch goes round, from the side shown at start.
    std::vector<FactionName> sides;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<RaceRow>& Races() {
    static const std::vector<RaceRow> rows = {
        {Category::humans,
         Race::humans,
         {FactionName::humansRed, FactionName::humansBlue, FactionName::humansYelow,
          FactionName::humansViolete}},
        {Category::aliens,
         Race::aliens,
         {FactionName::alienBlue, FactionName::alienOrange, FactionName::alienViolete,
          FactionName::alienRed}},
        {Category::zombies,
         Race::mutants,
         {FactionName::mutantsOrange, FactionName::mutantsViolete, FactionName::mutantsRed,
          FactionName::mutantsBlue}},
    };
    return rows;
}

// The tool bar's sides: every side of the three races has its tools, one side a race shows at a time.
class ToolBarSidesTest : public ::testing::Test {
protected:
    void SetUp() override { game.Seconds(1.0); }

    World& world() { return game.world(); }
    ButtonController& buttons() { return *world().buttonsController; }

    // A missing category is recorded as a failure, but a reference must still be returned, so the
    // first button stands in and the test goes on. This needs a list that isn't empty.
    UICategoryButton& CategoryOf(Category c) {
        for (UICategoryButton* b : buttons().categoriesButton) {
            if (b->categoryName == c) {
                return *b;
            }
        }
        ADD_FAILURE() << "no category " << static_cast<int>(c);
        return *buttons().categoriesButton.front();
    }
    // A button counts only when its parents are active as well, so this gives what the strip
    // really shows and is empty while the strip is closed.
    std::vector<UiButton*> Shown(Category c) {
        std::vector<UiButton*> out;
        for (UiButton* b : *buttons().ListOf(c)) {
            if (b->gameObject().activeInHierarchy()) {
                out.push_back(b);
            }
        }
        return out;
    }
    // Each side has its own button for the same tool name, so the name alone is ambiguous. Looking
    // only among visible buttons picks the copy of the side on show; a closed strip gives null.
    UiButton* ShownTool(Category c, Name name) {
        for (UiButton* b : Shown(c)) {
            if (b->uIButtonName == name) {
                return b;
            }
        }
        return nullptr;
    }
    // A free walkable node in the middle of the map.
    Node& FreeNode() {
        // Takes the first match, going along x within each row from (40, 40). If there is none,
        // the failure is recorded and node (64, 64) is returned.
        StaticGrid& grid = *world().pathFinding->pathfindingGrid;
        for (int y = 40; y < 90; ++y) {
            for (int x = 40; x < 90; ++x) {
                Node* n = grid.GetNodeAt(x, y);
                if (n->walkable && n->mapObject == nullptr && n->nodeUnit == nullptr && !n->dangerZone) {
                    return *n;
                }
            }
        }
        ADD_FAILURE() << "no free node";
        return *grid.GetNodeAt(64, 64);
    }

    // The framework builds a new fixture for each test, so sides turned in one test don't carry
    // over to the next.
    HeadlessGame game{HeadlessGame::kGame};
};

TEST_F(ToolBarSidesTest, EverySideOfARaceHoldsItsRacesToolsAndEveryUnitItsBasesMake) {
    int sides = 0;
    for (const RaceRow& row : Races()) {
        for (FactionName side : row.sides) {
            SCOPED_TRACE(std::string(FactionNameToText(side)));
            ++sides;
            const Faction& faction = *world().unitController->GetFaction(side);
            ASSERT_EQ(faction.race, row.race);
            // With an empty list the loop below would check nothing and still pass.
            ASSERT_FALSE(faction.allButtons.empty());
            std::vector<std::string> names;
            // The faction stores plain components, so the cast both gives access to the button
            // fields and proves that each entry is a tool button.
            for (Component* c : faction.allButtons) {
                const auto* b = dynamic_cast<const UiButton*>(c);
                ASSERT_NE(b, nullptr);
                EXPECT_EQ(b->buttonSide, side);
                EXPECT_EQ(b->buttonCategory, row.category);
                EXPECT_EQ(b->buttonFaction, &faction);
                names.push_back(b->gameObject().name);
            }
            // A base draws a button and makes the unit of its name.
            for (const auto& [unit, recipe] : faction.allunitsDict) {
                // The dictionary key is compared with the button's object name, not with its
                // uIButtonName, so renaming the object breaks the match.
                EXPECT_NE(std::find(names.begin(), names.end(), unit), names.end()) << unit;
            }
        }
    }
    // Three races with four sides each. The count catches a row or side dropped from the table.
    EXPECT_EQ(sides, 12);
}

TEST_F(ToolBarSidesTest, TheSwitchTurnsTheStripRoundTheRacesSides) {
    for (const RaceRow& row : Races()) {
        CategoryOf(row.category).SetCategory();
        // The first side's tool count is the measure for the others, so a side that lacks a tool
        // fails.
        const std::size_t shown = Shown(row.category).size();
        // Runs one turn more than there are sides: with four sides, turn 4 gives 4 % 4 = 0 and
        // proves the return to the first.
        for (std::size_t turn = 0; turn <= row.sides.size(); ++turn) {
            const FactionName side = row.sides[turn % row.sides.size()];
            SCOPED_TRACE(std::string(FactionNameToText(side)));
            EXPECT_EQ(buttons().SideOf(row.category), side);
            ASSERT_EQ(Shown(row.category).size(), shown);
            for (const UiButton* b : Shown(row.category)) {
                EXPECT_EQ(b->buttonSide, side) << UiButton::NameText(b->uIButtonName);
            }
            EXPECT_EQ(world().uiController->buttonContentSize->sizeDelta.x, 696.0f);
            // Looked up anew on each turn, because the switch button belongs to the side on show
            // and is replaced along with it.
            UiButton* change = ShownTool(row.category, Name::changeFaction);
            ASSERT_NE(change, nullptr);
            change->SetItem();
            EXPECT_EQ(buttons().currentUIButton, nullptr) << "the switch is no tool of its own";
        }
        // Closed and opened again, the strip keeps its side.
        CategoryOf(row.category).SetCategory();
        EXPECT_TRUE(Shown(row.category).empty());
        CategoryOf(row.category).SetCategory();
        // Five presses were made from index 0, and 5 % 4 = 1, so the strip was left on the second
        // side.
        EXPECT_EQ(ShownTool(row.category, Name::changeFaction)->buttonSide, row.sides[1]);
        CategoryOf(row.category).SetCategory();
    }
}

TEST_F(ToolBarSidesTest, AChosenToolStaysChosenForTheNewSideAndSpawnsForIt) {
    CategoryOf(Category::humans).SetCategory();
    ShownTool(Category::humans, Name::humanAutoGunMan)->SetItem();
    ASSERT_EQ(world().systemConfig->currentFacionNameForSpawn, FactionName::humansRed);
    ShownTool(Category::humans, Name::changeFaction)->SetItem();

    // This is another button than the one pressed: the blue copy of the same tool has taken over
    // as the current one.
    UiButton* current = buttons().currentUIButton;
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->uIButtonName, Name::humanAutoGunMan);
    EXPECT_EQ(current->buttonSide, FactionName::humansBlue);
    EXPECT_TRUE(current->gameObject().activeInHierarchy());
    EXPECT_EQ(world().godFinger->fingerState, GodFinger::FingerState::unitSpawn);

    const Faction& blue = *world().unitController->GetFaction(FactionName::humansBlue);
    const Faction& red = *world().unitController->GetFaction(FactionName::humansRed);
    const std::size_t blueBefore = blue.allFactionUnitsList.size();
    const std::size_t redBefore = red.allFactionUnitsList.size();
    const Node& at = FreeNode();
    world().godFinger->SpawnUnitAt(at.x, at.y);
    game.Frames(2);
    // Stops the test here on a mismatch, since back() below needs a list with the new unit in it.
    ASSERT_EQ(blue.allFactionUnitsList.size(), blueBefore + 1);
    EXPECT_EQ(red.allFactionUnitsList.size(), redBefore);
    EXPECT_EQ(blue.allFactionUnitsList.back()->unitName, BasicUnit::UnitName::humanPistol);

    // A tool of another category is left as it was.
    CategoryOf(Category::humans).SetCategory();
    CategoryOf(Category::aliens).SetCategory();
    ShownTool(Category::aliens, Name::alienRifle)->SetItem();
    // Called directly because the human strip is closed and its switch button can't be found among
    // the visible ones. The human side turns, yet the alien tool and its spawn side must stay.
    buttons().ChangeFaction(Category::humans);
    ASSERT_NE(buttons().currentUIButton, nullptr);
    EXPECT_EQ(buttons().currentUIButton->buttonSide, FactionName::alienBlue);
    EXPECT_EQ(world().systemConfig->currentFacionNameForSpawn, FactionName::alienBlue);
}

}  // namespace
}  // namespace regolith
