/*
 * Each maker puts its item on the heap, keeps the owning pointer and returns a reference, which
 * stays good while the lists grow and ends with the store.
 */
#include "content/ContentStore.h"

#include "content/BoxMesh.h"

namespace regolith {

Material& ContentStore::NewMaterial(const std::string& name, Color color) {
    materials_.push_back(std::make_unique<Material>(name, color));
    return *materials_.back();
}

Mesh& ContentStore::NewMesh(const std::string& name) {
    meshes_.push_back(std::make_unique<Mesh>());
    meshes_.back()->name = name;
    return *meshes_.back();
}

Mesh& ContentStore::NewBoxMesh(float width, float height, float length) {
    Mesh& mesh = NewMesh();
    const Vector3 half{width * 0.5f, height * 0.5f, length * 0.5f};
    std::vector<int> tris;
    // A width of 0.3 runs from -0.15 to 0.15.
    AppendBox(mesh, tris, -half, half);
    mesh.SetTriangles(std::move(tris), 0);
    // Normals come from the triangles, so these must be set first.
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    mesh.MarkModified();
    return mesh;
}

const Template& ContentStore::NewTemplate(std::string name, std::function<void(GameObject&)> build) {
    templates_.push_back(std::make_unique<Template>(Template{std::move(name), std::move(build), nullptr}));
    return *templates_.back();
}

}  // namespace regolith
