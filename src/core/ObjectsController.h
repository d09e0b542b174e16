#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/Transform.h"
#include "platform/Vector.h"
#include "presentation/BattleStats.h"

namespace regolith {

class BasicBullet;
class BasicImpact;
class BasicMapObject;
class BasicUnit;
class BazookaImpact;
class BulletImpact;
class FireImpact;
class Flag;
class Image;
class Material;
class MuzzleFlire;
class NeutralSpawner;
class Text;
class UnitBase;
class World;
struct Sprite;

// The registry of one game scene: live map objects by kind, flag and base ids, pools of
// short-lived visuals, deferred deletion at the end of each frame and the flag queries of units.
class ObjectsController : public Component {
public:
    World* world = nullptr;

    Material* redColorMat = nullptr;
    Material* blueColorMat = nullptr;
    Material* yelowColorMat = nullptr;
    Material* violeteColorMat = nullptr;

    std::vector<Flag*> flags;
    std::vector<NeutralSpawner*> nSpawners;
    std::vector<BasicMapObject*> trees;
    std::vector<BasicMapObject*> stones;
    std::vector<BasicMapObject*> walls;
    std::vector<BasicMapObject*> cristals;
    std::vector<BasicMapObject*> resStones;
    // Skill objects laid on the floor (dynamite, mines, slime mines).
    std::vector<Component*> dinamites;
    std::vector<Component*> mines;
    std::vector<Component*> slurmMines;

    std::int32_t globalFlagIdCounter = 0;
    std::int32_t globalBasesIdCounter = 0;

    std::vector<BasicUnit*> unitForDelete;
    bool haveUnitForDelete = false;
    std::vector<Component*> dinamitesToDelete;
    bool haveDinamitesToDelete = false;
    std::vector<Component*> minesToDelete;
    bool haveMinesToDelete = false;
    std::vector<Component*> slurmMinesToDelete;
    bool haveSlurmMinesToDelete = false;
    std::vector<UnitBase*> basesForDelete;
    bool haveBasesForDelete = false;

    // Projectile pools.
    std::vector<BasicBullet*> humanPistolBullets, humanRifleBullets, humanBazzokaBullets, alienPistolBullets,
        alienRifleBullets, alienRailGunBullets, alienBazookaBullets, alienBlasterBullets, alienStarBullets,
        alienHoverTankBullets, zombieScorpionShootBullets, zombieZmeyBulletBullets, zombiePoisonBullets,
        mutantTankPoisonBullets;
    // Muzzle flash pools.
    std::vector<MuzzleFlire*> alienLaserMuzzleFlireList, zombiePoisonMuzzleFlireList,
        zombieZmeyMuzzleFlireList, humanPistolRifleFireMuzzleFlireList, humanBazookaFireMuzzleFlireList,
        mutantTankMuzzleFlireList;
    // Hit effect pools.
    std::vector<BulletImpact*> alienHitMileeWeaponImpactList, alienPistolImpactList, alienRfleImpactList,
        humanHitMileeWeaponImpactList, humanPistolImpactList, humanRifleImpactList, zombieMeleeImpactList,
        zombiePoisonImpactList, zombieSkorpionImpactList, zombieZmeyImpactList, zombieGigantBitaImpactList;
    std::vector<FireImpact*> alienFireImpactList;
    std::vector<BazookaImpact*> alienBazookalImpactList, humanBazookalImpactList,
        mutantExplodeBulletImpactList;
    // Skill impact pools.
    std::vector<BasicImpact*> meteorImpactlist, slermMineImpactlist, fitilBombImpactlist, nukeImpactlist,
        pushRocketImpactList, rocketImpactList, dinamiteImpactList, lightingImpactList, zombieBombImpactList,
        mutantMiniBombImpactlist;

    // Scratch state of the last flag query and attacker count.
    std::vector<BasicMapObject*> nFlags;
    Flag* flagForReturn = nullptr;
    int k = 0;

    // Interface links of the two switches (scene-wired; any may be absent).
    Text* guardUnitCountText = nullptr;
    Image* buildingTurretsButtonImage = nullptr;
    const Sprite* onBtnSprite = nullptr;
    const Sprite* offBtnSprite = nullptr;

    void Awake() override;
    void Start() override;
    // Destroys what was queued during the frame, once every other routine is done with it.
    void OnEndOfFrame() override;

    // Ids start at 1 and are never handed out twice.
    int GetFlagId();
    int GetBaseId();

    void AddUnitsForDelete(BasicUnit* unit);
    void AddDinamitesToDelete(Component* item);
    void AddMinesToDelete(Component* item);
    void AddSlurmMinesToDelete(Component* item);
    void AddBasesForDelete(UnitBase* unitBase);

    // The pool mechanism: the first member that is not busy is moved, turned and activated;
    // when every member is busy a new instance of the template is made (it joins the pool by
    // itself at its start). Null when a new one is needed but there is no template.
    template <class T, class IsBusy, class Activate>
    T* TakeFromPool(const std::vector<T*>& pool, const Template* recipe, Vector3 position,
                    Quaternion rotation, IsBusy isBusy, Activate activate) {
        for (T* member : pool) {
            if (member != nullptr && !isBusy(*member)) {
                member->transform().SetPositionAndRotation(position, rotation);
                activate(*member);
                return member;
            }
        }
        if (recipe == nullptr) {
            return nullptr;
        }
        return scene().Instantiate(*recipe, position, rotation).template GetComponent<T>();
    }

    // Typed pool getters: a free member moved, turned and activated, or a new one from its
    // template. Null when a new one is needed and the template is missing.
    BulletImpact* GetZombieZmeyImpact(Vector3 position, Quaternion rotation);
    BulletImpact* GetZombieSkorpionImpact(Vector3 position, Quaternion rotation);
    BulletImpact* GetZombiePoisonImpact(Vector3 position, Quaternion rotation);
    BulletImpact* GetZombieMeleeImpact(Vector3 position, Quaternion rotation);
    BulletImpact* GetZombieGigatnBitaImpact(Vector3 position, Quaternion rotation);
    BazookaImpact* GetMutantTankBulletImpact(Vector3 position, Quaternion rotation);
    BazookaImpact* GetHumanBazzokaImpact(Vector3 position, Quaternion rotation);
    BulletImpact* GetHumanRifleImpact(Vector3 position, Quaternion rotation);
    BulletImpact* GetHumanPistolImpact(Vector3 position, Quaternion rotation);
    BulletImpact* GetHumanMeleeImpact(Vector3 position, Quaternion rotation);
    // Shares the alien bazooka pool and template.
    BazookaImpact* GetAlienHoverTankBulletImpact(Vector3 position, Quaternion rotation);
    BazookaImpact* GetAlienBazzokaImpact(Vector3 position, Quaternion rotation);
    FireImpact* GetAlienFireImpact(Vector3 position, Quaternion rotation);
    BulletImpact* GetAlienRifleImpact(Vector3 position, Quaternion rotation);
    BulletImpact* GetAlienPistolImpact(Vector3 position, Quaternion rotation);
    BulletImpact* GetAlienHitMileeWeaponImpact(Vector3 position, Quaternion rotation);
    MuzzleFlire* GetMutantTankMuzzleFlire(Vector3 position, Quaternion rotation);
    MuzzleFlire* GetHumanBazookaFireMuzzleFlireList(Vector3 position, Quaternion rotation);
    MuzzleFlire* GetHumanPistolRifleFireMuzzleFlireList(Vector3 position, Quaternion rotation);
    MuzzleFlire* GetZombieZmeyMuzzleFlireList(Vector3 position, Quaternion rotation);
    MuzzleFlire* GetZombiePoisonMuzzleFlireList(Vector3 position, Quaternion rotation);
    MuzzleFlire* GetAlienLaserMuzzleFlireList(Vector3 position, Quaternion rotation);
    BasicBullet* GetZombiePoisonBullet(Vector3 position, Quaternion rotation);
    BasicBullet* GetMutantTankPoisonBullet(Vector3 position, Quaternion rotation);
    BasicBullet* GetZombieZmeyBullet(Vector3 position, Quaternion rotation);
    BasicBullet* GetzombieScorpionShootBullet(Vector3 position, Quaternion rotation);
    BasicBullet* GetAlienStarBullet(Vector3 position, Quaternion rotation);
    BasicBullet* GetAlienBlasterBullet(Vector3 position, Quaternion rotation);
    BasicBullet* GetAlienBAzookaBullet(Vector3 position, Quaternion rotation);
    BasicBullet* GetAlienHoverTankBullet(Vector3 position, Quaternion rotation);
    BasicBullet* GetAlienRailGunullet(Vector3 position, Quaternion rotation);
    BasicBullet* GetAlienRifleBullet(Vector3 position, Quaternion rotation);
    BasicBullet* GetAlienLaserPistolBullet(Vector3 position, Quaternion rotation);
    BasicBullet* GetHumanRifleBullet(Vector3 position, Quaternion rotation);
    // A reused projectile takes the Euler angles (the weapon's spread); a new one the quaternion.
    BasicBullet* GetHumanPistolBullet(Vector3 position, Quaternion rotation, Vector3 eulerAngles);
    // Never pooled: a new rocket every shot (destroyed when it is released).
    BasicBullet* GetBazookaBullet(Vector3 position, Quaternion rotation);
    // Skill impacts. A reused impact is moved but keeps its rotation; the rotation is used only for
    // a new instance. groundDamage is the caller's choice for this activation, reused or new, and so
    // is the fighter its damage is credited to (none for the god's skills).
    BasicImpact* GetImpactFromList(std::vector<BasicImpact*>& list, Vector3 position, Quaternion rotation,
                                   const Template* impactPrefub, bool groundDamage = false,
                                   std::optional<BattleStats::Fighter> cause = std::nullopt);

    std::vector<UnitBase*> GetAllBuildings(const BasicUnit& u) const;
    Flag* GetAllOtherSideFlags(const BasicUnit& u);
    Flag* GetAllNeutralFlags(const BasicUnit& u);
    int GetMaxUnitForAttack(const BasicUnit& u) const;
    bool CheckSameRoomForAttackFlag(const BasicUnit& u, const Flag& flag) const;
    int CheckSameSideCounterAttackers(const BasicUnit& u, const Flag& flag);
    bool CheckSameSideAttackers(const BasicUnit& u, const Flag& flag) const;

    void PlusGuardBaseUnitCount();
    void MinusGuardBaseUnitCount();
    void SwitchBuildingTurrets();
    void UpdateGuardUnitCount();
    void UpdateBuildingTurretsButton();

    static constexpr int kMinGuardUnits = 0;
    static constexpr int kMaxGuardUnits = 20;

private:
    // Picks the nearest of nFlags (ties keep the earlier).
    Flag* NearestOfCandidates(const BasicUnit& u);
};

}  // namespace regolith
