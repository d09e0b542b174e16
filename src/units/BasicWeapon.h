#pragma once

#include <vector>

#include "platform/Quaternion.h"
#include "platform/Vector.h"
#include "platform/WeakRef.h"
#include "units/BasicBullet.h"
#include "units/BasicStuff.h"
#include "units/impacts/MuzzleFlire.h"

namespace regolith {

class AudioClip;
class AudioSource;
class BasicUnit;
class SoundLibrary;
class Transform;
class WeaponsSettings;

// A unit's weapon: when a shot or a swing happens, the magazine and its reload, and whether the
// target is still worth shooting. Subclasses read their tuning columns and say what one shot or
// one swing does. The player's unit fires at double rate without a magazine.
class BasicWeapon : public BasicStuff {
public:
    AudioSource* source = nullptr;
    // Muzzle points of the detailed model and of the low-detail model.
    std::vector<Transform*> muzzlePlaces;
    std::vector<Transform*> muzzlePlacesLod;
    // The weapon lingers as a loose object after its unit is gone.
    WeakRef<BasicUnit> weaponOwner;
    float damage = 0.0f;
    float bullesSpeed = 0.0f;
    float startCaseReloadTime = 0.0f;
    float startBulletReloadTime = 0.0f;
    int buletInCase = 0;
    float visionDistance = 0.0f;
    float attackDistance = 0.0f;
    bool shootStarted = false;
    bool caseReload = false;
    int buletShootedFromCase = 0;
    float caseReloadTime = 0.0f;
    float bulletReloadTime = 0.0f;

    void Start() override;
    void Update() override;

    // Copies the weapon's seven tuning columns.
    virtual void GetWeaponSettings() {}
    // One shot (ranged) or the start of one swing (melee).
    virtual void Shoot() {}
    virtual void MakePunch() {}
    // The engineer's blow on a building site.
    virtual void MakeBuildingPunch() {}
    // The strike moment of a swing.
    virtual void AfterPunch() {}
    // The hit effect of a swing on what it struck; nothing for none.
    virtual void MakeImpact(BasicObject* /*obj*/) {}

    // Starts firing; the player's first shot leaves at once.
    void SetShootStarted();
    void SetShootStoped() { shootStarted = false; }
    bool GetShootState() const { return shootStarted; }

    // The muzzle of the low-detail model in the arrow view, else of the detailed model; a weapon
    // without muzzle points shoots from itself.
    Transform* GetMuzzle() const;
    // The damage of a swing, counted as a shot: the target, or for a free swing what stands in front.
    void PunchRelease();

    void BulletShootTimer();
    void CaseReloadTimer();

    // A strike its owner's animation lands comes at most once per shot of the weapon's timer
    // (ArmStrike), and only on a target within reach in front of the owner.
    void ArmStrike() { strikeArmed_ = true; }
    bool TakeArmedStrike();

    // The weapon of the unit the player controls.
    bool IsPlayerWeapon() const;
    // The camera shows arrows instead of models.
    bool InArrowView() const;

protected:
    // The tuning table of the scene, or its defaults when the scene has none.
    const WeaponsSettings& Settings() const;
    void SetWeaponSettings(float pDamage, float pSpeed, int pInCase, float pVision, float pAttack,
                           float pBulletReload, float pCaseReload);
    // What the owner attacks: its unit, else its map object, else null.
    BasicObject* OwnerTarget() const;
    // A muzzle by index of the detailed model, null when absent.
    Transform* DetailMuzzle(std::size_t index) const;
    // Muzzle rotation turned by independent random offsets in [-spread, spread] degrees on x and y.
    static Vector3 SpreadEuler(const Transform& muzzle, float spread);
    // The weapon's sound through its own player, throttled by the sound library.
    void PlayShotSound(const AudioClip* SoundLibrary::*clip);
    // Counts the shot for the battle totals.
    void CountShot();

    // Parts of a ranged shot: the owner's recoil, a muzzle flash (optionally only where models are
    // shown), a projectile at a point armed at the owner's target (or at none).
    void Recoil();
    void MakeFlash(MuzzleFlire::FlireType type, const Transform& at, bool modelViewOnly);
    BasicBullet* MakeBullet(BasicBullet::BulletType type, Vector3 position, Quaternion rotation,
                            Vector3 euler, bool withTarget = true);
    BasicBullet* MakeBullet(BasicBullet::BulletType type, const Transform& at, bool withTarget = true);
    BasicBullet* MakeSpreadBullet(BasicBullet::BulletType type, const Transform& at, float spread);

    // Parts of a swing: a tween of a part to a pose (the strike pose runs AfterPunch when it is
    // reached), the owner's swing motion and the race's hit effect on what was struck.
    enum class Motion { move, rotate, moveZ };
    void PoseTo(Transform* part, Motion motion, Vector3 to, float duration, bool strike);
    void SwingMove();
    enum class MeleeHit { human, alien, zombie };
    void MakeMeleeHit(MeleeHit kind, const BasicObject* obj);

private:
    bool strikeArmed_ = false;
};

}  // namespace regolith
