/*
 * Turns the records of a saved world into file bytes and back. On the way in, bytes are read from
 * disk or resources, decoded by DecodeRecord and passed to Validate, and a caller gets a record
 * only once Validate has accepted it; on the way out, records are encoded and written without that
 * step. A save is a pair of files, a large slot record and a small name record, written in that
 * order. ListedTitle joins both paths: it gives a title only when the name file and the whole slot
 * record read without error.
 */
#include "persistence/SaveSlotFiles.h"

#include <algorithm>
#include <cmath>

#include "persistence/Serializer.h"
#include "persistence/SerializerSettings.h"
#include "platform/Debug.h"
#include "platform/Files.h"
#include "platform/Resources.h"

namespace regolith {

namespace {

// The map object kinds and the value that a node carries a map object, as the records store them.
constexpr std::int32_t kMapObjectOnNode = 1;
// These two are compared with the stored NodeForSave::mot, so they must keep matching the numbers
// already in save files.
constexpr SavedEnum kBuilding = static_cast<SavedEnum>(2);
constexpr SavedEnum kFlag = static_cast<SavedEnum>(5);
// A unit's spawning base is -1 when no base made it.
constexpr std::int32_t kNoBase = -1;
// Counts bytes, not characters. A title in the "MM.dd-HH:mm" form takes 11 of the 32.
constexpr std::size_t kMaxTitleBytes = 32;

// The two flags and the password must stay the same as in DecodeRecord, or files written here no
// longer read back.
template <class T>
SerializerResult<std::vector<std::uint8_t>> EncodeRecord(const T& record) {
    Serializer serializer;
    return serializer.Serialize(&record, true, true, SerializerSettings::Password());
}

template <class T>
SerializerResult<std::unique_ptr<T>> DecodeRecord(std::vector<std::uint8_t>& bytes) {
    using Result = SerializerResult<std::unique_ptr<T>>;
    Serializer serializer;
    // The empty sink drops the serializer's own reports. The failure still reaches the caller
    // through read.error, and the caller decides whether to log it.
    serializer.SetReportSink([](const std::string&) {});
    auto read = serializer.DeSerialize<T>(&bytes, true, true, SerializerSettings::Password());
    if (!read.ok()) {
        return Result::Failure(std::move(read.error));
    }
    // A read can succeed and still yield a null record. Making that a failure lets DecodeSlot and
    // DecodeSlotName dereference the value after checking ok() alone.
    if (read.value == nullptr) {
        return Result::Failure("the file holds no record");
    }
    return read;
}

// Any status other than ok counts as failure, with the reason left in `error` for the caller to
// pass on.
bool ReadBounded(const std::string& path, std::uint64_t maxBytes, std::vector<std::uint8_t>& bytes,
                 std::string& error) {
    return Files::ReadFile(path, bytes, error, maxBytes) == Files::ReadStatus::ok;
}

// Both coordinates run from 0 to size - 1: on a map of 128, 127 is on the map and 128 is off it.
bool OnMap(std::int32_t x, std::int32_t z, std::int32_t size) {
    return x >= 0 && z >= 0 && x < size && z < size;
}

bool IdInRange(std::int32_t id) {
    return id >= 0 && id <= SaveSlotFiles::kMaxSavedId;
}

// Builds the start of an error text, such as "node 5". The number is the zero-based position in
// the saved list, not an id.
std::string At(const char* what, std::size_t index) {
    return std::string(what) + " " + std::to_string(index);
}

// Returns an empty string when the layouts are sound, otherwise the rest of a sentence that
// Validate starts with "node 5 ". The two lists are paired by position, so their lengths are
// compared before the loop indexes both with `i`.
std::string CheckFlagLayouts(const NodeForSave& node, std::int32_t size, const SaveSlotLimits& limits) {
    if (node.basesConfigs.size() != node.basesConfigsCenters.size()) {
        return "has " + std::to_string(node.basesConfigs.size()) + " base layouts but " +
               std::to_string(node.basesConfigsCenters.size()) + " centres";
    }
    for (std::size_t i = 0; i < node.basesConfigs.size(); ++i) {
        const std::int32_t id = node.basesConfigs[i];
        // The first layout is held to the start base count, the later ones to the ordinary count.
        // A negative limit turns the upper bound off, though negative ids are still refused. With
        // a limit of 4, ids 0 to 3 pass.
        const int count = i == 0 ? limits.startBaseTextures : limits.baseTextures;
        if (id < 0 || (count >= 0 && id >= count)) {
            return "names base layout " + std::to_string(id) + ", which does not exist";
        }
        const Vector3& c = node.basesConfigsCenters[i];
        const float edge = static_cast<float>(size);
        // NaN compares false with everything, so the range tests alone would let it through; hence
        // isfinite first. Unlike OnMap, the far edge is allowed: 128.0 passes on a map of 128. The
        // height `y` only has to be finite.
        if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z) || c.x < 0 || c.z < 0 ||
            c.x > edge || c.z > edge) {
            return "has a base layout centred off the map";
        }
    }
    return {};
}

}  // namespace

// Validate tests this before deriving any count from the size, which keeps a map to at most 512 *
// 512 = 262144 nodes.
bool SaveSlotFiles::IsMapSize(std::int32_t size) {
    return size == 128 || size == 256 || size == 384 || size == 512;
}

// One unit per node at most, and never above kMaxSavedUnits, however large the map.
std::size_t SaveSlotFiles::MaxUnits(std::int32_t size) {
    return std::min(MaxFloorObjects(size), static_cast<std::size_t>(kMaxSavedUnits));
}

// The factors are widened before multiplying, so the product is not formed in 32 bits. Zero or
// negative sizes give 0; cast directly, a negative one would become a huge limit.
std::size_t SaveSlotFiles::MaxFloorObjects(std::int32_t size) {
    return size > 0 ? static_cast<std::size_t>(size) * static_cast<std::size_t>(size) : 0;
}

// Slot 3 becomes "<folder>/saveSlot3.json". Despite the ending, the content is the serializer's
// bytes, not JSON text.
std::string SaveSlotFiles::SlotPath(const std::string& folder, int slot) {
    return folder + "/saveSlot" + std::to_string(slot) + ".json";
}

std::string SaveSlotFiles::SlotNamePath(const std::string& folder, int slot) {
    return folder + "/saveSlotName" + std::to_string(slot) + ".json";
}

std::string SaveSlotFiles::AutosavePath(const std::string& folder) {
    return folder + "/autoSaveSlot.json";
}

std::string SaveSlotFiles::AutosaveNamePath(const std::string& folder) {
    return folder + "/autoSaveSlotName.json";
}

std::string SaveSlotFiles::MapPath(const std::string& folder, int number) {
    return folder + "/map" + std::to_string(number) + ".json";
}

// A resource name for Resources::LoadBytes, not a path, so it has neither a folder argument nor an
// ending.
std::string SaveSlotFiles::PresetMapName(int number) {
    return "maps/map" + std::to_string(number);
}

SerializerResult<std::vector<std::uint8_t>> SaveSlotFiles::Encode(const SaveSlot& slot) {
    return EncodeRecord(slot);
}

SerializerResult<std::vector<std::uint8_t>> SaveSlotFiles::Encode(const SaveSlotName& name) {
    return EncodeRecord(name);
}

SerializerResult<std::unique_ptr<SaveSlot>> SaveSlotFiles::DecodeSlot(std::vector<std::uint8_t>& bytes,
                                                                      const Limits& limits) {
    auto read = DecodeRecord<SaveSlot>(bytes);
    if (read.ok()) {
        std::string why = Validate(*read.value, limits);
        // A record that decodes but breaks a rule is dropped here with `read`; the caller gets
        // only the reason.
        if (!why.empty()) {
            return SerializerResult<std::unique_ptr<SaveSlot>>::Failure(std::move(why));
        }
    }
    return read;
}

SerializerResult<std::unique_ptr<SaveSlotName>> SaveSlotFiles::DecodeSlotName(
    std::vector<std::uint8_t>& bytes) {
    auto read = DecodeRecord<SaveSlotName>(bytes);
    if (read.ok()) {
        std::string why = Validate(*read.value);
        if (!why.empty()) {
            return SerializerResult<std::unique_ptr<SaveSlotName>>::Failure(std::move(why));
        }
    }
    return read;
}

SerializerResult<std::unique_ptr<SaveSlot>> SaveSlotFiles::ReadSlot(const std::string& path,
                                                                    const Limits& limits) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadBounded(path, kMaxSlotFileBytes, bytes, error)) {
        return SerializerResult<std::unique_ptr<SaveSlot>>::Failure(std::move(error));
    }
    auto read = DecodeSlot(bytes, limits);
    // Only decoding and validation errors get the path put in front here. An error from reading
    // the file was already returned above as Files worded it.
    if (!read.ok()) {
        read.error = path + ": " + read.error;
    }
    return read;
}

SerializerResult<std::unique_ptr<SaveSlotName>> SaveSlotFiles::ReadSlotName(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadBounded(path, kMaxNameFileBytes, bytes, error)) {
        return SerializerResult<std::unique_ptr<SaveSlotName>>::Failure(std::move(error));
    }
    auto read = DecodeSlotName(bytes);
    if (!read.ok()) {
        read.error = path + ": " + read.error;
    }
    return read;
}

SerializerResult<std::unique_ptr<SaveSlot>> SaveSlotFiles::ReadPresetMap(int number, const Limits& limits) {
    using Result = SerializerResult<std::unique_ptr<SaveSlot>>;
    if (!IsPresetMap(number)) {
        return Result::Failure("there is no ready-made map " + std::to_string(number));
    }
    const std::string name = PresetMapName(number);
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!Resources::LoadBytes(name, bytes, error)) {
        return Result::Failure(std::move(error));
    }
    // LoadBytes takes no size limit, so the bound that ReadBounded applies to files is checked
    // here after loading, still before decoding.
    if (bytes.size() > kMaxSlotFileBytes) {
        return Result::Failure(name + " is larger than " + std::to_string(kMaxSlotFileBytes) + " bytes");
    }
    auto read = DecodeSlot(bytes, limits);
    if (!read.ok()) {
        read.error = name + ": " + read.error;
    }
    return read;
}

SerializerStatus SaveSlotFiles::WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::string error;
    if (!Files::WriteAllBytes(path, bytes, error)) {
        return {std::move(error)};
    }
    return {};
}

SerializerStatus SaveSlotFiles::WriteSlot(const std::string& slotPath,
                                          const std::vector<std::uint8_t>& slotBytes,
                                          const std::string& namePath, const SaveSlotName& name) {
    // The name is encoded before anything is written, so an encoding failure leaves both files as
    // they were.
    auto nameBytes = Encode(name);
    if (!nameBytes.ok()) {
        return {namePath + ": " + nameBytes.error};
    }
    // The slot goes first and the name file last. ListedTitle treats a slot without a name file as
    // empty, so a new slot whose record could not be written does not show up in the list.
    if (SerializerStatus written = WriteBytes(slotPath, slotBytes); !written.ok()) {
        return written;
    }
    return WriteBytes(namePath, nameBytes.value);
}

SerializerStatus SaveSlotFiles::WriteSlot(const std::string& slotPath, const std::string& namePath,
                                          const SaveSlot& slot, const SaveSlotName& name) {
    // Encoding here and in the overload called below both come before the first write, so neither
    // record's encoding failure touches the disk.
    auto slotBytes = Encode(slot);
    if (!slotBytes.ok()) {
        return {slotPath + ": " + slotBytes.error};
    }
    return WriteSlot(slotPath, slotBytes.value, namePath, name);
}

SerializerStatus SaveSlotFiles::WriteRecord(const std::string& path, const SaveSlot& slot) {
    auto bytes = Encode(slot);
    if (!bytes.ok()) {
        return {path + ": " + bytes.error};
    }
    return WriteBytes(path, bytes.value);
}

SaveSlotFiles::LoadedSlot SaveSlotFiles::LoadSlot(const std::string& path, const Limits& limits) {
    LoadedSlot loaded;
    // The result arrives in two parts: Read's outcome goes into `file`, while the callback fills
    // `slot` as a side effect, and only for bytes that decode and validate. Check `file` before
    // using `slot`.
    loaded.file = DataFileReader::Read(
        path, kMaxSlotFileBytes, [&loaded, &limits](std::vector<std::uint8_t>& bytes, std::string& error) {
            auto read = DecodeSlot(bytes, limits);
            if (!read.ok()) {
                error = std::move(read.error);
                return false;
            }
            loaded.slot = std::move(read.value);
            return true;
        });
    return loaded;
}

std::optional<std::string> SaveSlotFiles::ListedTitle(const std::string& namePath,
                                                      const std::string& slotPath, const Limits& limits) {
    // A missing name file is the ordinary empty slot, so it returns without a warning, unlike the
    // failures below.
    if (namePath.empty() || !Files::Exists(namePath)) {
        return std::nullopt;
    }
    auto name = ReadSlotName(namePath);
    if (!name.ok()) {
        // The slot lists as empty and the game goes on.
        Debug::LogWarning("A save slot is listed as empty: " + name.error);
        return std::nullopt;
    }
    // The whole record is read: a slot offered for loading must load.
    const LoadedSlot slot = LoadSlot(slotPath, limits);
    // The error text can be empty here, in which case the warning says that the file is missing.
    if (!slot.file.ok()) {
        Debug::LogWarning("A save slot is listed as empty: " +
                          (slot.file.error.empty() ? slotPath + " is missing" : slot.file.error));
        return std::nullopt;
    }
    return name.value->save_slotName;
}

// Returns an empty string when the record is sound, otherwise the reason. The version must match
// exactly: with 6 as current, both 5 and 7 are refused.
std::string SaveSlotFiles::Validate(const SaveSlotName& name) {
    if (name.saveVersion != currentVersionForSaves) {
        return "save version " + std::to_string(name.saveVersion) + ", not " +
               std::to_string(currentVersionForSaves);
    }
    if (name.save_slotName.size() > kMaxTitleBytes) {
        return "a title of " + std::to_string(name.save_slotName.size()) + " bytes";
    }
    return {};
}

// Returns the first fault found, or an empty string. The order matters: the version comes before
// any field is interpreted, the map size before the counts derived from it, and the counts before
// the loops over the lists.
std::string SaveSlotFiles::Validate(const SaveSlot& slot, const Limits& limits) {
    if (slot.saveVersion != currentVersionForSaves) {
        return "save version " + std::to_string(slot.saveVersion) + ", not " +
               std::to_string(currentVersionForSaves);
    }
    const std::int32_t size = slot.mapSize;
    if (!IsMapSize(size)) {
        return "map size " + std::to_string(size) + " is not 128, 256, 384 or 512";
    }
    // Counts first: a hostile file of a million units is refused before anything is built from it.
    if (slot.save_unitForSave.size() > MaxUnits(size)) {
        return std::to_string(slot.save_unitForSave.size()) + " units, more than the " +
               std::to_string(MaxUnits(size)) + " a map of " + std::to_string(size) + " holds";
    }
    // Dynamite, mines and slurm mines share one limit, while meeting points are counted on their
    // own. On a map of 128 the limit is 16384, so 10000 dynamites with 7000 mines are refused.
    const std::size_t floor = slot.save_dinamitesForSave.size() + slot.save_minesForSave.size() +
                              slot.save_slurmMinesForSave.size();
    if (floor > MaxFloorObjects(size) || slot.save_meetPointsForSave.size() > MaxFloorObjects(size)) {
        return std::to_string(floor) + " floor objects and " +
               std::to_string(slot.save_meetPointsForSave.size()) + " meeting points, more than the " +
               std::to_string(MaxFloorObjects(size)) + " nodes of the map";
    }
    const std::size_t cells = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
    if (slot.save_nodeForSave.size() != cells) {
        return std::to_string(slot.save_nodeForSave.size()) + " nodes where a map of " +
               std::to_string(size) + " has " + std::to_string(cells);
    }
    if (slot.save_slotName.size() > kMaxTitleBytes) {
        return "a title of " + std::to_string(slot.save_slotName.size()) + " bytes";
    }
    // The list has exactly `cells` entries. If each lies on the map and none repeats, every cell
    // is covered exactly once, so no separate search for gaps is needed.
    std::vector<bool> seen(cells, false);
    for (std::size_t i = 0; i < slot.save_nodeForSave.size(); ++i) {
        const NodeForSave& node = slot.save_nodeForSave[i];
        if (!OnMap(node.x, node.z, size)) {
            return At("node", i) + " lies off the map";
        }
        // Cells are numbered with z running fastest: on a map of 128, node (2, 5) is cell 2 * 128
        // + 5 = 261, and its pixelId must be 261 too. The OnMap test has to come first, as it
        // keeps this index inside `seen`.
        const std::size_t cell = static_cast<std::size_t>(node.x) * static_cast<std::size_t>(size) +
                                 static_cast<std::size_t>(node.z);
        if (seen[cell]) {
            return At("node", i) + " repeats (" + std::to_string(node.x) + ", " + std::to_string(node.z) +
                   ")";
        }
        seen[cell] = true;
        if (node.pixelId != static_cast<std::int32_t>(cell)) {
            return At("node", i) + " has pixel " + std::to_string(node.pixelId) + ", not " +
                   std::to_string(cell);
        }
        // Ids are checked only where a building or flag stands on the node. The owner flag id is
        // checked for buildings alone.
        if (node.mo == kMapObjectOnNode && (node.mot == kBuilding || node.mot == kFlag)) {
            if (!IdInRange(node.id) || (node.mot == kBuilding && !IdInRange(node.ownerFlagId))) {
                return At("node", i) + " carries an id outside 0 to " + std::to_string(kMaxSavedId);
            }
        }
        // Flags get the full layout check. Other nodes only need lists of equal length, so their
        // layout ids and centres are not looked at.
        if (node.mo == kMapObjectOnNode && node.mot == kFlag) {
            if (std::string why = CheckFlagLayouts(node, size, limits); !why.empty()) {
                return At("node", i) + " " + why;
            }
        } else if (node.basesConfigs.size() != node.basesConfigsCenters.size()) {
            return At("node", i) + " has base layout lists of unequal length";
        }
    }
    for (std::size_t i = 0; i < slot.save_unitForSave.size(); ++i) {
        const UnitForSave& unit = slot.save_unitForSave[i];
        if (!OnMap(unit.x, unit.z, size)) {
            return At("unit", i) + " stands off the map";
        }
        // -1 is allowed because it marks a unit that no base made; -2 is refused.
        if (unit.spawnedBaseId < kNoBase || unit.spawnedBaseId > kMaxSavedId) {
            return At("unit", i) + " names base " + std::to_string(unit.spawnedBaseId);
        }
    }
    // Both returns must have the same type for the lambda's return type to be deduced, hence
    // std::string() rather than empty braces.
    const auto checkFloor = [size](const std::vector<FloorGodSkillForSave>& list, const char* what) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!OnMap(list[i].x, list[i].z, size)) {
                return At(what, i) + " lies off the map";
            }
        }
        return std::string();
    };
    // The pairs hold pointers, so the lists are not copied. The label becomes the start of the
    // error text, as in "mine 3 lies off the map".
    for (const auto& [list, what] :
         {std::pair{&slot.save_dinamitesForSave, "dynamite"}, std::pair{&slot.save_minesForSave, "mine"},
          std::pair{&slot.save_slurmMinesForSave, "slurm mine"}}) {
        if (std::string why = checkFloor(*list, what); !why.empty()) {
            return why;
        }
    }
    return {};
}

}  // namespace regolith
