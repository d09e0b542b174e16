/*
 * Adds the 24 vertices and 12 triangles of one box to the end of the given mesh and index list, so
 * repeated calls build a model out of several boxes.
 */
#include "content/BoxMesh.h"

#include <array>

namespace regolith {

void AppendBox(Mesh& mesh, std::vector<int>& triangles, Vector3 min, Vector3 max) {
    const std::array<Vector3, 8> c{Vector3{min.x, min.y, min.z}, {max.x, min.y, min.z}, {max.x, min.y, max.z},
                                   {min.x, min.y, max.z},        {min.x, max.y, min.z}, {max.x, max.y, min.z},
                                   {max.x, max.y, max.z},        {min.x, max.y, max.z}};
    static constexpr int kFaces[6][4] = {{0, 1, 2, 3}, {4, 7, 6, 5}, {0, 4, 5, 1},
                                         {1, 5, 6, 2}, {2, 6, 7, 3}, {3, 7, 4, 0}};
    for (const auto& f : kFaces) {
        // Indices count from the vertices already there: a second box in the same mesh starts at
        // 24, not at 0.
        const int first = static_cast<int>(mesh.vertices.size());
        for (int k : f) {
            mesh.vertices.push_back(c[static_cast<std::size_t>(k)]);
        }
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

}  // namespace regolith
