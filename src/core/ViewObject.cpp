/*
 * Keeps the latest visibility callback in isVisible and logs it as true or false.
 */
#include "core/ViewObject.h"

#include "platform/Debug.h"

namespace regolith {

void ViewObject::OnBecameVisible() {
    isVisible = true;
    Debug::LogDebug("true");
}

void ViewObject::OnBecameInvisible() {
    isVisible = false;
    Debug::LogDebug("false");
}

}  // namespace regolith
