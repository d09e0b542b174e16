#pragma once

#include <vector>

#include "UnitsTestSupport.h"
#include "map/BasicMapObject.h"
#include "map/Chunk.h"
#include "platform/Quaternion.h"
#include "units/BasicBullet.h"

namespace regolith::test {

// A unit that keeps still and records every hit it takes.
class TargetUnit : public Unit {
public:
    struct Hit {
        float damage;
        BasicUnit* attacker;
    };
    std::vector<Hit> hits;
    void Update() override {}
    void GetDamage(float damage, BasicUnit* attackerUnit, Vector3 attackPoint) override {
        hits.push_back({damage, attackerUnit});
        Unit::GetDamage(damage, attackerUnit, attackPoint);
    }
};

// A map object that bullets can hit, recording what hit it.
class TargetObject : public BasicMapObject {
public:
    std::vector<float> hits;
    std::vector<BasicUnit*> attackersSeen;
    void GetDamage(float damage, BasicUnit* attacker, Vector3 /*attackPoint*/) override {
        hits.push_back(damage);
        attackersSeen.push_back(attacker);
    }
};

// A 32 x 32 open map with units that stand still; projectiles come from the scene's own templates.
class ProjectileScene : public UnitsScene {
public:
    // The scene's own chunk controller would also bucket the units into the test map's chunks.
    ProjectileScene() {
        if (world().chunkController != nullptr) {
            world().chunkController->enabled = false;
        }
    }

    TargetUnit& Unit(FactionName side, float x, float z,
                     BasicUnit::UnitType type = BasicUnit::UnitType::unit) {
        return AddUnit<TargetUnit>(side, x, z, type);
    }

    TargetObject& Object(int x, int y) {
        GameObject& go = scene().CreateGameObject("target");
        go.transform().SetPosition({x + 0.5f, 0.0f, y + 0.5f});
        TargetObject& o = go.AddComponent<TargetObject>();
        Frames(1);
        node(x, y).mapObject = &o;
        o.objectNode = &node(x, y);
        return o;
    }

    // Starts what was made and puts the units in their chunks' lists.
    void Settle() {
        Frames(1);
        chunks->UnitsChunkControll();
    }

    void Frames(int n) { game.Frames(n); }

    // Runs frames until the projectile is no longer in flight or is gone (at most `limit`).
    int FlyOut(WeakRef<BasicBullet> b, int limit = 600) {
        int n = 0;
        while (b && b->active && n < limit) {
            game.Frames(1);
            ++n;
        }
        return n;
    }

    static float Hp(const BasicUnit& u) { return u.hp; }
};

// Rotation that points forward along a direction.
inline Quaternion Along(Vector3 direction) {
    return Quaternion::LookRotation(direction);
}

}  // namespace regolith::test
