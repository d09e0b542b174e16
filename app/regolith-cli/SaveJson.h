#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/SaveSlot.h"

namespace regolith {

// A whole save slot as readable JSON and back. The record's field names are the keys, in the
// file's order; within the lists a field left at its default (0, false, an empty list) is
// omitted, so a 512 map stays a file a text editor opens. Every list element sits on a line of
// its own. Reading the text back gives the same record, so the slot bytes written from it are
// the bytes it was exported from.
class SaveJson {
public:
    static std::string Write(const SaveSlot& slot);
    // Nothing when the text is a slot; otherwise what is wrong with it (unknown or missing keys,
    // values of the wrong type or outside 32 bits).
    static std::optional<std::string> Read(std::string_view text, SaveSlot& slot);
};

}  // namespace regolith
