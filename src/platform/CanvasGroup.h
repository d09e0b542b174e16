#pragma once

#include "platform/Component.h"

namespace regolith {

// Fades and gates a whole interface subtree.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    // False lets points through to what lies underneath.
    bool blocksRaycasts = true;
};

}  // namespace regolith
