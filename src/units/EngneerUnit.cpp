#include "units/EngneerUnit.h"

#include <algorithm>

#include "core/ObjectsSettings.h"
#include "core/World.h"
#include "platform/Random.h"
#include "units/Faction.h"

namespace regolith {

void EngneerUnit::Start() {
    BasicUnit::Start();
    isCivilian = true;
    if (unitFactionAsset == nullptr) {
        return;
    }
    unitFactionAsset->engeneers.push_back(this);
    const float s = world != nullptr && world->objectSettings != nullptr
                        ? world->objectSettings->findEnemyTime
                        : ObjectsSettings().findEnemyTime;
    findEnemyTime = Random::Range(s, 2.0f * s);
    buildingTime = unitFactionAsset->engineerBuildingTime;
}

void EngneerUnit::Die(bool flowNeed) {
    if (unitFactionAsset != nullptr) {
        auto& list = unitFactionAsset->engeneers;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    BasicUnit::Die(flowNeed);
}

}  // namespace regolith
