// `save import FILE.json N`: a record written as text back into a slot, refused whole when the
// game would refuse to load it.
#include <iostream>

#include <nlohmann/json.hpp>

#include "SaveCommand.h"
#include "SaveJson.h"
#include "persistence/SaveSlotFiles.h"
#include "platform/Application.h"
#include "platform/Files.h"

namespace regolith {

namespace {

// Far above the text of a 512 map with every node built on.
constexpr std::uint64_t kMaxJsonBytes = std::uint64_t(512) << 20;

}  // namespace

int SaveCommand::Import(const Words& words) {
    if (words.size() != 2) {
        return UsageFail("save import needs a file and a slot number");
    }
    const auto number = SlotNumber(words[1], false);
    if (!number) {
        return UsageFail("slot must be 0 to 5, not " + words[1]);
    }
    std::string text, error;
    if (!Files::ReadAllText(words[0], text, error, kMaxJsonBytes)) {
        return Fail("cannot read " + words[0] + ": " + error);
    }
    SaveSlot slot;
    if (auto problem = SaveJson::Read(text, slot)) {
        return Fail(words[0] + ": " + *problem);
    }
    if (const std::string problem = SaveSlotFiles::Validate(slot); !problem.empty()) {
        return Fail(words[0] + " is no slot the game can load: " + problem);
    }
    SaveSlotName name;
    name.save_slotName = slot.save_slotName;
    name.saveVersion = slot.saveVersion;
    const std::string folder = Application::persistentDataPath();
    if (!Files::CreateDirectory(folder, error)) {
        return Fail("cannot make the data folder " + folder + ": " + error);
    }
    const auto written = SaveSlotFiles::WriteSlot(SaveSlotFiles::SlotPath(folder, *number),
                                                  SaveSlotFiles::SlotNamePath(folder, *number), slot, name);
    if (!written) {
        return Fail(written.error);
    }
    nlohmann::ordered_json out;
    out["slot"] = *number;
    out["title"] = slot.save_slotName;
    out["mapSize"] = slot.mapSize;
    std::cout << out.dump() << "\n";
    return 0;
}

}  // namespace regolith
