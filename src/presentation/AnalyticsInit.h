#pragma once

#include "platform/Component.h"

namespace regolith {

// The analytics start-up. This game ships without an analytics service: nothing is checked, kept
// or sent anywhere, and nothing is logged, since an error here would write a report on every start.
class AnalyticsInit : public Component {
public:
    // Start-ups seen, so a scene can tell the hook ran.
    int startCalls = 0;

    void Start() override;
};

}  // namespace regolith
