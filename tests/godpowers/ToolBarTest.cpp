/*
 * Checks the tool bar by calling the button handlers directly, with no pointer involved. A
 * category's SetCategory opens or closes its strip of tools, and a tool's SetItem arms the finger
 * and fills the selection in SystemConfig, which says what would be spawned or painted. Both
 * handlers are toggles, so a test that loops over cases presses again at the end of each one to
 * start the next from a neutral state. Most results are read at once after the call; frames are
 * run only for the fading tool name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolLookup.h"
#include "core/GameConfig.h"
#include "core/SystemConfig.h"
#include "core/World.h"
#include "godpowers/ButtonController.h"
#include "godpowers/ButtonsTextHideTweener.h"
#include "godpowers/GodFinger.h"
#include "godpowers/UICategoryButton.h"
#include "godpowers/UiButton.h"
#include "map/PrefubController.h"
#include "map/TilesController.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "presentation/LocalizedTextManager.h"
#include "presentation/UIController.h"
#include "presentation/UiWindow.h"
#include "presentation/WindowsController.h"
#include "support/HeadlessGame.h"
#include "units/Faction.h"
#include "units/UnitController.h"

namespace regolith {
namespace {

using Name = UiButton::UIButtonName;
using Category = ButtonController::ButtonCategory;
using State = GodFinger::FingerState;

// The game scene's tool bar, pressed through its handlers.
class ToolBarTest : public ::testing::Test {
protected:
    void SetUp() override { game.Seconds(1.0); }

    World& world() { return game.world(); }
    ButtonController& buttons() { return *world().buttonsController; }
    GodFinger& finger() { return *world().godFinger; }
    SystemConfig& selection() { return *world().systemConfig; }
    UIController& ui() { return *world().uiController; }

    // A missing category is recorded as a failure and the first one is returned instead, so the
    // reference stays valid and the test can go on. The list must hold at least one category.
    UICategoryButton& CategoryOf(Category c) {
        for (UICategoryButton* b : buttons().categoriesButton) {
            if (b->categoryName == c) {
                return *b;
            }
        }
        ADD_FAILURE() << "no category " << static_cast<int>(c);
        return *buttons().categoriesButton.front();
    }
    // Finds a tool even while its strip is closed, because FindTool goes through the lists without
    // looking at visibility. The name has to be one the bar has.
    UiButton& Tool(Name name) {
        UiButton* tool = FindTool(world(), name);
        EXPECT_NE(tool, nullptr) << UiButton::NameText(name);
        return *tool;
    }
    // Asks for the state in the hierarchy, so a tool also counts as hidden when a parent is
    // switched off.
    bool Shown(const UiButton& b) { return b.gameObject().activeInHierarchy(); }
    bool BrushPanelShown() { return ui().brushPanel->activeSelf(); }

    HeadlessGame game{HeadlessGame::kGame};
};

TEST_F(ToolBarTest, EveryCategoryHasItsToolsWithIconsAndSides) {
    const Category withTools[] = {Category::humans, Category::aliens,    Category::zombies,
                                  Category::paint,  Category::godSkills, Category::mapObjects};
    for (Category c : withTools) {
        std::vector<UiButton*>* list = buttons().ListOf(c);
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->empty()) << static_cast<int>(c);
        for (UiButton* b : *list) {
            // Stops the test on a missing icon, because the next line reads through the pointer.
            ASSERT_NE(b->icon, nullptr) << UiButton::NameText(b->uIButtonName);
            EXPECT_NE(b->icon->sprite, nullptr) << UiButton::NameText(b->uIButtonName);
            EXPECT_FALSE(Shown(*b)) << "hidden until its category opens";
        }
    }
    // The six categories listed above plus settings, whose tools are kept apart in
    // settingsButtons.
    EXPECT_EQ(buttons().categoriesButton.size(), 7u);
    EXPECT_FALSE(buttons().settingsButtons.empty());
    // Side tools join their faction, where the bases look for what to produce.
    Faction* reds = world().unitController->GetFaction(FactionName::humansRed);
    ASSERT_NE(reds, nullptr);
    // Compares addresses: the faction has to hold the very button that is in the bar, not an equal
    // one.
    EXPECT_NE(std::find(reds->allButtons.begin(), reds->allButtons.end(), &Tool(Name::humanAutoGunMan)),
              reds->allButtons.end());
    EXPECT_EQ(Tool(Name::humanAutoGunMan).buttonFaction, reds);
}

TEST_F(ToolBarTest, ACategoryOpensItsStripAndASecondPressClosesIt) {
    struct Case {
        Category category;
        Name tool;
        float width;
    } cases[] = {
        {Category::humans, Name::humanTank, 696.0f},       {Category::aliens, Name::alienTank, 696.0f},
        {Category::zombies, Name::mutantTank, 696.0f},     {Category::paint, Name::slurmGround, 234.0f},
        {Category::godSkills, Name::godskillNuke, 136.0f}, {Category::mapObjects, Name::setFlag, 104.0f}};
    // Every case begins and ends with no strip open. The second press brings the width back to 0,
    // so the next category's first press opens a strip again.
    for (const Case& c : cases) {
        CategoryOf(c.category).SetCategory();
        EXPECT_TRUE(Shown(Tool(c.tool)));
        EXPECT_EQ(buttons().currentCategoryButton, &CategoryOf(c.category));
        EXPECT_EQ(CategoryOf(c.category).categoryBg->sprite, buttons().selectedCategory);
        EXPECT_EQ(ui().buttonContentSize->sizeDelta.x, c.width);
        EXPECT_TRUE(buttons().settingsButtons.front()->activeSelf()) << "the control tool stays in view";
        CategoryOf(c.category).SetCategory();
        EXPECT_FALSE(Shown(Tool(c.tool)));
        EXPECT_EQ(buttons().currentCategoryButton, nullptr);
        EXPECT_EQ(ui().buttonContentSize->sizeDelta.x, 0.0f);
        EXPECT_TRUE(buttons().settingsButtons.front()->activeSelf());
    }
}

// Each case opens a strip if it names one, puts the settings window on top and then presses a
// category. The window must go in every case. For settings pressed over humans the strip goes too:
// no current category, width 0, the last humans tool hidden and the humans button back on its
// unselected sprite. For mapObjects pressed over godSkills a strip is still open afterwards.
TEST_F(ToolBarTest, ACategoryPressClosesTheOpenWindowAndSettingsCloseTheOpenStrip) {
    WindowsController& windows = *world().windowsController;
    struct Case {
        Category pressed;
        Category open;  // the strip open before the press (settings: none)
        bool stripAfter;
    } cases[] = {
        {Category::humans, Category::settings, true},      {Category::paint, Category::settings, true},
        {Category::mapObjects, Category::godSkills, true}, {Category::settings, Category::settings, false},
        {Category::settings, Category::humans, false},     {Category::settings, Category::paint, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pressed));
        if (c.open != Category::settings) {
            CategoryOf(c.open).SetCategory();
            ASSERT_EQ(buttons().currentCategoryButton, &CategoryOf(c.open));
        }
        windows.SwitchSettingsControlWindow();
        ASSERT_TRUE(windows.settingsWindow->ifShowed);
        CategoryOf(c.pressed).SetCategory();
        // Also needed by the next case, which expects its own call of SwitchSettingsControlWindow
        // to show the window.
        EXPECT_FALSE(windows.CheckOtherWindowsOpen());
        EXPECT_EQ(buttons().currentCategoryButton != nullptr, c.stripAfter);
        if (!c.stripAfter) {
            EXPECT_EQ(ui().buttonContentSize->sizeDelta.x, 0.0f);
            if (c.open != Category::settings) {
                EXPECT_FALSE(Shown(*buttons().ListOf(c.open)->back()));
                EXPECT_EQ(CategoryOf(c.open).categoryBg->sprite, buttons().unselectedCategory);
            }
        }
        // Pressing the open category again closes it. Without this the first case would leave
        // humans open, while the second is meant to start with no strip.
        if (buttons().currentCategoryButton != nullptr) {
            buttons().currentCategoryButton->SetCategory();
        }
    }
}

TEST_F(ToolBarTest, ToolsSetTheFingerAndPressingAgainLetsGo) {
    struct Case {
        Category category;
        Name tool;
        State state;
    } cases[] = {{Category::humans, Name::humanAutoGunMan, State::unitSpawn},
                 {Category::humans, Name::humanBigWall, State::buildingSpawn},
                 {Category::paint, Name::slurmGround, State::paint},
                 {Category::godSkills, Name::godskillNuke, State::godSkill},
                 {Category::mapObjects, Name::eraseBuilding, State::buildingSpawn},
                 {Category::mapObjects, Name::treePaint, State::paint},
                 {Category::settings, Name::unitControl, State::unitControl}};
    for (const Case& c : cases) {
        // Settings tools are in view without any strip, so there is no category to open first or
        // to close afterwards.
        if (c.category != Category::settings) {
            CategoryOf(c.category).SetCategory();
        }
        UiButton& tool = Tool(c.tool);
        tool.SetItem();
        EXPECT_EQ(finger().fingerState, c.state) << UiButton::NameText(c.tool);
        EXPECT_EQ(buttons().currentUIButton, &tool);
        EXPECT_EQ(tool.bg->sprite, ui().pressedButtonBG);
        // The second press must undo all three effects of the first: the finger state, the current
        // button and the pressed background. It also leaves nothing armed for the next case.
        tool.SetItem();
        EXPECT_EQ(finger().fingerState, State::empty) << UiButton::NameText(c.tool);
        EXPECT_EQ(buttons().currentUIButton, nullptr);
        EXPECT_EQ(tool.bg->sprite, ui().buttonBgUsualSprite);
        if (c.category != Category::settings) {
            CategoryOf(c.category).SetCategory();
        }
    }
}

TEST_F(ToolBarTest, PaintToolsShowTheBrushPanelAndOtherCategoriesHideIt) {
    CategoryOf(Category::paint).SetCategory();
    // Opening the paint strip isn't enough; the panel appears only once a paint tool has been
    // pressed.
    EXPECT_FALSE(BrushPanelShown());
    Tool(Name::lightMoonGroundPaint).SetItem();
    EXPECT_TRUE(BrushPanelShown());
    EXPECT_FALSE(selection().tileForPaintList.empty());
    // Changing category has to drop the armed tool as well as the panel, or the finger would go on
    // painting with no brush controls in view.
    CategoryOf(Category::godSkills).SetCategory();
    EXPECT_FALSE(BrushPanelShown());
    EXPECT_EQ(finger().fingerState, State::empty);
}

TEST_F(ToolBarTest, TheBrushSizesSetTheFootprint) {
    // No tool has been pressed yet, so this also shows that the brush size can be set on the
    // finger before any painting starts.
    ui().SetSBigBrushSize();
    EXPECT_EQ(finger().brushSize, GodFinger::BrushSize::superBig);
    EXPECT_EQ(ui().currentBrushSizeImage->sprite, ui().sBigBrushImg);
    ui().SetMediumBrushSize();
    EXPECT_EQ(finger().brushSize, GodFinger::BrushSize::medium);
    // The toggle picks the first paint tool when none is chosen, and goes back to moving.
    CategoryOf(Category::paint).SetCategory();
    // The paint strip is open but no tool in it is armed, so the toggle has to make the choice
    // itself.
    ui().MoveOrPaintBrushState();
    EXPECT_EQ(finger().fingerState, State::paint);
    EXPECT_EQ(buttons().currentUIButton, &Tool(Name::lightMoonGroundPaint));
    ui().MoveOrPaintBrushState();
    EXPECT_EQ(finger().fingerState, State::empty);
}

TEST_F(ToolBarTest, TheTurretToolClearsAnEarlierBuilding) {
    CategoryOf(Category::humans).SetCategory();
    Tool(Name::humanTowerHigh).SetItem();
    EXPECT_EQ(selection().buildingForSpawn, world().prefubController->humanBigTower);
    // The turret is spawned as a unit. Its prefab goes into unitForSpawn and the tower left in
    // buildingForSpawn has to be emptied, so that only one of the two is set.
    Tool(Name::humanGunTurret).SetItem();
    EXPECT_EQ(selection().buildingForSpawn, nullptr);
    EXPECT_EQ(selection().unitForSpawn, world().prefubController->humanGunTurret);
    // The building and the skill outlive a category change; the unit does not.
    Tool(Name::humanTowerHigh).SetItem();
    // Unlike the turret, this unit leaves the tower selected: buildingForSpawn still holds it at
    // the end, after a unit, two category changes and a skill.
    Tool(Name::humanAutoGunMan).SetItem();
    CategoryOf(Category::godSkills).SetCategory();
    Tool(Name::godskillMeteor).SetItem();
    // This second category change comes after the meteor was chosen, so it is the one that the
    // skill has to outlive.
    CategoryOf(Category::humans).SetCategory();
    EXPECT_EQ(selection().unitForSpawn, nullptr);
    EXPECT_EQ(selection().buildingForSpawn, world().prefubController->humanBigTower);
    EXPECT_EQ(selection().godSkillNameForSpawn, GodSkillName::meteor);
}

TEST_F(ToolBarTest, TheFlagIsPlacedForItsButtonsSide) {
    CategoryOf(Category::aliens).SetCategory();
    // Gives the spawn side a known value first. The flag tool then has to write its own buttonSide
    // and not just keep the side of the last unit chosen.
    Tool(Name::alienRifle).SetItem();
    ASSERT_EQ(selection().currentFacionNameForSpawn, FactionName::alienBlue);
    CategoryOf(Category::mapObjects).SetCategory();
    Tool(Name::setFlag).SetItem();
    EXPECT_EQ(selection().currentFacionNameForSpawn, Tool(Name::setFlag).buttonSide);
    EXPECT_EQ(selection().buildingForSpawn, world().prefubController->flagPrefub);
}

TEST_F(ToolBarTest, TheToolNameShowsForThreeSecondsThenFades) {
    CategoryOf(Category::godSkills).SetCategory();
    Tool(Name::godskillNuke).SetItem();
    EXPECT_EQ(ui().buttonsDescriptionText->text, LocalizedTextManager::GetText("godskillNuke"));
    CanvasGroup& group = *ui().buttonsTextHideTweener->canvasGroup;
    // The times add up from the press: at 2.9 s the name is still at full strength, and at 2.9 +
    // 1.6 = 4.5 s it is partly faded.
    game.Seconds(2.9);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    game.Seconds(1.6);
    EXPECT_GT(group.alpha, 0.0f);
    EXPECT_LT(group.alpha, 1.0f);
    // A new press starts from full again.
    Tool(Name::godskillMeteor).SetItem();
    // No frame is run between the press and this check, so the press itself has to reset the
    // alpha.
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    // Counted from the second press. A fade that has only begun at 4.5 s has to be complete by 6.2
    // s.
    game.Seconds(6.2);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
}

// The text has to match the enumerator letter for letter, capitals included, because names such as
// godskillNuke serve as keys for the localized texts. Renaming an enumerator therefore means
// renaming its key too.
TEST_F(ToolBarTest, EveryToolNameIsItsTextKey) {
    EXPECT_EQ(UiButton::NameText(Name::human), "human");
    EXPECT_EQ(UiButton::NameText(Name::backButton), "backButton");
    EXPECT_EQ(UiButton::NameText(Name::slurmMine), "slurmMine");
    EXPECT_EQ(UiButton::NameText(Name::EMPTY1), "EMPTY1");
    EXPECT_EQ(UiButton::NameText(static_cast<Name>(96)), "");
}

}  // namespace
}  // namespace regolith
