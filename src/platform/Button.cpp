#include "platform/Button.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"

namespace regolith {

bool Button::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) {
        return false;
    }
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        for (const CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (g->enabled && !g->interactable) {
                return false;
            }
        }
    }
    return true;
}

bool Button::Press() {
    if (!IsInteractable()) {
        return false;
    }
    onClick.Invoke();
    return true;
}

}  // namespace regolith
