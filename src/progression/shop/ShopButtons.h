#pragma once

#include <cstdint>

#include "core/EnumsList.h"
#include "godpowers/ButtonController.h"
#include "platform/Component.h"
#include "progression/shop/StuffCategoryButton.h"

namespace regolith {

class Image;
class Text;
class World;
struct Sprite;

// A slot button of the shop's slot strip, or the strip's new-slot button.
class ShopUnitButton : public Component {
public:
    World* world = nullptr;
    std::int32_t buttonId = 0;
    EnumsList::UnitSide buttonUnitSide = EnumsList::UnitSide::humans;
    Image* icon = nullptr;
    bool isAddNewSlotButton = false;
    Image* bg = nullptr;
    // The usual and the pressed background.
    const Sprite* usualBg = nullptr;
    const Sprite* pressedBg = nullptr;
    bool startClick = false;

    void Awake() override;
    // Shows this slot's figure, or orders a new slot.
    void Press();
    void SetUnit();
    void BuyNewSlot();
    // The pressed or the usual background.
    void SetPressed(bool pressed);
};

// An item of the stuff strip: open items are worn at a press, closed ones offered for their price.
class ShopStuffButton : public Component {
public:
    World* world = nullptr;
    std::int32_t stuffButtonId = 0;
    StuffCategoryButton stuffKind = StuffCategoryButton::body;
    Image* buttonImage = nullptr;
    Image* closedImage = nullptr;
    Image* bgImage = nullptr;
    // The price of a locked item, read as the buy question and the packs read theirs.
    Text* priceText = nullptr;
    std::int32_t cointsPrice = 0;
    std::int32_t rubiesPrice = 0;
    // The lock pictures by currency and the picture of an open item.
    const Sprite* energyLockSprite = nullptr;
    const Sprite* rubyLockSprite = nullptr;
    const Sprite* openSprite = nullptr;
    // The background of an item the figure wears, and of the others.
    const Sprite* usualBg = nullptr;
    const Sprite* wornBg = nullptr;
    bool isOpen = false;

    void Awake() override;
    void Press();
    // The lock of its currency (energy first) and the price, greyed; no lock for an item with no
    // price.
    void SetClosedItem();
    void SetOpenItem();
    void SetPriceAndShowWindow();
    void SetWorn(bool worn);
};

// One of the four unit categories of the shop (humans, aliens, zombies, god skills).
class ShopUnitsCategoryButton : public Component {
public:
    World* world = nullptr;
    ButtonController::ButtonCategory categoryName = ButtonController::ButtonCategory::humans;

    void Awake() override;
    void SetCategory();
};

// One of the five item kinds a unit figure wears.
class ShopStuffCategoryButton : public Component {
public:
    World* world = nullptr;
    const Sprite* activeButtonBg = nullptr;
    const Sprite* notActiveButtonBg = nullptr;
    StuffCategoryButton stuffCategoryButton = StuffCategoryButton::body;
    bool startClick = false;
    Image* bg = nullptr;

    void Awake() override;
    // Refused while the shop is not learned yet.
    void SetCategory();
    void SetActive(bool active);
};

// Loads the game scene at once.
class StartGameButton : public Component {
public:
    void StartGame();
};

}  // namespace regolith
