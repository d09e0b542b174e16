/*
 * Start tints a banner with its faction's material and particle colour; without a world, unit
 * controller or faction the banner keeps the look it already had.
 */
#include "map/FlagSign.h"

#include <vector>

#include "core/World.h"
#include "platform/Material.h"
#include "platform/ParticleSystem.h"
#include "platform/Renderer.h"
#include "units/Faction.h"
#include "units/UnitController.h"

namespace regolith {

void FlagSign::Start() {
    BasicObject::Start();
    if (world == nullptr || world->unitController == nullptr) {
        return;
    }
    unitFactionAsset = world->unitController->GetFaction(factionName);
    if (unitFactionAsset == nullptr) {
        return;
    }
    Material* colour = unitFactionAsset->factionMaterialColor;
    if (bodyRenderer != nullptr) {
        // The swap is made in a local list, so the renderer sees it only through SetMaterials;
        // slots with another name, or null, go back unchanged.
        std::vector<Material*> list = bodyRenderer->materials();
        for (Material*& m : list) {
            if (m != nullptr && m->name == kFactionSlotName) {
                m = colour;
            }
        }
        bodyRenderer->SetMaterials(std::move(list));
    }
    if (ps != nullptr) {
        ps->main.startColor = unitFactionAsset->factionColor;
    }
    if (lowDetailRenderer != nullptr) {
        lowDetailRenderer->SetSharedMaterial(colour);
    }
}

}  // namespace regolith
