#pragma once

#include "core/BasicObject.h"

namespace regolith {

// A piece a unit carries or wears: its weapon, hat, eyes, body or boots. It takes the side of
// its unit and is alive while it is in use.
class BasicStuff : public BasicObject {};

}  // namespace regolith
