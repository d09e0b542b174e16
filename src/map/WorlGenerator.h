#pragma once

#include "platform/Component.h"

namespace regolith {

class Transform;
class World;

// Fits the ground plane (10 x 10 world units at scale 1) under the map and the camera's touch plane around it
// once the map size is known.
class WorlGenerator : public Component {
public:
    World* world = nullptr;
    Transform* groundPlane = nullptr;
    Transform* cameraControlPlane = nullptr;

    void Awake() override;
    void Start() override;
};

}  // namespace regolith
