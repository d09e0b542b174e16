/*
 * Finds which interface graphics lie under a screen point and in what order they cover each other.
 * RaycastAll sorts the outermost enabled canvases, collects hits from each in draw order and
 * reverses the list, so the topmost comes first. Click and IsPointerOverUI both build on that
 * list, and so agree on what is hit.
 */
#include "platform/UIRaycast.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Graphic.h"
#include "platform/RectMask2D.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

namespace regolith {

namespace {

// Draw order: depth first, a parent before its children, siblings in order.
void CollectHits(const GameObject& object, Vector2 point, std::vector<Graphic*>& out) {
    // An inactive object hides its whole subtree, so the descent stops here.
    if (!object.activeInHierarchy()) {
        return;
    }
    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (g->IsHitBy(point)) {
            out.push_back(g);
        }
    }
    // Outside a scroll view's rectangle its content answers nothing.
    if (const RectMask2D* mask = object.GetComponent<RectMask2D>(); mask != nullptr && mask->enabled) {
        const RectTransform* rect = object.GetComponent<RectTransform>();
        // The mask clips only the descendants: this object's own graphics were already tested
        // above.
        if (rect != nullptr && !rect->ContainsScreenPoint(point)) {
            return;
        }
    }
    for (const Transform* child : object.transform().children()) {
        CollectHits(child->gameObject(), point, out);
    }
}

}  // namespace

std::vector<Graphic*> UIRaycast::RaycastAll(const Scene& scene, Vector2 screenPoint) {
    std::vector<Canvas*> roots;
    for (Canvas* c : scene.FindObjectsOfType<Canvas>()) {
        const Transform* parent = c->transform().parent();
        // A canvas below another one is reached by the descent from its ancestor; listing it here
        // too would report its graphics twice.
        if (c->enabled &&
            (parent == nullptr || parent->gameObject().GetComponentInParent<Canvas>() == nullptr)) {
            roots.push_back(c);
        }
    }
    // Higher sorting order on top; among equals, the later canvas draws last and is on top.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<Graphic*> hits;
    for (const Canvas* c : roots) {
        CollectHits(c->gameObject(), screenPoint, hits);
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

bool UIRaycast::IsPointerOverUI(const Scene& scene, Vector2 screenPoint) {
    return !RaycastAll(scene, screenPoint).empty();
}

Button* UIRaycast::Click(const Scene& scene, Vector2 screenPoint) {
    const std::vector<Graphic*> hits = RaycastAll(scene, screenPoint);
    if (hits.empty()) {
        return nullptr;
    }
    // Only the front hit counts: a graphic without a button blocks any button drawn beneath it.
    Button* button = hits.front()->gameObject().GetComponentInParent<Button>();
    return button != nullptr && button->Press() ? button : nullptr;
}

}  // namespace regolith
