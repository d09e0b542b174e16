#pragma once

#include <memory>
#include <string>

#include "platform/Color.h"
#include "platform/Vector.h"

namespace regolith {

class Texture2D;

// Surface look of a renderer: a colour and an optional texture. Materials are shared by pointer;
// their owner (the content that made them, or the renderer that instanced them) keeps them alive.
class Material {
public:
    Material() = default;
    explicit Material(std::string materialName, Color tint = Color::white(), Texture2D* texture = nullptr)
        : name(std::move(materialName)), color(tint), mainTexture(texture) {}

    std::string name;
    Color color = Color::white();
    Texture2D* mainTexture = nullptr;
    // Texture coordinate transform (scrolling belts, tiled ground).
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale = Vector2::one();
    // Drawn after opaque geometry, blended by alpha.
    bool transparent = false;

    // A private copy of this material, named "<name> (Instance)", as a renderer makes when its
    // materials are asked for by value.
    std::unique_ptr<Material> Instantiate() const;

    // Appended to the name of an instanced material.
    static constexpr const char* kInstanceSuffix = " (Instance)";
};

}  // namespace regolith
