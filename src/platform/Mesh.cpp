/*
 * Stores index lists per submesh and derives the bounds and normals from the vertex list.
 * SetTriangles checks indices against the vertices present at the time of the call, so vertices
 * have to be filled first. The version counter moves on a successful SetTriangles, Clear and
 * RecalculateNormals, but not on RecalculateBounds.
 */
#include "platform/Mesh.h"

#include <algorithm>

namespace regolith {

bool Mesh::SetTriangles(std::vector<int> list, int submesh) {
    if (submesh < 0 || list.size() % 3 != 0) {
        return false;
    }
    const int count = int(vertices.size());
    if (std::any_of(list.begin(), list.end(), [count](int i) { return i < 0 || i >= count; })) {
        return false;
    }
    // Growth waits until both checks have passed, so a refused call leaves the count alone.
    // Setting submesh 2 on an empty mesh also creates empty submeshes 0 and 1.
    if (std::size_t(submesh) >= submeshes_.size()) {
        submeshes_.resize(std::size_t(submesh) + 1);
    }
    submeshes_[std::size_t(submesh)] = std::move(list);
    MarkModified();
    return true;
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
    static const std::vector<int> kNone;
    if (submesh < 0 || std::size_t(submesh) >= submeshes_.size()) {
        return kNone;
    }
    return submeshes_[std::size_t(submesh)];
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& s : submeshes_) {
        all.insert(all.end(), s.begin(), s.end());
    }
    return all;
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    colors.clear();
    uv.clear();
    submeshes_.clear();
    bounds_ = {};
    MarkModified();
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    // Starts at the first vertex; starting at the origin would pull the origin into every box.
    Bounds b{vertices.front(), Vector3::zero()};
    for (const Vector3& v : vertices) {
        b.Encapsulate(v);
    }
    bounds_ = b;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::zero());
    for (const auto& s : submeshes_) {
        for (std::size_t i = 0; i + 2 < s.size(); i += 3) {
            const auto a = std::size_t(s[i]), b = std::size_t(s[i + 1]), c = std::size_t(s[i + 2]);
            if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) {
                continue;  // vertices shrank after the triangles were set
            }
            // Clockwise winding faces the viewer in a left-handed world.
            const Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            // The cross product is left unnormalised: its length is twice the triangle's area, so
            // larger faces weigh more in a shared vertex's sum.
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    }
    for (Vector3& n : normals) {
        n = n.normalized();
    }
    MarkModified();
}

}  // namespace regolith
