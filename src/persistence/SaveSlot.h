#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "persistence/Serializable.h"
#include "platform/Vector.h"

// The records of a saved world. Field ids and order are the file format: never renumber one.
namespace regolith {

// A game enumeration as the records hold it. The game's own enum types live above this layer, so
// every enumeration field has this one type: it is stored as an enumeration (a nested 4-byte
// value), and the restore turns the value back into the game's type after checking it.
enum class SavedEnum : std::int32_t {};

template <class E>
constexpr SavedEnum ToSaved(E value) {
    return static_cast<SavedEnum>(static_cast<std::int32_t>(value));
}
constexpr std::int32_t ValueOf(SavedEnum value) {
    return static_cast<std::int32_t>(value);
}

// The save format version written into both records.
inline constexpr std::int32_t currentVersionForSaves = 6;

// "MM.dd-HH:mm" of a local wall-clock time (seconds since 1970, as Time::Now gives).
std::string SaveTimeTitle(double localSeconds);
// The title of the local clock's time now.
std::string SaveTimeTitleNow();

struct NodeForSave {
    std::int32_t x = 0;
    std::int32_t z = 0;
    SavedEnum t{};  // Node::NodeSurfaceName
    // 1: a map object stands on the node; 2: a turret is bound to it; 0: nothing.
    std::int32_t mo = 0;
    SavedEnum mot{};  // MapObjectType
    SavedEnum s{};    // FactionName
    SavedEnum bt{};   // BuildingType
    std::int32_t bsId = 0;
    std::int32_t id = 0;  // base id or flag id
    std::int32_t ownerFlagId = 0;
    SavedEnum ct{};  // Cristall::CristalType
    std::int32_t stoneSize = 0;
    SavedEnum wallType{};    // WallType
    SavedEnum turretType{};  // BasicUnit::TurretType
    bool canSetSpawnerOrFlagSave = false;
    bool dangerZoneSave = false;
    bool stoneNodeSave = false;
    std::vector<std::int32_t> basesConfigs;
    std::vector<Vector3> basesConfigsCenters;
    std::int32_t pixelId = 0;

    friend bool operator==(const NodeForSave&, const NodeForSave&) = default;
};

struct UnitForSave {
    std::int32_t x = 0;
    std::int32_t z = 0;
    SavedEnum unitName{};  // BasicUnit::UnitName
    std::int32_t spawnedBaseId = 0;
    SavedEnum faction{};  // FactionName

    friend bool operator==(const UnitForSave&, const UnitForSave&) = default;
};

struct FloorGodSkillForSave {
    std::int32_t x = 0;
    std::int32_t z = 0;

    friend bool operator==(const FloorGodSkillForSave&, const FloorGodSkillForSave&) = default;
};

struct MeetPointForSave {
    std::int32_t x = 0;
    std::int32_t z = 0;
    SavedEnum s{};  // FactionName

    friend bool operator==(const MeetPointForSave&, const MeetPointForSave&) = default;
};

struct SaveSlotName {
    std::string save_slotName = SaveTimeTitleNow();
    std::int32_t saveVersion = 0;

    friend bool operator==(const SaveSlotName&, const SaveSlotName&) = default;
};

struct SaveSlot {
    std::string save_slotName = SaveTimeTitleNow();
    std::int32_t mapSize = 0;
    std::vector<NodeForSave> save_nodeForSave;
    std::vector<UnitForSave> save_unitForSave;
    std::vector<FloorGodSkillForSave> save_dinamitesForSave;
    std::vector<MeetPointForSave> save_meetPointsForSave;
    std::int32_t saveVersion = 0;
    std::vector<FloorGodSkillForSave> save_minesForSave;
    std::vector<FloorGodSkillForSave> save_slurmMinesForSave;

    friend bool operator==(const SaveSlot&, const SaveSlot&) = default;
};

inline void DescribeClass(ClassDescription<NodeForSave>& c) {
    c.SerializeAbleClass();
    c.SerializeAbleField(0, &NodeForSave::x);
    c.SerializeAbleField(1, &NodeForSave::z);
    c.SerializeAbleField(2, &NodeForSave::t);
    c.SerializeAbleField(3, &NodeForSave::mo);
    c.SerializeAbleField(4, &NodeForSave::mot);
    c.SerializeAbleField(5, &NodeForSave::s);
    c.SerializeAbleField(6, &NodeForSave::bt);
    c.SerializeAbleField(7, &NodeForSave::bsId);
    c.SerializeAbleField(8, &NodeForSave::id);
    c.SerializeAbleField(9, &NodeForSave::ownerFlagId);
    c.SerializeAbleField(10, &NodeForSave::ct);
    c.SerializeAbleField(11, &NodeForSave::stoneSize);
    c.SerializeAbleField(12, &NodeForSave::wallType);
    c.SerializeAbleField(13, &NodeForSave::turretType);
    c.SerializeAbleField(14, &NodeForSave::canSetSpawnerOrFlagSave);
    c.SerializeAbleField(15, &NodeForSave::dangerZoneSave);
    c.SerializeAbleField(16, &NodeForSave::stoneNodeSave);
    c.SerializeAbleField(17, &NodeForSave::basesConfigs);
    c.SerializeAbleField(18, &NodeForSave::basesConfigsCenters);
    c.SerializeAbleField(19, &NodeForSave::pixelId);
}

inline void DescribeClass(ClassDescription<UnitForSave>& c) {
    c.SerializeAbleClass();
    c.SerializeAbleField(0, &UnitForSave::x);
    c.SerializeAbleField(1, &UnitForSave::z);
    c.SerializeAbleField(2, &UnitForSave::unitName);
    c.SerializeAbleField(3, &UnitForSave::spawnedBaseId);
    c.SerializeAbleField(4, &UnitForSave::faction);
}

inline void DescribeClass(ClassDescription<FloorGodSkillForSave>& c) {
    c.SerializeAbleClass();
    c.SerializeAbleField(0, &FloorGodSkillForSave::x);
    c.SerializeAbleField(1, &FloorGodSkillForSave::z);
}

inline void DescribeClass(ClassDescription<MeetPointForSave>& c) {
    c.SerializeAbleClass();
    c.SerializeAbleField(0, &MeetPointForSave::x);
    c.SerializeAbleField(1, &MeetPointForSave::z);
    c.SerializeAbleField(2, &MeetPointForSave::s);
}

inline void DescribeClass(ClassDescription<SaveSlotName>& c) {
    c.SerializeAbleClass();
    c.SerializeAbleField(0, &SaveSlotName::save_slotName);
    c.SerializeAbleField(1, &SaveSlotName::saveVersion);
}

inline void DescribeClass(ClassDescription<SaveSlot>& c) {
    c.SerializeAbleClass();
    c.SerializeAbleField(0, &SaveSlot::save_slotName);
    c.SerializeAbleField(1, &SaveSlot::mapSize);
    c.SerializeAbleField(2, &SaveSlot::save_nodeForSave);
    c.SerializeAbleField(3, &SaveSlot::save_unitForSave);
    c.SerializeAbleField(4, &SaveSlot::save_dinamitesForSave);
    c.SerializeAbleField(5, &SaveSlot::save_meetPointsForSave);
    c.SerializeAbleField(6, &SaveSlot::saveVersion);
    c.SerializeAbleField(7, &SaveSlot::save_minesForSave);
    c.SerializeAbleField(8, &SaveSlot::save_slurmMinesForSave);
}

}  // namespace regolith
