#pragma once

#include "platform/Component.h"
#include "platform/Tween.h"

namespace regolith {

// The turntable under the shop's figures: swings between two headings forever.
class UnitsShopRotator : public Component {
public:
    static constexpr float kStartYaw = 230.0f;
    static constexpr float kEndYaw = 130.0f;
    static constexpr float kSwingTime = 3.0f;

    Tween swing;

    void Start() override;
};

}  // namespace regolith
