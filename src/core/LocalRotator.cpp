/*
 * Turns the object by a fixed step on each Update, with no frame-time factor, so a higher frame
 * rate spins it faster.
 */
#include "core/LocalRotator.h"

#include "platform/Transform.h"

namespace regolith {

void LocalRotator::Update() {
    transform().Rotate(Vector3(rotateSpeedX, rotateSpeedY, rotateSpeedZ), Space::Self);
}

void Xrotator::Update() {
    transform().Rotate(Vector3(speed, 0.0f, 0.0f), Space::Self);
}

void Yratator::Update() {
    transform().Rotate(Vector3(0.0f, -rotateSpeed, 0.0f), Space::Self);
}

}  // namespace regolith
