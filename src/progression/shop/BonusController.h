#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace regolith {

class Image;
class Text;
class World;
struct Sprite;

// The bonus that can be collected every 12 hours of the UTC clock, and its countdown.
class BonusController : public Component {
public:
    static constexpr double kWaitSeconds = 43200.0;
    static constexpr std::int32_t kBonusEnergy = 50;
    static constexpr std::int32_t kBonusRubies = 1;
    static constexpr float kUpdateTime = 1.0f;

    World* world = nullptr;
    // Seconds of the UTC clock are counted from 1970-01-01 00:00.
    double epochStart = 0.0;
    float timeForUpdate = kUpdateTime;
    bool readyToGetBonus = false;
    Text* hoursForBonusText = nullptr;
    Text* hoursForBonusText2 = nullptr;
    Image* bgForWindowBonusBTN = nullptr;
    Image* bgForGetBonusBTN = nullptr;
    const Sprite* grayBg = nullptr;
    const Sprite* redBg = nullptr;
    const Sprite* greenBg = nullptr;
    const Sprite* ggrayBg = nullptr;
    // The amounts the you-got window shows.
    Text* gotEnergyText = nullptr;
    Text* gotRubiesText = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Ready once 12 hours have passed since the last collection; otherwise the countdown. A clock
    // set back before the last collection starts the wait again from now.
    void CheckBonus();
    // Credits the amounts the you-got window shows and starts the next wait; only when ready.
    void GetBonus();
    void AddDiamond(std::int32_t n);

    // Seconds until the next bonus, never below zero.
    double RemainingSeconds() const;
    // hh:mm:ss, two digits each; whole seconds rounded up so that 00:00:00 means ready.
    static std::string Clock(double seconds);

private:
    double Now() const;
    void ShowReady();
    void ShowCountdown();
};

}  // namespace regolith
