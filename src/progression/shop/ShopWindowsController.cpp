/*
 * Opens and closes the shop's windows, showing one at a time and hiding the shop's own interface
 * behind it. The public methods come in pairs that pass their window to Show or Hide, where the
 * sounds, the toggling and the switching of shopUi happen. OpenCloseWindow serves for both opening
 * and closing, so each call is guarded by a look at ifShowed. A few of the pairs add a condition
 * or a call to the shop controller.
 */
#include "progression/shop/ShopWindowsController.h"

#include "core/GameConfig.h"
#include "core/World.h"
#include "platform/GameObject.h"
#include "presentation/SoundLibrary.h"
#include "presentation/UiWindow.h"
#include "progression/shop/ShopController.h"

namespace regolith {

void ShopWindowsController::Awake() {
    world = World::instance;
}

// Show and AnyWindowOpen both work from this list. A window left out of it would neither be closed
// when another opens nor count as open. Entries may be null, so users of the list check each one.
std::vector<UiWindow*> ShopWindowsController::AllWindows() const {
    return {sureBuyWindow,    getBonusWindow,          notEnoughMoneyWindow,  youGettedWindow,
            extentionsWindow, extentionsSureBuyWindow, extentionsBuyedWindow, bugReportWindow};
}

bool ShopWindowsController::AnyWindowOpen() const {
    for (const UiWindow* w : AllWindows()) {
        if (w != nullptr && w->ifShowed) {
            return true;
        }
    }
    return false;
}

// Opening plays the movement sound alone, while closing adds the click. Without a world or a sound
// library the windows still work, silently.
void ShopWindowsController::PlayWindowSound(bool withClick) const {
    if (world == nullptr || world->soundLibrary == nullptr) {
        return;
    }
    SoundLibrary& sounds = *world->soundLibrary;
    sounds.MakeUiSoundOneShot(sounds.windowsMoveSound);
    if (withClick) {
        sounds.MakeUiSoundOneShot2(sounds.uiClickSound);
    }
}

void ShopWindowsController::SetShopUiShown(bool shown) {
    for (GameObject* object : shopUi) {
        if (object != nullptr) {
            object->SetActive(shown);
        }
    }
}

void ShopWindowsController::Show(UiWindow* window) {
    if (window == nullptr) {
        return;
    }
    PlayWindowSound(false);
    // Toggling a window that is already open would close it, so a repeated Show leaves it open.
    if (!window->ifShowed) {
        window->OpenCloseWindow();
    }
    // The others are toggled directly instead of through Hide, which would bring the shop
    // interface back and play the closing sounds.
    for (UiWindow* other : AllWindows()) {
        if (other != nullptr && other != window && other->ifShowed) {
            other->OpenCloseWindow();
        }
    }
    SetShopUiShown(false);
}

bool ShopWindowsController::Hide(UiWindow* window) {
    // The false result tells the caller that nothing closed. It also keeps a stray Hide from
    // revealing the shop interface while a different window is open.
    if (window == nullptr || !window->ifShowed) {
        return false;
    }
    window->OpenCloseWindow();
    SetShopUiShown(true);
    PlayWindowSound(true);
    return true;
}

void ShopWindowsController::ShowSureBuyWindow() {
    Show(sureBuyWindow);
}

void ShopWindowsController::HideSureBuyWindow() {
    // Hide stands first in the condition, so the window closes even when there is no shop
    // controller. SureBuyClosed follows only a real close, so a second call does not report it
    // again.
    if (Hide(sureBuyWindow) && world != nullptr && world->shopController != nullptr) {
        world->shopController->SureBuyClosed();
    }
}

void ShopWindowsController::ShowGetBonusBuyWindow() {
    // Until learningShopDone is set the request is dropped, not postponed. A missing world or
    // configuration counts as not done.
    if (world == nullptr || world->gameConfig == nullptr ||
        !world->gameConfig->gameConfigData.learningShopDone) {
        return;
    }
    Show(getBonusWindow);
}

void ShopWindowsController::HideGetBonusWindow() {
    Hide(getBonusWindow);
}

void ShopWindowsController::ShowNotEnoughMoneyWindow() {
    Show(notEnoughMoneyWindow);
}

void ShopWindowsController::HideNotEnoughMoneyWindow() {
    Hide(notEnoughMoneyWindow);
}

void ShopWindowsController::ShowYouGettedWindow() {
    Show(youGettedWindow);
}

void ShopWindowsController::HideYouGettedWindow() {
    Hide(youGettedWindow);
}

void ShopWindowsController::ShowExtentionsWindow() {
    // The purchase check runs before the window opens, so its effects are in place by then.
    // Without a shop controller it is skipped and the window still opens.
    if (world != nullptr && world->shopController != nullptr) {
        world->shopController->CheckBuyedExtention();
    }
    Show(extentionsWindow);
}

void ShopWindowsController::HideExtentionsWindow() {
    Hide(extentionsWindow);
}

void ShopWindowsController::ShowExtentionsSureBuyWindow() {
    Show(extentionsSureBuyWindow);
}

void ShopWindowsController::HideExtentionsSureBuyWindow() {
    Hide(extentionsSureBuyWindow);
}

void ShopWindowsController::ShowExtentionsBuyedWindow() {
    Show(extentionsBuyedWindow);
}

void ShopWindowsController::HideExtentionsBuyedWindow() {
    Hide(extentionsBuyedWindow);
}

void ShopWindowsController::ShowBugReportWindow() {
    Show(bugReportWindow);
}

// If another window is open instead of this one, the call does nothing and the shop interface
// stays hidden.
void ShopWindowsController::HideBugReportWindow() {
    Hide(bugReportWindow);
}

}  // namespace regolith
