#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/SaveSlot.h"
#include "persistence/SerializerResult.h"
#include "platform/DataFileReader.h"

namespace regolith {

// What the map restore can take, known only above this layer; a count below 0 is not checked.
struct SaveSlotLimits {
    int startBaseTextures = -1;
    int baseTextures = -1;
};

// The files of the six save slots and the ready-made maps: where they are, their bytes (the record,
// gzip, scrambled with the serializer password) and the checks a read slot must pass before
// anything is built from it. A slot file comes from outside the game: a record that fails a check
// is refused as a whole, with the reason.
class SaveSlotFiles {
public:
    static constexpr int kSlotCount = 6;
    static constexpr int kFirstPresetMap = 11;
    static constexpr int kLastPresetMap = 16;
    // A 512 map's slot is a few megabytes on disk; a file far beyond is not read.
    static constexpr std::uint64_t kMaxSlotFileBytes = std::uint64_t(64) << 20;
    static constexpr std::uint64_t kMaxNameFileBytes = 4096;
    // Base and flag ids above this would run the id counters into overflow.
    static constexpr std::int32_t kMaxSavedId = 1 << 24;
    // The most units a slot holds: one per node of its map, never more than this.
    static constexpr int kMaxSavedUnits = 20000;

    using Limits = SaveSlotLimits;

    // The autosave: the slot's record and files under names of its own, never one of the six.
    static constexpr int kAutosaveSlot = 6;

    static bool IsSlot(int slot) { return slot >= 0 && slot < kSlotCount; }
    static bool IsAutosave(int slot) { return slot == kAutosaveSlot; }
    static bool IsPresetMap(int number) { return number >= kFirstPresetMap && number <= kLastPresetMap; }
    static bool IsMapSize(std::int32_t size);
    // What a slot of a map of that size may hold: units, and floor objects (of the three kinds
    // together) or meeting points, one per node.
    static std::size_t MaxUnits(std::int32_t size);
    static std::size_t MaxFloorObjects(std::int32_t size);

    // folder + "/saveSlot" + n + ".json", folder + "/saveSlotName" + n + ".json".
    static std::string SlotPath(const std::string& folder, int slot);
    static std::string SlotNamePath(const std::string& folder, int slot);
    // folder + "/autoSaveSlot.json", folder + "/autoSaveSlotName.json".
    static std::string AutosavePath(const std::string& folder);
    static std::string AutosaveNamePath(const std::string& folder);
    // folder + "/map" + i + ".json": what SaveMap1 writes.
    static std::string MapPath(const std::string& folder, int number);
    // "maps/map" + i: the packaged ready-made map.
    static std::string PresetMapName(int number);

    // The file bytes of a record. No state: safe on any thread.
    static SerializerResult<std::vector<std::uint8_t>> Encode(const SaveSlot& slot);
    static SerializerResult<std::vector<std::uint8_t>> Encode(const SaveSlotName& name);
    // Reads and checks; the bytes are unscrambled in place.
    static SerializerResult<std::unique_ptr<SaveSlot>> DecodeSlot(std::vector<std::uint8_t>& bytes,
                                                                  const Limits& limits = {});
    static SerializerResult<std::unique_ptr<SaveSlotName>> DecodeSlotName(std::vector<std::uint8_t>& bytes);

    static SerializerResult<std::unique_ptr<SaveSlot>> ReadSlot(const std::string& path,
                                                                const Limits& limits = {});
    static SerializerResult<std::unique_ptr<SaveSlotName>> ReadSlotName(const std::string& path);
    static SerializerResult<std::unique_ptr<SaveSlot>> ReadPresetMap(int number, const Limits& limits = {});

    // A slot file of the game's own folder, read as the game reads it: one that does not decode or
    // fails the checks is damaged and moved aside (DataFileReader), so that no later save writes
    // over it and no list offers it again.
    struct LoadedSlot {
        std::unique_ptr<SaveSlot> slot;
        DataFileReader::Result file;
    };
    static LoadedSlot LoadSlot(const std::string& path, const Limits& limits = {});

    // Each file atomically, the slot first: a name file never points at a slot that is not there.
    // On failure the error says which file; a failed slot write leaves both old files as they were.
    static SerializerStatus WriteSlot(const std::string& slotPath, const std::string& namePath,
                                      const SaveSlot& slot, const SaveSlotName& name);
    static SerializerStatus WriteSlot(const std::string& slotPath, const std::vector<std::uint8_t>& slotBytes,
                                      const std::string& namePath, const SaveSlotName& name);
    static SerializerStatus WriteRecord(const std::string& path, const SaveSlot& slot);
    static SerializerStatus WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

    // The title a slot list shows: that of a valid name file of this version whose slot file reads
    // whole (LoadSlot); nothing for a missing, damaged or older one (the reason goes to the log).
    static std::optional<std::string> ListedTitle(const std::string& namePath, const std::string& slotPath,
                                                  const Limits& limits = {});

    // Empty when the record may be restored; otherwise why not.
    static std::string Validate(const SaveSlot& slot, const Limits& limits = {});
    static std::string Validate(const SaveSlotName& name);
};

}  // namespace regolith
