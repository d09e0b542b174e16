// The typed pool getters of the registry: each kind of projectile, hit effect, muzzle flash and
// explosion waits in its own list for reuse.
#include "core/ObjectsController.h"
#include "core/World.h"
#include "map/PrefubController.h"
#include "units/BasicBullet.h"
#include "units/impacts/BasicImpact.h"
#include "units/impacts/BazookaImpact.h"
#include "units/impacts/BulletImpact.h"
#include "units/impacts/FireImpact.h"
#include "units/impacts/MuzzleFlire.h"

namespace regolith {

namespace {

// Null while the registry has no world or the world has no prefubController, so the getters below
// can ask for a template without checking either link themselves.
const PrefubController* Prefubs(const World* world) {
    return world != nullptr ? world->prefubController : nullptr;
}

// The pointer to member lets a getter name the template field it wants while the null checks stay
// in one place. Null comes back when the world, its controller or the field itself is empty. The
// getters treat that as a failure only once a new instance is needed, so a free pooled member is
// still handed out.
const Template* Recipe(const World* world, const Template* PrefubController::*field) {
    const PrefubController* p = Prefubs(world);
    return p != nullptr ? p->*field : nullptr;
}

}  // namespace

// Defines one getter: `pool` names a list of ObjectsController and `field` a template link of
// PrefubController. Type needs an `active` flag and a SetActive() without arguments, and the pool
// must hold pointers to that same Type. The compiler can't tell whether list and template belong
// together: two lists of BulletImpact are interchangeable to it, so a mixed-up pair builds and
// hands out the wrong effect.
#define REGOLITH_POOL_GETTER(Type, Getter, pool, field)                              \
    Type* ObjectsController::Getter(Vector3 position, Quaternion rotation) {         \
        return TakeFromPool(                                                         \
            pool, Recipe(world, &PrefubController::field), position, rotation,       \
            [](const Type& m) { return m.active; }, [](Type& m) { m.SetActive(); }); \
    }

// Worked case: if zombieZmeyImpactList holds a null entry, an active impact and an inactive one,
// the first two are passed over and the third is placed, activated and returned. Were the third
// active too, zombieZmeyImpact would be instantiated, and SetActive would not be called here on
// the new object.
REGOLITH_POOL_GETTER(BulletImpact, GetZombieZmeyImpact, zombieZmeyImpactList, zombieZmeyImpact)
REGOLITH_POOL_GETTER(BulletImpact, GetZombieSkorpionImpact, zombieSkorpionImpactList,
                     zombieScorpioShootImpact)
REGOLITH_POOL_GETTER(BulletImpact, GetZombiePoisonImpact, zombiePoisonImpactList, zombiePoisonImpact)
REGOLITH_POOL_GETTER(BulletImpact, GetZombieMeleeImpact, zombieMeleeImpactList, zombieHitMileeWeaponImpact)
REGOLITH_POOL_GETTER(BulletImpact, GetZombieGigatnBitaImpact, zombieGigantBitaImpactList,
                     zombieGigantBitaImpact)
REGOLITH_POOL_GETTER(BazookaImpact, GetMutantTankBulletImpact, mutantExplodeBulletImpactList,
                     mutantBazookaImpact)
REGOLITH_POOL_GETTER(BazookaImpact, GetHumanBazzokaImpact, humanBazookalImpactList, humanBazookaImpact)
REGOLITH_POOL_GETTER(BulletImpact, GetHumanRifleImpact, humanRifleImpactList, humanRifleBulletImpact)
REGOLITH_POOL_GETTER(BulletImpact, GetHumanPistolImpact, humanPistolImpactList, humanPistolBulletImpact)
REGOLITH_POOL_GETTER(BulletImpact, GetHumanMeleeImpact, humanHitMileeWeaponImpactList,
                     humanHitMileeWeaponImpact)
REGOLITH_POOL_GETTER(BazookaImpact, GetAlienHoverTankBulletImpact, alienBazookalImpactList,
                     alienBazookaImpact)
REGOLITH_POOL_GETTER(BazookaImpact, GetAlienBazzokaImpact, alienBazookalImpactList, alienBazookaImpact)
REGOLITH_POOL_GETTER(BulletImpact, GetAlienRifleImpact, alienRfleImpactList, alienRifleBulletImpact)
REGOLITH_POOL_GETTER(BulletImpact, GetAlienPistolImpact, alienPistolImpactList, alienPistolBulletImpact)
REGOLITH_POOL_GETTER(BulletImpact, GetAlienHitMileeWeaponImpact, alienHitMileeWeaponImpactList,
                     alienHitMileeWeaponImpact)
REGOLITH_POOL_GETTER(MuzzleFlire, GetMutantTankMuzzleFlire, mutantTankMuzzleFlireList, mutantTankMuzzleFlire)
REGOLITH_POOL_GETTER(MuzzleFlire, GetHumanBazookaFireMuzzleFlireList, humanBazookaFireMuzzleFlireList,
                     humanBazookaFireMuzzleFlire)
REGOLITH_POOL_GETTER(MuzzleFlire, GetHumanPistolRifleFireMuzzleFlireList, humanPistolRifleFireMuzzleFlireList,
                     humanPistolRifleFireMuzzleFlire)
REGOLITH_POOL_GETTER(MuzzleFlire, GetZombieZmeyMuzzleFlireList, zombieZmeyMuzzleFlireList,
                     zombieZmeyMuzzleFlire)
REGOLITH_POOL_GETTER(MuzzleFlire, GetZombiePoisonMuzzleFlireList, zombiePoisonMuzzleFlireList,
                     zombiePoisonMuzzleFlire)
REGOLITH_POOL_GETTER(MuzzleFlire, GetAlienLaserMuzzleFlireList, alienLaserMuzzleFlireList,
                     alienLaserMuzzleFlire)
REGOLITH_POOL_GETTER(BasicBullet, GetZombiePoisonBullet, zombiePoisonBullets, zombiePoisonBullet)
REGOLITH_POOL_GETTER(BasicBullet, GetMutantTankPoisonBullet, mutantTankPoisonBullets,
                     mutantTankPoisonBulletPrefub)
REGOLITH_POOL_GETTER(BasicBullet, GetZombieZmeyBullet, zombieZmeyBulletBullets, zombieZmeyBullet)
REGOLITH_POOL_GETTER(BasicBullet, GetzombieScorpionShootBullet, zombieScorpionShootBullets,
                     zombieScorpionShootBullet)
REGOLITH_POOL_GETTER(BasicBullet, GetAlienStarBullet, alienStarBullets, alienStarBullet)
REGOLITH_POOL_GETTER(BasicBullet, GetAlienBlasterBullet, alienBlasterBullets, alienBlasterBullet)
REGOLITH_POOL_GETTER(BasicBullet, GetAlienBAzookaBullet, alienBazookaBullets, alienBazookaBullet)
REGOLITH_POOL_GETTER(BasicBullet, GetAlienHoverTankBullet, alienHoverTankBullets, alienHoverTankBullet)
REGOLITH_POOL_GETTER(BasicBullet, GetAlienRailGunullet, alienRailGunBullets, alienLaserRailGunBullet)
REGOLITH_POOL_GETTER(BasicBullet, GetAlienRifleBullet, alienRifleBullets, alienLaserRifleBullet)
REGOLITH_POOL_GETTER(BasicBullet, GetAlienLaserPistolBullet, alienPistolBullets, alienLaserPistolBullet)
REGOLITH_POOL_GETTER(BasicBullet, GetHumanRifleBullet, humanRifleBullets, humanRifleFireWeaponBullet)

#undef REGOLITH_POOL_GETTER

// Fire impacts count as busy by the flag of their impact base.
FireImpact* ObjectsController::GetAlienFireImpact(Vector3 position, Quaternion rotation) {
    // Written out because the macro tests `active`, while this type is tested by `isActive`; the
    // path through TakeFromPool is otherwise the same.
    return TakeFromPool(
        alienFireImpactList, Recipe(world, &PrefubController::alienFireImpact), position, rotation,
        [](const FireImpact& m) { return m.isActive; }, [](FireImpact& m) { m.SetActive(); });
}

// Doesn't go through TakeFromPool, which would set the quaternion on a reused member. Callers
// can't tell beforehand whether a free bullet exists, so both rotation arguments have to be valid
// on each call.
BasicBullet* ObjectsController::GetHumanPistolBullet(Vector3 position, Quaternion rotation,
                                                     Vector3 eulerAngles) {
    // Takes the first free bullet in list order; null entries are skipped.
    for (BasicBullet* member : humanPistolBullets) {
        if (member != nullptr && !member->active) {
            // The position is set before activation, so the activation code already finds the
            // bullet at its new place rather than where its last flight ended.
            member->transform().SetPosition(position);
            member->SetActiveWithRotation(eulerAngles);
            return member;
        }
    }
    // Looked up only after the search found no free bullet, so a missing template doesn't prevent
    // reuse.
    const Template* recipe = Recipe(world, &PrefubController::humanPistolFireWeaponBullet);
    if (recipe == nullptr) {
        return nullptr;
    }
    // The new bullet gets its placement from Instantiate; neither eulerAngles nor
    // SetActiveWithRotation is applied to it here.
    return scene().Instantiate(*recipe, position, rotation).GetComponent<BasicBullet>();
}

// Searches no list, so the cost of an instantiation is paid on each call and the result depends on
// the template alone.
BasicBullet* ObjectsController::GetBazookaBullet(Vector3 position, Quaternion rotation) {
    const Template* recipe = Recipe(world, &PrefubController::humanBazookaWeaponBullet);
    // With no pooled bullet to fall back on, a missing world, controller or template means null,
    // which the caller has to expect.
    if (recipe == nullptr) {
        return nullptr;
    }
    return scene().Instantiate(*recipe, position, rotation).GetComponent<BasicBullet>();
}

// Unlike the typed getters, this one receives both list and template from the caller, who must
// pass a pair that belongs together. The list is only searched: a new impact is not added to it
// here.
BasicImpact* ObjectsController::GetImpactFromList(std::vector<BasicImpact*>& list, Vector3 position,
                                                  Quaternion rotation, const Template* impactPrefub,
                                                  bool groundDamage,
                                                  std::optional<BattleStats::Fighter> cause) {
    for (BasicImpact* member : list) {
        if (member != nullptr && !member->isActive) {
            member->transform().SetPosition(position);
            // Both values are overwritten before SetActive, even with the defaults. An impact last
            // used with ground damage and a credited fighter would otherwise carry them into this
            // use; a call with the defaults resets them to false and no fighter.
            member->withGroundDamage = groundDamage;
            member->cause = cause;
            member->SetActive();
            return member;
        }
    }
    // Reached when the list is empty or holds nothing but busy or null entries.
    if (impactPrefub == nullptr) {
        return nullptr;
    }
    // GetComponent can come back null if the template carries no BasicImpact, hence the check
    // below.
    BasicImpact* made = scene().Instantiate(*impactPrefub, position, rotation).GetComponent<BasicImpact>();
    // It activates at its start, later this frame, with the ground damage and credit asked for now.
    if (made != nullptr) {
        made->cause = cause;
        // Only true is passed on: with false, a new impact keeps whatever its template set,
        // whereas a reused one has the flag written either way.
        if (groundDamage) {
            made->SetGroundDamage();
        }
    }
    return made;
}

}  // namespace regolith
