#pragma once

#include "map/BasicMapObject.h"
#include "platform/WeakRef.h"

namespace regolith {

class Flag;

// A wall or tower of a faction's base.
class Wall : public BasicMapObject {
public:
    Wall() { mapObjectType = MapObjectType::wall; }

    WeakRef<Flag> ownerFlag;
    int ownerFlagId = 0;
    bool needDropStart = false;

    void Start() override;
    // Rooms are recomputed only when the caller asks (flowNeed), so a base can lose many walls
    // for one recomputation.
    void Die(bool flowNeed) override;
    void EraseObject() override;
};

}  // namespace regolith
