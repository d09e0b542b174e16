#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumsList.h"
#include "core/GameConfig.h"
#include "godpowers/ButtonController.h"
#include "platform/Component.h"
#include "progression/shop/StuffCategoryButton.h"

namespace regolith {

class GameObject;
class Image;
class ShopSkillUnit;
class ShopStuffButton;
class ShopStuffCategoryButton;
class ShopUnit;
class ShopUnitButton;
class ShopUnitsCategoryButton;
class Text;
class Transform;
class World;
struct Sprite;

// The shop scene: slots of three sides and of god skills shown as dressed figures, the items and
// slots bought with energy and rubies, the packs, and the ways back to the menu and the game.
class ShopController : public Component {
public:
    using Category = ButtonController::ButtonCategory;
    using Side = EnumsList::UnitSide;
    using BuyKey = EnumsList::StuffForBuyId;

    enum class ExtentionsForBuy : std::int32_t {
        humanWallsPack = 0,
        zombieWallsPack = 1,
        aliensWallPack = 2,
        humanGunTurretPack = 3,
        zombieGunTurretPack = 4,
        alienGunTurretPack = 5,
    };
    static constexpr int kExtentionCount = 6;
    // More slots than this on a side would not fit the strip; a larger count in the record is read
    // as this many.
    static constexpr std::int32_t kMaxSlots = 10;
    // Slot buttons run left to right from here, this far apart.
    static constexpr float kSlotStartX = 40.0f;
    static constexpr float kSlotY = 38.0f;
    static constexpr float kSlotStep = 78.0f;

    // The address of the feedback form, a setting; with none the feedback window says where to write.
    static inline std::string feedbackFormUrl;

    World* world = nullptr;

    // Scene wiring: where figures, slot buttons, stuff buttons and category buttons go.
    Transform* humansRoot = nullptr;
    Transform* aliensRoot = nullptr;
    Transform* zombiesRoot = nullptr;
    Transform* skillsRoot = nullptr;
    Transform* humanSlotsStrip = nullptr;
    Transform* alienSlotsStrip = nullptr;
    Transform* zombieSlotsStrip = nullptr;
    Transform* skillSlotsStrip = nullptr;
    Transform* stuffStrip = nullptr;
    Transform* categoryButtonsRoot = nullptr;
    // The open unit category's button and the others.
    const Sprite* activeCategorySprite = nullptr;
    const Sprite* categorySprite = nullptr;
    GameObject* stuffCategoriesPanel = nullptr;
    std::vector<ShopStuffCategoryButton*> stuffCategoryButtons;
    GameObject* statsWindow = nullptr;
    Image* stuffBackground = nullptr;
    const Sprite* plainStuffBg = nullptr;
    const Sprite* cornerStuffBg = nullptr;
    Text* counterText = nullptr;
    Text* categoryTitleText = nullptr;
    // Says, on a side without slots, that a slot is bought first.
    Text* noSlotText = nullptr;
    Text* energyText = nullptr;
    Text* rubyText = nullptr;
    // The sure-buy window: what is offered, its price in one currency, and why it cannot be had.
    Text* itemNameText = nullptr;
    Text* energyPriceText = nullptr;
    Text* rubyPriceText = nullptr;
    GameObject* energyPriceGroup = nullptr;
    GameObject* rubyPriceGroup = nullptr;
    Text* sureBuyNoteText = nullptr;
    // What the offered item or slot gives.
    Text* sureBuyGivesText = nullptr;
    // Side panels of the equipment, out of the way while a new slot is offered.
    std::vector<GameObject*> equipmentSidePanels;
    // The pack windows.
    Text* extentionNameText = nullptr;
    Text* extentionPriceText = nullptr;
    Image* extentionCurrencyIcon = nullptr;
    Image* extentionPromoImage = nullptr;
    const Sprite* energyIconSprite = nullptr;
    const Sprite* rubyIconSprite = nullptr;
    std::array<const Sprite*, kExtentionCount> extentionPromos{};
    std::array<GameObject*, kExtentionCount> extentionGetButtons{};
    std::array<GameObject*, kExtentionCount> extentionActiveButtons{};
    // Shown on the first visit until the player has seen the controls.
    GameObject* introPanel = nullptr;

    // Orders: every buy key by name; a non-zero value is an order (1 for a slot, the id for an item).
    std::map<std::string, std::int32_t> idForBuy;
    std::int32_t allItemsCount = 0;
    std::int32_t openedItemsCount = 0;

    std::vector<ShopUnit*> humanUnits, alienUnits, zombieUnits;
    std::vector<ShopSkillUnit*> skillUnits;
    std::vector<ShopUnitButton*> slotButtons;
    std::vector<ShopStuffButton*> stuffButtons;
    std::vector<ShopUnitsCategoryButton*> categoryButtons;

    Category currentCategory = Category::humans;
    StuffCategoryButton currentStuffCategory = StuffCategoryButton::body;
    Side currentSide = Side::other;
    ShopUnit* currentUnit = nullptr;
    ShopSkillUnit* currentSkill = nullptr;
    ShopUnitButton* currentSlotButton = nullptr;
    ShopStuffButton* lastPressedStuffButton = nullptr;
    ExtentionsForBuy currentExtention = ExtentionsForBuy::humanWallsPack;

    void Awake() override;
    void Start() override;

    void CountItems();
    void MakeSlots();
    void RemakeSlots();
    void BuildIdForBuy();
    // An order replaces every other one: a cancelled offer is never charged with the next.
    void PlaceOrder(BuyKey key, std::int32_t value);
    void SetPrices(std::int32_t coints, std::int32_t rubies);
    void ConfirmBuyStuff();
    void AddBuyedItem(BuyKey key, std::int32_t value);
    void ShowSureBuyWindow();

    void SelectSlot(ShopUnitButton& button);
    void BuyNewSlot(Side side);
    void PressStuffButton(ShopStuffButton& button);
    // Puts back what the figure wore before it tried the offered item on.
    void CancelTryOn();
    // The offer was closed without buying: the figure's own look and the item panels come back.
    void SureBuyClosed();
    bool IsItemOpen(Side side, StuffCategoryButton kind, std::int32_t id) const;

    // Refused until the shop is learned.
    void SetNextCategory();
    void SetPevCategory();
    void OpenCategory(Category category);
    void OpenStuffCategory(StuffCategoryButton kind);

    void BuyHumanWallsExtention();
    void BuyAlienWallsExtention();
    void BuyZombieWallsExtention();
    void BuyHumanGunTurretExtention();
    void BuyAlienGunTurretExtention();
    void BuyZombieGunTurretExtention();
    void BuyExtention(ExtentionsForBuy pack);
    void SureGetExtention();
    void CheckBuyedExtention();
    void ResetExtention();

    // Both refused until the shop is learned or while a scene change runs.
    void GoToDashboard();
    void GoToGame();
    void GoToSuggestForm();
    // The first visit has shown the controls: every control of the shop works from now on.
    void FinishShopLearning();
    bool ShopLearned() const;

    void UpdateCurrencyTexts();
    // Writes the currencies into the record and saves it.
    void SaveConfig();

    static std::string_view BuyKeyName(BuyKey key);
    static Side SideOf(Category category);
    static Category CategoryOf(Side side);
    static std::vector<std::int32_t>* OwnedList(GameConfig::GameConfigData& data, BuyKey key);

private:
    struct Pack {
        const char* nameKey;
        std::int32_t price;
        bool energy;
        bool* flag;
    };
    Pack PackOf(ExtentionsForBuy pack);
    std::int32_t& SlotCount(Side side);
    Transform* RootOf(Side side) const;
    Transform* StripOf(Side side) const;
    void HideAllFigures();
    void MakeStuffButtons(Side side);
    void LayoutStuffButtons();
    void RefreshStuffButtons();
    void ShowCurrentStats();
    void ShowSidePanels();
    void ChangeScene(int buildIndex, bool save);
    GameConfig* Config() const;

    struct TryOn {
        bool active = false;
        StuffCategoryButton kind = StuffCategoryButton::body;
        std::int32_t previousId = 0;
    };
    TryOn tryOn_;
    Side stuffSide_ = Side::other;
};

}  // namespace regolith
