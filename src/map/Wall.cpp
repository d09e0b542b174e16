/*
 * Ties a wall's life to the shared world state: the walls list of the objects controller and the
 * walkability of its node. Start enters the wall in both; Die and EraseObject each take it out of
 * both, announce the map change and destroy the game object last.
 */
#include "map/Wall.h"

#include <algorithm>

#include "core/ObjectsController.h"
#include "core/ObjectsSettings.h"
#include "core/World.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "presentation/VFXController.h"
#include "units/UnitController.h"

namespace regolith {

void Wall::Start() {
    BasicMapObject::Start();
    mapObjectType = MapObjectType::wall;
    if (world != nullptr && world->objectsController != nullptr) {
        world->objectsController->walls.push_back(this);
    }
    if (objectNode != nullptr) {
        BlockNode(*objectNode);
    }
    if (world != nullptr && world->objectSettings != nullptr) {
        // Replaces whatever hp held before, so current and starting health begin equal.
        hp = startHp = static_cast<float>(world->objectSettings->wallHp);
    }
    if (world != nullptr && world->unitController != nullptr) {
        unitFactionAsset = world->unitController->GetFaction(factionName);
        if (unitFactionAsset != nullptr) {
            SetFactionColor(unitFactionAsset);
        }
    }
    if (needDropStart) {
        InstMove();
    }
}

void Wall::Die(bool flowNeed) {
    // A wall already dead must not free its node or announce a change again.
    if (!alive) {
        return;
    }
    BasicObject::Die(flowNeed);
    if (world != nullptr && world->objectsController != nullptr) {
        std::erase(world->objectsController->walls, this);
    }
    if (objectNode != nullptr) {
        // A caller that recomputes the rooms itself (or not at all) opens the node here.
        if (!flowNeed && world != nullptr && world->pathFinding != nullptr && !objectNode->walkable) {
            // Has to run before FreeNode, while the node is still blocked; an already walkable
            // node skips it.
            world->pathFinding->BeforeWalkableChangeWithoutFlow();
        }
        FreeNode(*objectNode);
    }
    if (VFXController* vfx = Vfx()) {
        // The position is read before Destroy; at y = 1 the effect appears at about 1.33.
        const Vector3 p = transform().position();
        vfx->MakeVfx(vfx->stoneDieVfxPrefub, p.x, p.y + 1.0f / 3.0f, p.z);
    }
    AnnounceMapChange(objectNode, flowNeed);
    scene().Destroy(gameObject());
}

// Unlike Die, this has no alive check, skips BasicObject::Die and shows no effect.
void Wall::EraseObject() {
    if (world != nullptr && world->objectsController != nullptr) {
        std::erase(world->objectsController->walls, this);
    }
    if (objectNode != nullptr) {
        FreeNode(*objectNode);
    }
    AnnounceMapChange(objectNode);
    scene().Destroy(gameObject());
}

}  // namespace regolith
