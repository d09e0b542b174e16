#pragma once

#include "platform/Component.h"

namespace regolith {

// Tracks whether any camera sees the object, logging each change.
class ViewObject : public Component {
public:
    bool isVisible = false;

    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};

}  // namespace regolith
