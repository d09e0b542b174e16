/*
 * Holds pointers to the templates from which the game's objects are made, and offers a random
 * choice for stones, crystals and resource stones. The pointers are constant and this class
 * neither creates nor frees what they point to, so the templates must outlive their use through
 * it. The lists behind the getters are drawn from at each call, while the other members are public
 * and read directly. Single templates start as null and lists start empty until something fills
 * them.
 */
#pragma once

#include <vector>

#include "platform/Component.h"

namespace regolith {

// Forward declarations are enough because only pointers to these types are stored; code that looks
// inside a template needs its full definition.
class World;
struct Template;

// The object templates of the game scene, wired by the scene content.
class PrefubController : public Component {
public:
    // Null until Awake copies World::instance, and null afterwards too if no world existed at that
    // moment.
    World* world = nullptr;

    // Source of GetCristallPrefub. An entry is returned as it stands, so a null entry would reach
    // the caller without a log message.
    std::vector<const Template*> cristallPrefubList;
    // Source of GetResStonePrefub, which logs and returns null while this list is empty.
    std::vector<const Template*> resStonePrefubList;
    // Single-node stones, for restoring a saved one of that size.
    std::vector<const Template*> stone1x1PrefubList;
    // Drawn from by GetStonePrefub(1).
    std::vector<const Template*> stone3x3PrefubList;
    // Drawn from by GetStonePrefub(2), and also tested for emptiness at the start of every
    // GetStonePrefub call.
    std::vector<const Template*> stone5x5PrefubList;
    // A list of its own, not gathered from the three size lists: a stone added to one of those
    // does not turn up here by itself. GetStonePrefub uses it for any i other than 1 and 2.
    std::vector<const Template*> stoneAllSizesPrefubList;
    // The tree lists have no getter here, so a reader makes its own choice and has to allow for an
    // empty list.
    std::vector<const Template*> redTreesPrefubList;
    std::vector<const Template*> violeteTreesPrefubList;
    // From here on each member is one template with no getter. Nothing logs when it is unset, so a
    // reader gets the null and must check for it.
    const Template* flagPrefub = nullptr;

    // A horizontal and a vertical wall are separate templates, so both have to be set for a side
    // that builds in both directions. The same pattern repeats for the alien and zombie walls.
    const Template* humanBigWallHorisontal = nullptr;
    const Template* humanBigWallVertical = nullptr;
    const Template* humanBigTower = nullptr;
    const Template* humanGunTurret = nullptr;
    const Template* humanBasePrefub = nullptr;
    const Template* alienBigWallHorisontal = nullptr;
    const Template* alienBigWallVertical = nullptr;
    const Template* alienBigTower = nullptr;
    const Template* aliensGunTurret = nullptr;
    const Template* alienBasePrefub = nullptr;
    const Template* zombieBigWallHorisontal = nullptr;
    const Template* zombieBigWallVertical = nullptr;
    const Template* zombieBigTower = nullptr;
    const Template* zombieGunTurret = nullptr;
    const Template* zombieBasePrefub = nullptr;
    const Template* neutralSpawnerPrefub = nullptr;

    // Units.
    const Template* humanPistolManPrefub = nullptr;
    const Template* humanShootGunManPrefub = nullptr;
    const Template* humanSniperManPrefub = nullptr;
    const Template* humanBazookaManPrefub = nullptr;
    const Template* humanTankPrefub = nullptr;
    const Template* alienRiflePrefub = nullptr;
    const Template* alienBlasterPrefub = nullptr;
    const Template* alienRailGunPrefub = nullptr;
    const Template* alienBazzookaPrefub = nullptr;
    const Template* alienHoverTankPrefub = nullptr;
    const Template* zombieScorpionPrefub = nullptr;
    const Template* zombieMouthPrefub = nullptr;
    const Template* zombieBombPrefub = nullptr;
    const Template* zombieGigantPrefub = nullptr;
    const Template* mutantTankPrefub = nullptr;
    const Template* humanEngneerPrefub = nullptr;
    const Template* alienEngineerPrefub = nullptr;
    const Template* zombieEngeneerPrefub = nullptr;
    const Template* neutralBullPrefub = nullptr;

    // Projectiles.
    const Template* zombiePoisonBullet = nullptr;
    // Flights, muzzle flashes and impacts are independent members: setting a bullet here does not
    // set the flash or the hit effect that goes with it.
    const Template* mutantTankPoisonBulletPrefub = nullptr;
    const Template* zombieZmeyBullet = nullptr;
    const Template* zombieScorpionShootBullet = nullptr;
    const Template* alienStarBullet = nullptr;
    const Template* alienBlasterBullet = nullptr;
    const Template* alienBazookaBullet = nullptr;
    const Template* alienHoverTankBullet = nullptr;
    const Template* alienLaserRailGunBullet = nullptr;
    const Template* alienLaserRifleBullet = nullptr;
    const Template* alienLaserPistolBullet = nullptr;
    const Template* humanRifleFireWeaponBullet = nullptr;
    const Template* humanPistolFireWeaponBullet = nullptr;
    const Template* humanBazookaWeaponBullet = nullptr;

    // Muzzle flashes.
    const Template* mutantTankMuzzleFlire = nullptr;
    const Template* humanBazookaFireMuzzleFlire = nullptr;
    const Template* humanPistolRifleFireMuzzleFlire = nullptr;
    const Template* zombieZmeyMuzzleFlire = nullptr;
    const Template* zombiePoisonMuzzleFlire = nullptr;
    const Template* alienLaserMuzzleFlire = nullptr;

    // Hit effects.
    const Template* zombieZmeyImpact = nullptr;
    const Template* zombieScorpioShootImpact = nullptr;
    const Template* zombiePoisonImpact = nullptr;
    const Template* zombieHitMileeWeaponImpact = nullptr;
    const Template* zombieGigantBitaImpact = nullptr;
    const Template* mutantBazookaImpact = nullptr;
    const Template* humanBazookaImpact = nullptr;
    const Template* humanRifleBulletImpact = nullptr;
    const Template* humanPistolBulletImpact = nullptr;
    const Template* humanHitMileeWeaponImpact = nullptr;
    const Template* alienBazookaImpact = nullptr;
    const Template* alienFireImpact = nullptr;
    const Template* alienRifleBulletImpact = nullptr;
    const Template* alienPistolBulletImpact = nullptr;
    const Template* alienHitMileeWeaponImpact = nullptr;

    // God-skill templates the units reach: the danger-zone strike, the zombie bomb's blast and the
    // mutant bomb thrower's mini bomb with its blast.
    const Template* lightingPrefub = nullptr;
    // The bomb unit has its own member, zombieBombPrefub, and this one holds only the blast; the
    // two are set separately.
    const Template* zombieBombImpactPrefub = nullptr;
    const Template* mutantMiniBombPrefub = nullptr;
    const Template* mutantMiniBombImpactPrefub = nullptr;

    // God skills the finger drops, and their blasts.
    const Template* rocketPrefub = nullptr;
    const Template* meteorPrefub = nullptr;
    const Template* nukePrefub = nullptr;
    const Template* pushRocketPrefub = nullptr;
    const Template* slurmBombPrefub = nullptr;
    const Template* fitilBombPrefub = nullptr;
    const Template* dinamitePrefub = nullptr;
    const Template* minePrefub = nullptr;
    const Template* slurmMinePrefub = nullptr;
    // The blasts are not linked to the dropped objects above by any index or table. A new skill
    // therefore needs a member for the object and, if it has its own blast, another one here.
    const Template* rocketSkillImpactPrefub = nullptr;
    const Template* meteorSkillImpactPrefub = nullptr;
    const Template* nukeRocketSkillImpactPrefub = nullptr;
    const Template* dinomiteSkillImpactPrefub = nullptr;
    const Template* fitilBombSkillImpactPrefub = nullptr;
    const Template* lightingImpactPrefub = nullptr;
    const Template* pushRocketSkillImpactPrefub = nullptr;
    const Template* slurmMineImpactPrefub = nullptr;
    const Template* waterImpactPrefub = nullptr;

    // Sets only the world pointer and leaves the templates alone, so they may be filled before or
    // after it runs.
    void Awake() override;

    // i = 2: a 5 x 5 stone, i = 1: a 3 x 3 stone, otherwise any size; null when none is wired.
    const Template* GetStonePrefub(int i) const;
    // Draws anew at each call, so two calls may give different templates; keep the returned
    // pointer if the same one is needed again.
    const Template* GetCristallPrefub() const;
    const Template* GetResStonePrefub() const;
};

}  // namespace regolith
