#pragma once

#include <vector>

#include "platform/Mesh.h"
#include "platform/Vector.h"

namespace regolith {

// Appends the axis-aligned box from `min` to `max` to the mesh: eight corners per face, two
// triangles a face into `triangles`. Every low-poly model of the content is built of these.
void AppendBox(Mesh& mesh, std::vector<int>& triangles, Vector3 min, Vector3 max);

// Appends a convex outline in the x-z plane (corners in either turning order) raised from height
// `bottom` to `top`: a flat-shaded slab, for the pointed marks boxes cannot draw.
void AppendPrism(Mesh& mesh, std::vector<int>& triangles, const std::vector<Vector2>& outline, float bottom,
                 float top);

// Adds axis-aligned boxes to a mesh, one submesh per material slot.
class BoxBuilder {
public:
    explicit BoxBuilder(Mesh& mesh) : mesh_(mesh) { mesh_.Clear(); }
    ~BoxBuilder() {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            mesh_.SetTriangles(slots_[i], static_cast<int>(i));
        }
        mesh_.RecalculateNormals();
        mesh_.RecalculateBounds();
        mesh_.MarkModified();
    }
    BoxBuilder(const BoxBuilder&) = delete;
    BoxBuilder& operator=(const BoxBuilder&) = delete;

    // A box standing on `base` (centre of its bottom face).
    BoxBuilder& Box(Vector3 base, Vector3 size, int slot) {
        AppendBox(mesh_, Slot(slot), {base.x - size.x * 0.5f, base.y, base.z - size.z * 0.5f},
                  {base.x + size.x * 0.5f, base.y + size.y, base.z + size.z * 0.5f});
        return *this;
    }

    // A convex outline in the x-z plane from height `bottom` to `top`.
    BoxBuilder& Slab(const std::vector<Vector2>& outline, float bottom, float top, int slot) {
        AppendPrism(mesh_, Slot(slot), outline, bottom, top);
        return *this;
    }

private:
    std::vector<int>& Slot(int slot) {
        if (slots_.size() <= static_cast<std::size_t>(slot)) {
            slots_.resize(static_cast<std::size_t>(slot) + 1);
        }
        return slots_[static_cast<std::size_t>(slot)];
    }

    Mesh& mesh_;
    std::vector<std::vector<int>> slots_;
};

}  // namespace regolith
