#pragma once

#include "platform/Component.h"

namespace regolith {

class World;

// Desktop shortcuts of the tool bar: keys 1 to 7 press the categories in their order on the bar,
// Escape lets go of the chosen tool. Quiet while a unit is driven (the keys steer it then).
class ToolBarKeys : public Component {
public:
    World* world = nullptr;

    void Awake() override;
    void Update() override;
};

}  // namespace regolith
