#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/EnumsList.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/Template.h"
#include "units/BasicHat.h"
#include "units/BasicUnit.h"

namespace regolith {

class BasicBody;
class BasicStuff;
class GameObject;

// Scene content of the pieces units wear: the hats, eyes, bodies and boots of every side as
// low-poly box models. A piece is modelled in its wearer's frame (feet at the origin, forward
// +z, a figure 1.7 tall), so wearing it is parenting it at the wearer's origin. A piece that
// shows the side has "main" in its material slot 0, which takes the wearer's side colour; the
// other slots keep their own.
class EquipmentTemplates {
public:
    // Name of the material that takes the side colour.
    static constexpr const char* kMainMaterial = "main";

    EquipmentTemplates();
    EquipmentTemplates(const EquipmentTemplates&) = delete;
    EquipmentTemplates& operator=(const EquipmentTemplates&) = delete;
    ~EquipmentTemplates();

    // The items of one side; an item's id is its index. Item 0 is the plain one and changes no
    // statistic. Zombies own eyes too, though their shop figures go without.
    struct Wardrobe {
        std::vector<const Template*> hats;
        std::vector<const Template*> eyes;
        std::vector<const Template*> bodies;
        std::vector<const Template*> boots;
    };
    // humans, aliens, zombies; `other` is the neutral wardrobe (a body only); skills have none.
    const Wardrobe& ForSide(EnumsList::UnitSide side) const;

    // The human hat of a kind; every HumanHatType has one (hat_0_empty shows nothing).
    const Template& HumanHatOf(HumanHatType type) const;

    // What a unit kind wears on the battlefield; a null piece is not worn.
    struct Outfit {
        const Template* hat = nullptr;
        const Template* eyes = nullptr;
        const Template* body = nullptr;
        const Template* boots = nullptr;
    };
    Outfit OutfitOf(BasicUnit::UnitName unitName) const;

    // Puts a piece on a figure: builds it as a child of `figure` at its origin and returns its
    // stuff component (a body's `weaponPositon` is then where the figure's weapon goes). With a
    // `sideColour` the piece wears it at once; without, a piece on a unit takes its side's colour
    // when it starts, and one on anything else stays in its own colours.
    static BasicStuff& PutOn(GameObject& figure, const Template& piece, Material* sideColour = nullptr);

    // Puts on every piece of an outfit; returns the body, if it had one.
    static BasicBody* Dress(GameObject& figure, const Outfit& outfit, Material* sideColour = nullptr);

private:
    struct Store;
    std::unique_ptr<Store> store_;
};

}  // namespace regolith
