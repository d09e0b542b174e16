#pragma once

#include "units/BasicUnit.h"

namespace regolith {

// A gun turret placed by an engineer; its hit points, idle state and death come with turrets.
class TurretUnit : public BasicUnit {};

}  // namespace regolith
