#include "godpowers/UICategoryButton.h"

#include "core/UiClick.h"
#include "core/World.h"
#include "presentation/UIController.h"
#include "presentation/WindowsController.h"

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
    buttons.Deselect();
    if (buttons.currentCategoryButton == this) {
        buttons.CloseCategory();
        return;
    }
    if (world->windowsController != nullptr) {
        world->windowsController->HideAllWindows();
    }
    // The settings tools stand on the bar beside the categories, so the settings category has no
    // strip of its own: a press on it closes the open one.
    using Category = ButtonController::ButtonCategory;
    if (categoryName == Category::settings) {
        buttons.CloseCategory();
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
