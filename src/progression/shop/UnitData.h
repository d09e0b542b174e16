#pragma once

#include <cstdint>

#include "persistence/ClassDescription.h"

namespace regolith {

// What one unit slot of the shop wears: an item id (its index in the side's list) per kind.
struct UnitData {
    std::int32_t hatId = 0;
    std::int32_t bodyId = 0;
    std::int32_t bootId = 0;
    std::int32_t weaponId = 0;
    std::int32_t eyeId = 0;

    friend bool operator==(const UnitData&, const UnitData&) = default;
};

// Field ids are the slot file's format: never renumber or reuse one.
inline void DescribeClass(ClassDescription<UnitData>& c) {
    c.SerializeAbleClass();
    c.SerializeAbleField(0, &UnitData::hatId);
    c.SerializeAbleField(1, &UnitData::bodyId);
    c.SerializeAbleField(2, &UnitData::bootId);
    c.SerializeAbleField(3, &UnitData::weaponId);
    c.SerializeAbleField(4, &UnitData::eyeId);
}

}  // namespace regolith
