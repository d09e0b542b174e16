/*
 * Turns a current save slot into file bytes in which each enumeration is a plain 32-bit integer.
 * FileOf copies the slot into the plain records below, and the serializer writes those records by
 * the field ids that the DescribeClass overloads assign. Records, ids and the positional copies in
 * FileOf have to change together.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "persistence/SaveSlot.h"
#include "persistence/Serializer.h"
#include "persistence/SerializerSettings.h"

// The slot records as earlier builds wrote them: every enumeration as a bare 32-bit integer, the
// same ids and version 6. Such a file must read as damaged, never as a world.
namespace regolith::oldlayout {

// An aggregate that FileOf fills by position, so the order of members here is part of the
// contract. Swapping two integers would still compile and put their values under each other's ids.
struct Node {
    std::int32_t x = 0, z = 0, t = 0, mo = 0, mot = 0, s = 0, bt = 0, bsId = 0, id = 0, ownerFlagId = 0,
                 ct = 0, stoneSize = 0, wallType = 0, turretType = 0;
    bool canSetSpawnerOrFlagSave = false, dangerZoneSave = false, stoneNodeSave = false;
    std::vector<std::int32_t> basesConfigs;
    std::vector<Vector3> basesConfigsCenters;
    std::int32_t pixelId = 0;
};

// The kind and the faction are enumerations in UnitForSave and bare integers here.
struct Unit {
    std::int32_t x = 0, z = 0, unitName = 0, spawnedBaseId = 0, faction = 0;
};

struct MeetPoint {
    std::int32_t x = 0, z = 0, s = 0;
};

// The three skill lists keep the current FloorGodSkillForSave type, so they are written with its
// present description and not with an older one.
struct Slot {
    std::string save_slotName;
    std::int32_t mapSize = 0;
    std::vector<Node> save_nodeForSave;
    std::vector<Unit> save_unitForSave;
    std::vector<FloorGodSkillForSave> save_dinamitesForSave;
    std::vector<MeetPoint> save_meetPointsForSave;
    std::int32_t saveVersion = 0;
    std::vector<FloorGodSkillForSave> save_minesForSave;
    std::vector<FloorGodSkillForSave> save_slurmMinesForSave;
};

// The overloads share a namespace with their records, which lets argument-dependent lookup find
// them from the serializer's own code.
inline void DescribeClass(ClassDescription<Node>& c) {
    c.SerializeAbleClass();
    // The position in this array is the field id: x gets 0, mo gets 3 and turretType, the
    // fourteenth entry, gets 13. Inserting or reordering an entry shifts the ids after it.
    std::int32_t Node::*ints[] = {&Node::x,        &Node::z,           &Node::t,  &Node::mo,
                                  &Node::mot,      &Node::s,           &Node::bt, &Node::bsId,
                                  &Node::id,       &Node::ownerFlagId, &Node::ct, &Node::stoneSize,
                                  &Node::wallType, &Node::turretType};
    std::uint8_t id = 0;
    for (auto member : ints) {
        c.SerializeAbleField(id++, member);
    }
    // Ids go on by hand from 14, right after the last one given by the loop. A fifteenth integer
    // in the array would take 14 as well and collide with this field.
    c.SerializeAbleField(14, &Node::canSetSpawnerOrFlagSave);
    c.SerializeAbleField(15, &Node::dangerZoneSave);
    c.SerializeAbleField(16, &Node::stoneNodeSave);
    c.SerializeAbleField(17, &Node::basesConfigs);
    c.SerializeAbleField(18, &Node::basesConfigsCenters);
    c.SerializeAbleField(19, &Node::pixelId);
}

inline void DescribeClass(ClassDescription<Unit>& c) {
    c.SerializeAbleClass();
    c.SerializeAbleField(0, &Unit::x);
    c.SerializeAbleField(1, &Unit::z);
    c.SerializeAbleField(2, &Unit::unitName);
    c.SerializeAbleField(3, &Unit::spawnedBaseId);
    c.SerializeAbleField(4, &Unit::faction);
}

inline void DescribeClass(ClassDescription<MeetPoint>& c) {
    c.SerializeAbleClass();
    c.SerializeAbleField(0, &MeetPoint::x);
    c.SerializeAbleField(1, &MeetPoint::z);
    c.SerializeAbleField(2, &MeetPoint::s);
}

// Ids follow the order of declaration, which is why saveVersion sits at 6 between the meeting
// points and the two mine lists.
inline void DescribeClass(ClassDescription<Slot>& c) {
    c.SerializeAbleClass();
    c.SerializeAbleField(0, &Slot::save_slotName);
    c.SerializeAbleField(1, &Slot::mapSize);
    c.SerializeAbleField(2, &Slot::save_nodeForSave);
    c.SerializeAbleField(3, &Slot::save_unitForSave);
    c.SerializeAbleField(4, &Slot::save_dinamitesForSave);
    c.SerializeAbleField(5, &Slot::save_meetPointsForSave);
    c.SerializeAbleField(6, &Slot::saveVersion);
    c.SerializeAbleField(7, &Slot::save_minesForSave);
    c.SerializeAbleField(8, &Slot::save_slurmMinesForSave);
}

// The file bytes an earlier build would have written for the slot.
inline std::vector<std::uint8_t> FileOf(const SaveSlot& slot) {
    Slot old;
    old.save_slotName = slot.save_slotName;
    old.mapSize = slot.mapSize;
    // The version is taken from the slot as it is, so the caller decides which number the file
    // carries.
    old.saveVersion = slot.saveVersion;
    for (const NodeForSave& n : slot.save_nodeForSave) {
        // The values follow the member order of Node. Braces refuse narrowing, so a source field
        // grown past 32 bits stops the build, but a member added at the end of Node would silently
        // keep its default.
        old.save_nodeForSave.push_back({n.x,
                                        n.z,
                                        ValueOf(n.t),
                                        n.mo,
                                        ValueOf(n.mot),
                                        ValueOf(n.s),
                                        ValueOf(n.bt),
                                        n.bsId,
                                        n.id,
                                        n.ownerFlagId,
                                        ValueOf(n.ct),
                                        n.stoneSize,
                                        ValueOf(n.wallType),
                                        ValueOf(n.turretType),
                                        n.canSetSpawnerOrFlagSave,
                                        n.dangerZoneSave,
                                        n.stoneNodeSave,
                                        n.basesConfigs,
                                        n.basesConfigsCenters,
                                        n.pixelId});
    }
    for (const UnitForSave& u : slot.save_unitForSave) {
        // ValueOf gives the number behind an enumerator, which is what makes this record differ
        // from UnitForSave.
        old.save_unitForSave.push_back({u.x, u.z, ValueOf(u.unitName), u.spawnedBaseId, ValueOf(u.faction)});
    }
    for (const MeetPointForSave& m : slot.save_meetPointsForSave) {
        old.save_meetPointsForSave.push_back({m.x, m.z, ValueOf(m.s)});
    }
    // These lists have the same element type on both sides and are copied whole, without
    // conversion.
    old.save_dinamitesForSave = slot.save_dinamitesForSave;
    old.save_minesForSave = slot.save_minesForSave;
    old.save_slurmMinesForSave = slot.save_slurmMinesForSave;
    // The local record is serialized before it goes out of scope, and the returned bytes are all
    // that leaves the function. The slot passed in stays unchanged.
    Serializer serializer;
    return serializer.Serialize(&old, true, true, SerializerSettings::Password()).value;
}

}  // namespace regolith::oldlayout
