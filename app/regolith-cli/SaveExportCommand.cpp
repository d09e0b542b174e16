// `save export N FILE.json`: the whole record of a slot as text.
#include <iostream>

#include <nlohmann/json.hpp>

#include "SaveCommand.h"
#include "SaveJson.h"
#include "platform/Files.h"

namespace regolith {

int SaveCommand::Export(const Words& words) {
    if (words.size() != 2) {
        return UsageFail("save export needs a slot number and a file");
    }
    // Ready-made maps are allowed because exporting only reads the slot.
    const auto number = SlotNumber(words[0], true);
    if (!number) {
        return UsageFail("slot must be 0 to 5 or a ready-made map 11 to 16, not " + words[0]);
    }
    std::string error;
    const std::unique_ptr<SaveSlot> slot = ReadNumbered(*number, error);
    if (slot == nullptr) {
        return Fail(error);
    }
    // The whole text is built in memory before the target is touched, so a slot that can't be read
    // leaves an existing file as it was.
    const std::string text = SaveJson::Write(*slot);
    if (!Files::WriteAllText(words[1], text, error)) {
        return Fail("cannot write " + words[1] + ": " + error);
    }
    nlohmann::ordered_json out;
    out["slot"] = *number;
    out["file"] = words[1];
    // This is the length of the JSON text, not of the slot file.
    out["bytes"] = text.size();
    std::cout << out.dump() << "\n";
    return 0;
}

}  // namespace regolith
