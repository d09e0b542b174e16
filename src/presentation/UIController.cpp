/*
 * Keeps the tool bar's texts and pictures in step with the god finger, reached through the World
 * singleton taken in Awake. ShowSizeButtons is the one place that switches between the row of
 * sizes and the button that opens it, and brushOpen remembers which is showing. The toggle moves
 * the finger between painting and its empty state and changes the icon with it. Interface links
 * are tested before use, so a missing one skips its own step.
 */
#include "presentation/UIController.h"

#include "core/UiClick.h"
#include "core/World.h"
#include "godpowers/ButtonController.h"
#include "godpowers/ButtonsTextHideTweener.h"
#include "godpowers/GodFinger.h"
#include "godpowers/UICategoryButton.h"
#include "godpowers/UiButton.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "presentation/LocalizedTextManager.h"

namespace regolith {

void UIController::Awake() {
    world = World::instance;
}

void UIController::Start() {
    // Until a tool is chosen the (hidden) line names the one tool on show.
    if (buttonsDescriptionText != nullptr && buttonsDescriptionText->text.empty()) {
        buttonsDescriptionText->text = LocalizedTextManager::GetText("unitControl");
    }
    // This also clears brushOpen through ShowSizeButtons, so flag and buttons agree before the
    // first click.
    HideBrushPanel();
    SetMoveIcon();
    // Only the picture is set here; the finger keeps the brush size it already has.
    if (currentBrushSizeImage != nullptr && miniBrushImg != nullptr) {
        currentBrushSizeImage->sprite = miniBrushImg;
    }
}

void UIController::SetInfoText(const std::string& text) {
    if (infoText != nullptr) {
        infoText->text = text;
    }
}

void UIController::ShowToolLine(const std::string& text) {
    if (buttonsDescriptionText != nullptr) {
        buttonsDescriptionText->text = text;
    }
    if (buttonsTextHideTweener != nullptr) {
        buttonsTextHideTweener->StartTweenHide();
    }
}

void UIController::SetMoveIcon() {
    if (brushOrMoveImage != nullptr) {
        brushOrMoveImage->sprite = moveIcon;
    }
}

void UIController::SetPaintIcon() {
    if (brushOrMoveImage != nullptr) {
        brushOrMoveImage->sprite = brushIcon;
    }
}

void UIController::ShowBrushPanel() {
    if (brushPanel != nullptr) {
        brushPanel->SetActive(true);
    }
}

void UIController::HideBrushPanel() {
    if (brushPanel != nullptr) {
        brushPanel->SetActive(false);
    }
    // Closing the sizes with the panel means it next opens with the changer button, not a leftover
    // row of sizes.
    ShowSizeButtons(false);
}

void UIController::ShowSizeButtons(bool shown) {
    brushOpen = shown;
    for (GameObject* b : brushSizeButtons) {
        if (b != nullptr) {
            b->SetActive(shown);
        }
    }
    if (brushChangerButton != nullptr) {
        brushChangerButton->SetActive(!shown);
    }
}

void UIController::OpenCloseBrushButtons() {
    ShowSizeButtons(!brushOpen);
    if (world != nullptr) {
        PlayUiClick(*world);
    }
}

void UIController::MoveOrPaintBrushState() {
    if (world == nullptr || world->godFinger == nullptr) {
        return;
    }
    PlayUiClick(*world);
    GodFinger& finger = *world->godFinger;
    // Leaving paint returns early, so the default tool below is chosen only on the way into
    // painting.
    if (finger.fingerState == GodFinger::FingerState::paint) {
        finger.SetEmptyFingerState();
        SetMoveIcon();
        return;
    }
    if (ButtonController* buttons = world->buttonsController) {
        const UICategoryButton* category = buttons->currentCategoryButton;
        // A default is pressed only when a category is open with no tool chosen, so an earlier
        // choice is never replaced.
        if (category != nullptr && buttons->currentUIButton == nullptr) {
            const auto press = [](std::vector<UiButton*>& list, UiButton::UIButtonName name) {
                for (UiButton* b : list) {
                    if (b != nullptr && b->uIButtonName == name) {
                        b->SetItem();
                        return;
                    }
                }
            };
            if (category->categoryName == ButtonController::ButtonCategory::paint) {
                press(buttons->paintButtons, UiButton::UIButtonName::lightMoonGroundPaint);
            } else if (category->categoryName == ButtonController::ButtonCategory::mapObjects) {
                press(buttons->mapObjButtons, UiButton::UIButtonName::treePaint);
            }
        }
    }
    // This runs whether or not a default tool was found, so the finger enters painting in other
    // categories too.
    finger.SetPaintFingerState();
    SetPaintIcon();
}

void UIController::SetBrushSize(int size, const Sprite* picture) {
    if (world != nullptr && world->godFinger != nullptr) {
        // The number is cast straight to the enum, so 0 to 3 must stay in the order of BrushSize.
        world->godFinger->brushSize = static_cast<GodFinger::BrushSize>(size);
    }
    if (currentBrushSizeImage != nullptr && picture != nullptr) {
        currentBrushSizeImage->sprite = picture;
    }
    ShowSizeButtons(false);
}

void UIController::SetMiniBrushSize() {
    SetBrushSize(0, miniBrushImg);
}

void UIController::SetMediumBrushSize() {
    SetBrushSize(1, middleBrushImg);
}

void UIController::SetBigBrushSize() {
    SetBrushSize(2, bigBrushImg);
}

void UIController::SetSBigBrushSize() {
    SetBrushSize(3, sBigBrushImg);
}

}  // namespace regolith
