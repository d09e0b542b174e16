#pragma once

#include "platform/Component.h"

namespace regolith {

class SlotLooks;

// On a soldier's template: when the soldier starts it takes off the outfit of its kind and puts on
// the look of the next dressed shop slot of its race, if the race has one.
class SlotOutfit : public Component {
public:
    SlotLooks* looks = nullptr;

    void Start() override;
};

}  // namespace regolith
