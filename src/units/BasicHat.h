#pragma once

#include <cstdint>

#include "units/BasicStuff.h"

namespace regolith {

struct Sprite;

enum class HumanHatType : std::int32_t {
    hat_0_empty = 0,
    hat_1_hair = 1,
    hat_2_cap = 2,
    hat_3_capBack = 3,
    hat_4_helmet = 4,
    hat_5_punk = 5,
    hat_6_konus = 6,
    hat_7_povar = 7,
    hat_8_soloma = 8,
    hat_9_hvost = 9,
    hat_10_punk2 = 10,
    hat_11_treug = 11,
};

// A hat: a picture for the shop and changes of hit points and speed.
class BasicHat : public BasicStuff {
public:
    const Sprite* itemIcon = nullptr;
    float hpChanger = 0.0f;
    float speedChanger = 0.0f;
};

class HumanHat : public BasicHat {
public:
    HumanHatType humanHatType = HumanHatType::hat_0_empty;
};
class AlienHat : public BasicHat {};
class ZombieHat : public BasicHat {};

}  // namespace regolith
