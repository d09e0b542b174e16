/*
 * Sets isVisible in each visibility callback, then logs the new value as text.
 */
#include "core/ViewObject.h"

#include "platform/Debug.h"

namespace regolith {

void ViewObject::OnBecameVisible() {
    isVisible = true;
    Debug::Log("true");
}

void ViewObject::OnBecameInvisible() {
    isVisible = false;
    Debug::Log("false");
}

}  // namespace regolith
