#pragma once

#include <cstdint>

namespace regolith {

// Enumerations shared across subsystems whose owning classes arrive later; each owner re-exports
// its own (BasicMapObject::MapObjectType, BasicBuilding::BuildingType, BasicGodSkill::GodSkillName).

enum class Race : std::int32_t {
    humans = 0,
    aliens = 1,
    mutants = 2,
    neutral = 3,
};

enum class MapObjectType : std::int32_t {
    tree = 0,
    stone = 1,
    building = 2,
    wall = 3,
    cristall = 4,
    flag = 5,
    resStones = 6,
    neutralSpawner = 7,
};

enum class WallType : std::int32_t {
    bigHorisontal = 0,
    bigVertical = 1,
    smallHorisontal = 2,
    smallVertical = 3,
    smallTower = 4,
    bigTower = 5,
};

enum class BuildingType : std::int32_t {
    unitBase = 0,
};

// The skill a tap drops; the selection state stores it before the skills themselves exist.
enum class GodSkillName : std::int32_t {
    none = 0,
    rocket = 1,
    meteor = 2,
    dinamit = 3,
    lighting = 4,
    waterBomb = 5,
    nuke = 6,
    fitilBomb = 7,
    pushRocket = 8,
    mina = 9,
    slurmMina = 10,
    slurmBomb = 11,
};

// Volume step of the music and effects buses, stored in the configuration record.
enum class Vols : std::int32_t {
    ziro = 0,
    minus5 = 1,
    minus10 = 2,
    minus20 = 3,
    minus80 = 4,
};

}  // namespace regolith
