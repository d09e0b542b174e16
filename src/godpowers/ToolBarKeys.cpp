/*
 * Polls the keyboard each frame and turns key presses into the same ButtonController and
 * UICategoryButton calls a tap would lead to, stopping after the first key it acts on.
 */
#include "godpowers/ToolBarKeys.h"

#include "core/World.h"
#include "godpowers/ButtonController.h"
#include "godpowers/CameraController.h"
#include "godpowers/UICategoryButton.h"
#include "platform/GameObject.h"
#include "platform/Input.h"

namespace regolith {

void ToolBarKeys::Awake() {
    world = World::instance;
}

void ToolBarKeys::Update() {
    if (world == nullptr || world->buttonsController == nullptr) {
        return;
    }
    if (world->cameraController != nullptr &&
        world->cameraController->cameraState != CameraState::globalView) {
        return;
    }
    ButtonController& buttons = *world->buttonsController;
    if (Input::GetKeyDown(KeyCode::Escape) && buttons.currentUIButton != nullptr) {
        buttons.Deselect();
        return;
    }
    static constexpr KeyCode kKeys[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4,
                                        KeyCode::Alpha5, KeyCode::Alpha6, KeyCode::Alpha7};
    // Key n reads entry n - 1 of categoriesButton, so Alpha3 presses index 2, and the loop ends at
    // the shorter of the two lists. Categories add themselves in Start, which fixes the order; an
    // inactive one ignores its key.
    for (std::size_t i = 0; i < std::size(kKeys) && i < buttons.categoriesButton.size(); ++i) {
        UICategoryButton* category = buttons.categoriesButton[i];
        if (Input::GetKeyDown(kKeys[i]) && category != nullptr &&
            category->gameObject().activeInHierarchy()) {
            category->SetCategory();
            return;
        }
    }
}

}  // namespace regolith
