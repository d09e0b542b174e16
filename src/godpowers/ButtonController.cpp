/*
 * Shows one category's tools at a time in a shared strip, and marks the open category and the
 * chosen tool by swapping their background sprites. ActivateCategoryButtons opens a strip: it
 * hides the tools of all categories, then shows those of the side that SideOf picks, plus the ones
 * without a side. The open category and the chosen tool are tracked apart, so CloseCategory does
 * not reset the tool and Deselect does not hide the strip. ChangeFaction works on both, taking the
 * strip and the chosen tool to the next side together.
 */
#include "godpowers/ButtonController.h"

#include <algorithm>

#include "core/SystemConfig.h"
#include "core/World.h"
#include "godpowers/GodFinger.h"
#include "godpowers/ToolStripScroller.h"
#include "godpowers/UICategoryButton.h"
#include "godpowers/UiButton.h"
#include "map/TilesController.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "presentation/UIController.h"

namespace regolith {

void ButtonController::Awake() {
    world = World::instance;
}

void ButtonController::Start() {
    DeactivateAllButtons();
    ActivateSettingButtons();
}

float ButtonController::StripWidth(ButtonCategory category) {
    switch (category) {
        case ButtonCategory::humans:
        case ButtonCategory::aliens:
        case ButtonCategory::zombies:
            return 696.0f;
        case ButtonCategory::paint:
            return 234.0f;
        case ButtonCategory::godSkills:
            return 136.0f;
        case ButtonCategory::mapObjects:
            return 104.0f;
        case ButtonCategory::settings:
            break;
    }
    return -1.0f;
}

// Hands out a pointer to the member list itself, so a caller works on the live list. It is null
// for the settings, which every caller has to check.
std::vector<UiButton*>* ButtonController::ListOf(ButtonCategory category) {
    switch (category) {
        case ButtonCategory::humans:
            return &humansButtons;
        case ButtonCategory::aliens:
            return &aliensButtons;
        case ButtonCategory::zombies:
            return &zombiesButtons;
        case ButtonCategory::paint:
            return &paintButtons;
        case ButtonCategory::godSkills:
            return &godSkillsButtons;
        case ButtonCategory::mapObjects:
            return &mapObjButtons;
        case ButtonCategory::settings:
            break;
    }
    return nullptr;
}

// Hides the tools without touching currentUIButton, so a chosen tool stays chosen while its button
// is out of view.
void ButtonController::DeactivateAllButtons() {
    for (auto* list : {&humansButtons, &aliensButtons, &zombiesButtons, &paintButtons, &mapObjButtons,
                       &godSkillsButtons}) {
        for (UiButton* b : *list) {
            if (b != nullptr) {
                b->gameObject().SetActive(false);
            }
        }
    }
    // The settings tools stand beside the categories and stay in view whatever strip is open.
}

void ButtonController::ActivateSettingButtons() {
    for (GameObject* o : settingsButtons) {
        if (o != nullptr) {
            o->SetActive(true);
        }
    }
}

// Side and width come from categoryButton, so buttonsList has to be the list of that same
// category. The address of categoryButton is kept, so the object must outlive its time as the open
// category.
void ButtonController::ActivateCategoryButtons(std::vector<UiButton*>& buttonsList,
                                               UICategoryButton& categoryButton) {
    UIController* ui = world != nullptr ? world->uiController : nullptr;
    RectTransform* strip = ui != nullptr ? ui->buttonContentSize : nullptr;
    if (strip != nullptr) {
        strip->anchoredPosition.x = 0.0f;
    }
    DeactivateAllButtons();
    // With sides A and B registered in that order and no change made yet, the side is A: A's tools
    // and the sideless ones show, B's stay hidden.
    const FactionName side = SideOf(categoryButton.categoryName);
    for (UiButton* b : buttonsList) {
        if (b != nullptr && (!IsSideTool(*b) || b->buttonSide == side)) {
            b->gameObject().SetActive(true);
        }
    }
    const float width = StripWidth(categoryButton.categoryName);
    // The settings' width of -1 fails this test, so the strip keeps the size it had.
    if (strip != nullptr && width >= 0.0f) {
        strip->sizeDelta = Vector2(width, ui->contentButtonHeight);
    }
    // The old category is unmarked before the new one is marked. In the other order, opening the
    // category that is already open would leave it looking unselected.
    if (currentCategoryButton != nullptr && currentCategoryButton->categoryBg != nullptr) {
        currentCategoryButton->categoryBg->sprite = unselectedCategory;
    }
    currentCategoryButton = &categoryButton;
    if (categoryButton.categoryBg != nullptr) {
        categoryButton.categoryBg->sprite = selectedCategory;
    }
    if (stripScroller != nullptr) {
        stripScroller->ResetScroll();
    }
}

// Forgets the open category but leaves its background alone; CloseCategory has restored the sprite
// by the time it calls this.
void ButtonController::DeactivateCategoryButton(UICategoryButton& /*categoryButton*/) {
    DeactivateAllButtons();
    currentCategoryButton = nullptr;
}

void ButtonController::CloseCategory() {
    UIController* ui = world != nullptr ? world->uiController : nullptr;
    // Has to come before DeactivateCategoryButton, which clears the pointer this sprite is reached
    // through.
    if (currentCategoryButton != nullptr && currentCategoryButton->categoryBg != nullptr) {
        currentCategoryButton->categoryBg->sprite = unselectedCategory;
    }
    if (ui != nullptr) {
        ui->HideBrushPanel();
    }
    if (currentCategoryButton != nullptr) {
        DeactivateCategoryButton(*currentCategoryButton);
    } else {
        DeactivateAllButtons();
    }
    ActivateSettingButtons();
    if (ui != nullptr && ui->buttonContentSize != nullptr) {
        ui->buttonContentSize->anchoredPosition.x = 0.0f;
        ui->buttonContentSize->sizeDelta = Vector2(0.0f, 0.0f);
    }
    if (stripScroller != nullptr) {
        stripScroller->ResetScroll();
    }
}

void ButtonController::ResetUnitForSpawn() {
    if (world != nullptr && world->systemConfig != nullptr) {
        world->systemConfig->unitForSpawn = nullptr;
    }
}

void ButtonController::ResetTileForPaint() {
    if (world != nullptr && world->systemConfig != nullptr) {
        world->systemConfig->tileForPaint = nullptr;
    }
}

// The choice is cleared even when the background cannot be restored, so the pointer does not
// outlast the selection.
void ButtonController::ResetCurrentButton() {
    if (currentUIButton == nullptr) {
        return;
    }
    if (currentUIButton->bg != nullptr && world != nullptr && world->uiController != nullptr) {
        currentUIButton->bg->sprite = world->uiController->buttonBgUsualSprite;
    }
    currentUIButton = nullptr;
}

// The previous button goes back to the usual background first, so choosing the same button twice
// still ends with it shown as pressed.
void ButtonController::SetCurrentButton(UiButton& button) {
    const UIController* ui = world != nullptr ? world->uiController : nullptr;
    if (currentUIButton != nullptr && currentUIButton->bg != nullptr && ui != nullptr) {
        currentUIButton->bg->sprite = ui->buttonBgUsualSprite;
    }
    currentUIButton = &button;
    if (button.bg != nullptr && ui != nullptr) {
        button.bg->sprite = ui->pressedButtonBG;
    }
}

void ButtonController::Deselect() {
    ResetUnitForSpawn();
    if (world != nullptr && world->uiController != nullptr) {
        world->uiController->SetMoveIcon();
    }
    ResetTileForPaint();
    ResetCurrentButton();
    if (world != nullptr && world->godFinger != nullptr) {
        world->godFinger->SetEmptyFingerState();
    }
    if (world != nullptr && world->tilesController != nullptr) {
        world->tilesController->DeactivateSetFlagMap();
    }
}

bool ButtonController::IsSideTool(const UiButton& button) {
    return button.buttonSide != FactionName::skill && button.buttonSide != FactionName::neutralFlag;
}

// Each side is listed once, at its first appearance: tools of sides A, A, skill, B give A, B. The
// result is empty for the settings and for a category with only sideless tools.
std::vector<FactionName> ButtonController::SidesOf(ButtonCategory category) {
    std::vector<FactionName> sides;
    if (const std::vector<UiButton*>* list = ListOf(category)) {
        for (const UiButton* b : *list) {
            if (b != nullptr && IsSideTool(*b) &&
                std::find(sides.begin(), sides.end(), b->buttonSide) == sides.end()) {
                sides.push_back(b->buttonSide);
            }
        }
    }
    return sides;
}

FactionName ButtonController::SideOf(ButtonCategory category) {
    const auto i = static_cast<std::size_t>(category);
    // The enum value is the index into chosenSide_. A negative value would turn into a huge index
    // in the cast and fail the bounds test too.
    if (i < chosenSide_.size() && chosenSide_[i] != FactionName::skill) {
        return chosenSide_[i];
    }
    const std::vector<FactionName> sides = SidesOf(category);
    // With no side at all the answer is skill, which no side tool carries, so only sideless tools
    // match.
    return sides.empty() ? FactionName::skill : sides.front();
}

// Does nothing for a category with fewer than two sides. Otherwise it works on a closed category
// as well: the new side is stored and shows when the strip is next opened.
void ButtonController::ChangeFaction(ButtonCategory category) {
    const auto i = static_cast<std::size_t>(category);
    std::vector<UiButton*>* list = ListOf(category);
    const std::vector<FactionName> sides = SidesOf(category);
    if (list == nullptr || i >= chosenSide_.size() || sides.size() < 2) {
        return;
    }
    const auto at = std::find(sides.begin(), sides.end(), SideOf(category));
    // With sides A, B, C, the side after B is C and the one after C is A. A current side that is
    // no longer in the list also leads back to A.
    const FactionName next = at == sides.end() || at + 1 == sides.end() ? sides.front() : *(at + 1);
    UiButton* chosen = currentUIButton;
    // A skill, or a tool of another category, does not depend on this side, so it is left chosen
    // as it is.
    if (chosen != nullptr && (chosen->buttonCategory != category || !IsSideTool(*chosen))) {
        chosen = nullptr;
    }
    // Must be stored before the strip is rebuilt, because ActivateCategoryButtons asks SideOf
    // which tools to show.
    chosenSide_[i] = next;
    if (currentCategoryButton != nullptr && currentCategoryButton->categoryName == category) {
        ActivateCategoryButtons(*list, *currentCategoryButton);
    }
    if (chosen == nullptr) {
        return;
    }
    // The same tool, now placing for the new side.
    for (UiButton* b : *list) {
        // The counterpart is the tool with the same uIButtonName on the new side. The old choice
        // is cleared before the new button is chosen.
        if (b != nullptr && b->buttonSide == next && b->uIButtonName == chosen->uIButtonName) {
            ResetCurrentButton();
            b->Choose();
            return;
        }
    }
    // The new side has no such tool, so the choice is dropped rather than left on a side the
    // category has turned away from.
    Deselect();
}

}  // namespace regolith
