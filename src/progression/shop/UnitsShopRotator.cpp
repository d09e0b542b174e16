/*
 * Sets the turntable to 230 degrees of yaw, then starts an endless eased tween to 130 and back,
 * three seconds each way.
 */
#include "progression/shop/UnitsShopRotator.h"

#include "platform/Quaternion.h"
#include "platform/Transform.h"
#include "platform/Tweens.h"

namespace regolith {

void UnitsShopRotator::Start() {
    transform().SetLocalRotation(Quaternion::Euler(0.0f, kStartYaw, 0.0f));
    swing = Tweens::LocalRotate(transform(), Quaternion::Euler(0.0f, kEndYaw, 0.0f), kSwingTime)
                .SetEase(Ease::InOutSine)
                .SetLoops(-1, LoopType::Yoyo);
}

}  // namespace regolith
