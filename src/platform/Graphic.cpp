/*
 * Works out an element's opacity and hit test by walking from its own object up to the root and
 * consulting the enabled CanvasGroups on the way.
 */
#include "platform/Graphic.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace regolith {

float Graphic::EffectiveAlpha() const {
    float a = color.a;
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        for (const CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (g->enabled) {
                // Factors multiply: colour alpha 0.8 under groups of 0.5 and 0.5 gives 0.2.
                a *= g->alpha;
            }
        }
    }
    return a;
}

RectTransform* Graphic::rectTransform() const {
    return gameObject().GetComponent<RectTransform>();
}

bool Graphic::IsHitBy(Vector2 screenPoint) const {
    if (!raycastTarget || !isActiveAndEnabled()) {
        return false;
    }
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) {
        return false;
    }
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        for (const CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            // One enabled group that lets points through is enough to rule out the element,
            // wherever it sits in the chain.
            if (g->enabled && !g->blocksRaycasts) {
                return false;
            }
        }
    }
    return rt->ContainsScreenPoint(screenPoint);
}

}  // namespace regolith
