#pragma once

#include <vector>

#include "platform/Mesh.h"
#include "platform/Vector.h"

namespace regolith {

// Appends the axis-aligned box from `min` to `max` to the mesh: eight corners per face, two
// triangles a face into `triangles`. Every low-poly model of the content is built of these.
void AppendBox(Mesh& mesh, std::vector<int>& triangles, Vector3 min, Vector3 max);

}  // namespace regolith
