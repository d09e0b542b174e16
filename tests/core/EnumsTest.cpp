/*
 * Checks that FactionName values and their texts convert both ways, and that other texts and
 * numbers are refused.
 */
#include <gtest/gtest.h>

#include "core/FactionName.h"

namespace regolith {
namespace {

TEST(FactionNameText, EveryMemberRoundTripsThroughItsName) {
    // The array index is the numeric value, so the entries must keep the order of the enum.
    const char* const names[kFactionNameCount] = {
        "humansRed",    "alienRed",    "mutantsRed",    "skill",          "neutralFlag",
        "humansBlue",   "humansYelow", "humansViolete", "alienBlue",      "alienOrange",
        "alienViolete", "mutantsBlue", "mutantsOrange", "mutantsViolete", "neutralUnitOrBuilding"};
    for (int i = 0; i < kFactionNameCount; ++i) {
        const auto value = static_cast<FactionName>(i);
        EXPECT_EQ(FactionNameToText(value), names[i]);
        EXPECT_EQ(FactionNameFromText(names[i]), value);
    }
}

TEST(FactionNameText, RejectsAnythingButAnExactName) {
    // The last text, "14", is a member's number, which does not count as its name.
    for (const char* text : {"", "HumansRed", "humansred", "humansRed ", "humansYellow", "neutral", "14"}) {
        EXPECT_FALSE(FactionNameFromText(text).has_value()) << '"' << text << '"';
    }
    EXPECT_TRUE(FactionNameToText(static_cast<FactionName>(15)).empty());
    EXPECT_TRUE(FactionNameToText(static_cast<FactionName>(-1)).empty());
}

}  // namespace
}  // namespace regolith
