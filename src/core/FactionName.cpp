/*
 * Converts faction names to text and back through one table, where a name's position is its enum
 * value.
 */
#include "core/FactionName.h"

#include <array>

namespace regolith {

namespace {

// The order must follow the enumeration: "humansBlue" is at 5 because FactionName::humansBlue is
// 5. A name left out would still build and leave an empty text at the end.
constexpr std::array<std::string_view, kFactionNameCount> kNames = {
    "humansRed",    "alienRed",    "mutantsRed",    "skill",          "neutralFlag",
    "humansBlue",   "humansYelow", "humansViolete", "alienBlue",      "alienOrange",
    "alienViolete", "mutantsBlue", "mutantsOrange", "mutantsViolete", "neutralUnitOrBuilding",
};

}  // namespace

std::string_view FactionNameToText(FactionName pName) {
    const auto index = static_cast<std::int32_t>(pName);
    if (index < 0 || index >= kFactionNameCount) {
        return {};
    }
    return kNames[static_cast<std::size_t>(index)];
}

std::optional<FactionName> FactionNameFromText(std::string_view pText) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == pText) {
            return static_cast<FactionName>(i);
        }
    }
    return std::nullopt;
}

}  // namespace regolith
