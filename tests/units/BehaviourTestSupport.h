#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/ObjectsSettings.h"
#include "map/Flag.h"
#include "map/MapObjectController.h"
#include "map/NeutralSpawner.h"
#include "map/PrefubController.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "units/BasicWeapon.h"
#include "units/UnitsTestSupport.h"

namespace regolith::test {

constexpr float kBehaviourFrame = 1.0f / 60.0f;

// A paused game scene over a drawn map: units start on the next frame but act only when a test
// calls their steps. What the scene's own map made (flags, spawners) is taken out of play.
class BehaviourScene : public UnitsScene {
public:
    explicit BehaviourScene(std::vector<std::string> rows = Open(32)) : UnitsScene(std::move(rows)) {
        for (Flag* flag : objects().flags) {
            if (flag != nullptr) {
                scene().Destroy(flag->gameObject());
            }
        }
        objects().flags.clear();
        for (NeutralSpawner* spawner : objects().nSpawners) {
            if (spawner != nullptr) {
                spawner->enabled = false;
            }
        }
        game.gameConfig().pause = true;
    }

    static std::vector<std::string> Open(int side) {
        return std::vector<std::string>(static_cast<std::size_t>(side),
                                        std::string(static_cast<std::size_t>(side), '.'));
    }
    // An open map split by a rock column at x = column.
    static std::vector<std::string> Split(int side, int column) {
        std::vector<std::string> rows = Open(side);
        for (std::string& row : rows) {
            row[static_cast<std::size_t>(column)] = '#';
        }
        return rows;
    }

    // A unit with a weapon that sees and reaches as far as asked; it never fires a shot.
    template <class T = Unit>
    T& Soldier(FactionName side, float x, float z, float vision = 10.0f, float reach = 4.0f) {
        T& unit = AddUnit<T>(side, x, z);
        GameObject& held = scene().CreateGameObject("weapon", &unit.transform());
        BasicWeapon& weapon = held.AddComponent<BasicWeapon>();
        weapon.weaponOwner = &unit;
        weapon.visionDistance = vision;
        weapon.attackDistance = reach;
        unit.unitWeapon = &weapon;
        return unit;
    }

    Flag& PlaceFlag(int x, int y) {
        Template recipe{"flag", [](GameObject& o) { o.AddComponent<Flag>(); }};
        GameObject& made =
            scene().Instantiate(recipe, PathFinding::GetPosFromNode(node(x, y)), Quaternion::identity());
        return *made.GetComponent<Flag>();
    }

    BasicMapObject& PlaceWall(int x, int y) {
        GameObject* made = world().mapObjectController->SpawnWall(
            node(x, y), world().prefubController->humanBigWallHorisontal);
        return *made->GetComponent<BasicMapObject>();
    }

    // Runs the start steps of what was just made and sorts the units into their chunks.
    void Begin() {
        game.Frames(1);
        chunks->UnitsChunkControll();
        pf.EnsureNodesFlow();
    }

    // One frame of a unit's behaviour.
    static void Step(BasicUnit& unit) {
        Time::BeginFrame(kBehaviourFrame);
        unit.MoveAI();
    }
    static void Steps(BasicUnit& unit, float seconds) {
        for (float t = 0.0f; t < seconds; t += kBehaviourFrame) {
            Step(unit);
        }
    }

    float SearchPeriod() const { return world().objectSettings->findEnemyTime; }
};

}  // namespace regolith::test
