/*
 * Turns the numbers of a shop figure and its worn pieces into the texts of the statistics window.
 * SetAllStats remembers the unit and writes its totals; the single setters then rewrite one text
 * from that remembered unit and their argument, without changing the unit. Each setter starts from
 * the unit's values again, so successive previews do not add up. The unit is held by plain pointer
 * and must outlive any later setter call.
 */
#include "progression/shop/ShopStatsController.h"

#include <cmath>
#include <cstdio>

#include "core/World.h"
#include "platform/Text.h"
#include "progression/shop/ShopUnit.h"
#include "units/BasicBoots.h"
#include "units/BasicEyes.h"
#include "units/BasicHat.h"
#include "units/BasicWeapon.h"

namespace regolith {

namespace {

// Text fields may be left unwired; a null one is skipped.
void Put(Text* text, const std::string& value) {
    if (text != nullptr) {
        text->text = value;
    }
}

float HatHp(const ShopUnit& u) {
    return u.spawnedHat != nullptr ? u.spawnedHat->hpChanger : 0.0f;
}

// Only the changes brought by the hat and boots, with a missing piece counting as 0. The unit's
// own moveSpeed is added in SetSpeedChanger.
float Speed(const ShopUnit& u) {
    return (u.spawnedHat != nullptr ? u.spawnedHat->speedChanger : 0.0f) +
           (u.spawnedBoots != nullptr ? u.spawnedBoots->speedChanger : 0.0f);
}

float Vision(const ShopUnit& u) {
    return (u.spawnedWeapon != nullptr ? u.spawnedWeapon->visionDistance : 0.0f) +
           (u.spawnedEye != nullptr ? u.spawnedEye->visionDistChanger : 0.0f);
}

float Reach(const ShopUnit& u) {
    return (u.spawnedWeapon != nullptr ? u.spawnedWeapon->attackDistance : 0.0f) +
           (u.spawnedEye != nullptr ? u.spawnedEye->attackDistChanger : 0.0f);
}

float Damage(const ShopUnit& u) {
    return u.spawnedWeapon != nullptr ? u.spawnedWeapon->damage : 0.0f;
}

}  // namespace

void ShopStatsController::Awake() {
    world = World::instance;
}

std::string ShopStatsController::Number(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Halves round away from zero: 2.25 with one decimal becomes 22.5, then 23, then 2.3.
    double rounded = std::round(double(value) * scale) / scale;
    if (rounded == 0.0) {
        rounded = 0.0;  // no "-0"
    }
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.*f", decimals, rounded);
    std::string out(buffer);
    // Zeros are stripped only behind a decimal point, so "100" is not cut down to "1". "5.0" loses
    // its zero and then the bare point, and the loop cannot run past that point.
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0') {
            out.pop_back();
        }
        if (out.back() == '.') {
            out.pop_back();
        }
    }
    return out;
}

void ShopStatsController::SetAllStats(const ShopUnit& unit) {
    // This has to be stored before the call to SetSpeedChanger at the end, which takes its base
    // speed from unit_.
    unit_ = &unit;
    Put(hpText, Number(unit.hp + HatHp(unit), 1) + " hp");
    Put(damageText, Number(Damage(unit), 1) + " hp");
    Put(visionText, Number(Vision(unit), 1) + " m");
    Put(attackDistText, Number(Reach(unit), 1) + " m");
    const int magazine = unit.spawnedWeapon != nullptr ? unit.spawnedWeapon->buletInCase : 0;
    Put(magazineText, std::to_string(magazine) + " pcs");
    Put(reloadText,
        Number(unit.spawnedWeapon != nullptr ? unit.spawnedWeapon->startCaseReloadTime : 0.0f, 1) + " sec");
    Put(armorText, Number(unit.armor, 2) + " hp");
    SetSpeedChanger(Speed(unit));
}

void ShopStatsController::SetSureHp(float value) {
    // The base is the unit's hp without the hat, so `value` has to carry the hat's share if that
    // is to be shown.
    Put(hpText, Number((unit_ != nullptr ? unit_->hp : 0.0f) + value, 1) + " hp");
}

void ShopStatsController::SetSureDamage(float value) {
    Put(damageText, Number((unit_ != nullptr ? Damage(*unit_) : 0.0f) + value, 2) + " hp");
}

void ShopStatsController::SetSureArmor(float value) {
    Put(armorText, Number((unit_ != nullptr ? unit_->armor : 0.0f) + value, 2) + " hp");
}

void ShopStatsController::SetSpeedChanger(float value) {
    // The argument is the whole change from worn pieces, since the base is the bare moveSpeed: 5
    // with a change of 1.5 reads "6.5 km/h".
    const std::string text = Number((unit_ != nullptr ? unit_->moveSpeed : 0.0f) + value, 1) + " km/h";
    for (Text* t : speedTexts) {
        Put(t, text);
    }
}

void ShopStatsController::SetAttackDist(float value) {
    // Unlike hit points and speed, this base already includes the worn weapon and eyes, so `value`
    // is a difference on top of them.
    Put(attackDistText, Number((unit_ != nullptr ? Reach(*unit_) : 0.0f) + value, 1) + " m");
}

void ShopStatsController::SetVisionDist(float value) {
    Put(visionText, Number((unit_ != nullptr ? Vision(*unit_) : 0.0f) + value, 1) + " m");
}

void ShopStatsController::SetSureCaseSize(float value) {
    // The value is shown as it is, not added to the worn weapon's magazine.
    Put(magazineText, Number(value, 1) + " pcs");
}

}  // namespace regolith
