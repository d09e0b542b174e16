#pragma once

#include "core/Enums.h"
#include "map/BasicMapObject.h"

namespace regolith {

// A building that stands on one node; unit bases derive from it and bring their own damage,
// death and erase.
class BasicBuilding : public BasicMapObject {
public:
    using BuildingType = regolith::BuildingType;

    BasicBuilding() { mapObjectType = MapObjectType::building; }

    BuildingType buildingType = BuildingType::unitBase;

    void Start() override;
};

}  // namespace regolith
