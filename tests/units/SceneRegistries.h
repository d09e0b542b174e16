/*
 * Compares the lists kept by factions, chunks and the objects controller with what a fresh walk
 * over the scene finds. RegistryProblems gathers every mismatch as a text instead of stopping at
 * the first, so a test can expect an empty list and print the rest. It relies on UnitsInScene as
 * the independent record and on Name for readable messages. Use it between frames, when queued
 * deletions have been carried out.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/ObjectsController.h"
#include "core/World.h"
#include "map/Chunk.h"
#include "map/ChunkController.h"
#include "map/Flag.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "units/BasicUnit.h"
#include "units/Faction.h"
#include "units/UnitBase.h"
#include "units/UnitController.h"

namespace regolith::test {

// Every unit component of the scene, active or not.
inline std::set<const BasicUnit*> UnitsInScene(const Scene& scene) {
    // A set, since it is used to look up addresses. The pointers hold only until a unit is next
    // destroyed.
    std::set<const BasicUnit*> out;
    for (GameObject* object : scene.GetAllObjects()) {
        for (const BasicUnit* unit : object->GetComponents<BasicUnit>()) {
            out.insert(unit);
        }
    }
    return out;
}

// Reads the unit, so it may be called only for a pointer known to be in the scene.
inline std::string Name(const BasicUnit* unit) {
    return std::string(FactionNameToText(unit->factionName)) + " unit " +
           std::to_string(static_cast<int>(unit->unitName));
}

// Between frames, the registries and the scene tell the same story: every unit a faction or a
// chunk lists stands in the scene alive, once; every living unit of the scene is listed by its
// own faction (turrets by their turret list); nothing waits for deletion. Empty when all holds.
inline std::vector<std::string> RegistryProblems(const World& world) {
    std::vector<std::string> problems;
    const std::set<const BasicUnit*> inScene = UnitsInScene(world.scene());
    // The order of the tests matters: an entry is looked up by address first, and only a unit
    // found in the scene is read. A stale pointer is therefore reported without being followed.
    const auto check = [&](const BasicUnit* unit, const std::string& where) {
        if (unit == nullptr) {
            problems.push_back(where + " holds an empty entry");
        } else if (inScene.count(unit) == 0) {
            problems.push_back(where + " holds a unit that left the scene");
        } else if (!unit->alive) {
            problems.push_back(where + " holds a dead " + Name(unit));
        }
    };
    // Adds up entries over all factions, so a unit listed by two sides shows up with a count of 2.
    std::map<const BasicUnit*, int> listed;
    for (const Faction* faction : world.unitController->factionList) {
        const std::string side = faction->assetIdString;
        for (const BasicUnit* unit : faction->allFactionUnitsList) {
            check(unit, side + " allFactionUnitsList");
            // Repeats the null and scene tests because check only reports and does not end this
            // pass.
            if (unit != nullptr && inScene.count(unit) != 0 && unit->factionName != faction->assetSide) {
                problems.push_back(side + " lists a unit of " +
                                   std::string(FactionNameToText(unit->factionName)));
            }
            listed[unit]++;
        }
        for (const BasicUnit* unit : faction->engeneers) {
            // Not added to the count: this list is only checked for stale entries, and counting it
            // would make an engineer that is also in the main list appear twice.
            check(unit, side + " engeneers");
        }
        for (const BasicUnit* unit : faction->gunTurretsList) {
            check(unit, side + " gunTurretsList");
            // Counted together with the main list, so a turret that stands in both is reported as
            // listed 2 times.
            listed[unit]++;
        }
        for (const UnitBase* base : faction->allFactionUnitsBase) {
            if (base == nullptr || !base->alive) {
                problems.push_back(side + " lists a base that is gone");
            }
        }
    }
    for (const BasicUnit* unit : inScene) {
        const int times = listed.count(unit) != 0 ? listed[unit] : 0;
        // Zero means the unit was forgotten, two or more that it was entered repeatedly. Dead
        // units are reported separately below.
        if (unit->alive && times != 1) {
            problems.push_back("a living " + Name(unit) + " is listed " + std::to_string(times) + " times");
        }
        if (!unit->alive) {
            problems.push_back("a dead " + Name(unit) + " is still in the scene");
        }
    }
    std::map<const BasicUnit*, int> bucketed;
    for (const Chunk* chunk : world.chunkController->allChunks) {
        for (const BasicUnit* unit : chunk->chunkUnits) {
            check(unit, "chunk " + std::to_string(chunk->x) + "," + std::to_string(chunk->y));
            // Testing for exactly 2 gives one message per unit, even when it has three entries.
            if (++bucketed[unit] == 2) {
                problems.push_back("a unit is in two chunk lists");
            }
        }
    }
    const std::vector<GameObject*> objects = world.scene().GetAllObjects();
    const std::set<const GameObject*> objectSet(objects.begin(), objects.end());
    for (const Flag* flag : world.objectsController->flags) {
        if (flag == nullptr || objectSet.count(&flag->gameObject()) == 0) {
            problems.push_back("the flag registry holds a flag that left the scene");
        }
    }
    if (!world.objectsController->unitForDelete.empty()) {
        problems.push_back("units wait for deletion between frames");
    }
    return problems;
}

// Living engineers of a side, counted in the scene (not through the side's own list).
inline int EngineersOf(const World& world, FactionName side) {
    int count = 0;
    for (const BasicUnit* unit : UnitsInScene(world.scene())) {
        // The condition is a bool and adds 1 or 0.
        count += unit->alive && unit->factionName == side &&
                 unit->unitWeaponType == BasicUnit::UnitWeaponType::engeneer;
    }
    return count;
}

// Counts from the flag registry, not from the scene, and reads the entries directly, so none may
// be null.
inline int FlagsOf(const World& world, FactionName side) {
    int count = 0;
    for (const Flag* flag : world.objectsController->flags) {
        count += flag->factionName == side;
    }
    return count;
}

}  // namespace regolith::test
