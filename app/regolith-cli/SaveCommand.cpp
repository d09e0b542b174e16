/*
 * Reads the words of a `save` command, applies the options its sub-commands share and hands the
 * rest to the one asked for. Run gathers the whole command line before it picks a sub-command, so
 * --data-dir may stand before or after the slot number and is in force before a slot path is
 * built. SlotNumber and ReadNumbered then take a sub-command from typed text to a loaded record,
 * while Fail and UsageFail turn a problem into a message and an exit status.
 */
#include "SaveCommand.h"

#include <iostream>
#include <string_view>

#include "common/Arguments.h"
#include "persistence/SaveSlotFiles.h"
#include "platform/Application.h"

namespace regolith {

const char* SaveCommand::Usage() {
    return "usage: regolith-cli save list [--data-dir DIR]\n"
           "       regolith-cli save show N [--data-dir DIR]\n"
           "       regolith-cli save export N FILE.json [--data-dir DIR]\n"
           "       regolith-cli save import FILE.json N [--data-dir DIR]\n"
           "\n"
           "list    the six slots: state (saved, empty, otherVersion, damaged), title, version,\n"
           "        map size and file size in bytes\n"
           "show    what slot N holds (0-5, or a ready-made map 11-16): map size, nodes by surface,\n"
           "        objects by kind, units by faction (turrets included, as `world` counts them)\n"
           "export  the whole record of slot N (0-5 or 11-16) as readable JSON\n"
           "import  a record exported before into slot N (0-5), with its name file; the slot's\n"
           "        bytes are those it was exported from\n";
}

int SaveCommand::Fail(const std::string& problem) {
    std::cerr << "regolith-cli: " << problem << "\n";
    return kFailure;
}

int SaveCommand::UsageFail(const std::string& problem) {
    std::cerr << "regolith-cli: " << problem << "\n" << Usage();
    return kUsageError;
}

// Two checks are needed because the accepted numbers have a gap: 7 lies within 0 to the last
// ready-made map, yet is neither a slot nor a ready-made map, so it ends at the last return.
std::optional<int> SaveCommand::SlotNumber(const std::string& text, bool presets) {
    std::int64_t n = 0;
    // WholeNumber gives back a problem when the text is bad, so a true result here means failure.
    if (regolith::Arguments::WholeNumber("slot", text, 0, SaveSlotFiles::kLastPresetMap, n)) {
        return std::nullopt;
    }
    const int slot = static_cast<int>(n);
    if (SaveSlotFiles::IsSlot(slot) || (presets && SaveSlotFiles::IsPresetMap(slot))) {
        return slot;
    }
    return std::nullopt;
}

// The slot path depends on the data folder, so --data-dir must be applied before this is called.
// On failure the result is null and error names the slot or map; on success the caller owns the
// record.
std::unique_ptr<SaveSlot> SaveCommand::ReadNumbered(int number, std::string& error) {
    auto read =
        SaveSlotFiles::IsPresetMap(number)
            ? SaveSlotFiles::ReadPresetMap(number)
            : SaveSlotFiles::ReadSlot(SaveSlotFiles::SlotPath(Application::persistentDataPath(), number));
    if (!read) {
        error = (SaveSlotFiles::IsPresetMap(number) ? "ready-made map " : "slot ") + std::to_string(number) +
                ": " + read.error;
        return nullptr;
    }
    return std::move(read.value);
}

int SaveCommand::Run(int argc, char** argv) {
    if (argc < 3) {
        return UsageFail("save needs list, show, export or import");
    }
    const std::string_view sub = argv[2];
    Words words;
    for (int i = 3; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--help") {
            std::cout << Usage();
            return 0;
        }
        if (word == "--data-dir") {
            if (i + 1 >= argc) {
                return UsageFail(regolith::Arguments::MissingValue(word));
            }
            // Stepping i past the value keeps the folder from being read again as a word of the
            // sub-command.
            const std::string_view value = argv[++i];
            if (auto problem = regolith::Arguments::DataFolder(word, value)) {
                return UsageFail(*problem);
            }
            Application::SetPersistentDataPath(std::string(value));
            continue;
        }
        // This test comes after the known options, so what reaches it with two dashes is refused
        // and never becomes a file name.
        if (word.starts_with("--")) {
            return UsageFail(regolith::Arguments::UnknownOption(word));
        }
        words.emplace_back(word);
    }
    if (sub == "list") {
        return List(words);
    }
    if (sub == "show") {
        return Show(words);
    }
    if (sub == "export") {
        return Export(words);
    }
    if (sub == "import") {
        return Import(words);
    }
    // The loop starts after the sub-command's place, so `save --help` with nothing behind it is
    // answered here.
    if (sub == "--help") {
        std::cout << Usage();
        return 0;
    }
    return UsageFail("unknown save command " + std::string(sub));
}

}  // namespace regolith
