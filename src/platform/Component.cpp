/*
 * Answers a component's transform, scene and active-state queries through its owning GameObject,
 * which must be set first.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"

namespace regolith {

Transform& Component::transform() const {
    return gameObject_->transform();
}

Scene& Component::scene() const {
    return gameObject_->scene();
}

bool Component::isActiveAndEnabled() const {
    // A destroyed component reports false whatever the state of its object.
    return enabled && !destroyed_ && gameObject_->activeInHierarchy();
}

}  // namespace regolith
