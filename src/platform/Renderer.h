#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Material.h"

namespace regolith {

class Mesh;
class Transform;

// Base of everything drawn. `enabled` (the component flag) shows or hides it; the drawing backend
// reads the material list and reports back through SetVisible whether any camera saw it.
//
// Material lists come in two flavours, as engines do: `sharedMaterials` are the links as given;
// `materials()` first replaces every material this renderer does not own by a private copy
// named "<name> (Instance)" and returns those, so that changing them affects this renderer only.
class Renderer : public Component {
public:
    const std::vector<Material*>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<Material*> list) { materials_ = std::move(list); }
    // Links the given materials as they are (instances or shared assets alike).
    void SetMaterials(std::vector<Material*> list) { materials_ = std::move(list); }
    // Instances every linked material not yet owned by this renderer, then returns the list.
    std::vector<Material*> materials();

    // First material link, or null.
    Material* sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
    // Makes the list exactly this one material (null clears the list).
    void SetSharedMaterial(Material* m);
    void SetMaterial(Material* m) { SetSharedMaterial(m); }
    // The first material, instanced as by materials(); null without materials.
    Material* material();

    // Seen by a camera in the last drawn frame (set by the drawing backend).
    bool isVisible() const { return visible_; }
    void SetVisible(bool visible);

    // Draw order among transparent renderers; higher is drawn later.
    int sortingOrder = 0;

    // World-space box around what this renderer draws; a point at the object without geometry.
    virtual Bounds bounds() const;

private:
    std::vector<Material*> materials_;
    // Copies made by materials(); they live as long as the renderer, even when unlinked.
    std::vector<std::unique_ptr<Material>> instances_;
    bool visible_ = false;
};

// Draws the mesh of the MeshFilter on the same object.
class MeshRenderer : public Renderer {
public:
    // The mesh of the object's MeshFilter, or null.
    Mesh* mesh() const;
    Bounds bounds() const override;
};

// Draws a rigged mesh. The pose comes from the bone transforms; until the backend deforms it the
// mesh is drawn rigidly with the renderer's object.
class SkinnedMeshRenderer : public Renderer {
public:
    Mesh* sharedMesh = nullptr;
    std::vector<Transform*> bones;
    Transform* rootBone = nullptr;
    Bounds bounds() const override;
};

// World box of a local box under a transform (all eight corners taken).
Bounds TransformBounds(const Transform& transform, const Bounds& local);

}  // namespace regolith
