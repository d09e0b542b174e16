/*
 * Derives the texture offset from total running time on every update, not by adding steps, so at
 * the default speed of 0.5 the offset is 1.0 after two seconds.
 */
#include "presentation/AnimatedUVs.h"

#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/Renderer.h"
#include "platform/Time.h"

namespace regolith {

void AnimatedUVs::Awake() {
    if (rend == nullptr) {
        rend = gameObject().GetComponent<Renderer>();
    }
}

void AnimatedUVs::Update() {
    if (rend == nullptr) {
        return;
    }
    if (Material* material = rend->material()) {
        material->mainTextureOffset = {Time::time() * scrollSpeed, 0.0f};
    }
}

}  // namespace regolith
