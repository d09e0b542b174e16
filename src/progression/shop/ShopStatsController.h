#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace regolith {

class ShopUnit;
class Text;
class World;

// The statistics window of the shop: the numbers of the figure on show, and the same numbers
// with a change added while an item is considered.
class ShopStatsController : public Component {
public:
    World* world = nullptr;
    Text* hpText = nullptr;
    Text* damageText = nullptr;
    Text* visionText = nullptr;
    Text* attackDistText = nullptr;
    Text* magazineText = nullptr;
    Text* reloadText = nullptr;
    Text* armorText = nullptr;
    // The speed shows in three places at once (the window and its two summaries).
    std::vector<Text*> speedTexts;

    void Awake() override;

    // Every number of the figure: its hit points with the hat's, the weapon's damage, magazine
    // and reload, sight and reach with the eyes', speed with the hat's and the boots'.
    void SetAllStats(const ShopUnit& unit);

    void SetSureHp(float value);
    void SetSureDamage(float value);
    void SetSureArmor(float value);
    void SetSpeedChanger(float value);
    void SetAttackDist(float value);
    void SetVisionDist(float value);
    void SetSureCaseSize(float value);

    // A number as the window writes it: rounded to `decimals`, with no trailing zeros.
    static std::string Number(float value, int decimals);

private:
    const ShopUnit* unit_ = nullptr;
};

}  // namespace regolith
