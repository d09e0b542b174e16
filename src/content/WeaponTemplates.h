#pragma once

#include <memory>
#include <vector>

#include "platform/Mesh.h"

namespace regolith {

class BasicUnit;
class GameObject;
class Material;

// Scene content of the weapons: which weapon each unit kind carries, its low-poly model, its
// muzzle points for both levels of detail, its collider for the drop, and the unit's animator
// with the events that strike for the animation-driven weapons. Owned by the unit content, so
// its meshes outlive every unit built with them.
class WeaponTemplates {
public:
    // `main` takes the faction colour, `dark` stays dark.
    WeaponTemplates(Material* main, Material* dark);
    WeaponTemplates(const WeaponTemplates&) = delete;
    WeaponTemplates& operator=(const WeaponTemplates&) = delete;

    // Arms a unit built from a template: its unitName, unitType, unitModel and weaponRoot are set.
    void Equip(GameObject& unit, BasicUnit& u) const;

    // Length of the attack clip of the animation-driven weapons and the moment of its strike.
    static constexpr float kStrikeClipLength = 0.8f;
    static constexpr float kStrikeTime = 0.4f;

private:
    enum class Model {
        none,
        pistol,
        rifle,
        shotgun,
        bazooka,
        hammer,
        blade,
        sac,
        bomb,
        club,
        sting,
        barrel,
        turretHead
    };
    Mesh* MeshOf(Model model) const;
    // The dark parts of a model, drawn apart from the coloured ones.
    Mesh* TrimOf(Model model) const;
    void MakeMeshes();

    Material* main_;
    Material* dark_;
    std::vector<std::unique_ptr<Mesh>> meshes_;
};

}  // namespace regolith
