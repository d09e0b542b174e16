#pragma once

#include "units/BasicStuff.h"

namespace regolith {

class Transform;

// The body a unit wears; the weapon hangs at weaponPositon.
class BasicBody : public BasicStuff {
public:
    Transform* weaponPositon = nullptr;

    void Start() override {
        BasicStuff::Start();
        SetBodySettings();
    }
    // The current bodies change nothing of their unit.
    virtual void SetBodySettings() {}
};

class HumanBody : public BasicBody {};
class AlienBody : public BasicBody {};
class ZombieBody : public BasicBody {};
class NeutralBody : public BasicBody {};

}  // namespace regolith
