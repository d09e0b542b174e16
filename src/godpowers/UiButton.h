#pragma once

#include <cstdint>
#include <string_view>

#include "core/FactionName.h"
#include "godpowers/ButtonController.h"
#include "platform/Component.h"

namespace regolith {

class Faction;
class Image;
class World;

// One tool of the tool bar: what the finger spawns, builds, paints or drops, and for which side.
// Name, side and category come from the scene; the button registers itself when it starts.
class UiButton : public Component {
public:
    enum class UIButtonName : std::int32_t {
        human = 0,
        alien = 1,
        unitControl = 2,
        lightMoonGroundPaint = 3,
        middleMoonGroundPaint = 4,
        darkMoonGroundPaint = 5,
        simpleMoonGroundPaint = 6,
        zombie = 7,
        godSkill = 8,
        alienBase = 9,
        humanBase = 10,
        zombieBase = 11,
        blackMoonGroundPaint = 12,
        treePaint = 13,
        stonePaint = 14,
        erasePaint = 15,
        alienMeetngPoint = 16,
        humanMeetingPoint = 17,
        zombieMeetingPoint = 18,
        slurmGround = 19,
        slurmBomb = 20,
        EMPTY15 = 21,
        EMPTY14 = 22,
        EMPTY13 = 23,
        changeFaction = 24,
        godSkillPushRocket = 25,
        godSkillMine = 26,
        humanBigWall = 27,
        humanSmallWall = 28,
        humanTowerLow = 29,
        humanTowerHigh = 30,
        eraseBuilding = 31,
        EMPTY12 = 32,
        alienBigWall = 33,
        alienSmallWall = 34,
        alienTowerLow = 35,
        alienTowerHigh = 36,
        alienBaseGroundPaint = 37,
        zombieBigWall = 38,
        zombieSmallWall = 39,
        zombieTowerLow = 40,
        zombieTowerHigh = 41,
        humanGunTurret = 42,
        zombieGunTurret = 43,
        alienGunTurret = 44,
        humanAutoGunMan = 45,
        humanSniperMan = 46,
        humanBazookaMan = 47,
        humanShootGunMan = 48,
        humanTruncheonMan = 49,
        humanWhiteNinjaMan = 50,
        humanBaseBallMan = 51,
        zombieMouth = 52,
        zombieBomb = 53,
        zombieKrab = 54,
        zombiePlantShoot = 55,
        zombieMiniScorpion = 56,
        zombieScorpionPlant = 57,
        zombieZmey = 58,
        zombieScorpionShoot = 59,
        alienPistol = 60,
        alienRifle = 61,
        alienArbalet = 62,
        alienBazooka = 63,
        alienBlaster = 64,
        alienKosa = 65,
        alienMolot = 66,
        alienRailGun = 67,
        alienStar = 68,
        godskillRocket = 69,
        godskillDynamite = 70,
        godskillMeteor = 71,
        godskillLighting = 72,
        godskillNuke = 73,
        godskillFitilBomb = 74,
        setFlag = 75,
        EMPTY11 = 76,
        humanEngeneer = 77,
        alienEngineer = 78,
        zombieEngineer = 79,
        backButton = 80,
        zombieGigant = 81,
        EMPTY10 = 82,
        EMPTY9 = 83,
        EMPTY8 = 84,
        EMPTY7 = 85,
        alienTank = 86,
        humanTank = 87,
        mutantTank = 88,
        slurmMine = 89,
        EMPTY6 = 90,
        EMPTY5 = 91,
        EMPTY4 = 92,
        EMPTY3 = 93,
        EMPTY2 = 94,
        EMPTY1 = 95,
    };
    static constexpr int kUIButtonNameCount = 96;

    using ButtonCategory = ButtonController::ButtonCategory;

    World* world = nullptr;
    Faction* buttonFaction = nullptr;
    UIButtonName uIButtonName = UIButtonName::EMPTY1;
    Image* icon = nullptr;
    Image* bg = nullptr;
    Image* factionImage = nullptr;
    FactionName buttonSide = FactionName::skill;
    ButtonCategory buttonCategory = ButtonCategory::settings;

    void Awake() override;
    void Start() override;

    // The press handler. The changeFaction tool turns its category to the next side and never
    // becomes the current tool.
    void SetItem();
    // What a press of this tool chooses, without the click and without letting go of a current one.
    void Choose();

    // The value's name, which is also its text key; empty outside the enumeration.
    static std::string_view NameText(UIButtonName name);

private:
    void Describe();
    void DeselectAll();
    void PaintSetUp();
    void BuildingSetUp();
    void UnitSetUp();
    void FlagOverlay(bool shown);
};

}  // namespace regolith
