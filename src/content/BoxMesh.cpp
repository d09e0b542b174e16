/*
 * Adds flat-shaded boxes and raised outlines to a mesh, appending vertices to it and indices to a
 * list the caller keeps. Faces share no vertices even where corners coincide, so recalculated
 * normals do not blend across edges. Indices count from the vertices already there, so shapes can
 * follow one another into one mesh. Handing the triangles to the mesh and recalculating normals is
 * left to the caller.
 */
#include "content/BoxMesh.h"

#include <array>
#include <utility>

namespace regolith {

void AppendBox(Mesh& mesh, std::vector<int>& triangles, Vector3 min, Vector3 max) {
    const std::array<Vector3, 8> c{Vector3{min.x, min.y, min.z}, {max.x, min.y, min.z}, {max.x, min.y, max.z},
                                   {min.x, min.y, max.z},        {min.x, max.y, min.z}, {max.x, max.y, min.z},
                                   {max.x, max.y, max.z},        {min.x, max.y, max.z}};
    // Corners are ordered so that Cross(b - a, c - a) points outwards, which holds only while min
    // is below max on each axis.
    static constexpr int kFaces[6][4] = {{0, 1, 2, 3}, {4, 7, 6, 5}, {0, 4, 5, 1},
                                         {1, 5, 6, 2}, {2, 6, 7, 3}, {3, 7, 4, 0}};
    for (const auto& f : kFaces) {
        const int first = static_cast<int>(mesh.vertices.size());
        for (int k : f) {
            mesh.vertices.push_back(c[static_cast<std::size_t>(k)]);
        }
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

namespace {

// One triangle turned so that its face looks along `outward`, each face with corners of its own so
// the normals stay flat.
void AppendFacing(Mesh& mesh, std::vector<int>& triangles, Vector3 a, Vector3 b, Vector3 c, Vector3 outward) {
    // A negative dot means the triangle faces inwards; swapping two corners reverses it.
    if (Vector3::Dot(Vector3::Cross(b - a, c - a), outward) < 0.0f) {
        std::swap(b, c);
    }
    const int first = static_cast<int>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {a, b, c});
    triangles.insert(triangles.end(), {first, first + 1, first + 2});
}

}  // namespace

void AppendPrism(Mesh& mesh, std::vector<int>& triangles, const std::vector<Vector2>& outline, float bottom,
                 float top) {
    if (outline.size() < 3) {
        return;
    }
    Vector2 centre{0.0f, 0.0f};
    for (const Vector2& p : outline) {
        centre = centre + p;
    }
    centre = centre * (1.0f / static_cast<float>(outline.size()));
    const auto at = [](Vector2 p, float y) { return Vector3{p.x, y, p.y}; };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 p = outline[i];
        const Vector2 q = outline[(i + 1) % outline.size()];
        AppendFacing(mesh, triangles, at(centre, top), at(p, top), at(q, top), Vector3::up());
        AppendFacing(mesh, triangles, at(centre, bottom), at(p, bottom), at(q, bottom), Vector3::down());
        // From the centre to the edge's middle, which surely points outwards only for a convex
        // outline.
        const Vector2 mid = (p + q) * 0.5f - centre;
        const Vector3 side{mid.x, 0.0f, mid.y};
        AppendFacing(mesh, triangles, at(p, bottom), at(q, bottom), at(q, top), side);
        AppendFacing(mesh, triangles, at(p, bottom), at(q, top), at(p, top), side);
    }
}

}  // namespace regolith
