#pragma once

#include "units/BasicUnit.h"

namespace regolith {

// A neutral animal: it roams the map, fights whatever other faction comes near and never cares
// for flags or buildings.
class NeutralUnit : public BasicUnit {
public:
    // Sets off at once to a random node of the map in its own room.
    void Start() override;
    void MoveAI() override;

    void FindStartRandomPoint();

    // Random picks tried before the room is searched node by node.
    static constexpr int kRandomStartTries = 64;
};

}  // namespace regolith
