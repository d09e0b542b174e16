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
    MapObjectType ShownKind() const override { return crystal ? MapObjectType::cristall : mapObjectType; }

    // Made from a crystal template: it plays as a resource stone, but a save names it a crystal so
    // that a load puts the crystal back instead of an ore stone.
    bool crystal = false;
};

}  // namespace regolith
