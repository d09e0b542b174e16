#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumsList.h"
#include "platform/DataFileReader.h"
#include "progression/shop/SkillData.h"
#include "progression/shop/UnitData.h"

namespace regolith {

// The file of one shop slot ("humans0.json", "skills1.json" ... in the persistent data folder):
// the serializer's form of its record, gzip-compressed and scrambled with the serializer password.
// A slot file is outside input: a damaged one is kept aside as every file of the game is, and ids
// that point outside the item lists are mended before anything is built from them.
class ShopSlotFile {
public:
    // A slot record is a few dozen bytes; a longer file is not read.
    static constexpr std::uint64_t kMaxFileBytes = 4096;

    // Sizes of the item lists a unit slot picks from.
    struct UnitLimits {
        std::size_t hats = 0;
        std::size_t bodies = 0;
        std::size_t boots = 0;
        std::size_t weapons = 0;
        std::size_t eyes = 0;
    };

    static std::string_view SideName(EnumsList::UnitSide side);
    static std::string FileName(EnumsList::UnitSide side, std::int32_t slotId);
    static std::string PathOf(EnumsList::UnitSide side, std::int32_t slotId);

    static bool Decode(std::vector<std::uint8_t>& bytes, UnitData& out, std::string& error);
    static bool Decode(std::vector<std::uint8_t>& bytes, SkillData& out, std::string& error);
    static DataFileReader::Result Read(const std::string& path, UnitData& out);
    static DataFileReader::Result Read(const std::string& path, SkillData& out);
    static bool Write(const std::string& path, const UnitData& record);
    static bool Write(const std::string& path, const SkillData& record);

    // An id outside a list of `size` items reads as item 0, the plain one every figure may wear:
    // a hostile file gains nothing and an emptied list builds nothing.
    static std::int32_t KeepInList(std::int32_t id, std::size_t size);
    // Every id of the record kept in its list; true when one had to change.
    static bool Mend(UnitData& record, const UnitLimits& limits);
    static bool Mend(SkillData& record, std::size_t skills);
};

}  // namespace regolith
