#pragma once

#include <vector>

#include "platform/Vector.h"
#include "platform/WeakRef.h"
#include "units/BasicUnit.h"

namespace regolith {

class Flag;
class Node;

// A gun on one node: it never moves, blocks its node for walking and building, turns only its
// gun, shoots the nearest enemy in reach and dies like a building, at once and without a ragdoll.
class TurretUnit : public BasicUnit {
public:
    Node* objectNode = nullptr;
    // The 3 x 3 block around and under the turret inside the map.
    std::vector<Node*> nodesPlaceForAttack;
    Vector3 finalPos;
    WeakRef<Flag> ownerFlag;
    bool needDropStart = false;
    std::vector<Node*> allNodesAvailforAtack;

    void Start() override;
    void Die(bool flowNeed) override;
    void MoveAI() override;
    void AttackUnitCheckTimer() override;
    void EnemyFindedAction() override;
    void EnemyDontFindedAction() override;
    void SetUnitHp() override;
    void SetAllBehavoursIdleState() override;
    void EraseObject() override;
    void MakeNearNodesList() override;
    // The ring node nearest the attacker in the attacker's room that can be stood on; zero when
    // there is none.
    Vector3 GetNodePlaceForAttack(const Node& attackerUnitNode) override;

    // Falls from its spawn height onto finalPos, then the build sound and effect.
    void InstMove();
    void MakBuildFx();
    void FindEnemyTimer();
    // Turns the gun towards a direction; rotatedOnTarget tells whether it faces it.
    void RotateTurretWeapon(Vector3 tVec);

private:
    // Leaves the turret list, hands every attacker back to its search and frees the node.
    void LeaveWorld(bool flowNeed);
    float NextSearchDelay() const;
};

}  // namespace regolith
