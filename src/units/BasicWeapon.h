#pragma once

#include "core/BasicObject.h"

namespace regolith {

// A unit's weapon. Owners read its reach and stop it when their target goes away; aiming,
// reloading and firing come with the weapons themselves.
class BasicWeapon : public BasicObject {
public:
    bool shootStarted = false;
    float attackDistance = 0.0f;

    void SetShootStoped() { shootStarted = false; }
    bool GetShootState() const { return shootStarted; }
};

}  // namespace regolith
