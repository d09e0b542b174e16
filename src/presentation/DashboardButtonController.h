#pragma once

#include "platform/Component.h"

namespace regolith {

class World;

// The main menu's way to the shop.
class DashboardButtonController : public Component {
public:
    World* world = nullptr;

    void Awake() override;
    // Click, close the blind, then load the shop's own scene. Ignored while a scene change runs.
    void GoToUnitShop();
};

}  // namespace regolith
