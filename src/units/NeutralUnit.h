#pragma once

#include "units/BasicUnit.h"

namespace regolith {

// A neutral animal of the spawners; its own wandering comes with neutral units.
class NeutralUnit : public BasicUnit {};

}  // namespace regolith
