/*
 * Runs a resource stone's life on its single node. Start lists it, takes its hit points from the
 * settings and blocks the node; Die adds a visual effect and then leaves the cleanup to
 * EraseObject, which can also be called alone for a removal without the effect.
 */
#include "map/StoneRes.h"

#include <algorithm>

#include "core/ObjectsController.h"
#include "core/ObjectsSettings.h"
#include "core/World.h"
#include "map/Node.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "presentation/VFXController.h"

namespace regolith {

void StoneRes::Start() {
    BasicMapObject::Start();
    if (world != nullptr && world->objectsController != nullptr) {
        world->objectsController->resStones.push_back(this);
    }
    if (world != nullptr && world->objectSettings != nullptr) {
        hp = static_cast<float>(world->objectSettings->stoneHp);
    }
    if (objectNode != nullptr) {
        BlockNode(*objectNode);
        // TilesController::WalkableAndStoneCheck reads this pointer; with the type resStones it
        // keeps the node unwalkable when the ground under the stone is repainted.
        objectNode->mapObject = this;
    }
}

void StoneRes::Die(bool flowNeed) {
    if (!alive) {
        return;
    }
    BasicObject::Die(flowNeed);
    if (VFXController* vfx = Vfx()) {
        const Vector3 p = transform().position();
        vfx->MakeVfx(vfx->stoneDieVfxPrefub, p.x, p.y + 1.0f / 3.0f, p.z);
    }
    EraseObject();
}

void StoneRes::EraseObject() {
    if (world != nullptr && world->objectsController != nullptr) {
        std::erase(world->objectsController->resStones, this);
    }
    if (objectNode != nullptr) {
        FreeNode(*objectNode);
    }
    AnnounceMapChange(objectNode);
    scene().Destroy(gameObject());
}

}  // namespace regolith
