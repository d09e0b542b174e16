#include "units/NeutralUnit.h"

#include <cstddef>
#include <vector>

#include "core/World.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "platform/Random.h"

namespace regolith {

void NeutralUnit::Start() {
    BasicUnit::Start();
    FindStartRandomPoint();
}

void NeutralUnit::FindStartRandomPoint() {
    if (world == nullptr || world->pathFinding == nullptr) {
        return;
    }
    const std::vector<Node*>& nodes = world->pathFinding->GetMapNodes();
    if (nodes.empty()) {
        return;
    }
    const int count = static_cast<int>(nodes.size());
    EnsureRooms();
    const Node* here = CurrentNode();
    const int room = here != nullptr ? here->roomNum : -1;
    // A node of another room has no path to it: the animal would stand where it was spawned.
    // One that stands in no room may head for any walkable node.
    auto fits = [room](const Node* n) {
        return n != nullptr && (room == -1 ? n->walkable : n->roomNum == room);
    };
    const Node* pick = nullptr;
    for (int i = 0; i < kRandomStartTries && pick == nullptr; ++i) {
        const Node* n = nodes[static_cast<std::size_t>(Random::Range(0, count))];
        pick = fits(n) ? n : nullptr;
    }
    // A small room among many: go through the map from a random node on.
    const int first = Random::Range(0, count);
    for (int i = 0; i < count && pick == nullptr; ++i) {
        const Node* n = nodes[static_cast<std::size_t>((first + i) % count)];
        pick = fits(n) ? n : nullptr;
    }
    if (pick == nullptr) {
        return;
    }
    SetCurrentPath({static_cast<float>(pick->x), 0.0f, static_cast<float>(pick->y)});
    SetUnitMoveToPosState();
}

void NeutralUnit::MoveAI() {
    switch (unitState) {
        case UnitState::unitIdle:
            FindEnemyOrMoveToRendomPosTimer();
            break;
        case UnitState::unitMoveToPos:
            FindEnemyWhenMoveWithoutRendomPointTimer();
            WalkStep();
            break;
        case UnitState::unitMoveToEnemy:
            MovetoEnemyCheckPlaceTimer();
            CheckDistanceToEnemy();
            WalkStep();
            break;
        case UnitState::unitAttackEnemy:
            AttackUnitStep();
            break;
        case UnitState::unitMoveToEnemyBase:
        case UnitState::unitAttackEnemyBase:
            // A hit from beyond a wall can send any unit after that wall; an animal does not
            // break walls and goes back to roaming instead of standing still.
            ForgetMapObject();
            break;
        default:
            break;
    }
}

}  // namespace regolith
