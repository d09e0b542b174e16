/*
 * Ties an object on the map to the node under it and gives derived objects their shared helpers.
 * Start collects the attack nodes and claims the object's own node. A derived type may then block
 * that node, and on removal it frees it and announces the change, which marks the chunk and the
 * map dirty. Lookups go through the world instance and give up quietly when the world or its grid
 * is missing.
 */
#include "map/BasicMapObject.h"

#include "core/ListExtensions.h"
#include "core/World.h"
#include "map/Chunk.h"
#include "map/MapController.h"
#include "map/PathFinding.h"
#include "platform/Ease.h"
#include "platform/Transform.h"
#include "platform/Tweens.h"
#include "presentation/SoundLibrary.h"
#include "presentation/VFXController.h"

namespace regolith {

// A non-null result means that the grid exists too, so callers may use pathfindingGrid without
// another test.
PathFinding* BasicMapObject::Grid() {
    World* hub = World::instance;
    if (hub == nullptr || hub->pathFinding == nullptr || hub->pathFinding->pathfindingGrid == nullptr) {
        return nullptr;
    }
    return hub->pathFinding;
}

VFXController* BasicMapObject::Vfx() {
    return World::instance != nullptr ? World::instance->vFXController : nullptr;
}

Node* BasicMapObject::NodeAt(Vector3 position) {
    PathFinding* pf = Grid();
    if (pf == nullptr) {
        return nullptr;
    }
    const int x = static_cast<int>(position.x);
    const int y = static_cast<int>(position.z);
    // Truncation maps (-1, 0) to 0; such positions are off the map all the same.
    if (position.x < 0.0f || position.z < 0.0f || !pf->IsInside(x, y)) {
        return nullptr;
    }
    return pf->pathfindingGrid->GetNodeAt(x, y);
}

void BasicMapObject::FreeNode(Node& node) {
    node.canSetItem = true;
    node.walkable = true;
    node.mapObject = nullptr;
}

void BasicMapObject::BlockNode(Node& node) {
    node.canSetItem = false;
    node.walkable = false;
}

void BasicMapObject::AnnounceMapChange(Node* node, bool flowNeed) {
    // The chunk is optional: a node without one still raises the map signal and, on request, the
    // room update.
    if (node != nullptr && node->nodeChunk != nullptr) {
        node->nodeChunk->chunkIsDirty = true;
    }
    World* hub = World::instance;
    if (hub == nullptr) {
        return;
    }
    if (hub->mapController != nullptr) {
        hub->mapController->SetMapIsDirty();
    }
    if (flowNeed && hub->pathFinding != nullptr) {
        hub->pathFinding->MakeNodesFlow();
    }
}

void BasicMapObject::Start() {
    BasicObject::Start();
    alive = true;
    MakeNearNodesList();
    MakeNodes();
    const Vector3 p = transform().position();
    // The landing point keeps x and z and puts y at 0, so an object started at (5.5, 8, 3.5) drops
    // to (5.5, 0, 3.5).
    finalPos = Vector3(p.x, 0.0f, p.z);
}

void BasicMapObject::MakeNearNodesList() {
    PathFinding* pf = Grid();
    Node* under = NodeAt(transform().position());
    if (pf == nullptr || under == nullptr) {
        return;
    }
    // The centre is included, so an object in a corner of the map gets 4 nodes and one away from
    // the edges gets 9.
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            if (pf->IsInside(under->x + i, under->y + j)) {
                nodesPlaceForAttack.push_back(pf->pathfindingGrid->GetNodeAt(under->x + i, under->y + j));
            }
        }
    }
}

void BasicMapObject::MakeNodes() {
    if (nodesDone) {
        return;
    }
    objectNode = NodeAt(transform().position());
    if (objectNode != nullptr) {
        objectNode->mapObject = this;
    }
    nodesDone = true;
}

Vector3 BasicMapObject::GetNodePlaceForAttack(const Node& attackerNode) {
    ListExtensions::Shuffle(nodesPlaceForAttack);
    // roomNum is compared below, so the flow has to be current before the loop reads it.
    if (PathFinding* pf = Grid()) {
        pf->EnsureNodesFlow();
    }
    for (const Node* n : nodesPlaceForAttack) {
        if (n->walkable && n->roomNum == attackerNode.roomNum) {
            return PathFinding::GetPosFromNode(*n);
        }
    }
    return Vector3::zero();
}

void BasicMapObject::InstMove() {
    Tweens::Move(transform(), finalPos, kInstMoveTime).SetEase(Ease::InQuart).OnComplete([this] {
        MakBuildFx();
    });
}

void BasicMapObject::MakBuildFx() {
    if (World* hub = World::instance; hub != nullptr && hub->soundLibrary != nullptr) {
        hub->soundLibrary->MakeGameSoundWithFullSoundAndSource(source,
                                                               hub->soundLibrary->GetBuildingSpawnSound());
    }
    if (VFXController* vfx = Vfx()) {
        vfx->MakeVfx(vfx->buildingSpawnVfxPrefub, finalPos.x, finalPos.y, finalPos.z);
    }
}

}  // namespace regolith
