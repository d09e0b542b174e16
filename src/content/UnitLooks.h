#pragma once

#include "core/Enums.h"
#include "platform/Color.h"
#include "platform/Mesh.h"

namespace regolith {

// The low-poly looks of the units by race and body shape. Sides share four colours across three
// races, so each race carries its own mark at every distance: a trim colour of its own (white for
// humans, lime for aliens, black for mutants) and its own outline for the stand-in and the far
// arrow. Forward is +z. Slot 0 of every mesh takes the side colour, slot 1 the dark parts and
// slot 2 the race's trim.
class UnitLooks {
public:
    enum class Shape { soldier, tank, turret, beast };

    // The trim that marks a race; never one of the side colours.
    static Color TrimColour(Race race);

    // The near model: the coloured body (slot 0 only), its dark parts and its trim, each one mesh
    // of a single slot so that they draw on renderers of their own.
    static void Model(Race race, Shape shape, Mesh& body, Mesh& dark, Mesh& trim);
    // The middle-distance stand-in, in three slots.
    static void StandIn(Race race, Shape shape, Mesh& mesh);
    // The far marker above the unit's head: coloured outline (slot 0) with the trim on top (slot 1).
    static void Arrow(Race race, Mesh& mesh);
};

}  // namespace regolith
