#pragma once

#include <cstdint>
#include <vector>

#include "core/Enums.h"
#include "core/FactionName.h"
#include "platform/Component.h"
#include "platform/Vector.h"
#include "platform/WeakRef.h"

namespace regolith {

class BasicUnit;
class World;
struct Template;
struct Tile;

// What the player has chosen to spawn, build, paint or drop, plus a few shared timings.
// Written by the tool buttons and the finger; nothing of it is persisted.
class SystemConfig : public Component {
public:
    World* world = nullptr;
    WeakRef<BasicUnit> controlledUnit;
    const Template* unitForSpawn = nullptr;
    FactionName currentFacionNameForSpawn = FactionName::humansRed;
    const Template* buildingForSpawn = nullptr;
    const Tile* tileForPaint = nullptr;
    std::vector<const Tile*> tileForPaintList;
    GodSkillName godSkillNameForSpawn = GodSkillName::none;
    Vector3 lastCameraPos;
    Vector3 nullCameraPos{0.0f, 0.0f, -40.0f};
    bool readyForMeetPoint = false;
    float treeGrowTime = 45.0f;
    float setTileTime = 3.0f;
    std::int32_t maxAttackerOnBuilding = 6;

    void Start() override;

    void ReadyToSetMeetPoint();
    void UnReadyToSetMeetPoint();
    // Shows the controlled unit's hit points on the interface's health bar.
    void HpControlledUnitUpdate();
};

}  // namespace regolith
