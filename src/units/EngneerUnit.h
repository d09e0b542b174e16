#pragma once

#include "units/BasicUnit.h"

namespace regolith {

// A civilian builder of walls, towers and turrets; its building steps come with the engineers.
class EngneerUnit : public BasicUnit {};

}  // namespace regolith
