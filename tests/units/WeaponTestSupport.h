#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UnitsTestSupport.h"
#include "core/SystemConfig.h"
#include "map/Chunk.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody.h"
#include "platform/Template.h"
#include "platform/Transform.h"
#include "units/BasicBullet.h"
#include "units/BasicWeapon.h"
#include "units/impacts/MuzzleFlire.h"

namespace regolith::test {

// Counts the shots the weapon timer asks for; the timer's own rules are under test.
class CountingWeapon : public BasicWeapon {
public:
    int shots = 0;
    void Shoot() override { ++shots; }
};

// A shooter and a target of two sides on a test map, both started with their behaviour switched
// off, so that only the weapon decides what happens.
class WeaponScene : public UnitsScene {
public:
    explicit WeaponScene(std::vector<std::string> rows = std::vector<std::string>(16, std::string(16, '.')))
        : UnitsScene(std::move(rows)) {}

    template <class W>
    W& Arm(BasicUnit& u) {
        GameObject& go = scene().CreateGameObject("weapon", &u.transform());
        go.transform().SetLocalPosition({0.0f, 0.6f, 0.0f});
        W& w = go.AddComponent<W>();
        w.weaponOwner = &u;
        u.unitWeapon = &w;
        return w;
    }

    // Starts everything added so far and leaves the units to the test.
    void StartAll(std::initializer_list<BasicUnit*> units) {
        game.Frames(1);
        for (BasicUnit* u : units) {
            u->enabled = false;
            u->unitForAttack = nullptr;
            u->mapObjectForAttack = nullptr;
            u->attackers.clear();
            u->unitState = BasicUnit::UnitState::unitIdle;
        }
    }

    void Target(BasicUnit& shooter, BasicUnit& target) {
        shooter.unitForAttack = &target;
        shooter.unitState = BasicUnit::UnitState::unitAttackEnemy;
        AddLinkIfAbsent(target.attackers, &shooter);
    }

    // The unit joins the unit list of the chunk under it, as the re-bucketing would.
    void Bucket(BasicUnit& u) {
        Chunk* c =
            node(static_cast<int>(u.transform().position().x), static_cast<int>(u.transform().position().z))
                .nodeChunk;
        c->chunkUnits.push_back(&u);
        u.unitChunk = c;
    }

    void Control(BasicUnit& u) { world().systemConfig->controlledUnit = &u; }

    // A template made by the test, kept as long as the scene.
    const Template& Recipe(std::string name, std::function<void(GameObject&)> build) {
        recipes.push_back(std::make_unique<Template>(Template{std::move(name), std::move(build), nullptr}));
        return *recipes.back();
    }

    const Template& BulletRecipe(BasicBullet::BulletType type) {
        return Recipe("bullet", [type](GameObject& o) {
            o.AddComponent<Rigidbody>().useGravity = false;
            o.AddComponent<BasicBullet>().bulletType = type;
        });
    }
    const Template& FlashRecipe(MuzzleFlire::FlireType type) {
        return Recipe("flash", [type](GameObject& o) { o.AddComponent<MuzzleFlire>().flireType = type; });
    }
    // A muzzle point under a weapon, at a local position and turn.
    Transform& Muzzle(BasicWeapon& w, Vector3 at, Vector3 euler = Vector3::zero()) {
        GameObject& m = scene().CreateGameObject("muzzle", &w.transform());
        m.transform().SetLocalPosition(at);
        m.transform().SetLocalRotation(Quaternion::Euler(euler));
        return m.transform();
    }

    std::vector<std::unique_ptr<Template>> recipes;
};

}  // namespace regolith::test
