#pragma once

#include "platform/Component.h"

namespace regolith {

// Decoration spin: degrees per frame about the local axes (not per second).
class LocalRotator : public Component {
public:
    float rotateSpeedX = 0.0f;
    float rotateSpeedY = 0.0f;
    float rotateSpeedZ = 0.0f;

    void Update() override;
};

// Spins about x by `speed` degrees per frame.
class Xrotator : public Component {
public:
    float speed = 0.0f;

    void Update() override;
};

// Spins about y by -`rotateSpeed` degrees per frame.
class Yratator : public Component {
public:
    float rotateSpeed = 0.0f;

    void Update() override;
};

}  // namespace regolith
