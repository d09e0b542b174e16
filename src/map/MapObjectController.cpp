/*
 * Puts objects on map nodes, removes what stands on a node and, on a timer, opens neutral spawners
 * on the border band. The spawn methods look up a template and pass it to PlaceAtNode, which
 * blocks the node and builds the object; some of them then link the object to the node. That link
 * is what EraseNodeObject looks at first. The timed path uses the band collected by PathFinding
 * and the list of open spawners in the objects controller. Awake has to run first, since without
 * the world no template is found and a fixed placement only blocks its node.
 */
#include "map/MapObjectController.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/ListExtensions.h"
#include "core/ObjectsController.h"
#include "core/World.h"
#include "godpowers/skills/BasicGodSkill.h"
#include "map/BasicMapObject.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "map/PrefubController.h"
#include "map/Stone.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "presentation/VFXController.h"
#include "units/BasicUnit.h"

namespace regolith {

void MapObjectController::Awake() {
    world = World::instance;
}

void MapObjectController::Update() {
    neutralSpawnerSpawnTime -= Time::deltaTime();
    if (neutralSpawnerSpawnTime > 0.0f) {
        return;
    }
    // The timer restarts before the try, so a failed try also waits a full interval, 10 seconds by
    // default. With its default start of 0, the first try comes on the first update.
    neutralSpawnerSpawnTime = neutralSpawnerSpawnTimeCONST;
    TryOpenNeutralSpawner();
}

// Opens at most one spawner per call, and none once the configured number is open.
void MapObjectController::TryOpenNeutralSpawner() {
    if (world == nullptr || world->objectsController == nullptr || world->gameConfig == nullptr ||
        world->pathFinding == nullptr || world->prefubController == nullptr) {
        return;
    }
    // The clamp must come before the cast: -1 turned straight into an unsigned size would be a
    // huge number and lift the limit.
    const auto open =
        static_cast<std::size_t>(std::max(0, world->gameConfig->gameConfigData.enemySpawnersCount));
    // Spawners enter this list in NeutralSpawner::Start and leave it in CloseSpawner, so its size
    // is the number now open.
    if (world->objectsController->nSpawners.size() >= open) {
        return;
    }
    const Template* recipe = world->prefubController->neutralSpawnerPrefub;
    if (recipe == nullptr) {
        return;
    }
    std::vector<Node*>& band = world->pathFinding->nodesForSpawners;
    // Shuffles PathFinding's own list in place, so code that uses nodesForSpawners can't rely on
    // its order.
    ListExtensions::Shuffle(band);
    int tries = 0;
    for (Node* node : band) {
        // The flag is not cleared here; the new spawner does that for its node in its own Start.
        if (node->canSetSpawnerOrFlag) {
            scene().Instantiate(*recipe, PathFinding::GetPosFromNode(*node),
                                Quaternion::Euler(0.0f, static_cast<float>(Random::Range(0, 359)), 0.0f));
            return;
        }
        // Counts refused nodes only. After the eleventh the try is given up until the timer runs
        // out again, which bounds the search on a crowded band.
        if (++tries >= kSpawnerTries) {
            return;
        }
    }
}

void MapObjectController::SetUnwalkableUnCAnSetItems(Node& node) {
    node.canSetItem = false;
    node.walkable = false;
}

// Blocking comes first, so the node is also blocked when null is returned. The object is not
// linked to the node here; that is left to the caller. A random turn is about the vertical axis
// only.
GameObject* MapObjectController::PlaceAtNode(Node& node, const Template* recipe, bool randomTurn) {
    SetUnwalkableUnCAnSetItems(node);
    if (recipe == nullptr) {
        return nullptr;
    }
    const Quaternion turn = randomTurn
                                ? Quaternion::Euler(0.0f, static_cast<float>(Random::Range(0, 360)), 0.0f)
                                : Quaternion::identity();
    return &scene().Instantiate(*recipe, PathFinding::GetPosFromNode(node), turn);
}

// The index i selects the stone template. Unlike the crystal and the resource stone,
// node.mapObject is not set in this method.
void MapObjectController::SpawnStone(Node& node, int i) {
    const Template* recipe = world != nullptr && world->prefubController != nullptr
                                 ? world->prefubController->GetStonePrefub(i)
                                 : nullptr;
    GameObject* made = PlaceAtNode(node, recipe, true);
    if (made == nullptr) {
        return;
    }
    // The footprint is taken now so that the rest of the map building sees it.
    if (Stone* stone = made->GetComponent<Stone>()) {
        stone->MakeNodes();
    }
}

void MapObjectController::SpawnCristall(Node& node) {
    const Template* recipe = world != nullptr && world->prefubController != nullptr
                                 ? world->prefubController->GetCristallPrefub()
                                 : nullptr;
    if (GameObject* made = PlaceAtNode(node, recipe, true)) {
        // The link lets EraseNodeObject find the crystal and makes MakeRandomMapObjects treat the
        // node as taken. It is null if the template has no BasicMapObject component.
        node.mapObject = made->GetComponent<BasicMapObject>();
    }
}

void MapObjectController::SpawnResStone(Node& node) {
    const Template* recipe = world != nullptr && world->prefubController != nullptr
                                 ? world->prefubController->GetResStonePrefub()
                                 : nullptr;
    if (GameObject* made = PlaceAtNode(node, recipe, true)) {
        node.mapObject = made->GetComponent<BasicMapObject>();
    }
}

// The caller picks the template and gets the built object, or null without a template. There is no
// random turn, so the wall keeps its alignment.
GameObject* MapObjectController::SpawnWall(Node& node, const Template* recipe) {
    return PlaceAtNode(node, recipe, false);
}

GameObject* MapObjectController::SpawnGunTurret(Node& node, const Template* recipe) {
    return PlaceAtNode(node, recipe, false);
}

// Defines one method per fixed template, so the null checks stand in one place. Each use needs a
// matching declaration in the class and a template field of that name in the prefab controller.
// The built object is not returned, and it is placed without a turn.
#define REGOLITH_FIXED_PLACEMENT(Method, Field)                                                             \
    void MapObjectController::Method(Node& node) {                                                          \
        PlaceAtNode(node,                                                                                   \
                    world != nullptr && world->prefubController != nullptr ? world->prefubController->Field \
                                                                           : nullptr,                       \
                    false);                                                                                 \
    }

REGOLITH_FIXED_PLACEMENT(SpawnHumanBigHorisontalWall, humanBigWallHorisontal)
REGOLITH_FIXED_PLACEMENT(SpawnHumanBigVerticalWall, humanBigWallVertical)
REGOLITH_FIXED_PLACEMENT(SpawnAlienBigHorisontalWall, alienBigWallHorisontal)
REGOLITH_FIXED_PLACEMENT(SpawnAlienBigVerticalWall, alienBigWallVertical)
REGOLITH_FIXED_PLACEMENT(SpawnAlienBigTower, alienBigTower)
REGOLITH_FIXED_PLACEMENT(SpawnAliensGunTurret, aliensGunTurret)
REGOLITH_FIXED_PLACEMENT(SpawnZombieBigHorisontalWall, zombieBigWallHorisontal)
REGOLITH_FIXED_PLACEMENT(SpawnZombieBigVerticalWall, zombieBigWallVertical)
REGOLITH_FIXED_PLACEMENT(SpawnZombieBigTower, zombieBigTower)
REGOLITH_FIXED_PLACEMENT(SpawnZombieGunTurret, zombieGunTurret)

#undef REGOLITH_FIXED_PLACEMENT

bool MapObjectController::EraseNodeObject(Node& node) {
    // The order is a priority: map object, then floor skill, then unit. One call erases one of
    // them, even if the node holds several.
    if (node.mapObject != nullptr) {
        node.mapObject->EraseObject();
    } else if (node.flooreGodSkill != nullptr) {
        node.flooreGodSkill->EraseObject();
    } else if (node.nodeUnit != nullptr) {
        node.nodeUnit->EraseObject();
    } else {
        return false;
    }
    if (world != nullptr && world->vFXController != nullptr) {
        VFXController& vfx = *world->vFXController;
        // Reached only after something was erased. The effect sits at the cell's middle, a third
        // of a unit up: node (10, 20) gives (10.5, 0.33, 20.5).
        vfx.MakeVfx(vfx.buildingSpawnVfxPrefub, static_cast<float>(node.x) + 0.5f, 1.0f / 3.0f,
                    static_cast<float>(node.y) + 0.5f);
    }
    return true;
}

}  // namespace regolith
