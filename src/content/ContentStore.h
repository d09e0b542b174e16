#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/Template.h"

namespace regolith {

class GameObject;

// Owns what a family of templates makes: its materials, meshes and templates, which the scene's
// registries link to for as long as the family stands.
class ContentStore {
protected:
    Material& NewMaterial(const std::string& name, Color color);
    Mesh& NewMesh(const std::string& name = {});
    // A box of the given size centred on the origin.
    Mesh& NewBoxMesh(float width, float height, float length);
    const Template& NewTemplate(std::string name, std::function<void(GameObject&)> build);

private:
    std::vector<std::unique_ptr<Material>> materials_;
    std::vector<std::unique_ptr<Mesh>> meshes_;
    std::vector<std::unique_ptr<Template>> templates_;
};

}  // namespace regolith
