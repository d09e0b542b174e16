#pragma once

#include "persistence/SaveSlot.h"

namespace regolith {

class Texture2D;
class UnitController;

// The picture of a saved world as the menu shows it: the ground in the minimap's surface colours,
// stones and ore darker, everything a side owns (flags, bases, walls, turrets, units) in that
// side's colour, flags as larger marks. Seen from above: x to the right, z upwards.
class MapPicture {
public:
    static constexpr int kSide = 128;

    // Redraws `out` as a kSide x kSide picture; the sides' colours come from the factions when
    // given. A record whose size or nodes do not fit leaves the ground it could read.
    static void Draw(const SaveSlot& slot, const UnitController* factions, Texture2D& out);
};

}  // namespace regolith
