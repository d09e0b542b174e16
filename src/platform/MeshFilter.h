#pragma once

#include "platform/Component.h"

namespace regolith {

class Mesh;

// Links the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(Mesh* mesh) : sharedMesh(mesh) {}

    Mesh* sharedMesh = nullptr;
};

}  // namespace regolith
