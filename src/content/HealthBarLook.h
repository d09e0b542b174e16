#pragma once

#include <array>

#include "content/ContentStore.h"

namespace regolith {

class BasicObject;
class GameObject;
class HealthBar;

// The meshes and colours of the health bars over buildings, and the way one is hung on a
// building's template.
class HealthBarLook : private ContentStore {
public:
    HealthBarLook();

    // Hangs a hidden bar `height` above the object and links it to the object it reports on.
    HealthBar& Attach(GameObject& owner, BasicObject& object, float height) const;

private:
    Mesh* back_ = nullptr;
    Mesh* fill_ = nullptr;
    Material* backMaterial_ = nullptr;
    std::array<Material*, 3> shades_{};
};

}  // namespace regolith
