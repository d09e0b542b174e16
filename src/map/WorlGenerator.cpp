/*
 * Fits and centres the two planes from the world's mapSize; Awake has to store World::instance
 * before Start reads it, and a missing world, controller or plane is passed over.
 */
#include "map/WorlGenerator.h"

#include "core/World.h"
#include "map/MapController.h"
#include "platform/Transform.h"

namespace regolith {

void WorlGenerator::Awake() {
    world = World::instance;
}

void WorlGenerator::Start() {
    if (world == nullptr || world->mapController == nullptr) {
        return;
    }
    const int m = world->mapController->mapSize;
    const float size = static_cast<float>(m);
    // Integer halves: a mapSize of 101 is centred on 50, not 50.5.
    const Vector3 centre{static_cast<float>(m / 2), 0.0f, static_cast<float>(m / 2)};
    if (groundPlane != nullptr) {
        groundPlane->SetLocalScale({size * 0.1f, 1.0f, size * 0.1f});
        groundPlane->SetPosition(centre);
    }
    // Four map widths, so the camera can be dragged past the edges.
    if (cameraControlPlane != nullptr) {
        cameraControlPlane->SetLocalScale({size * 0.4f, 1.0f, size * 0.4f});
        cameraControlPlane->SetPosition(centre);
    }
}

}  // namespace regolith
