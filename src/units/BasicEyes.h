#pragma once

#include "units/BasicStuff.h"

namespace regolith {

struct Sprite;

// Eyes: a picture for the shop and changes of how far the unit sees and strikes.
class BasicEyes : public BasicStuff {
public:
    const Sprite* itemIcon = nullptr;
    float visionDistChanger = 0.0f;
    float attackDistChanger = 0.0f;
};

class HumanEye : public BasicEyes {};
class AlienEye : public BasicEyes {};
class ZombieEye : public BasicEyes {};

}  // namespace regolith
