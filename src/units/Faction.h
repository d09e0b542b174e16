#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/Enums.h"
#include "core/FactionName.h"
#include "platform/Color.h"
#include "platform/Gradient.h"

namespace regolith {

class AudioClip;
class BasicUnit;
class Component;
class Flag;
class Material;
class UnitBase;
struct Sprite;
struct Template;

// Spawn button name -> the unit template it produces.
using UnitsDict = std::unordered_map<std::string, const Template*>;

// Identity of a side: its key text, its faction name and its race.
struct Asset {
    std::string assetIdString;
    FactionName assetSide = FactionName::neutralUnitOrBuilding;
    Race race = Race::neutral;
};

// Everything a member of one side takes when it is created, plus the side's live lists.
class Faction : public Asset {
public:
    Material* factionMaterialColor = nullptr;
    std::vector<BasicUnit*> allFactionUnitsList;
    std::vector<UnitBase*> allFactionUnitsBase;
    std::vector<BasicUnit*> engeneers;
    std::vector<BasicUnit*> gunTurretsList;
    std::vector<Faction*> enemies;
    const Sprite* factionColorLine = nullptr;
    Gradient grad;
    // The one flag registry of the map, shared by every side.
    std::vector<Flag*>* allflags = nullptr;
    const Template* dieVfx = nullptr;
    const Template* spawnVfx = nullptr;
    std::vector<const AudioClip*> spawnSounds;
    std::vector<const AudioClip*> tanksSpawnSounds;
    float moveSpeed = 0.0f;
    float hp = 0.0f;
    float tankHp = 0.0f;
    const Template* baseDestroyFx = nullptr;
    const Template* flagColorObjFx = nullptr;
    const AudioClip* capitureFlagSound = nullptr;
    const Template* engineerPrefub = nullptr;
    const Template* capitureFlagFx = nullptr;
    UnitsDict allunitsDict;
    // Spawn buttons of the side (tool buttons add themselves); bases look units up by button name.
    std::vector<Component*> allButtons;
    Color factionColor;
    const Template* bigTower = nullptr;
    const Template* bigWallHorisontal = nullptr;
    const Template* bigWallVertical = nullptr;
    const Template* gunTurret = nullptr;
    const Template* unitBase = nullptr;
    float engineerBuildingTime = 5.0f;
    bool selfDestroyAfterBuilding = false;
};

}  // namespace regolith
