/*
 * Runs the shop scene: it builds the slots, figures and item buttons, lets a figure try on locked
 * items, and takes payment for items, slots and packs. Choosing a category selects its first slot,
 * which sets the current figure and, on a change of side, remakes the item strip. A purchase goes
 * through idForBuy and the prices held in the config: an order is placed, the buy window opens,
 * and ConfirmBuyStuff pays and hands over. Balances are spent on the config's working copies, so
 * SaveConfig has to follow a payment to write them into the saved data.
 */
#include "progression/shop/ShopController.h"

#include <algorithm>

#include "core/BlindsController.h"
#include "core/UiClick.h"
#include "core/World.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Quaternion.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "presentation/LocalizedTextManager.h"
#include "progression/shop/PricesSettings.h"
#include "progression/shop/ShopButtons.h"
#include "progression/shop/ShopPrefubController.h"
#include "progression/shop/ShopSkillUnit.h"
#include "progression/shop/ShopSlotFile.h"
#include "progression/shop/ShopStatsController.h"
#include "progression/shop/ShopUnit.h"
#include "progression/shop/ShopWindowsController.h"

namespace regolith {

namespace {

using Side = EnumsList::UnitSide;
using Key = EnumsList::StuffForBuyId;
using Category = ButtonController::ButtonCategory;
using Kind = StuffCategoryButton;

// Indexed by the value of the buy key, so the order has to match the enum. The first sixteen are
// item keys, in the same order as the lists of OwnedList; the last four are new-slot keys. The
// strings are also the keys of idForBuy.
constexpr std::string_view kBuyKeyNames[] = {
    "humanHatForBuyId",   "alienHatForBuyId",    "zombieHatForBuyId",   "humanBodyForBuyId",
    "alienBodyForBuyId",  "zombieBodyForBuyId",  "humanEyeForBuyId",    "alienEyeForBuyId",
    "zombieEyeForBuyId",  "humanWeaponForBuyId", "alienWeaponForBuyId", "zombieWeaponForBuyId",
    "humanBootsForBuyId", "alienBootsForBuyId",  "zombieBootsForBuyId", "skillsForBuyId",
    "newHumanSlot",       "newAlienSlot",        "newZombieSlot",       "newSkillsSlot",
};
constexpr int kBuyKeyCount = 20;

constexpr Category kCategoryOrder[] = {Category::humans, Category::aliens, Category::zombies,
                                       Category::godSkills};
constexpr Side kSlotSides[] = {Side::humans, Side::aliens, Side::zombies, Side::skills};
constexpr Kind kKindOrder[] = {Kind::hats, Kind::eyes, Kind::body, Kind::boots, Kind::weapons};

// The stuff strip: a grid of item buttons from its top left corner.
constexpr int kStuffColumns = 4;
constexpr float kStuffCell = 84.0f;

bool IsSlotKey(Key key) {
    return key == Key::newHumanSlot || key == Key::newAlienSlot || key == Key::newZombieSlot ||
           key == Key::newSkillsSlot;
}

// Meant for keys that IsSlotKey accepts; the default then covers newHumanSlot.
Side SideOfSlotKey(Key key) {
    switch (key) {
        case Key::newAlienSlot:
            return Side::aliens;
        case Key::newZombieSlot:
            return Side::zombies;
        case Key::newSkillsSlot:
            return Side::skills;
        default:
            return Side::humans;
    }
}

const char* KindNameKey(Side side, Kind kind) {
    // Skills come in a single kind, so the kind is ignored for them.
    if (side == Side::skills) {
        return "shopSkill";
    }
    switch (kind) {
        case Kind::hats:
            return "shopHat";
        case Kind::eyes:
            return "shopEyes";
        case Kind::body:
            return "shopBody";
        case Kind::weapons:
            return "shopWeapon";
        case Kind::boots:
            break;
    }
    return "shopBoots";
}

const char* CategoryNameKey(Category category) {
    switch (category) {
        case Category::aliens:
            return "aliens";
        case Category::zombies:
            return "zombies";
        case Category::godSkills:
            return "godSkills";
        default:
            return "humans";
    }
}

void SetText(Text* text, const std::string& value) {
    if (text != nullptr) {
        text->text = value;
    }
}

// The text that says what buying an order gives: soldiers wear the looks of slots in play, not
// their weapons, and the god-skill slots stay in the shop.
const char* GivesKey(Key key) {
    switch (key) {
        case Key::humanWeaponForBuyId:
        case Key::alienWeaponForBuyId:
        case Key::zombieWeaponForBuyId:
            return "weaponGives";
        case Key::skillsForBuyId:
            return "skillGives";
        case Key::newHumanSlot:
        case Key::newAlienSlot:
        case Key::newZombieSlot:
            return "newSlotGives";
        case Key::newSkillsSlot:
            return "newSkillSlotGives";
        default:
            return "itemGives";
    }
}

void SetShown(GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

const PricesSettings& PricesOf(const World* world) {
    // Stands in when the scene has no price table. It is static so that the returned reference
    // stays valid after the call.
    static const PricesSettings defaults;
    return world != nullptr && world->pricesSettings != nullptr ? *world->pricesSettings : defaults;
}

}  // namespace

std::string_view ShopController::BuyKeyName(BuyKey key) {
    // A key outside the table gives an empty view instead of reading past the array.
    const auto i = static_cast<int>(key);
    return i >= 0 && i < kBuyKeyCount ? kBuyKeyNames[i] : std::string_view{};
}

// The inverse of CategoryOf for the four shop sides; an unlisted category falls back to humans.
ShopController::Side ShopController::SideOf(Category category) {
    switch (category) {
        case Category::aliens:
            return Side::aliens;
        case Category::zombies:
            return Side::zombies;
        case Category::godSkills:
            return Side::skills;
        default:
            return Side::humans;
    }
}

// Used after a slot purchase to reopen the strip of the side that got the slot. A side without a
// category of its own falls back to humans.
ShopController::Category ShopController::CategoryOf(Side side) {
    switch (side) {
        case Side::aliens:
            return Category::aliens;
        case Side::zombies:
            return Category::zombies;
        case Side::skills:
            return Category::godSkills;
        default:
            return Category::humans;
    }
}

// Returns a pointer into the given data, so a change through it changes that data. Null means the
// key is not an item key, which is how AddBuyedItem tells items from slots: key 15 is the last
// item key, and 16 and up give null.
std::vector<std::int32_t>* ShopController::OwnedList(GameConfig::GameConfigData& d, BuyKey key) {
    std::vector<std::int32_t>* lists[] = {&d.hh, &d.ah, &d.zh, &d.hbd, &d.abd, &d.zbd, &d.hy,  &d.ay,
                                          &d.zy, &d.hw, &d.aw, &d.zw,  &d.hbt, &d.abt, &d.zbt, &d.sks};
    const auto i = static_cast<int>(key);
    return i >= 0 && i < 16 ? lists[i] : nullptr;
}

// A non-null result also proves that world is set, which is why callers use world without a check
// of its own after testing the config.
GameConfig* ShopController::Config() const {
    return world != nullptr ? world->gameConfig : nullptr;
}

bool ShopController::ShopLearned() const {
    const GameConfig* config = Config();
    return config != nullptr && config->gameConfigData.learningShopDone;
}

void ShopController::Awake() {
    world = World::instance;
}

// Order matters here: the slots and category buttons have to exist before OpenCategory, which goes
// through both lists to show, hide and mark them and to find the first slot.
void ShopController::Start() {
    GameConfig* config = Config();
    if (config == nullptr || world->shopPrefubController == nullptr) {
        return;
    }
    // Loads the working balances that the shop spends from; SaveConfig copies them back the other
    // way.
    config->energyCoint = config->gameConfigData.energyCoint;
    config->diamonds = config->gameConfigData.diamonds;
    CountItems();
    MakeSlots();
    // Hides the strips of all sides until OpenCategory shows the buttons of one.
    for (ShopUnitButton* button : slotButtons) {
        button->gameObject().SetActive(false);
    }
    if (world->shopPrefubController->shopUnitCategoryButtonPrefub != nullptr &&
        categoryButtonsRoot != nullptr) {
        for (std::size_t i = 0; i < std::size(kCategoryOrder); ++i) {
            GameObject& object = scene().Instantiate(
                *world->shopPrefubController->shopUnitCategoryButtonPrefub, categoryButtonsRoot);
            object.name = std::string("ShopCategory_") + CategoryNameKey(kCategoryOrder[i]);
            auto* button = object.GetComponent<ShopUnitsCategoryButton>();
            if (button != nullptr) {
                button->categoryName = kCategoryOrder[i];
                categoryButtons.push_back(button);
            }
            if (auto* rect = object.GetComponent<RectTransform>()) {
                // Lays the buttons in a row with a gap of 8: at a width of 100 they stand at 0,
                // 108, 216 and 324.
                rect->anchoredPosition = {float(i) * (rect->sizeDelta.x + 8.0f), 0.0f};
            }
            if (Text* caption = object.GetComponentInChildren<Text>(true)) {
                caption->text = LocalizedTextManager::GetText(CategoryNameKey(kCategoryOrder[i]));
            }
        }
    }
    OpenCategory(Category::humans);
    SetText(categoryTitleText, LocalizedTextManager::GetText("humans"));
    OpenStuffCategory(Kind::body);
    UpdateCurrencyTexts();
    BuildIdForBuy();
    SetShown(introPanel, !ShopLearned());
}

void ShopController::CountItems() {
    const GameConfig* config = Config();
    const ShopPrefubController* catalogue = world != nullptr ? world->shopPrefubController : nullptr;
    if (config == nullptr || catalogue == nullptr) {
        return;
    }
    // Free items are everybody's from the start: the counter counts what was bought of the rest.
    GameConfig::GameConfigData data = config->gameConfigData;
    // The lists are numbered like the buy keys, so the index doubles as the key for OwnedList. The
    // data was copied above because OwnedList wants a changeable reference and the config is const
    // here; the count changes nothing.
    const std::vector<const std::vector<ShopItem>*> lists = catalogue->AllLists();
    std::int32_t all = 0;
    std::int32_t opened = 0;
    for (std::size_t key = 0; key < lists.size(); ++key) {
        const std::vector<std::int32_t>* owned = OwnedList(data, static_cast<Key>(key));
        for (std::size_t id = 0; id < lists[key]->size(); ++id) {
            const ShopItem& item = (*lists[key])[id];
            if (item.cointsPrice <= 0 && item.rubiesPrice <= 0) {
                continue;
            }
            ++all;
            if (owned != nullptr &&
                std::find(owned->begin(), owned->end(), std::int32_t(id)) != owned->end()) {
                ++opened;
            }
        }
    }
    allItemsCount = all;
    openedItemsCount = opened;
    SetText(counterText, std::to_string(openedItemsCount) + "/" + std::to_string(allItemsCount));
}

// Returns a reference into the saved data, so AddBuyedItem raises the stored count through it.
// World and config are used unchecked: callers have to test Config() first.
std::int32_t& ShopController::SlotCount(Side side) {
    GameConfig::GameConfigData& d = world->gameConfig->gameConfigData;
    switch (side) {
        case Side::aliens:
            return d.als;
        case Side::zombies:
            return d.zs;
        case Side::skills:
            return d.ss;
        default:
            return d.hs;
    }
}

Transform* ShopController::RootOf(Side side) const {
    switch (side) {
        case Side::aliens:
            return aliensRoot;
        case Side::zombies:
            return zombiesRoot;
        case Side::skills:
            return skillsRoot;
        default:
            return humansRoot;
    }
}

Transform* ShopController::StripOf(Side side) const {
    switch (side) {
        case Side::aliens:
            return alienSlotsStrip;
        case Side::zombies:
            return zombieSlotsStrip;
        case Side::skills:
            return skillSlotsStrip;
        default:
            return humanSlotsStrip;
    }
}

// Makes, for each side, a hidden figure and a numbered button per owned slot, then one new-slot
// button while there is room. It only adds to the lists, so RemakeSlots has to empty them before
// calling it again.
void ShopController::MakeSlots() {
    const ShopPrefubController* catalogue = world != nullptr ? world->shopPrefubController : nullptr;
    if (catalogue == nullptr || Config() == nullptr) {
        return;
    }
    for (Side side : kSlotSides) {
        // Limits the loop to between 0 and kMaxSlots even if the saved count lies outside; the
        // saved value itself is not corrected.
        const std::int32_t count = std::clamp(SlotCount(side), 0, kMaxSlots);
        const Template* figure = catalogue->FigureOf(side);
        Transform* strip = StripOf(side);
        // The index sets both the place on the strip and the buttonId. SelectSlot later matches
        // that id with the slotId of a figure, so the two have to be numbered alike.
        const auto placeButton = [&](const Template* recipe, std::int32_t index) -> ShopUnitButton* {
            if (recipe == nullptr || strip == nullptr) {
                return nullptr;
            }
            GameObject& object = scene().Instantiate(*recipe, strip);
            auto* button = object.GetComponent<ShopUnitButton>();
            if (auto* rect = object.GetComponent<RectTransform>()) {
                rect->anchoredPosition = {kSlotStartX + kSlotStep * float(index), kSlotY};
            }
            if (button != nullptr) {
                button->buttonUnitSide = side;
                button->buttonId = index;
                slotButtons.push_back(button);
            }
            return button;
        };
        for (std::int32_t i = 0; i < count; ++i) {
            if (figure != nullptr) {
                GameObject& object = scene().Instantiate(*figure, RootOf(side));
                if (side == Side::skills) {
                    object.name = "shopSkillUnit" + std::to_string(i);
                    if (auto* unit = object.GetComponent<ShopSkillUnit>()) {
                        unit->slotId = i;
                        unit->unitSide = side;
                        unit->MyStart();
                        skillUnits.push_back(unit);
                    }
                } else {
                    const char* base = side == Side::humans   ? "humanUnit"
                                       : side == Side::aliens ? "alienUnit"
                                                              : "zombieUnit";
                    object.name = base + std::to_string(i);
                    if (auto* unit = object.GetComponent<ShopUnit>()) {
                        unit->slotId = i;
                        unit->unitSide = side;
                        unit->MyStart();
                        (side == Side::humans   ? humanUnits
                         : side == Side::aliens ? alienUnits
                                                : zombieUnits)
                            .push_back(unit);
                    }
                }
                // Figures start hidden; SelectSlot shows the one whose slot is chosen.
                object.SetActive(false);
            }
            if (ShopUnitButton* button = placeButton(catalogue->shopUnitButtonPrefub, i)) {
                if (Text* number = button->gameObject().GetComponentInChildren<Text>(true)) {
                    number->text = std::to_string(i + 1);
                }
                button->gameObject().name =
                    std::string("SlotButton_") +
                    std::string(BuyKeyName(ShopPrefubController::NewSlotKeyOf(side))) + "_" +
                    std::to_string(i);
            }
        }
        if (count >= kMaxSlots) {
            continue;  // the strip is full: no more slots to offer
        }
        // Its index is the slot count, which puts it right after the last slot: with 2 slots they
        // take places 0 and 1, and this button takes place 2.
        if (ShopUnitButton* button = placeButton(catalogue->shopNewSlotButtonPrefub, count)) {
            button->isAddNewSlotButton = true;
            button->gameObject().name =
                std::string("NewSlotButton_") + std::string(ShopSlotFile::SideName(side));
        }
    }
}

// Throws away the figures and slot buttons of all sides and builds them again from the stored
// counts. Nothing is selected afterwards, so AddBuyedItem follows it with OpenCategory.
void ShopController::RemakeSlots() {
    const auto drop = [this](Component* c) {
        // Hidden first, so that the old object is out of sight from here on, whenever the scene
        // carries out the destroy.
        c->gameObject().SetActive(false);
        scene().Destroy(c->gameObject());
    };
    for (ShopUnit* u : humanUnits)
        drop(u);
    for (ShopUnit* u : alienUnits)
        drop(u);
    for (ShopUnit* u : zombieUnits)
        drop(u);
    for (ShopSkillUnit* u : skillUnits)
        drop(u);
    for (ShopUnitButton* b : slotButtons)
        drop(b);
    humanUnits.clear();
    alienUnits.clear();
    zombieUnits.clear();
    skillUnits.clear();
    slotButtons.clear();
    // These point to objects just destroyed, and the try-on state belongs to one of those figures.
    // They are reset before MakeSlots so that later calls do not use them.
    currentUnit = nullptr;
    currentSkill = nullptr;
    currentSlotButton = nullptr;
    tryOn_ = {};
    MakeSlots();
}

// Sets all keys to 0, which stands for no order.
void ShopController::BuildIdForBuy() {
    idForBuy.clear();
    for (std::string_view name : kBuyKeyNames) {
        idForBuy.emplace(std::string(name), 0);
    }
}

// Clears the earlier orders first, so at most one order is open at a time. For an item the value
// is its id; for a slot BuyNewSlot passes 1.
void ShopController::PlaceOrder(BuyKey key, std::int32_t value) {
    BuildIdForBuy();
    idForBuy[std::string(BuyKeyName(key))] = value;
}

void ShopController::SetPrices(std::int32_t coints, std::int32_t rubies) {
    GameConfig* config = Config();
    if (config == nullptr) {
        return;
    }
    // One price group is shown: energy when there is an energy price, rubies otherwise. A price of
    // 0 and 5 shows the ruby group with 5.
    SetShown(energyPriceGroup, coints > 0);
    SetShown(rubyPriceGroup, coints <= 0);
    // The price alone, as the items and packs show theirs; what is held stands in the top bar.
    SetText(energyPriceText, std::to_string(coints));
    SetText(rubyPriceText, std::to_string(rubies));
    // ConfirmBuyStuff charges what is stored here, so the prices have to be set before the window
    // can be confirmed.
    config->currentStuffCointsPrice = coints;
    config->currentStuffRubyPrice = rubies;
}

// Expects PlaceOrder to have run, since the description is chosen from the order found in
// idForBuy.
void ShopController::ShowSureBuyWindow() {
    SetText(sureBuyNoteText, "");
    // What the offer gives, by the order it carries.
    const char* gives = "itemGives";
    // With no order set the general item text stays. PlaceOrder leaves at most one order, so there
    // is no contest between texts.
    for (int i = 0; i < kBuyKeyCount; ++i) {
        if (const auto it = idForBuy.find(std::string(kBuyKeyNames[i]));
            it != idForBuy.end() && it->second != 0) {
            gives = GivesKey(static_cast<Key>(i));
        }
    }
    SetText(sureBuyGivesText, LocalizedTextManager::GetText(gives));
    if (world != nullptr && world->shopWindowsController != nullptr) {
        world->shopWindowsController->ShowSureBuyWindow();
    }
}

// Pays for the open order and hands it over. Whether or not the balance was enough, the order is
// then cleared, the balances are saved and the buy window is closed; an offer with two prices is
// the exception and leaves at once with the order kept.
void ShopController::ConfirmBuyStuff() {
    GameConfig* config = Config();
    if (config == nullptr) {
        return;
    }
    const std::int32_t pe = config->currentStuffCointsPrice;
    const std::int32_t pr = config->currentStuffRubyPrice;
    if (pe > 0 && pr > 0) {
        // Paid in one currency or the other, never both: the offer stays open and says why.
        SetText(sureBuyNoteText, LocalizedTextManager::GetText("twoPricesRefused"));
        return;
    }
    ShopWindowsController* windows = world->shopWindowsController;
    // Collected before anything is paid, so the loop below works on its own list and not on
    // idForBuy.
    std::vector<std::pair<Key, std::int32_t>> orders;
    for (int i = 0; i < kBuyKeyCount; ++i) {
        const auto it = idForBuy.find(std::string(kBuyKeyNames[i]));
        if (it != idForBuy.end() && it->second != 0) {
            orders.emplace_back(static_cast<Key>(i), it->second);
        }
    }
    for (const auto& [key, value] : orders) {
        // The currency that is not asked for has to be 0. With an energy price of 0 and a ruby
        // price of 5, this test fails and the next one takes 5 rubies if at least 5 are held.
        if (pr == 0 && config->energyCoint >= pe) {
            config->energyCoint -= pe;
            AddBuyedItem(key, value);
        } else if (pe == 0 && config->diamonds >= pr) {
            config->diamonds -= pr;
            AddBuyedItem(key, value);
        } else {
            // Nothing was paid, so the figure gets back what it wore before the offer.
            CancelTryOn();
            if (windows != nullptr) {
                windows->ShowNotEnoughMoneyWindow();
            }
        }
    }
    for (Key key : {Key::newHumanSlot, Key::newAlienSlot, Key::newZombieSlot, Key::newSkillsSlot}) {
        idForBuy[std::string(BuyKeyName(key))] = 0;
    }
    SaveConfig();
    if (windows != nullptr) {
        windows->HideSureBuyWindow();
    }
    ShowSidePanels();
    UpdateCurrencyTexts();
    BuildIdForBuy();
    CountItems();
}

// Hands over what was just paid for; it takes no money itself. An item joins the owned list and
// stays on the figure, while a slot raises the side's count and rebuilds the strips. Needs a
// config, which ConfirmBuyStuff has checked.
void ShopController::AddBuyedItem(BuyKey key, std::int32_t value) {
    GameConfig& config = *Config();
    if (std::vector<std::int32_t>* owned = OwnedList(config.gameConfigData, key)) {
        // Keeps an id from being listed twice.
        if (std::find(owned->begin(), owned->end(), value) == owned->end()) {
            owned->push_back(value);
        }
        if (lastPressedStuffButton != nullptr) {
            lastPressedStuffButton->SetOpenItem();
        }
        // What was tried on is now worn for good.
        if (tryOn_.active) {
            // Clearing the flag is what keeps the item on: CancelTryOn puts back the previous one
            // only while it is set, and SureBuyClosed calls it when the window closes.
            tryOn_.active = false;
            if (currentUnit != nullptr) {
                currentUnit->SaveData();
            } else if (currentSkill != nullptr) {
                currentSkill->SaveData();
            }
        }
    } else if (IsSlotKey(key)) {
        const Side side = SideOfSlotKey(key);
        std::int32_t& count = SlotCount(side);
        // Never goes past kMaxSlots, the same limit at which MakeSlots stops offering a new slot.
        count = std::min(count + 1, kMaxSlots);
        RemakeSlots();
        // The side's strip comes back with its new slot and its first figure on show.
        OpenCategory(CategoryOf(side));
    }
    // Sets the roots of all four sides back to no rotation, whatever was bought.
    for (Side side : kSlotSides) {
        if (Transform* root = RootOf(side)) {
            root->SetLocalRotation(Quaternion::identity());
        }
    }
}

void ShopController::HideAllFigures() {
    for (auto* list : {&humanUnits, &alienUnits, &zombieUnits}) {
        for (ShopUnit* u : *list) {
            u->gameObject().SetActive(false);
        }
    }
    for (ShopSkillUnit* u : skillUnits) {
        u->gameObject().SetActive(false);
    }
}

// Makes the button's slot the current one: it shows the figure with the same number, remakes the
// item strip if the side changed, and refreshes the stats and the item marks.
void ShopController::SelectSlot(ShopUnitButton& button) {
    if (world == nullptr) {
        return;
    }
    // Has to come before the current figure changes, since CancelTryOn gives the old item back to
    // the figure that is current at that moment.
    CancelTryOn();
    HideAllFigures();
    SetShown(noSlotText != nullptr ? &noSlotText->gameObject() : nullptr, false);
    PlayUiClick(*world);
    if (currentSlotButton != nullptr) {
        currentSlotButton->SetPressed(false);
    }
    button.SetPressed(true);
    currentSlotButton = &button;
    const Side side = button.buttonUnitSide;
    // Slots of one side share their item buttons, so moving between them keeps the strip and the
    // open kind. A new side gets new buttons and starts at the body items.
    if (stuffSide_ != side) {
        MakeStuffButtons(side);
        OpenStuffCategory(Kind::body);
    }
    currentSide = side;
    // At most one of the two is set at a time; many methods tell a unit from a skill by which one
    // is null. Both stay null if no figure has the button's number.
    currentUnit = nullptr;
    currentSkill = nullptr;
    if (side == Side::skills) {
        for (ShopSkillUnit* u : skillUnits) {
            if (u->slotId == button.buttonId) {
                u->gameObject().SetActive(true);
                currentSkill = u;
            }
        }
    } else {
        std::vector<ShopUnit*>& units = side == Side::humans   ? humanUnits
                                        : side == Side::aliens ? alienUnits
                                                               : zombieUnits;
        for (ShopUnit* u : units) {
            if (u->slotId == button.buttonId) {
                u->gameObject().SetActive(true);
                currentUnit = u;
            }
        }
    }
    ShowCurrentStats();
    // Runs after the new figure is set, as the worn marks are read from it. The refresh inside
    // MakeStuffButtons came too early for that.
    RefreshStuffButtons();
}

// Only unit figures have stats; for a skill, or with no figure, the window is hidden.
void ShopController::ShowCurrentStats() {
    if (currentUnit != nullptr && world->shopStatsController != nullptr) {
        world->shopStatsController->SetAllStats(*currentUnit);
    }
    SetShown(statsWindow, currentUnit != nullptr);
}

// Opens the offer for one more slot; the slot itself is added by AddBuyedItem after the payment.
// Refused once the side has kMaxSlots.
void ShopController::BuyNewSlot(Side side) {
    if (world == nullptr || Config() == nullptr || SlotCount(side) >= kMaxSlots) {
        return;
    }
    CancelTryOn();
    PlaceOrder(ShopPrefubController::NewSlotKeyOf(side), 1);
    SetText(itemNameText,
            LocalizedTextManager::GetText(side == Side::skills ? "buyNewSpecialSlot" : "buyNewUnitSlot"));
    PlayUiClick(*world);
    // The panels stay hidden while the offer is open; ShowSidePanels brings them back on
    // confirming or closing.
    for (GameObject* panel : equipmentSidePanels) {
        SetShown(panel, false);
    }
    SetPrices(0, PricesSettings::kNewSlotRubies);
    ShowSureBuyWindow();
}

// An item is open when it is free or when its id is in the owned list of its side and kind. A
// missing catalogue or config, or an id outside the catalogue, counts as closed.
bool ShopController::IsItemOpen(Side side, Kind kind, std::int32_t id) const {
    const ShopPrefubController* catalogue = world != nullptr ? world->shopPrefubController : nullptr;
    GameConfig* config = Config();
    if (catalogue == nullptr || config == nullptr) {
        return false;
    }
    const std::vector<ShopItem>& items = catalogue->ItemsOf(side, kind);
    if (id < 0 || static_cast<std::size_t>(id) >= items.size()) {
        return false;
    }
    const ShopItem& item = items[static_cast<std::size_t>(id)];
    if (item.cointsPrice <= 0 && item.rubiesPrice <= 0) {
        return true;
    }
    const std::vector<std::int32_t>* owned =
        OwnedList(config->gameConfigData, ShopPrefubController::BuyKeyOf(side, kind));
    return owned != nullptr && std::find(owned->begin(), owned->end(), id) != owned->end();
}

// Replaces the item strip with buttons for all kinds of the given side. LayoutStuffButtons then
// shows and places those of the chosen kind, so it has to run after this.
void ShopController::MakeStuffButtons(Side side) {
    for (ShopStuffButton* b : stuffButtons) {
        b->gameObject().SetActive(false);
        scene().Destroy(b->gameObject());
    }
    stuffButtons.clear();
    // The remembered button was just destroyed; AddBuyedItem would otherwise call into it.
    lastPressedStuffButton = nullptr;
    // Set before the early return, so that SelectSlot knows which side the strip stands for even
    // if no button could be made.
    stuffSide_ = side;
    const ShopPrefubController* catalogue = world->shopPrefubController;
    if (catalogue == nullptr || catalogue->shopStuffButtonPrefub == nullptr || stuffStrip == nullptr) {
        return;
    }
    const auto make = [&](Kind kind) {
        const std::vector<ShopItem>& items = catalogue->ItemsOf(side, kind);
        for (std::size_t i = 0; i < items.size(); ++i) {
            GameObject& object = scene().Instantiate(*catalogue->shopStuffButtonPrefub, stuffStrip);
            object.name = std::string("StuffButton_") + KindNameKey(side, kind) + "_" + std::to_string(i);
            auto* button = object.GetComponent<ShopStuffButton>();
            if (button == nullptr) {
                continue;
            }
            // The id is the item's place in the catalogue list of its kind. Owned lists and worn
            // ids use the same numbers, so reordering the catalogue would change what players own.
            button->stuffButtonId = static_cast<std::int32_t>(i);
            button->stuffKind = kind;
            button->cointsPrice = items[i].cointsPrice;
            button->rubiesPrice = items[i].rubiesPrice;
            if (button->buttonImage != nullptr) {
                button->buttonImage->sprite = items[i].icon;
            }
            if (Text* number = object.GetComponentInChildren<Text>(true)) {
                number->text = std::to_string(i + 1);
            }
            stuffButtons.push_back(button);
        }
    };
    if (side == Side::skills) {
        // Skills ignore the kind, so one pass is enough; going through the kinds would be meant
        // for unit figures.
        make(Kind::body);
    } else {
        for (Kind kind : kKindOrder) {
            make(kind);
        }
    }
    RefreshStuffButtons();
}

void ShopController::RefreshStuffButtons() {
    for (ShopStuffButton* b : stuffButtons) {
        if (IsItemOpen(stuffSide_, b->stuffKind, b->stuffButtonId)) {
            b->SetOpenItem();
        } else {
            b->SetClosedItem();
        }
        // The item the figure wears is marked.
        std::int32_t worn = -1;
        // The side is compared because, while SelectSlot changes sides, the strip is already the
        // new side's and the figure still the old one. The start value of -1 then matches no
        // button, since ids begin at 0.
        if (currentUnit != nullptr && stuffSide_ == currentUnit->unitSide) {
            worn = currentUnit->WornId(b->stuffKind);
        } else if (currentSkill != nullptr && stuffSide_ == Side::skills) {
            worn = currentSkill->skillData.spawnedSkill;
        }
        b->SetWorn(worn == b->stuffButtonId);
    }
}

// Shows the buttons of the current kind, or all of them for skills, and places them in rows from
// the top left.
void ShopController::LayoutStuffButtons() {
    int shown = 0;
    for (ShopStuffButton* b : stuffButtons) {
        const bool visible = stuffSide_ == Side::skills || b->stuffKind == currentStuffCategory;
        b->gameObject().SetActive(visible);
        if (!visible) {
            continue;
        }
        if (auto* rect = b->gameObject().GetComponent<RectTransform>()) {
            // Button 5 falls in column 1 of row 1, with 84 to a cell: x is 42 + 84 = 126 and y is
            // -126. The integer division gives the row, and half a cell moves the point to the
            // middle.
            rect->anchoredPosition = {kStuffCell * 0.5f + kStuffCell * float(shown % kStuffColumns),
                                      -kStuffCell * 0.5f - kStuffCell * float(shown / kStuffColumns)};
        }
        // Counts visible buttons only, so hidden kinds leave no gaps in the grid.
        ++shown;
    }
}

// An open item is put on at once. A closed one is ordered and tried on, and stays on only if
// ConfirmBuyStuff is paid. Without a current figure the press does nothing.
void ShopController::PressStuffButton(ShopStuffButton& button) {
    if (world == nullptr || (currentUnit == nullptr && currentSkill == nullptr)) {
        return;
    }
    // Takes off an item still being tried on, so that the worn id remembered below is the figure's
    // real one and not that of the last offer.
    CancelTryOn();
    const Kind kind = button.stuffKind;
    const std::int32_t id = button.stuffButtonId;
    if (button.isOpen) {
        PlayUiClick(*world);
        if (currentUnit != nullptr) {
            currentUnit->Wear(kind, id, true);
        } else {
            currentSkill->Wear(id, true);
        }
        if (world->shopWindowsController != nullptr) {
            world->shopWindowsController->HideSureBuyWindow();
        }
        ShowCurrentStats();
        RefreshStuffButtons();
        return;
    }
    // Placed before the window opens, because ShowSureBuyWindow reads the order to describe it.
    PlaceOrder(ShopPrefubController::BuyKeyOf(stuffSide_, kind), id);
    SetText(itemNameText,
            LocalizedTextManager::GetText(KindNameKey(stuffSide_, kind)) + " " + std::to_string(id + 1));
    // The figure tries the item on while the offer is open.
    tryOn_.active = true;
    tryOn_.kind = kind;
    if (currentUnit != nullptr) {
        // Remembered before Wear replaces it; CancelTryOn needs it to put the old item back.
        tryOn_.previousId = currentUnit->WornId(kind);
        currentUnit->Wear(kind, id, false);
    } else {
        tryOn_.previousId = currentSkill->skillData.spawnedSkill;
        currentSkill->Wear(id, false);
    }
    ShowCurrentStats();
    button.SetPriceAndShowWindow();
}

void ShopController::ShowSidePanels() {
    for (GameObject* panel : equipmentSidePanels) {
        SetShown(panel, true);
    }
    // Shown again by the loop if it is among the panels, so it is set last: skills have no item
    // kinds to choose from.
    SetShown(stuffCategoriesPanel, currentSide != Side::skills);
}

// Closing the offer without paying takes the tried item off. After a payment the try-on is no
// longer active, and only the panels come back.
void ShopController::SureBuyClosed() {
    CancelTryOn();
    ShowSidePanels();
}

// Puts the previous item back on the current figure and shows its stats again. It may be called at
// any time, as it does nothing when no item is being tried on.
void ShopController::CancelTryOn() {
    if (!tryOn_.active) {
        return;
    }
    tryOn_.active = false;
    if (currentUnit != nullptr) {
        currentUnit->Wear(tryOn_.kind, tryOn_.previousId, false);
    } else if (currentSkill != nullptr) {
        currentSkill->Wear(tryOn_.previousId, false);
    }
    ShowCurrentStats();
}

void ShopController::SetNextCategory() {
    if (!ShopLearned()) {
        return;
    }
    const auto* it = std::find(std::begin(kCategoryOrder), std::end(kCategoryOrder), currentCategory);
    // A category outside the list counts as the first. The remainder below wraps the end to the
    // start: from god skills, (3 + 1) % 4 gives 0, humans.
    const std::size_t i = it == std::end(kCategoryOrder) ? 0 : std::size_t(it - std::begin(kCategoryOrder));
    OpenCategory(kCategoryOrder[(i + 1) % std::size(kCategoryOrder)]);
}

void ShopController::SetPevCategory() {
    if (!ShopLearned()) {
        return;
    }
    const auto* it = std::find(std::begin(kCategoryOrder), std::end(kCategoryOrder), currentCategory);
    const std::size_t n = std::size(kCategoryOrder);
    const std::size_t i = it == std::end(kCategoryOrder) ? 0 : std::size_t(it - std::begin(kCategoryOrder));
    // Adding n before taking 1 keeps the unsigned index from going below zero: from humans, (0 + 4
    // - 1) % 4 gives 3, god skills.
    OpenCategory(kCategoryOrder[(i + n - 1) % n]);
}

// Switches the shop to a category: it closes an open offer, shows that side's slot buttons and
// selects its first slot. Also used to redraw the same category after a slot is bought.
void ShopController::OpenCategory(Category category) {
    if (world == nullptr) {
        return;
    }
    if (world->shopWindowsController != nullptr) {
        world->shopWindowsController->HideSureBuyWindow();
    }
    CancelTryOn();
    currentCategory = category;
    for (ShopUnitsCategoryButton* b : categoryButtons) {
        if (auto* image = b->gameObject().GetComponent<Image>();
            image != nullptr && activeCategorySprite != nullptr) {
            image->sprite = b->categoryName == category ? activeCategorySprite : categorySprite;
        }
    }
    const Side side = SideOf(category);
    ShopUnitButton* first = nullptr;
    for (ShopUnitButton* b : slotButtons) {
        const bool mine = b->buttonUnitSide == side;
        b->gameObject().SetActive(mine);
        // The new-slot button is passed over, since it has no figure to show.
        if (mine && !b->isAddNewSlotButton && first == nullptr) {
            first = b;
        }
    }
    const bool skills = side == Side::skills;
    SetText(categoryTitleText, LocalizedTextManager::GetText(CategoryNameKey(category)));
    // ShowSidePanels reads currentSide to decide on the kinds panel, so it is set before that
    // call.
    currentSide = side;
    ShowSidePanels();
    SetShown(noSlotText != nullptr ? &noSlotText->gameObject() : nullptr, first == nullptr && !skills);
    if (first != nullptr) {
        SelectSlot(*first);
    } else {
        // A side without slots yet shows its new-slot button alone.
        HideAllFigures();
        currentUnit = nullptr;
        currentSkill = nullptr;
        currentSide = side;
        // Turns the strip over to a side that no slot button has. The old items go, and the next
        // SelectSlot finds a different side and makes its buttons anew.
        MakeStuffButtons(Side::other);
        ShowCurrentStats();
    }
    // Repeated from OpenStuffCategory, which SelectSlot does not call when the side of the strip
    // stays the same.
    if (stuffBackground != nullptr) {
        stuffBackground->sprite = skills                               ? plainStuffBg
                                  : currentStuffCategory == Kind::body ? cornerStuffBg
                                                                       : plainStuffBg;
    }
    // Comes last because the item buttons may have been remade above.
    LayoutStuffButtons();
}

// Chooses which item kind the strip shows. The buttons of all kinds already exist, so this only
// marks the kind's button, closes the buy window and lays the strip out again.
void ShopController::OpenStuffCategory(Kind kind) {
    currentStuffCategory = kind;
    for (ShopStuffCategoryButton* b : stuffCategoryButtons) {
        b->SetActive(b->stuffCategoryButton == kind);
    }
    if (world != nullptr && world->shopWindowsController != nullptr) {
        world->shopWindowsController->HideSureBuyWindow();
    }
    if (stuffBackground != nullptr) {
        stuffBackground->sprite =
            kind == Kind::body && stuffSide_ != Side::skills ? cornerStuffBg : plainStuffBg;
    }
    LayoutStuffButtons();
}

// Describes a pack by its name key, its price, whether it is paid in energy, and a pointer to its
// bought flag in the saved data. Writing through that pointer changes the config. Callers have to
// check Config() first, as it is used here without a test.
ShopController::Pack ShopController::PackOf(ExtentionsForBuy pack) {
    const PricesSettings& p = PricesOf(world);
    GameConfig::GameConfigData& d = Config()->gameConfigData;
    switch (pack) {
        case ExtentionsForBuy::humanWallsPack:
            return {"humansWallPack", p.humanWallsEnerbyPrice, true, &d.humanWalls};
        case ExtentionsForBuy::aliensWallPack:
            return {"aliensWallPack", p.alienWallsRubyPrice, false, &d.alienWalls};
        case ExtentionsForBuy::zombieWallsPack:
            return {"zombiesWallsPack", p.zombieWallsRubyPrice, false, &d.zombieWalls};
        case ExtentionsForBuy::humanGunTurretPack:
            return {"humansTurret", p.humansTurretRubyPrice, false, &d.humansGunTurret};
        case ExtentionsForBuy::alienGunTurretPack:
            return {"aliensTurret", p.aliensTurretEnerbyPrice, true, &d.alienGunTurret};
        case ExtentionsForBuy::zombieGunTurretPack:
            break;
    }
    return {"zombiesTurret", p.zombiesTurretRubyPrice, false, &d.zombieGunTurret};
}

void ShopController::BuyHumanWallsExtention() {
    BuyExtention(ExtentionsForBuy::humanWallsPack);
}
void ShopController::BuyAlienWallsExtention() {
    BuyExtention(ExtentionsForBuy::aliensWallPack);
}
void ShopController::BuyZombieWallsExtention() {
    BuyExtention(ExtentionsForBuy::zombieWallsPack);
}
void ShopController::BuyHumanGunTurretExtention() {
    BuyExtention(ExtentionsForBuy::humanGunTurretPack);
}
void ShopController::BuyAlienGunTurretExtention() {
    BuyExtention(ExtentionsForBuy::alienGunTurretPack);
}
void ShopController::BuyZombieGunTurretExtention() {
    BuyExtention(ExtentionsForBuy::zombieGunTurretPack);
}

// Shows a pack and asks for confirmation; no money moves until SureGetExtention. The pack is
// remembered in currentExtention, which is what the confirmation buys.
void ShopController::BuyExtention(ExtentionsForBuy pack) {
    GameConfig* config = Config();
    if (config == nullptr) {
        return;
    }
    currentExtention = pack;
    const Pack p = PackOf(pack);
    SetText(extentionNameText, LocalizedTextManager::GetText(p.nameKey));
    SetText(extentionPriceText, std::to_string(p.price));
    if (extentionCurrencyIcon != nullptr) {
        extentionCurrencyIcon->sprite = p.energy ? energyIconSprite : rubyIconSprite;
    }
    if (extentionPromoImage != nullptr) {
        // The pack's value is the index of its picture, so the pictures have to be in the order of
        // the enum.
        extentionPromoImage->sprite = extentionPromos[static_cast<std::size_t>(pack)];
    }
    ShopWindowsController* windows = world->shopWindowsController;
    if (windows == nullptr) {
        return;
    }
    const std::int32_t held = p.energy ? config->energyCoint : config->diamonds;
    if (held < p.price) {
        windows->ShowNotEnoughMoneyWindow();
    } else {
        windows->ShowExtentionsSureBuyWindow();
    }
}

void ShopController::SureGetExtention() {
    GameConfig* config = Config();
    if (config == nullptr) {
        return;
    }
    const Pack p = PackOf(currentExtention);
    // A reference to the working balance, so the subtraction below is the payment itself.
    std::int32_t& held = p.energy ? config->energyCoint : config->diamonds;
    ShopWindowsController* windows = world->shopWindowsController;
    // A pack is paid once, and never on credit.
    if (!*p.flag) {
        // Tested again here, at the moment of payment, and not only when the offer was opened.
        // With 400 asked and 399 held, nothing is taken and the flag stays false.
        if (held < p.price) {
            if (windows != nullptr) {
                windows->ShowNotEnoughMoneyWindow();
            }
            return;
        }
        held -= p.price;
        *p.flag = true;
    }
    // Also reached when the pack was already bought: no money is taken, and the bought window is
    // shown all the same.
    UpdateCurrencyTexts();
    SaveConfig();
    if (windows != nullptr) {
        windows->ShowExtentionsBuyedWindow();
    }
}

void ShopController::CheckBuyedExtention() {
    if (Config() == nullptr) {
        return;
    }
    for (int i = 0; i < kExtentionCount; ++i) {
        // Shows one of two buttons per pack, get or active, by its flag. The loop turns numbers
        // into packs, so the enum has to run from 0 without gaps up to kExtentionCount.
        const bool bought = *PackOf(static_cast<ExtentionsForBuy>(i)).flag;
        SetShown(extentionGetButtons[static_cast<std::size_t>(i)], !bought);
        SetShown(extentionActiveButtons[static_cast<std::size_t>(i)], bought);
    }
}

void ShopController::ResetExtention() {
    if (Config() == nullptr) {
        return;
    }
    // Marks all packs as not bought and saves that; the balances are not touched, so nothing is
    // paid back.
    for (int i = 0; i < kExtentionCount; ++i) {
        *PackOf(static_cast<ExtentionsForBuy>(i)).flag = false;
    }
    SaveConfig();
}

void ShopController::GoToDashboard() {
    ChangeScene(GameConfig::dashboardBuildIndex, true);
}

void ShopController::GoToGame() {
    ChangeScene(GameConfig::gameSceneBuildIndex, false);
}

// Leaves the shop for another scene, first closing the blind if there is one. Refused until the
// shop is learned, and while a change is already under way.
void ShopController::ChangeScene(int buildIndex, bool save) {
    GameConfig* config = Config();
    if (config == nullptr || !ShopLearned() || config->changeScene) {
        return;
    }
    PlayUiClick(*world);
    // Set before the load starts, so that a second press is turned away by the test above and does
    // not load twice.
    config->changeScene = true;
    if (save) {
        SaveConfig();
    }
    SceneManager* manager = scene().manager();
    // Captures the manager and the index by value, so the call does not depend on this function's
    // variables if the blind runs it after the return.
    const auto load = [manager, buildIndex] {
        if (manager != nullptr) {
            manager->LoadSceneAsync(buildIndex);
        }
    };
    if (world->blindsController != nullptr) {
        world->blindsController->CloseBlind(load);
    } else {
        load();
    }
}

void ShopController::GoToSuggestForm() {
    // The window is the fallback for an empty address and for a browser that could not be opened.
    if (!feedbackFormUrl.empty() && Application::OpenURL(feedbackFormUrl)) {
        return;
    }
    if (world != nullptr && world->shopWindowsController != nullptr) {
        world->shopWindowsController->ShowBugReportWindow();
    }
}

void ShopController::FinishShopLearning() {
    GameConfig* config = Config();
    if (config == nullptr) {
        return;
    }
    if (world != nullptr) {
        PlayUiClick(*world);
    }
    // Unlocks what asks ShopLearned(), such as stepping through categories and leaving the shop.
    // Saved at once, so the intro panel stays away at the next start.
    config->gameConfigData.learningShopDone = true;
    SaveConfig();
    SetShown(introPanel, false);
}

// Reads the working balances and not the saved ones, so a payment shows even before SaveConfig
// runs.
void ShopController::UpdateCurrencyTexts() {
    const GameConfig* config = Config();
    if (config == nullptr) {
        return;
    }
    SetText(energyText, std::to_string(config->energyCoint));
    SetText(rubyText, std::to_string(config->diamonds));
}

void ShopController::SaveConfig() {
    GameConfig* config = Config();
    if (config == nullptr) {
        return;
    }
    // The file is written from gameConfigData, so the working balances have to be copied in first;
    // without this a payment would be missing from the save.
    config->gameConfigData.energyCoint = config->energyCoint;
    config->gameConfigData.diamonds = config->diamonds;
    config->SaveGameConfigData();
}

}  // namespace regolith
