#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace regolith {

// Owner of every faction-owned object. BasicObject re-exports it as BasicObject::FactionName.
// The member names double as faction identifiers: a faction is looked up by the name's text.
enum class FactionName : std::int32_t {
    humansRed = 0,
    alienRed = 1,
    mutantsRed = 2,
    skill = 3,
    neutralFlag = 4,
    humansBlue = 5,
    humansYelow = 6,
    humansViolete = 7,
    alienBlue = 8,
    alienOrange = 9,
    alienViolete = 10,
    mutantsBlue = 11,
    mutantsOrange = 12,
    mutantsViolete = 13,
    neutralUnitOrBuilding = 14,
};

inline constexpr int kFactionNameCount = 15;

// The member's name; empty for a value outside the enumeration.
std::string_view FactionNameToText(FactionName pName);

// Exact (case-sensitive) member name to value; nothing for any other text.
std::optional<FactionName> FactionNameFromText(std::string_view pText);

}  // namespace regolith
