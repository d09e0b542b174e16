#pragma once

#include <vector>

#include "map/BasicBuilding.h"
#include "platform/Vector.h"
#include "platform/WeakRef.h"

namespace regolith {

class BasicUnit;
class Component;
class Flag;
class Node;

// The building that keeps spawning units for its side while its flag belongs to that side.
class UnitBase : public BasicBuilding {
public:
    int baseId = 0;
    std::vector<BasicUnit*> spawnedUnits;
    float produseUnitTimeStartTime = 5.0f;
    float produseUnitTimeCounter = 0.0f;
    WeakRef<Flag> ownerFlag;
    int ownerFlagId = 0;
    bool needDropStart = false;
    int maxUnitCount = 10;
    // Units this base has made since it started (tools and tests tell a producing base by it).
    int unitsMade = 0;

    void Start() override;
    void Update() override;
    void Die(bool flowNeed) override;
    void EraseObject() override;
    void MakeNearNodesList() override;

    void SpawnUnitTimer(float dt);
    void SpawnUnit();
    // A random button of the list (shuffled in place), or null for an empty list.
    static Component* GetOpenButton(std::vector<Component*>& buttons);
};

}  // namespace regolith
