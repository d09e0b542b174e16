/*
 * Keeps a square of nodes blocked for as long as a stone stands. MakeNodes blocks the nodes and
 * records them in stoneNodesList, and Die and EraseObject both end in ReleaseFootprint, which
 * frees that recorded set and destroys the game object. Start lists the stone in the controller's
 * stones.
 */
#include "map/Stone.h"

#include <algorithm>

#include "core/ObjectsController.h"
#include "core/World.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "presentation/VFXController.h"

namespace regolith {

void Stone::Start() {
    BasicMapObject::Start();
    if (world != nullptr && world->objectsController != nullptr) {
        world->objectsController->stones.push_back(this);
    }
}

void Stone::MakeNodes() {
    if (nodesDone) {
        return;
    }
    BasicMapObject::MakeNodes();
    PathFinding* pf = Grid();
    if (pf == nullptr || objectNode == nullptr) {
        return;
    }
    // A size of 1 covers 3 x 3 = 9 nodes; around node (0, 0) the map edge leaves 4 of them, x and
    // y from 0 to 1.
    for (int i = -size; i <= size; ++i) {
        for (int j = -size; j <= size; ++j) {
            const int x = objectNode->x + i;
            const int y = objectNode->y + j;
            if (!pf->IsInside(x, y)) {
                continue;
            }
            Node& n = *pf->pathfindingGrid->GetNodeAt(x, y);
            BlockNode(n);
            n.stoneNode = true;
            stoneNodesList.push_back(&n);
        }
    }
}

void Stone::GetDamage(float /*damage*/, BasicUnit* /*attacker*/, Vector3 /*attackPoint*/) {}

void Stone::ReleaseFootprint() {
    if (world != nullptr && world->objectsController != nullptr) {
        std::erase(world->objectsController->stones, this);
    }
    // Walks the recorded nodes rather than recomputing the square, so a size changed since
    // MakeNodes makes no difference.
    for (Node* n : stoneNodesList) {
        FreeNode(*n);
        n->stoneNode = false;
    }
    stoneNodesList.clear();
    AnnounceMapChange(objectNode);
    scene().Destroy(gameObject());
}

void Stone::Die(bool flowNeed) {
    if (!alive) {
        return;
    }
    BasicObject::Die(flowNeed);
    if (VFXController* vfx = Vfx()) {
        const Vector3 p = transform().position();
        vfx->MakeVfx(vfx->stoneDieVfxPrefub, p.x, p.y + 1.0f / 3.0f, p.z);
    }
    ReleaseFootprint();
}

// Unlike Die, this has no alive check and shows no effect.
void Stone::EraseObject() {
    ReleaseFootprint();
}

}  // namespace regolith
