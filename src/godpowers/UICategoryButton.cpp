/*
 * Registers category buttons with the ButtonController and handles their presses, opening or
 * closing the strip of tools.
 */
#include "godpowers/UICategoryButton.h"

#include "core/UiClick.h"
#include "core/World.h"
#include "presentation/UIController.h"

namespace regolith {

void UICategoryButton::Awake() {
    world = World::instance;
}

void UICategoryButton::Start() {
    // The order of these calls decides which number key ToolBarKeys gives each category.
    if (world != nullptr && world->buttonsController != nullptr) {
        world->buttonsController->categoriesButton.push_back(this);
    }
}

void UICategoryButton::SetCategory(bool /*hideBaseControlWindows*/) {
    if (world == nullptr || world->buttonsController == nullptr) {
        return;
    }
    ButtonController& buttons = *world->buttonsController;
    UIController* ui = world->uiController;
    PlayUiClick(*world);
    // Runs before the test below, so the chosen tool is dropped whether the press opens, switches
    // or closes a category.
    buttons.Deselect();
    if (buttons.currentCategoryButton == this) {
        buttons.CloseCategory();
        return;
    }
    using Category = ButtonController::ButtonCategory;
    if (categoryName == Category::settings) {
        return;
    }
    if (std::vector<UiButton*>* list = buttons.ListOf(categoryName)) {
        buttons.ActivateCategoryButtons(*list, *this);
    }
    if (categoryName != Category::paint && ui != nullptr) {
        ui->HideBrushPanel();
    }
}

}  // namespace regolith
