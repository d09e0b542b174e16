#pragma once

#include "units/BasicStuff.h"

namespace regolith {

struct Sprite;

// Boots: a picture for the shop and a change of walking speed.
class BasicBoots : public BasicStuff {
public:
    const Sprite* itemIcon = nullptr;
    float speedChanger = 0.0f;
};

class HumanBoots : public BasicBoots {};
class AlienBoots : public BasicBoots {};
class ZombieBoots : public BasicBoots {};

}  // namespace regolith
