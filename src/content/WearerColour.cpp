/*
 * Recolours a worn piece to its wearer's side. Start climbs from the piece to the BasicUnit above
 * it, asks the world's unit controller for that unit's faction, and hands the faction's material
 * to Apply, which swaps it into the matching slots.
 */
#include "content/WearerColour.h"

#include <string_view>
#include <vector>

#include "core/World.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/Renderer.h"
#include "units/BasicUnit.h"
#include "units/Faction.h"
#include "units/UnitController.h"

namespace regolith {

void WearerColour::Start() {
    const BasicUnit* wearer = gameObject().GetComponentInParent<BasicUnit>();
    const World* world = World::instance;
    if (target == nullptr || wearer == nullptr || world == nullptr || world->unitController == nullptr) {
        return;
    }
    const Faction* faction = world->unitController->GetFaction(wearer->factionName);
    if (faction == nullptr || faction->race == Race::neutral) {
        return;
    }
    Apply(*target, faction->factionMaterialColor);
}

void WearerColour::Apply(Renderer& renderer, Material* colour) {
    if (colour == nullptr) {
        return;
    }
    std::vector<Material*> slots = renderer.sharedMaterials();
    for (Material*& m : slots) {
        // The match is exact, so "main (Instance)" is not taken, and an empty slot is skipped.
        if (m != nullptr && std::string_view(m->name) == "main") {
            m = colour;
        }
    }
    renderer.SetSharedMaterials(std::move(slots));
}

}  // namespace regolith
