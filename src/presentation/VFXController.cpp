/*
 * Places effect templates in this component's scene, either unrotated or turned about x. MakeVfx
 * is MakeVfxReturn with the result dropped, so both share the null check.
 */
#include "presentation/VFXController.h"

#include "core/World.h"
#include "platform/Quaternion.h"
#include "platform/Scene.h"

namespace regolith {

void VFXController::Awake() {
    world = World::instance;
}

void VFXController::MakeVfx(const Template* vfx, float x, float y, float z) {
    MakeVfxReturn(vfx, x, y, z);
}

GameObject* VFXController::MakeVfxReturn(const Template* vfx, float x, float y, float z) {
    if (vfx == nullptr) {
        return nullptr;
    }
    // Instantiate yields a reference, so callers get null only when the template was missing.
    return &scene().Instantiate(*vfx, {x, y, z}, Quaternion::identity());
}

GameObject* VFXController::MakeVfxwithRotation(const Template* vfx, float x, float y, float z) {
    if (vfx == nullptr) {
        return nullptr;
    }
    return &scene().Instantiate(*vfx, {x, y, z}, Quaternion::Euler(-90.0f, 0.0f, 0.0f));
}

}  // namespace regolith
