#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace regolith {

// Hit points, speeds and timings. Hit points are integers here and become floats in the objects.
class ObjectsSettings : public Component {
public:
    float findEnemyTime = 3.0f;
    float buildingTime = 5.0f;
    float buildingTimeHummerPunchTime = 1.0f;  // kept for scene data; nothing reads it
    float neutralMoveSpeed = 3.0f;
    std::int32_t neutrlaHp = 300;
    std::int32_t neutralTankHp = 1000;
    std::int32_t humanHp = 60;
    std::int32_t humanTankHp = 400;
    float humanMoveSpeed = 3.0f;
    std::int32_t alienHp = 50;
    std::int32_t alienTankHp = 500;
    float alienMoveSpeed = 4.0f;
    std::int32_t zombieHp = 70;
    std::int32_t zombieTankHp = 450;
    std::int32_t zombiegigantHp = 170;
    float zombieMoveSpeed = 2.0f;
    float zombieGigantMoveSpeed = 1.5f;
    float zombieMiniScorpioMoveSpeed = 5.0f;
    float zombieBombMoveSpeed = 1.5f;
    std::int32_t zombieMiniScorpioHp = 30;
    float mutantBombDamage = 50.0f;
    std::int32_t mutantBombDamageRadius = 4;
    std::int32_t baseHp = 200;
    std::int32_t treeHp = 10;
    std::int32_t stoneHp = 100;
    std::int32_t tallStoneHp = 200;  // kept for scene data; nothing reads it
    std::int32_t wallHp = 80;
    std::int32_t crisallHp = 10;
    std::int32_t humanTurretHp = 300;
};

}  // namespace regolith
