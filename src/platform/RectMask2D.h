#pragma once

#include "platform/Component.h"

namespace regolith {

// Clips its object's children to its rectangle, in drawing and in hit tests: a scroll view shows and
// answers only what lies inside its viewport.
class RectMask2D : public Component {};

}  // namespace regolith
