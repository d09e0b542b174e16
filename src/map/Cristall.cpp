/*
 * Blocks the node under a crystal while it stands and, when it dies or is erased, frees the node,
 * tells the map and destroys the object.
 */
#include "map/Cristall.h"

#include <algorithm>

#include "core/ObjectsController.h"
#include "core/ObjectsSettings.h"
#include "core/World.h"
#include "map/Node.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "presentation/VFXController.h"

namespace regolith {

void Cristall::Start() {
    BasicMapObject::Start();
    if (world != nullptr && world->objectsController != nullptr) {
        world->objectsController->cristals.push_back(this);
    }
    if (objectNode != nullptr) {
        BlockNode(*objectNode);
    }
    if (world != nullptr && world->objectSettings != nullptr) {
        hp = static_cast<float>(world->objectSettings->crisallHp);
    }
}

void Cristall::Die(bool flowNeed) {
    if (!alive) {
        return;
    }
    BasicObject::Die(flowNeed);
    // flowNeed reaches just the base call above: EraseObject announces the change with the
    // default, so the room update is asked for either way.
    EraseObject();
    if (VFXController* vfx = Vfx()) {
        const Template* fx = vfx->blueCristalDie;
        if (cristallType == CristalType::red) {
            fx = vfx->redCristalDie;
        } else if (cristallType == CristalType::yellow) {
            fx = vfx->yellowCristalDie;
        } else if (cristallType == CristalType::viol) {
            fx = vfx->greenCristalDie;
        }
        // Destroy has been called on the object by now, so reading the position relies on it
        // staying in place until this call returns.
        const Vector3 p = transform().position();
        vfx->MakeVfx(fx, p.x, p.y + 0.5f, p.z);
    }
}

void Cristall::EraseObject() {
    if (world != nullptr && world->objectsController != nullptr) {
        std::erase(world->objectsController->cristals, this);
    }
    if (objectNode != nullptr) {
        // Freed before the announcement, so that the room update finds the node walkable.
        FreeNode(*objectNode);
    }
    AnnounceMapChange(objectNode);
    scene().Destroy(gameObject());
}

}  // namespace regolith
