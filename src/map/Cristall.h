#pragma once

#include <cstdint>

#include "map/BasicMapObject.h"

namespace regolith {

// A crystal on one node; only scene content places one.
class Cristall : public BasicMapObject {
public:
    enum class CristalType : std::int32_t {
        blue = 0,
        red = 1,
        yellow = 2,
        viol = 3,
    };

    Cristall() { mapObjectType = MapObjectType::cristall; }

    CristalType cristallType = CristalType::blue;

    void Start() override;
    void Die(bool flowNeed) override;
    void EraseObject() override;
};

}  // namespace regolith
