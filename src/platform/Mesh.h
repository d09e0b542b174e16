#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Vector.h"

namespace regolith {

// Triangle geometry in local space. Attribute lists run parallel to `vertices` (an empty list means
// the attribute is absent); each submesh is a list of vertex indices, three per triangle, drawn with
// the renderer's material of the same index. Meshes are shared by pointer; their owner keeps them.
class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector2> uv;

    int subMeshCount() const { return int(submeshes_.size()); }
    // Grows the submesh list as needed. Indices outside the vertex list are refused (false, nothing
    // changes), as is a count that is not a multiple of three.
    bool SetTriangles(std::vector<int> triangles, int submesh = 0);
    // Empty for a submesh that does not exist.
    const std::vector<int>& GetTriangles(int submesh = 0) const;
    // Every submesh's triangles, in submesh order.
    std::vector<int> triangles() const;
    // Drops geometry and submeshes.
    void Clear();

    // Box around the vertices (empty box at the origin without vertices). Kept by RecalculateBounds.
    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    // Flat-or-smooth normals from the triangles: each vertex gets the normalised sum of the face
    // normals of the triangles that use it (shared vertices smooth, split vertices stay flat).
    void RecalculateNormals();

    // Call after changing the lists; the renderer re-uploads when the version differs.
    void MarkModified() { ++version_; }
    std::uint64_t version() const { return version_; }

private:
    std::vector<std::vector<int>> submeshes_;
    Bounds bounds_;
    std::uint64_t version_ = 1;
};

}  // namespace regolith
