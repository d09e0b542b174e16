#pragma once

#include <vector>

#include "map/BasicMapObject.h"

namespace regolith {

class BasicUnit;

// An indestructible rock covering a (2 size + 1) square of nodes, clipped to the map.
class Stone : public BasicMapObject {
public:
    Stone() { mapObjectType = MapObjectType::stone; }

    int size = 0;
    std::vector<Node*> stoneNodesList;

    void Start() override;
    // Takes the whole footprint (once).
    void MakeNodes() override;
    // Stones cannot be damaged.
    void GetDamage(float damage, BasicUnit* attacker, Vector3 attackPoint) override;
    void Die(bool flowNeed) override;
    void EraseObject() override;

private:
    void ReleaseFootprint();
};

}  // namespace regolith
