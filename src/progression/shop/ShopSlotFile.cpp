/*
 * Converts slot records to files and back, with the same templates serving unit and skill slots.
 * Reading goes through DataFileReader, which hands the bytes to Decode, while writing goes
 * straight to the serializer. Both directions pass the same flags and password, so changing one
 * side alone would make the files unreadable. Ids are not checked while reading; the owner of the
 * record calls Mend once it knows the list sizes.
 */
#include "progression/shop/ShopSlotFile.h"

#include <memory>
#include <utility>

#include "persistence/Serializer.h"
#include "persistence/SerializerSettings.h"
#include "platform/Application.h"
#include "platform/Debug.h"

namespace regolith {

namespace {

// The record is copied out only after every check has passed, so a failure leaves `out` as it was
// and puts the reason in `error`.
template <class T>
bool DecodeRecord(std::vector<std::uint8_t>& bytes, T& out, std::string& error) {
    Serializer serializer;
    auto record = serializer.DeSerialize<T>(&bytes, true, true, SerializerSettings::Password());
    if (!record.ok() || record.value == nullptr) {
        // A successful status without a record carries no message of its own, so one is supplied.
        error = record.ok() ? std::string("no record in it") : record.error;
        return false;
    }
    out = *record.value;
    return true;
}

template <class T>
DataFileReader::Result ReadRecord(const std::string& path, T& out) {
    // Decoding fills a local, and `out` changes only when the whole read succeeds. The full result
    // is returned because callers ask it for mayWrite() as well as ok().
    T loaded;
    DataFileReader::Result result = DataFileReader::Read(
        path, ShopSlotFile::kMaxFileBytes, [&](std::vector<std::uint8_t>& bytes, std::string& error) {
            return ShopSlotFile::Decode(bytes, loaded, error);
        });
    if (result.ok()) {
        out = loaded;
    }
    return result;
}

template <class T>
bool WriteRecord(const std::string& path, const T& record) {
    Serializer serializer;
    const SerializerStatus written =
        serializer.SerializeToFile(path, &record, true, true, SerializerSettings::Password());
    // The failure is logged here with its path, which lets SaveData ignore the returned bool.
    if (!written.ok()) {
        Debug::LogError("Cannot write the shop slot file " + path + ": " + written.error);
    }
    return written.ok();
}

bool KeepField(std::int32_t& id, std::size_t size) {
    const std::int32_t kept = ShopSlotFile::KeepInList(id, size);
    const bool changed = kept != id;
    id = kept;
    return changed;
}

}  // namespace

// These words become part of the file names, so changing one would make the existing slots of that
// side look missing.
std::string_view ShopSlotFile::SideName(EnumsList::UnitSide side) {
    switch (side) {
        case EnumsList::UnitSide::humans:
            return "humans";
        case EnumsList::UnitSide::aliens:
            return "aliens";
        case EnumsList::UnitSide::zombies:
            return "zombies";
        case EnumsList::UnitSide::skills:
            return "skills";
        default:
            return "other";
    }
}

std::string ShopSlotFile::FileName(EnumsList::UnitSide side, std::int32_t slotId) {
    return std::string(SideName(side)) + std::to_string(slotId) + ".json";
}

std::string ShopSlotFile::PathOf(EnumsList::UnitSide side, std::int32_t slotId) {
    return Application::persistentDataPath() + Application::directorySeparator() + FileName(side, slotId);
}

bool ShopSlotFile::Decode(std::vector<std::uint8_t>& bytes, UnitData& out, std::string& error) {
    return DecodeRecord(bytes, out, error);
}

bool ShopSlotFile::Decode(std::vector<std::uint8_t>& bytes, SkillData& out, std::string& error) {
    return DecodeRecord(bytes, out, error);
}

DataFileReader::Result ShopSlotFile::Read(const std::string& path, UnitData& out) {
    return ReadRecord(path, out);
}

DataFileReader::Result ShopSlotFile::Read(const std::string& path, SkillData& out) {
    return ReadRecord(path, out);
}

bool ShopSlotFile::Write(const std::string& path, const UnitData& record) {
    return WriteRecord(path, record);
}

bool ShopSlotFile::Write(const std::string& path, const SkillData& record) {
    return WriteRecord(path, record);
}

std::int32_t ShopSlotFile::KeepInList(std::int32_t id, std::size_t size) {
    // With 4 items, id 3 stays while 4 and -1 become 0. An empty list also gives 0, which is no
    // valid index there, so callers must test for emptiness before indexing.
    return id >= 0 && static_cast<std::size_t>(id) < size ? id : 0;
}

bool ShopSlotFile::Mend(UnitData& record, const UnitLimits& limits) {
    bool changed = KeepField(record.hatId, limits.hats);
    // The `|=` form calls KeepField for every field; a short-circuiting `||` would stop at the
    // first change and leave the later ids unmended.
    changed |= KeepField(record.bodyId, limits.bodies);
    changed |= KeepField(record.bootId, limits.boots);
    changed |= KeepField(record.weaponId, limits.weapons);
    changed |= KeepField(record.eyeId, limits.eyes);
    return changed;
}

bool ShopSlotFile::Mend(SkillData& record, std::size_t skills) {
    // Both ids index the same skill list but are mended separately, so one may change while the
    // other stays.
    bool changed = KeepField(record.skillId, skills);
    changed |= KeepField(record.spawnedSkill, skills);
    return changed;
}

}  // namespace regolith
