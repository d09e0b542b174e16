#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/SaveSlot.h"

namespace regolith {

// `regolith-cli save list|show|export|import`: the save slots of a data folder as a player's
// tools see them. Results go to stdout as JSON, problems to stderr with a non-zero exit.
class SaveCommand {
public:
    static constexpr int kUsageError = 2;
    static constexpr int kFailure = 1;

    static const char* Usage();
    static int Run(int argc, char** argv);

    // The words after the sub-command, --data-dir taken out (and applied).
    using Words = std::vector<std::string>;

    static int List(const Words& words);
    static int Show(const Words& words);
    static int Export(const Words& words);
    static int Import(const Words& words);

    // Shared by the sub-commands and `world --save/--load`.
    // A slot 0-5, or with presets also a ready-made map 11-16; nothing when the text is neither.
    static std::optional<int> SlotNumber(const std::string& text, bool presets);
    // The record of a slot of the data folder or a ready-made map, checked as the game checks it.
    static std::unique_ptr<SaveSlot> ReadNumbered(int number, std::string& error);
    static int Fail(const std::string& problem);
    static int UsageFail(const std::string& problem);
};

}  // namespace regolith
