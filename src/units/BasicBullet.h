#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/BasicObject.h"
#include "platform/Physics.h"
#include "platform/Vector.h"
#include "platform/WeakRef.h"
#include "presentation/BattleStats.h"

namespace regolith {

class BulletImpact;
class Faction;
class GameObject;
class Node;
class ObjectsController;
class ParticleSystem;
class ParticleSystemRenderer;
class Rigidbody;

// A projectile of a ranged weapon: flies straight, on a ballistic arc or up and then down onto its
// target point, hits a unit, a map object or the ground, deals its damage and leaves a hit effect
// or an explosion. Pooled per kind by the registry, except human bazooka rockets.
class BasicBullet : public BasicObject {
public:
    enum class UpDownMoveType : std::int32_t { up = 0, down = 1 };

    enum class BulletType : std::int32_t {
        humanPistol = 0,
        humanRifle = 1,
        alienPistol = 2,
        alienRifle = 3,
        zombiePoison = 4,
        humanBazzoka = 5,
        alienRailGun = 6,
        alienBazooka = 7,
        alienBlaster = 8,
        alienStar = 9,
        zombieScorpionShoot = 10,
        zombieZmeyBullet = 11,
        alienHoverTankBullet = 12,
        mutantTankBullet = 13,
    };

    // Distance at which a projectile counts as touching what it flies at.
    static constexpr float kHitDistance = 1.5f;
    // Height at which an up-and-down projectile turns over and drops.
    static constexpr float kUpDownTopHeight = 15.0f;
    // A smoke trail lingers this long after its projectile hit.
    static constexpr float kSmokeLinger = 5.0f;
    static constexpr float kAimRayLength = 5000.0f;

    bool parabolicMove = false;
    bool upAndDownMove = false;
    RaycastHit hit;
    UpDownMoveType upDownMoveType = UpDownMoveType::up;
    Faction* unitFactionAsset = nullptr;
    Rigidbody* rb = nullptr;
    float speed = 0.0f;
    // What it was fired at and who fired it; both read empty once gone.
    WeakRef<BasicObject> target;
    WeakRef<BasicUnit> attacker;
    // The shooter as the statistics count it, kept for the blast after the shooter is gone.
    std::optional<BattleStats::Fighter> cause;
    float damage = 0.0f;
    bool haveImpactDamage = false;
    bool setFactionColor = false;
    GameObject* smoke = nullptr;
    ParticleSystemRenderer* particleSmoke = nullptr;
    float lastDist = 1000.0f;
    float distanceToTarget = 1000.0f;
    bool active = false;
    Node* node = nullptr;
    ParticleSystem* bulletBodyPs = nullptr;
    BulletType bulletType = BulletType::humanPistol;
    Vector3 finalUpDowunPoint;
    int x = 0;
    int z = 0;

    void Awake() override;
    // Joins the pool of its kind (human bazooka rockets join none).
    void Start() override;
    void Update() override;
    // Leaves its pool however it goes.
    void OnDestroy() override;

    // Arms a projectile just taken from its pool; dieTime is accepted and not used.
    void SetBulletSettings(BasicObject* pTarget, BasicUnit* pAttacker, float pSpeed, float pDamage,
                           float dieTime, FactionName side);
    void SetActive();
    void SetActiveWithRotation(Vector3 euler);
    // Back to the pool; a projectile outside any pool is destroyed instead.
    void SetUnActive();

    // The hit effect made at tPos, or null (explosions, or nothing to show).
    BulletImpact* MakeImpact(Vector3 tPos);
    void MakeParabolicImpact();
    void CheckDistancToTarget();
    void MapObjectHitChsck(Vector3 p);
    void SmokeThings();

    // In its pool's list (false for rockets and for projectiles whose trail took them out).
    bool inPool() const { return inPool_; }
    // The registry list of a kind; null for kinds that are never pooled.
    static std::vector<BasicBullet*>* PoolOf(ObjectsController& objects, BulletType type);

private:
    void UpAndDownFly();
    void TurnOver();
    void LeavePool();
    // The shooter while it lives: a projectile outliving its shooter credits no one.
    BasicUnit* LiveAttacker() const;

    bool inPool_ = false;
    bool leftPool_ = false;
};

}  // namespace regolith
