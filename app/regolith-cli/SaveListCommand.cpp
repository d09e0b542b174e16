// `save list`: each slot as the load list would show it, and why a slot that has files is not
// loadable.
#include <filesystem>
#include <iostream>

#include <nlohmann/json.hpp>

#include "SaveCommand.h"
#include "persistence/SaveSlotFiles.h"
#include "platform/Application.h"
#include "platform/Files.h"

namespace regolith {

int SaveCommand::List(const Words& words) {
    if (!words.empty()) {
        return UsageFail("save list takes no slot");
    }
    const std::string folder = Application::persistentDataPath();
    nlohmann::ordered_json slots = nlohmann::ordered_json::array();
    // A slot that can't be loaded becomes an entry with its state, and the loop goes on, so one
    // bad slot doesn't hide the others or change the exit code.
    for (int n = 0; n < SaveSlotFiles::kSlotCount; ++n) {
        const std::string slotPath = SaveSlotFiles::SlotPath(folder, n);
        const std::string namePath = SaveSlotFiles::SlotNamePath(folder, n);
        nlohmann::ordered_json slot;
        slot["slot"] = n;
        std::error_code ec;
        // With ec passed, a missing file sets the error code instead of throwing; the size is used
        // only further down.
        const auto bytes = std::filesystem::file_size(slotPath, ec);
        // Empty means that both files are missing. If just one exists, the slot goes on to the
        // checks below.
        if (!Files::Exists(namePath) && !Files::Exists(slotPath)) {
            slot["state"] = "empty";
            slots.push_back(slot);
            continue;
        }
        auto name = SaveSlotFiles::ReadSlotName(namePath);
        if (!name) {
            slot["state"] = "damaged";
            slot["error"] = "name file: " + name.error;
            slots.push_back(slot);
            continue;
        }
        slot["title"] = name.value->save_slotName;
        slot["version"] = name.value->saveVersion;
        // The version is compared before the record is read, so a slot of another version keeps
        // its title in the listing and isn't reported as damaged.
        if (name.value->saveVersion != currentVersionForSaves) {
            slot["state"] = "otherVersion";
            slots.push_back(slot);
            continue;
        }
        auto record = SaveSlotFiles::ReadSlot(slotPath);
        if (!record) {
            slot["state"] = "damaged";
            slot["error"] = "slot file: " + record.error;
        } else {
            slot["state"] = "saved";
            slot["mapSize"] = record.value->mapSize;
        }
        // When the size could not be read, bytes holds an error value, so 0 is shown instead.
        slot["bytes"] = ec ? 0 : bytes;
        slots.push_back(slot);
    }
    nlohmann::ordered_json out;
    out["folder"] = folder;
    out["slots"] = slots;
    std::cout << out.dump(2) << "\n";
    return 0;
}

}  // namespace regolith
