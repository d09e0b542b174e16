/*
 * Gives a renderer private material copies on demand and works out its world-space box. materials_
 * holds the links in use and instances_ owns the copies, so a link is recognised as private by
 * looking it up there. Mesh renderers pass their mesh's local box through TransformBounds and fall
 * back to a point at the object when they have no mesh.
 */
#include "platform/Renderer.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/MeshFilter.h"
#include "platform/Transform.h"

namespace regolith {

std::vector<Material*> Renderer::materials() {
    for (Material*& m : materials_) {
        if (m == nullptr) {
            continue;
        }
        const bool owned = std::any_of(instances_.begin(), instances_.end(),
                                       [m](const std::unique_ptr<Material>& i) { return i.get() == m; });
        // A second call finds its own copies and makes no more. A shared material linked twice
        // gets two separate copies.
        if (!owned) {
            instances_.push_back(m->Instantiate());
            m = instances_.back().get();
        }
    }
    return materials_;
}

void Renderer::SetSharedMaterial(Material* m) {
    materials_.clear();
    if (m != nullptr) {
        materials_.push_back(m);
    }
}

Material* Renderer::material() {
    if (materials_.empty()) {
        return nullptr;
    }
    // Instances the whole list, not just the first entry.
    return materials().front();
}

void Renderer::SetVisible(bool visible) {
    visible_ = visible;
}

Bounds Renderer::bounds() const {
    return {transform().position(), Vector3::zero()};
}

Bounds TransformBounds(const Transform& transform, const Bounds& local) {
    const Vector3 lo = local.min();
    const Vector3 hi = local.max();
    Bounds out{transform.TransformPoint(lo), Vector3::zero()};
    for (int corner = 1; corner < 8; ++corner) {
        // Bits 0, 1 and 2 choose the high end of x, y and z: corner 5 is (hi.x, lo.y, hi.z).
        // Corner 0 already started the box.
        const Vector3 p{(corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z};
        out.Encapsulate(transform.TransformPoint(p));
    }
    return out;
}

Mesh* MeshRenderer::mesh() const {
    const MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
    return filter != nullptr ? filter->sharedMesh : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* m = mesh();
    return m != nullptr ? TransformBounds(transform(), m->bounds()) : Renderer::bounds();
}

Bounds SkinnedMeshRenderer::bounds() const {
    return sharedMesh != nullptr ? TransformBounds(transform(), sharedMesh->bounds()) : Renderer::bounds();
}

}  // namespace regolith
