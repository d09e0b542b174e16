#pragma once

#include <vector>

#include "units/impacts/BasicImpact.h"

namespace regolith {

// The blast of a zombie bomb, by its weapon or by its death: the mutant bomb's damage and radius,
// always with ground marks.
class ZombieBombImpact : public BasicImpact {
public:
    void TakeSettings() override;
    void MakeImpactSound() override;
    bool JoinPool(ObjectsController& objects) override;
    void LeavePool(ObjectsController& objects) override;
};

}  // namespace regolith
