#pragma once

#include "units/BasicUnit.h"

namespace regolith {

// Plain units and tanks.
class Unit : public BasicUnit {};

}  // namespace regolith
