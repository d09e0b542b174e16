#pragma once

#include "map/BasicMapObject.h"

namespace regolith {

// A destructible resource stone on one node.
class StoneRes : public BasicMapObject {
public:
    StoneRes() { mapObjectType = MapObjectType::resStones; }

    void Start() override;
    void Die(bool flowNeed) override;
    void EraseObject() override;
};

}  // namespace regolith
