/*
 * Runs a timed reward: it waits out a fixed span since the last collection, then lets the player
 * collect once. Update calls CheckBonus about once per kUpdateTime until readyToGetBonus is set,
 * and GetBonus clears that flag and starts the cycle again. The moment of the last collection
 * lives in the game config's saved record, so the wait goes on across restarts.
 */
#include "progression/shop/BonusController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/GameConfig.h"
#include "core/World.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "presentation/LocalizedTextManager.h"
#include "progression/shop/ShopController.h"
#include "progression/shop/ShopWindowsController.h"

namespace regolith {

void BonusController::Awake() {
    world = World::instance;
}

void BonusController::Start() {
    CheckBonus();
}

void BonusController::Update() {
    // Nothing is left to count once the bonus is ready, so polling rests until GetBonus clears the
    // flag.
    if (readyToGetBonus) {
        return;
    }
    timeForUpdate -= Time::deltaTime();
    if (timeForUpdate <= 0.0f) {
        timeForUpdate = kUpdateTime;
        CheckBonus();
    }
}

double BonusController::Now() const {
    return Time::UtcNow() - epochStart;
}

double BonusController::RemainingSeconds() const {
    if (world == nullptr || world->gameConfig == nullptr) {
        return kWaitSeconds;
    }
    const double elapsed = Now() - world->gameConfig->gameConfigData.lastCallTime;
    // The clamp covers both ends: a clock behind the last collection shows the full wait, and an
    // overdue bonus shows zero.
    return std::clamp(kWaitSeconds - elapsed, 0.0, kWaitSeconds);
}

void BonusController::CheckBonus() {
    if (world == nullptr || world->gameConfig == nullptr) {
        return;
    }
    GameConfig& config = *world->gameConfig;
    if (Now() < config.gameConfigData.lastCallTime) {
        // The clock went back past the last collection: the wait restarts rather than finishing.
        config.gameConfigData.lastCallTime = Now();
        config.SaveGameConfigData();
    }
    if (Now() - config.gameConfigData.lastCallTime >= kWaitSeconds) {
        readyToGetBonus = true;
        ShowReady();
    } else {
        ShowCountdown();
    }
}

void BonusController::ShowReady() {
    if (bgForWindowBonusBTN != nullptr) {
        bgForWindowBonusBTN->sprite = redBg;
    }
    if (bgForGetBonusBTN != nullptr) {
        bgForGetBonusBTN->sprite = greenBg;
    }
    const std::string ready = LocalizedTextManager::GetText("getItBig");
    for (Text* text : {hoursForBonusText, hoursForBonusText2}) {
        if (text != nullptr) {
            text->text = ready;
        }
    }
}

void BonusController::ShowCountdown() {
    const std::string clock = Clock(RemainingSeconds());
    if (hoursForBonusText != nullptr) {
        hoursForBonusText->text = LocalizedTextManager::GetText("bonusBig") + "\n" + clock;
    }
    if (hoursForBonusText2 != nullptr) {
        hoursForBonusText2->text = clock;
    }
}

// Rounding up comes before the split: 3661.2 seconds become 3662, shown as 01:01:02, and the full
// wait of 43200 shows as 12:00:00.
std::string BonusController::Clock(double seconds) {
    const auto whole = static_cast<long long>(std::ceil(std::max(0.0, seconds)));
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%02lld:%02lld:%02lld", whole / 3600, (whole / 60) % 60,
                  whole % 60);
    return buffer;
}

// Does nothing unless the flag is set, so a second press after a collection credits nothing. The
// new start time is stored before the amounts are saved, so the same write keeps both the reward
// and the new wait.
void BonusController::GetBonus() {
    if (!readyToGetBonus || world == nullptr || world->gameConfig == nullptr) {
        return;
    }
    if (gotEnergyText != nullptr) {
        gotEnergyText->text = std::to_string(kBonusEnergy);
    }
    if (gotRubiesText != nullptr) {
        gotRubiesText->text = std::to_string(kBonusRubies);
    }
    if (world->shopWindowsController != nullptr) {
        world->shopWindowsController->ShowYouGettedWindow();
        world->shopWindowsController->HideGetBonusWindow();
    }
    readyToGetBonus = false;
    if (bgForWindowBonusBTN != nullptr) {
        bgForWindowBonusBTN->sprite = grayBg;
    }
    if (bgForGetBonusBTN != nullptr) {
        bgForGetBonusBTN->sprite = ggrayBg;
    }
    GameConfig& config = *world->gameConfig;
    config.gameConfigData.lastCallTime = Now();
    // What the window shows is what the player gets.
    config.energyCoint += kBonusEnergy;
    config.diamonds += kBonusRubies;
    // SaveConfig copies the running totals into the record before writing it; without a shop
    // controller the same copy is made by hand here.
    if (world->shopController != nullptr) {
        world->shopController->SaveConfig();
        world->shopController->UpdateCurrencyTexts();
    } else {
        config.gameConfigData.energyCoint = config.energyCoint;
        config.gameConfigData.diamonds = config.diamonds;
        config.SaveGameConfigData();
    }
    timeForUpdate = kUpdateTime;
    // Run at once so that the ready texts give way to the countdown without waiting for the next
    // poll.
    CheckBonus();
}

void BonusController::AddDiamond(std::int32_t n) {
    if (world == nullptr || world->gameConfig == nullptr) {
        return;
    }
    world->gameConfig->diamonds += n;
    if (world->shopController != nullptr) {
        world->shopController->SaveConfig();
        world->shopController->UpdateCurrencyTexts();
    }
}

}  // namespace regolith
