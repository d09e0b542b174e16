#pragma once

#include <string>

namespace regolith {

// Writes every clip of the bank as "<clip name>.wav" (16-bit mono) into `folder`, made if missing,
// and "music30s.wav": the menu tracks back to back for 30 seconds. Returns an error text, empty on
// success; `written` counts the files.
std::string ExportSoundBank(const std::string& folder, int& written);

}  // namespace regolith
