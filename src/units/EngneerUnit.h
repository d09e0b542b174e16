#pragma once

#include "units/BasicUnit.h"

namespace regolith {

// A civilian builder of walls, towers and turrets. It is on its side's engineer list from its start
// to its death, which is what keeps an owned flag from making a new one every check.
class EngneerUnit : public BasicUnit {
public:
    float buildingTime = 0.0f;

    void Start() override;
    void Die(bool flowNeed) override;
};

}  // namespace regolith
