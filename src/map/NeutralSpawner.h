#pragma once

#include "map/BasicMapObject.h"

namespace regolith {

// A burrow on the border band that lets out neutral animals until it has spawned its share.
class NeutralSpawner : public BasicMapObject {
public:
    NeutralSpawner() { mapObjectType = MapObjectType::neutralSpawner; }

    float spawnBugTime = 0.0f;
    float spawnBugTimeConst = 10.0f;
    int unitCountForSpawn = 0;
    int maxUnitCountForspawn = 10;

    void Start() override;
    void Update() override;
    void CloseSpawner();

private:
    void SpawnBull();
};

}  // namespace regolith
