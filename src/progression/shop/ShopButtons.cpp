/*
 * Passes presses on the shop's buttons to the ShopController and draws the buttons' own states.
 * The slot, item and category buttons fetch the world in Awake, and a press does nothing while the
 * world or its shop controller is missing. The controller calls back into SetPressed, SetOpenItem,
 * SetClosedItem, SetWorn and SetActive to show what it decided, so these methods change looks and
 * the open flag but buy nothing.
 */
#include "progression/shop/ShopButtons.h"

#include <string>

#include "core/GameConfig.h"
#include "core/World.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Text.h"
#include "progression/shop/ShopController.h"

namespace regolith {

namespace {

// A missing world or config counts as not learned, so the callers stay locked until the config is
// there.
bool Learned(const World* world) {
    return world != nullptr && world->gameConfig != nullptr &&
           world->gameConfig->gameConfigData.learningShopDone;
}

}  // namespace

void ShopUnitButton::Awake() {
    world = World::instance;
}

void ShopUnitButton::Press() {
    if (isAddNewSlotButton) {
        BuyNewSlot();
    } else {
        SetUnit();
    }
}

void ShopUnitButton::SetUnit() {
    if (world != nullptr && world->shopController != nullptr) {
        world->shopController->SelectSlot(*this);
    }
}

void ShopUnitButton::BuyNewSlot() {
    if (world != nullptr && world->shopController != nullptr) {
        world->shopController->BuyNewSlot(buttonUnitSide);
    }
}

void ShopUnitButton::SetPressed(bool pressed) {
    if (bg != nullptr) {
        bg->sprite = pressed ? pressedBg : usualBg;
    }
}

void ShopStuffButton::Awake() {
    world = World::instance;
}

void ShopStuffButton::Press() {
    if (world != nullptr && world->shopController != nullptr) {
        world->shopController->PressStuffButton(*this);
    }
}

void ShopStuffButton::SetClosedItem() {
    isOpen = false;
    if (closedImage != nullptr) {
        // Energy goes before rubies. Prices of 400 and 0 give the energy lock and the text 400, 0
        // and 25 give the ruby lock and 25, and 0 and 0 hide the lock and leave the text empty.
        const Sprite* lock = cointsPrice > 0 ? energyLockSprite : rubiesPrice > 0 ? rubyLockSprite : nullptr;
        closedImage->sprite = lock;
        closedImage->gameObject().SetActive(lock != nullptr);
    }
    if (priceText != nullptr) {
        const std::int32_t price = cointsPrice > 0 ? cointsPrice : rubiesPrice;
        priceText->text = price > 0 ? std::to_string(price) : "";
    }
    if (buttonImage != nullptr) {
        buttonImage->color = Color(0.45f, 0.45f, 0.45f, 1.0f);
    }
}

void ShopStuffButton::SetOpenItem() {
    isOpen = true;
    if (closedImage != nullptr) {
        closedImage->sprite = openSprite;
        closedImage->gameObject().SetActive(openSprite != nullptr);
    }
    if (priceText != nullptr) {
        priceText->text.clear();
    }
    if (buttonImage != nullptr) {
        buttonImage->color = Color(1.0f, 1.0f, 1.0f, 1.0f);
    }
}

void ShopStuffButton::SetWorn(bool worn) {
    if (bgImage != nullptr) {
        bgImage->sprite = worn ? wornBg : usualBg;
    }
}

// Expects PressStuffButton to have placed the order already, because the window picks its
// description from it. The button is remembered so that AddBuyedItem can unlock it after payment.
void ShopStuffButton::SetPriceAndShowWindow() {
    if (world == nullptr || world->shopController == nullptr) {
        return;
    }
    world->shopController->SetPrices(cointsPrice, rubiesPrice);
    world->shopController->lastPressedStuffButton = this;
    world->shopController->ShowSureBuyWindow();
}

void ShopUnitsCategoryButton::Awake() {
    world = World::instance;
}

void ShopUnitsCategoryButton::SetCategory() {
    // A press on the category already open is ignored; reopening it would jump back to its first
    // slot.
    if (world != nullptr && world->shopController != nullptr &&
        world->shopController->currentCategory != categoryName) {
        world->shopController->OpenCategory(categoryName);
    }
}

void ShopStuffCategoryButton::Awake() {
    world = World::instance;
}

void ShopStuffCategoryButton::SetCategory() {
    if (!Learned(world) || world->shopController == nullptr) {
        return;
    }
    world->shopController->OpenStuffCategory(stuffCategoryButton);
}

void ShopStuffCategoryButton::SetActive(bool active) {
    if (bg != nullptr) {
        bg->sprite = active ? activeButtonBg : notActiveButtonBg;
    }
}

void StartGameButton::StartGame() {
    if (SceneManager* manager = scene().manager()) {
        manager->LoadSceneAsync(GameConfig::gameSceneBuildIndex);
    }
}

}  // namespace regolith
