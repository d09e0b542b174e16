// How a unit picks its enemy among the units of the nine chunks around it, and which of its
// side's flags it defends.
#include "core/GameConfig.h"
#include "core/ObjectsController.h"
#include "core/World.h"
#include "map/Chunk.h"
#include "map/Flag.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "platform/Transform.h"
#include "units/BasicUnit.h"

namespace regolith {

namespace {

// Every unit of another faction in the chunk and then in each of its neighbours, in list order.
template <class Visit>
void ForEachEnemyNear(const Chunk& home, FactionName side, Visit&& visit) {
    auto scan = [&](const Chunk& chunk) {
        for (BasicUnit* unit : chunk.chunkUnits) {
            if (unit != nullptr && unit->factionName != side) {
                visit(*unit);
            }
        }
    };
    scan(home);
    for (const Chunk* near : home.neighboursChunks) {
        if (near != nullptr) {
            scan(*near);
        }
    }
}

}  // namespace

void BasicUnit::EnsureRooms() const {
    if (world != nullptr && world->pathFinding != nullptr) {
        world->pathFinding->EnsureNodesFlow();
    }
}

int BasicUnit::RoomOf(const Node& node) const {
    EnsureRooms();
    return node.roomNum;
}

std::vector<BasicUnit*> BasicUnit::GetAllEnemyUnitNearCurrentObject(Vector3 position) const {
    std::vector<BasicUnit*> out;
    const Node* node = NodeAtPosition(world, position);
    if (node != nullptr && node->nodeChunk != nullptr) {
        ForEachEnemyNear(*node->nodeChunk, factionName, [&](BasicUnit& unit) { out.push_back(&unit); });
    }
    return out;
}

BasicUnit* BasicUnit::FindUnitForAttack() {
    raycastResultToEnemy.clear();
    Node* here = CurrentNode();
    if (here == nullptr || here->nodeChunk == nullptr) {
        return nullptr;
    }
    EnsureRooms();
    const Vector3 from = transform().position();
    const float vision = VisionDistance();
    const float reach = AttackDistance();
    const int room = here->roomNum;

    // Everything but the wall: alive, in sight and in the room, in no room or within reach.
    auto seen = [&](BasicUnit& candidate, float& distance) -> Node* {
        if (!candidate.alive) {
            return nullptr;
        }
        Node* there = candidate.CurrentNode();
        if (there == nullptr) {
            return nullptr;
        }
        distance = Vector3::Distance(from, candidate.transform().position());
        if (distance > vision) {
            return nullptr;
        }
        const bool roomOk = there->roomNum == room || there->roomNum == -1 || distance <= reach;
        return roomOk ? there : nullptr;
    };

    // The answer is the nearest seen candidate without a wall in between, the first met among
    // equals. Most of the time the nearest seen one is clear, and one line test settles it.
    BasicUnit* nearest = nullptr;
    Node* nearestNode = nullptr;
    float nearestDistance = 0.0f;
    ForEachEnemyNear(*here->nodeChunk, factionName, [&](BasicUnit& candidate) {
        float d = 0.0f;
        Node* there = seen(candidate, d);
        if (there != nullptr && (nearest == nullptr || d < nearestDistance)) {
            nearest = &candidate;
            nearestNode = there;
            nearestDistance = d;
        }
    });
    if (nearest == nullptr) {
        return nullptr;
    }
    if (CheckWallsWithHitBuBullet(*here, *nearestNode) == nullptr) {
        return nearest;
    }

    // A wall hides the nearest: walk the candidates in order, testing the line only for one
    // that would beat the best so far.
    BasicUnit* best = nullptr;
    float bestDistance = 0.0f;
    ForEachEnemyNear(*here->nodeChunk, factionName, [&](BasicUnit& candidate) {
        float d = 0.0f;
        Node* there = seen(candidate, d);
        if (there == nullptr || (best != nullptr && d >= bestDistance)) {
            return;
        }
        if (CheckWallsWithHitBuBullet(*here, *there) == nullptr) {
            best = &candidate;
            bestDistance = d;
        }
    });
    return best;
}

Flag* BasicUnit::CheckCapturedFlags() {
    if (world == nullptr || world->objectsController == nullptr) {
        return nullptr;
    }
    ObjectsController& objects = *world->objectsController;
    const int wanted = world->gameConfig != nullptr ? world->gameConfig->gameConfigData.defenderUnitsCount
                                                    : GameConfig::GameConfigData{}.defenderUnitsCount;
    EnsureRooms();
    for (Flag* flag : objects.flags) {
        if (flag == nullptr || flag->factionName != factionName) {
            continue;
        }
        int live = 0;
        for (const WeakRef<BasicUnit>& d : flag->defenders) {
            live += d ? 1 : 0;
        }
        // A flag the unit cannot walk to is no flag to defend.
        if (live < wanted && objects.CheckSameRoomForAttackFlag(*this, *flag)) {
            return flag;
        }
    }
    return nullptr;
}

}  // namespace regolith
