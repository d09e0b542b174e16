/*
 * Plays the shop scene as a player would, mostly by tapping named controls, and checks that
 * labels, currencies, the game record and the slot files agree. ShopScene starts the game and can
 * first run a function that puts files into the data directory; LearnedShop also closes the
 * introduction, without which the controls refuse to act. A purchase places an order, opens a
 * window that asks for confirmation, and only on confirming takes the price and writes the result.
 * Energy and rubies are read through config(), slots, owned items and the bonus time through
 * data().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameConfigDataFields.h"
#include "persistence/CompressionHelper.h"
#include "persistence/SecurityHelper.h"
#include "persistence/Serializer.h"
#include "persistence/SerializerSettings.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/TextLayout.h"
#include "presentation/LocalizedTextItem.h"
#include "presentation/LocalizedTextManager.h"
#include "presentation/UiWindow.h"
#include "progression/ShopTestSupport.h"
#include "progression/shop/BonusController.h"
#include "progression/shop/GoToUrl.h"
#include "progression/shop/ShopButtons.h"
#include "progression/shop/ShopPrefubController.h"
#include "progression/shop/ShopSkillUnit.h"
#include "progression/shop/ShopSlotFile.h"
#include "progression/shop/ShopStatsController.h"
#include "progression/shop/ShopUnit.h"
#include "progression/shop/ShopWindowsController.h"
#include "units/BasicBody.h"
#include "units/BasicHat.h"
#include "units/BasicWeapon.h"

namespace regolith {
namespace {

using testing::ShopScene;
using Side = EnumsList::UnitSide;
using Key = EnumsList::StuffForBuyId;
using Category = ButtonController::ButtonCategory;

// Both kind and id are needed, because ids repeat between categories: hats and boots each have an
// item 2. Gives null when no button fits.
ShopStuffButton* StuffButton(ShopController& shop, StuffCategoryButton kind, int id) {
    for (ShopStuffButton* b : shop.stuffButtons) {
        if (b->stuffKind == kind && b->stuffButtonId == id) {
            return b;
        }
    }
    return nullptr;
}

// Items that are bought, not given: the free ones are everybody's from the start.
int PricedItems(const ShopController& shop) {
    // An item with a price in either currency counts once, even if it has both. This is the total
    // that the shop's counter is checked against.
    int priced = 0;
    for (const std::vector<ShopItem>* list : shop.world->shopPrefubController->AllLists()) {
        priced += int(std::count_if(list->begin(), list->end(), [](const ShopItem& i) {
            return i.cointsPrice > 0 || i.rubiesPrice > 0;
        }));
    }
    return priced;
}

// A null window counts as closed, so the helper can be used before a window exists.
bool Open(const UiWindow* window) {
    return window != nullptr && window->ifShowed;
}

// A shop whose introduction has been read.
struct LearnedShop : ShopScene {
    // The base class has built the scene by the time this runs, so the button is there to be
    // tapped. No files are prepared, so the player starts with the 500 energy and 10 rubies that
    // the tests reckon with.
    LearnedShop() { Tap("ShopIntroOkButton"); }
};

TEST(Shop, ANewRecordShowsTwoSlotsOfEachSideWithSlotOneWearingItemOne) {
    ShopScene s;
    ShopController& shop = s.shop();
    // The first check stops the test because slots 0 and 1 are indexed right below.
    ASSERT_EQ(shop.humanUnits.size(), 2u);
    EXPECT_EQ(shop.alienUnits.size(), 2u);
    EXPECT_EQ(shop.skillUnits.size(), 2u);
    EXPECT_TRUE(shop.zombieUnits.empty()) << "mutant slots are bought";
    for (auto* units : {&shop.humanUnits, &shop.alienUnits}) {
        // A slot's first look follows from its number: slot 0 wears item 0 everywhere, slot 1 item
        // 1.
        EXPECT_EQ((*units)[0]->unitData, (UnitData{0, 0, 0, 0, 0}));
        EXPECT_EQ((*units)[1]->unitData, (UnitData{1, 1, 1, 1, 1}));
        EXPECT_NE((*units)[1]->spawnedHat, nullptr);
        EXPECT_NE((*units)[1]->spawnedBody, nullptr);
        EXPECT_NE((*units)[1]->spawnedBoots, nullptr);
        EXPECT_NE((*units)[1]->spawnedEye, nullptr);
        ASSERT_NE((*units)[1]->spawnedWeapon, nullptr);
        // The weapon hangs from the body's weapon point.
        EXPECT_EQ((*units)[1]->spawnedWeapon->transform().parent(), (*units)[1]->spawnedBody->weaponPositon);
    }
    // Skill slots follow the same rule with their two fields.
    EXPECT_EQ(shop.skillUnits[1]->skillData, (SkillData{1, 1}));
    EXPECT_NE(shop.skillUnits[1]->spawnedSkill, nullptr);
    // Every slot's file is written at once.
    for (const char* file :
         {"humans0.json", "humans1.json", "aliens0.json", "aliens1.json", "skills0.json", "skills1.json"}) {
        EXPECT_TRUE(Files::Exists(s.game.dataDir() + "/" + file)) << file;
    }
    // Humans open on their first slot, the body items showing.
    EXPECT_EQ(shop.currentCategory, Category::humans);
    EXPECT_EQ(shop.currentUnit, shop.humanUnits[0]);
    EXPECT_TRUE(shop.currentUnit->gameObject().activeSelf());
    // Only the selected figure is active; the others exist but are switched off.
    EXPECT_FALSE(shop.humanUnits[1]->gameObject().activeSelf());
    EXPECT_EQ(shop.currentStuffCategory, StuffCategoryButton::body);
    EXPECT_EQ(shop.categoryTitleText->text, "Humans");
    // Nothing bought yet: the counter counts the items that have a price, none of them open.
    EXPECT_EQ(shop.allItemsCount, PricedItems(shop));
    EXPECT_GT(shop.allItemsCount, 20);
    EXPECT_EQ(shop.counterText->text, "0/" + std::to_string(shop.allItemsCount));
}

TEST(Shop, AFigureWearsWhatItsFileSaysAndIdsOutsideTheListsReadAsThePlainItem) {
    // The function runs before the shop is built, so the shop finds these files when it reads its
    // slots.
    ShopScene s([](const std::string& dir) {
        ASSERT_TRUE(ShopSlotFile::Write(dir + "/humans0.json", UnitData{3, 2, 1, 2, 2}));
        // 9999 and 77 lie beyond their lists and -5 below, and each becomes 0. The two valid ones
        // stay, so the look reads {0, 0, 1, 0, 1}: a bad field does not reset the whole figure.
        ASSERT_TRUE(ShopSlotFile::Write(dir + "/aliens0.json", UnitData{9999, -5, 1, 77, 1}));
    });
    ShopController& shop = s.shop();
    EXPECT_EQ(shop.humanUnits[0]->unitData, (UnitData{3, 2, 1, 2, 2}));
    EXPECT_EQ(shop.alienUnits[0]->unitData, (UnitData{0, 0, 1, 0, 1}));
    EXPECT_NE(shop.alienUnits[0]->spawnedHat, nullptr);
    EXPECT_NE(shop.alienUnits[0]->spawnedWeapon, nullptr);
}

TEST(Shop, ADamagedSlotFileIsKeptAsideAndTheSlotStartsAfresh) {
    ShopScene s([](const std::string& dir) {
        std::string error;
        // Forty equal bytes that do not form a slot file.
        const std::vector<std::uint8_t> junk(40, 0xAB);
        ASSERT_TRUE(Files::WriteAllBytes(dir + "/humans1.json", junk, error)) << error;
    });
    EXPECT_EQ(s.shop().humanUnits[1]->unitData, ShopUnit::DefaultLook(1));
    // The damaged file is kept under a new name, so its contents are not lost when the slot is
    // written afresh.
    EXPECT_TRUE(Files::Exists(s.game.dataDir() + "/humans1.json.bad"));
    UnitData stored;
    // A readable file stands in the old place again, so the next start finds a good slot.
    EXPECT_TRUE(ShopSlotFile::Read(s.game.dataDir() + "/humans1.json", stored).ok());
}

TEST(Shop, ANewSlotTakesFiveRubiesAndNotFour) {
    LearnedShop s;
    ShopController& shop = s.shop();
    // One ruby short of the price of 5.
    s.config().diamonds = 4;
    s.Tap("NewSlotButton_humans");
    ASSERT_TRUE(Open(s.world().shopWindowsController->sureBuyWindow));
    // The order is noted when the offer opens, before anything is paid.
    EXPECT_EQ(shop.idForBuy["newHumanSlot"], 1);
    EXPECT_EQ(shop.rubyPriceText->text, "5") << "the price alone, as items and packs show theirs";
    EXPECT_EQ(shop.sureBuyGivesText->text, LocalizedTextManager::GetText("newSlotGives"));
    s.Tap("SureBuyConfirmButton");
    EXPECT_TRUE(Open(s.world().shopWindowsController->notEnoughMoneyWindow));
    // The refusal must change neither the rubies, nor the slot count in the record, nor the
    // figures shown.
    EXPECT_EQ(s.config().diamonds, 4);
    EXPECT_EQ(s.data().hs, 2);
    EXPECT_EQ(shop.humanUnits.size(), 2u);

    // The message has to be closed before the strip can be used again.
    s.Tap("NotEnoughOkButton");
    s.config().diamonds = 5;
    s.Tap("NewSlotButton_humans");
    s.Tap("SureBuyConfirmButton");
    EXPECT_EQ(s.config().diamonds, 0);
    // The count starts at the two slots of a new record, so the first one bought makes three.
    EXPECT_EQ(s.data().hs, 3);
    EXPECT_EQ(s.data().diamonds, 0) << "the record keeps the currencies";
    ASSERT_EQ(shop.humanUnits.size(), 3u);
    EXPECT_FALSE(Open(s.world().shopWindowsController->sureBuyWindow));
    EXPECT_EQ(shop.currentCategory, Category::humans);
    ASSERT_NE(shop.currentSlotButton, nullptr);
    // The new slot is added at the end, but the selection goes back to the first.
    EXPECT_EQ(shop.currentSlotButton->buttonId, 0) << "the side's first slot is selected";
    // File names count from zero, so the third slot is number 2.
    EXPECT_TRUE(Files::Exists(s.game.dataDir() + "/humans2.json"));
}

TEST(Shop, ABoughtMutantSlotAddsAMutantFigure) {
    LearnedShop s;
    ShopController& shop = s.shop();
    shop.OpenCategory(Category::zombies);
    // A side without slots has no figure to select, so currentUnit is null there and anything
    // using it has to allow for that.
    EXPECT_EQ(shop.currentUnit, nullptr);
    EXPECT_TRUE(shop.noSlotText->gameObject().activeInHierarchy()) << "says that a slot is bought first";
    s.Tap("NewSlotButton_zombies");
    s.Tap("SureBuyConfirmButton");
    EXPECT_EQ(s.data().zs, 1);
    EXPECT_FALSE(shop.noSlotText->gameObject().activeInHierarchy());
    ASSERT_EQ(shop.zombieUnits.size(), 1u);
    EXPECT_EQ(shop.currentUnit, shop.zombieUnits[0]);
    EXPECT_EQ(shop.currentUnit->spawnedEye, nullptr) << "mutants go without eyes";
    // The same five rubies as for a human slot.
    EXPECT_EQ(s.config().diamonds, 10 - 5);
}

TEST(Shop, ACancelledOfferIsNeverChargedWithTheNextOne) {
    LearnedShop s;
    ShopController& shop = s.shop();
    s.Tap("NewSlotButton_humans");
    // Cancelling must drop the order, not just close the window; an order left behind would be
    // carried out by the next confirmation.
    s.Tap("SureBuyCancelButton");
    shop.OpenCategory(Category::aliens);
    s.game.Seconds(0.7);
    s.Tap("NewSlotButton_aliens");
    s.Tap("SureBuyConfirmButton");
    // Only the alien slot went through. Had the cancelled order been kept, the humans would have
    // three slots, or the rubies would be down to 0 instead of 5.
    EXPECT_EQ(s.data().hs, 2);
    EXPECT_EQ(s.data().als, 3);
    EXPECT_EQ(s.config().diamonds, 5);
}

TEST(Shop, AnItemPricedInBothCurrenciesIsRefusedWithTheWindowKeptOpen) {
    LearnedShop s;
    ShopController& shop = s.shop();
    // The offer is put together by direct calls, in the order a button needs: what is bought, what
    // it costs, then the window. Here it asks for 100 energy and 3 rubies at once.
    shop.PlaceOrder(Key::humanHatForBuyId, 3);
    shop.SetPrices(100, 3);
    shop.ShowSureBuyWindow();
    s.game.Seconds(0.7);
    s.Tap("SureBuyConfirmButton");
    EXPECT_TRUE(Open(s.world().shopWindowsController->sureBuyWindow));
    // The reason is written in the window itself, which stays open.
    EXPECT_FALSE(shop.sureBuyNoteText->text.empty());
    // The player could pay both prices, so the refusal comes from the double price and not from a
    // lack of money; neither amount may be touched.
    EXPECT_EQ(s.config().energyCoint, 500);
    EXPECT_EQ(s.config().diamonds, 10);
    EXPECT_TRUE(s.data().hh.empty());
}

TEST(Shop, AnItemBoughtFromTheStripIsOwnedAndWorn) {
    LearnedShop s;
    ShopController& shop = s.shop();
    s.Tap("StuffCategory_stuffHats");
    ASSERT_EQ(shop.currentStuffCategory, StuffCategoryButton::hats);
    ShopStuffButton* hat = StuffButton(shop, StuffCategoryButton::hats, 2);
    ASSERT_NE(hat, nullptr);
    // Hat 2 has to be locked and cost energy, or the purchase below would prove nothing.
    ASSERT_FALSE(hat->isOpen);
    ASSERT_GT(hat->cointsPrice, 0);
    // Copied now, because the sums after the purchase still need the price.
    const int price = hat->cointsPrice;
    EXPECT_EQ(hat->priceText->text, std::to_string(price)) << "a locked item shows its price";
    s.Tap(hat->gameObject().name);
    EXPECT_EQ(shop.idForBuy["humanHatForBuyId"], 2);
    // Trying on changes the figure's data before anything is paid, so cancelling has to put the
    // old hat back.
    EXPECT_EQ(shop.currentUnit->unitData.hatId, 2) << "the figure tries it on";
    EXPECT_EQ(shop.sureBuyGivesText->text, LocalizedTextManager::GetText("itemGives"))
        << "says what it gives";
    s.Tap("SureBuyCancelButton");
    EXPECT_EQ(shop.currentUnit->unitData.hatId, 0) << "and gives it back when the offer is closed";

    s.Tap(hat->gameObject().name);
    s.Tap("SureBuyConfirmButton");
    EXPECT_EQ(s.config().energyCoint, 500 - price);
    // The record lists bought items only: hat 1 can be worn further down without being in it.
    EXPECT_EQ(s.data().hh, std::vector<std::int32_t>{2});
    EXPECT_EQ(shop.counterText->text, "1/" + std::to_string(shop.allItemsCount)) << "the counter moves";
    EXPECT_EQ(hat->priceText->text, "") << "an owned item has no price";
    EXPECT_TRUE(hat->isOpen);
    EXPECT_EQ(shop.currentUnit->unitData.hatId, 2);
    // Read from disk, to show that the purchase also wrote the figure's new look.
    UnitData stored;
    ASSERT_TRUE(ShopSlotFile::Read(s.game.dataDir() + "/humans0.json", stored).ok());
    EXPECT_EQ(stored.hatId, 2);
    // An owned item is worn at a press, for nothing.
    s.Tap(StuffButton(shop, StuffCategoryButton::hats, 1)->gameObject().name);
    // Changing between items that are open happens at the tap, without an offer.
    EXPECT_EQ(shop.currentUnit->unitData.hatId, 1);
    s.Tap(hat->gameObject().name);
    EXPECT_EQ(shop.currentUnit->unitData.hatId, 2);
    EXPECT_FALSE(Open(s.world().shopWindowsController->sureBuyWindow));
    EXPECT_EQ(s.config().energyCoint, 500 - price);
}

TEST(Shop, StatisticsAreTheFiguresNumbersInTheirFormats) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    // Numbers are rounded and then lose trailing zeros: 0.126 gives 0.13, and 12.0 gives 12. A
    // small negative must not show as -0, and 60 keeps its own zero, since trimming stops at the
    // decimal point.
    const Case cases[] = {{12.345f, 1, "12.3"}, {12.0f, 1, "12"}, {0.126f, 2, "0.13"},
                          {-0.04f, 1, "0"},     {2.5f, 2, "2.5"}, {60.0f, 2, "60"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ShopStatsController::Number(c.value, c.decimals), c.text);
    }
    // No control is tapped here, so the introduction can stay open.
    ShopScene s;
    ShopStatsController& stats = *s.world().shopStatsController;
    const ShopUnit& unit = *s.shop().currentUnit;
    ASSERT_NE(unit.spawnedWeapon, nullptr);
    EXPECT_GT(unit.spawnedWeapon->damage, 0.0f) << "the weapon has its numbers at once";
    // The health shown is the figure's own plus what the hat changes.
    EXPECT_EQ(stats.hpText->text,
              ShopStatsController::Number(unit.hp + unit.spawnedHat->hpChanger, 1) + " hp");
    EXPECT_EQ(stats.damageText->text, ShopStatsController::Number(unit.spawnedWeapon->damage, 1) + " hp");
    EXPECT_EQ(stats.magazineText->text, std::to_string(unit.spawnedWeapon->buletInCase) + " pcs");
    EXPECT_EQ(stats.reloadText->text,
              ShopStatsController::Number(unit.spawnedWeapon->startCaseReloadTime, 1) + " sec");
    EXPECT_NE(stats.visionText->text.find(" m"), std::string::npos);
    // The new value takes the place of the hat's share and is not added on top of it: the text is
    // the figure's health plus 10.
    stats.SetSureHp(10.0f);
    EXPECT_EQ(stats.hpText->text, ShopStatsController::Number(unit.hp + 10.0f, 1) + " hp");
    // Works the same way for speed, where the change is added to the figure's own moveSpeed.
    stats.SetSpeedChanger(0.25f);
    EXPECT_EQ(stats.speedTexts[0]->text, ShopStatsController::Number(unit.moveSpeed + 0.25f, 1) + " km/h");
    // The magazine size is shown as given, without adding the weapon's own.
    stats.SetSureCaseSize(30.0f);
    EXPECT_EQ(stats.magazineText->text, "30 pcs");
}

TEST(Shop, TheBonusIsReadyTwelveHoursAfterTheLastOneAndNeverCountsBelowZero) {
    // Seconds are rounded up, so 59.2 shows a full minute and zeros appear only when nothing is
    // left. 3661 is one hour, one minute and one second; a negative time shows as zero.
    EXPECT_EQ(BonusController::Clock(0.0), "00:00:00");
    EXPECT_EQ(BonusController::Clock(3661.0), "01:01:01");
    EXPECT_EQ(BonusController::Clock(59.2), "00:01:00");
    EXPECT_EQ(BonusController::Clock(43200.0), "12:00:00");
    EXPECT_EQ(BonusController::Clock(-5.0), "00:00:00");

    LearnedShop s;
    BonusController& bonus = *s.world().bonusController;
    // A new record has no collection time, which counts as ready.
    ASSERT_TRUE(bonus.readyToGetBonus) << "never collected";
    s.Tap("BonusButton");
    s.Tap("GetBonusButton");
    // The first bonus adds 50 energy to 500 and one ruby to 10.
    EXPECT_EQ(s.config().energyCoint, 550);
    EXPECT_EQ(s.config().diamonds, 11);
    // The time of collection comes from the scene's own clock, which the test moves by hand.
    EXPECT_EQ(s.data().lastCallTime, ShopScene::kStartClock);
    EXPECT_TRUE(Open(s.world().shopWindowsController->youGettedWindow));
    EXPECT_EQ(bonus.gotEnergyText->text, "50");
    EXPECT_FALSE(bonus.readyToGetBonus);
    EXPECT_EQ(bonus.hoursForBonusText2->text, "12:00:00");

    // One second short of the 43,200 that make twelve hours.
    s.clock += 43199.0;
    // Gives the controller time to look at the clock again. These 1.1 seconds of play do not move
    // s.clock, or the bonus would be ready already.
    s.game.Seconds(1.1);
    EXPECT_FALSE(bonus.readyToGetBonus);
    EXPECT_EQ(bonus.hoursForBonusText2->text, "00:00:01");
    s.clock += 1.0;
    s.game.Seconds(1.1);
    EXPECT_TRUE(bonus.readyToGetBonus) << "ready at 43 200 s, not three minutes later";
    // Collecting starts the next wait from the current clock, twelve hours after the first
    // collection.
    bonus.GetBonus();
    EXPECT_EQ(s.config().energyCoint, 600);

    // A clock set back before the last collection: not ready, and the wait starts again from now.
    s.clock -= 20.0 * 3600.0;
    // The clock now stands 20 hours before the last collection. Plain subtraction would ask for 32
    // hours of waiting; the wait is held at twelve instead.
    s.game.Seconds(1.1);
    EXPECT_FALSE(bonus.readyToGetBonus);
    EXPECT_EQ(bonus.hoursForBonusText2->text, "12:00:00");
    EXPECT_GE(bonus.RemainingSeconds(), 0.0);
    // Calling the method directly gives nothing either, so the check is in the collecting itself
    // and not just in the button.
    bonus.GetBonus();
    EXPECT_EQ(s.config().energyCoint, 600) << "nothing to collect";
}

TEST(Shop, ControlsAreRefusedUntilTheShopIsLearned) {
    // The plain scene, with the introduction still open.
    ShopScene s;
    ShopController& shop = s.shop();
    ASSERT_FALSE(s.data().learningShopDone);
    EXPECT_TRUE(s.Find("ShopIntroPanel").activeSelf());
    // Each tap up to the scene check has to be without effect: category, item strip, bonus and
    // both ways out of the shop.
    s.Tap("NextCategoryButton");
    EXPECT_EQ(shop.currentCategory, Category::humans);
    s.Tap("StuffCategory_stuffHats");
    EXPECT_EQ(shop.currentStuffCategory, StuffCategoryButton::body);
    s.Tap("BonusButton");
    EXPECT_FALSE(Open(s.world().shopWindowsController->getBonusWindow));
    s.Tap("ShopMenuButton");
    s.Tap("ShopPlayButton");
    // Long enough for a scene change to happen if one had been started; elsewhere the same second
    // is enough to leave the shop.
    s.game.Seconds(1.0);
    EXPECT_EQ(s.game.buildIndex(), GameConfig::shopSceneBuildIndex);

    s.Tap("ShopIntroOkButton");
    EXPECT_TRUE(s.data().learningShopDone);
    EXPECT_FALSE(s.Find("ShopIntroPanel").activeSelf());
    // The same control as before, now obeyed.
    s.Tap("NextCategoryButton");
    EXPECT_EQ(shop.currentCategory, Category::aliens);
    EXPECT_EQ(shop.categoryTitleText->text, "Aliens");
    s.Tap("PrevCategoryButton");
    // From the aliens one step back leads to the humans and the second goes past the start of the
    // row to the skills at its end.
    s.Tap("PrevCategoryButton");
    EXPECT_EQ(shop.currentCategory, Category::godSkills) << "the arrows wrap round";
    // Skills are not figures, so neither the statistics nor the item categories are shown for
    // them.
    EXPECT_FALSE(shop.statsWindow->activeSelf());
    EXPECT_FALSE(shop.stuffCategoriesPanel->activeSelf());
    s.Tap("BonusButton");
    EXPECT_TRUE(Open(s.world().shopWindowsController->getBonusWindow));
}

TEST(Shop, PacksArePaidOnceInTheirCurrency) {
    LearnedShop s;
    ShopController& shop = s.shop();
    s.Tap("PacksButton");
    ASSERT_TRUE(Open(s.world().shopWindowsController->extentionsWindow));
    s.Tap("PackHumanTurretsGetButton");  // 30 rubies, 10 held
    EXPECT_TRUE(Open(s.world().shopWindowsController->notEnoughMoneyWindow));
    // Called directly, because the window for too little money is still open from the tap before.
    shop.BuyHumanWallsExtention();  // 400 energy, 500 held
    s.game.Seconds(0.7);
    ASSERT_TRUE(Open(s.world().shopWindowsController->extentionsSureBuyWindow));
    EXPECT_EQ(shop.extentionPriceText->text, "400");
    s.Tap("PackSureBuyButton");
    EXPECT_TRUE(s.data().humanWalls);
    // 500 - 400 leaves 100.
    EXPECT_EQ(s.config().energyCoint, 100);
    EXPECT_TRUE(Open(s.world().shopWindowsController->extentionsBuyedWindow));
    // Confirms the same pack a second time, as a repeated press would.
    shop.SureGetExtention();
    EXPECT_EQ(s.config().energyCoint, 100) << "a bought pack is not paid again";
    s.Tap("PackBoughtOkButton");
    s.Tap("PacksButton");
    // An owned pack shows its mark in place of the button.
    EXPECT_FALSE(s.Find("PackHumanWallsGetButton").activeSelf());
    EXPECT_TRUE(s.Find("PackHumanWallsOwned").activeSelf());
    shop.ResetExtention();
    EXPECT_FALSE(s.data().humanWalls);
}

TEST(Shop, ARecordWrittenBeforeTheCurrenciesStartsThePlayerWithTheStartingAmounts) {
    ShopScene s([](const std::string& dir) {
        using Record = GameConfig::GameConfigData;
        Serializer serializer;
        Record old;
        old.learningShopDone = true;
        // With both switches off the bytes come out neither compressed nor encrypted, so they can
        // be edited below.
        auto plain = serializer.Serialize(&old, false, false, "");
        ASSERT_TRUE(plain.ok());
        // The same record without its last two fields (five bytes each), as an older game wrote it.
        std::vector<std::uint8_t> bytes = plain.value;
        // The third byte drops by two along with the two fields removed. Checking for 47 first
        // ties the edit to the present layout: if the record changes, the test stops here and does
        // not damage other bytes.
        ASSERT_EQ(bytes[2], 47);
        bytes[2] = 45;
        // Two fields of five bytes each.
        bytes.resize(bytes.size() - 10);
        // Compressed first and encrypted second, the order in which the shop's loading has to be
        // able to undo them.
        auto packed = CompressionHelper::Compress(&bytes);
        ASSERT_TRUE(packed.ok());
        ASSERT_TRUE(SecurityHelper::Encrypt(&packed.value, SerializerSettings::Password()));
        std::string error;
        ASSERT_TRUE(Files::WriteAllBytes(dir + "/gameConfig.json", packed.value, error)) << error;
    });
    // A new record has this flag off, so finding it on shows that the old file was read and not
    // replaced.
    EXPECT_TRUE(s.data().learningShopDone) << "the old file was read";
    // Fields absent from the file must come out as the starting amounts, not as zero.
    EXPECT_EQ(s.config().energyCoint, 500);
    EXPECT_EQ(s.config().diamonds, 10);
    EXPECT_EQ(s.shop().energyText->text, "500");
}

TEST(Shop, TheFeedbackFormOpensInTheBrowserOrTheWindowSaysWhereToWrite) {
    LearnedShop s;
    std::vector<std::string> opened;
    // Stands in for the browser: it notes the address and reports success, so nothing is opened.
    Application::SetUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The address is shared by the whole class, so it is cleared at the start and again at the
    // end.
    ShopController::feedbackFormUrl.clear();
    s.Tap("FeedbackButton");
    EXPECT_TRUE(Open(s.world().shopWindowsController->bugReportWindow))
        << "no form set: the window says where";
    EXPECT_TRUE(opened.empty());
    s.Tap("FeedbackOkButton");
    ShopController::feedbackFormUrl = "https://example.org/regolith-form";
    s.Tap("FeedbackButton");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/regolith-form"});
    EXPECT_FALSE(Open(s.world().shopWindowsController->bugReportWindow));
    GoToUrl& link = s.game.scene().CreateGameObject("Link").AddComponent<GoToUrl>();
    // With no address set the method reports failure and does not pretend that something was
    // opened.
    EXPECT_FALSE(link.GoToUrlFunc()) << "no address";
    link.urlLink = "https://example.org/other";
    EXPECT_TRUE(link.GoToUrlFunc());
    EXPECT_EQ(opened.back(), "https://example.org/other");
    ShopController::feedbackFormUrl.clear();
    // The opener refers to the local list, which ends with this test; left in place, a later call
    // would write to a list that is gone.
    Application::SetUrlOpener({});
}

TEST(Shop, AFullStripOffersNoMoreSlotsAndAHugeCountReadsAsTheFullStrip) {
    ShopScene s([](const std::string& dir) {
        GameConfig::GameConfigData record;
        // Far more slots than the strip can hold, written straight into the record.
        record.hs = 1000000;
        record.learningShopDone = true;
        Serializer serializer;
        ASSERT_TRUE(serializer
                        .SerializeToFile(dir + "/gameConfig.json", &record, true, true,
                                         SerializerSettings::Password())
                        .ok());
    });
    ShopController& shop = s.shop();
    // The count is cut to the limit, so a million in the file does not build a million figures.
    EXPECT_EQ(shop.humanUnits.size(), std::size_t(ShopController::kMaxSlots));
    // Find throws when no object has the name, which here means that the button was not made.
    EXPECT_THROW(s.Find("NewSlotButton_humans"), std::runtime_error);
    // Asking without the button is refused too: no order is noted and no window opens.
    shop.BuyNewSlot(Side::humans);
    EXPECT_EQ(shop.idForBuy["newHumanSlot"], 0);
    EXPECT_FALSE(Open(s.world().shopWindowsController->sureBuyWindow));
}

// Every label of the shop shows a real text and lies inside its box, in every language.
TEST(Shop, LabelsAreTranslatedAndFitTheirBoxes) {
    // Each language gets a game of its own, so no text set for one language is left over in the
    // next.
    for (const char* code : {"en", "ru", "pt", "tr", "es"}) {
        SCOPED_TRACE(code);
        HeadlessGame game(GameConfig::shopSceneBuildIndex);
        // Set before the first frame runs, so that the labels are filled in this language from the
        // start.
        game.world().localizedTextManager->requestedLanguage = LocalizedTextManager::LanguageOfCode(code);
        game.Frames(2);
        // Counts the labels with a text key, so the loop cannot pass merely because it found none.
        std::size_t keyed = 0;
        for (const Text* label : game.scene().FindObjectsOfType<Text>()) {
            SCOPED_TRACE(label->gameObject().name);
            if (const auto* item = label->gameObject().GetComponent<LocalizedTextItem>()) {
                EXPECT_EQ(label->text, LocalizedTextManager::localizedText.at(item->itemName));
                ++keyed;
            }
            // Catches the marker for a missing text on labels without a key as well.
            EXPECT_EQ(label->text.find("LOCALE_TEXT_404"), std::string::npos);
            if (label->text.empty()) {
                continue;  // a window's line before anything is offered
            }
            const Rect box = label->gameObject().GetComponent<RectTransform>()->CanvasRect();
            // Lays the text out in the label's own box. It has to fit without breaking a word, and
            // the font must not have been made smaller than 10 to achieve that.
            const TextLayoutResult layout = TextLayout::Layout(*label, {box.width, box.height});
            EXPECT_TRUE(layout.fits);
            EXPECT_FALSE(layout.wordsSplit);
            EXPECT_GE(layout.fontSize, 10);
        }
        EXPECT_GE(keyed, 20u);
        const ShopStatsController& stats = *game.world().shopStatsController;
        // The unit is looked for in the same form in each of the five languages.
        EXPECT_NE(stats.hpText->text.find(" hp"), std::string::npos);
    }
}

TEST(Shop, PurchasesAreKeptThroughTheMenuAndBack) {
    LearnedShop s;
    // A pointer and not a reference, because going to the menu and back builds a new shop, and it
    // has to be set again then.
    ShopController* shop = &s.shop();
    // A slot, and an item for the first human.
    s.Tap("NewSlotButton_humans");
    s.Tap("SureBuyConfirmButton");
    s.Tap("StuffCategory_stuffBoots");
    ShopStuffButton* boots = StuffButton(*shop, StuffCategoryButton::boots, 2);
    ASSERT_NE(boots, nullptr);
    // Copied before the purchase, since the expected energy is worked out much later.
    const int bootsPrice = boots->cointsPrice;
    s.Tap(boots->gameObject().name);
    s.Tap("SureBuyConfirmButton");
    // The first bonus, then the next twelve hours later.
    s.Tap("BonusButton");
    s.Tap("GetBonusButton");
    s.Tap("YouGotOkButton");
    s.clock += 12.0 * 3600.0;
    // Lets the controller see that twelve hours have gone by on the moved clock.
    s.game.Seconds(1.1);
    s.Tap("BonusButton");
    s.Tap("GetBonusButton");
    s.Tap("YouGotOkButton");
    // Two bonuses of 50 make it 600 less the price of the boots; the rubies end at 10 - 5 + 2 = 7.
    const int energy = 500 - bootsPrice + 2 * BonusController::kBonusEnergy;
    const int rubies = 10 - 5 + 2 * BonusController::kBonusRubies;
    EXPECT_EQ(s.config().energyCoint, energy);
    EXPECT_EQ(s.config().diamonds, rubies);

    // Leaves the shop through its own menu button, so what is checked afterwards must have come
    // through the record and the slot files or the config.
    s.Tap("ShopMenuButton");
    s.game.Seconds(1.0);
    ASSERT_EQ(s.game.buildIndex(), GameConfig::dashboardBuildIndex);
    s.Tap("MenuShopButton");
    s.game.Seconds(1.0);
    ASSERT_EQ(s.game.buildIndex(), GameConfig::shopSceneBuildIndex);
    shop = &s.shop();
    EXPECT_EQ(shop->humanUnits.size(), 3u);
    // The slot file brings back the look, the record the ownership.
    EXPECT_EQ(shop->humanUnits[0]->unitData.bootId, 2);
    EXPECT_EQ(s.data().hbt, std::vector<std::int32_t>{2});
    EXPECT_EQ(s.config().energyCoint, energy);
    EXPECT_EQ(s.config().diamonds, rubies);
    EXPECT_EQ(shop->energyText->text, std::to_string(energy));
    // The second collection was just now on this clock, so coming back must not offer the bonus
    // again.
    EXPECT_FALSE(s.world().bonusController->readyToGetBonus);
    EXPECT_FALSE(s.Find("ShopIntroPanel").activeSelf());
    // And on into the game.
    s.Tap("ShopPlayButton");
    s.game.Seconds(1.0);
    EXPECT_EQ(s.game.buildIndex(), GameConfig::gameSceneBuildIndex);
}

}  // namespace
}  // namespace regolith
