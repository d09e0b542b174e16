/*
 * Links an object to the world, swaps in its faction's material and takes hits. Recolouring builds
 * a changed copy of each renderer's slot list and hands it back, skipping renderers that are
 * absent. Damage runs from GetDamage through ShowHealth to the virtual Die, so an override of Die
 * decides what death does for its type.
 */
#include "core/BasicObject.h"

#include <string_view>

#include "core/World.h"
#include "platform/Material.h"
#include "platform/Renderer.h"
#include "presentation/HealthBar.h"
#include "units/Faction.h"

namespace regolith {

namespace {

std::vector<Material*> Recoloured(const std::vector<Material*>& current, Material* factionMat) {
    std::vector<Material*> out = current;
    // Slots are matched by name and replaced in place; null and other slots keep their position,
    // so the slot order holds.
    for (Material*& m : out) {
        if (m != nullptr && m->name == BasicObject::kFactionSlotName) {
            m = factionMat;
        }
    }
    return out;
}

}  // namespace

void BasicObject::Awake() {
    world = World::instance;
}

void BasicObject::Start() {
    alive = true;
}

void BasicObject::SetFactionColor(Faction* pFaction) {
    if (pFaction == nullptr || pFaction->race == Race::neutral) {
        return;
    }
    Material* mat = pFaction->factionMaterialColor;
    if (mmr != nullptr) {
        mmr->SetMaterials(Recoloured(mmr->materials(), mat));
    }
    if (lod_mr != nullptr) {
        // The far marker's first slot is the side; any further slot (the race's trim) stays.
        std::vector<Material*> slots = lod_mr->sharedMaterials();
        if (slots.empty()) {
            slots.push_back(mat);
        } else {
            slots.front() = mat;
        }
        lod_mr->SetSharedMaterials(std::move(slots));
    }
    if (mr != nullptr && rdMr != nullptr) {
        // The ragdoll owns the copies both draw with: thrown off at death, it outlives the body.
        rdMr->SetSharedMaterials(mr->sharedMaterials());
        // The list is read from rdMr after it took over the body's slots, so both renderers end up
        // with the same pointers.
        const std::vector<Material*> body = Recoloured(rdMr->materials(), mat);
        mr->SetMaterials(body);
        rdMr->SetMaterials(body);
    }
    if (weaponMr != nullptr) {
        weaponMr->SetMaterials(Recoloured(weaponMr->materials(), mat));
    }
}

void BasicObject::Die(bool /*flowNeed*/) {
    alive = false;
}

void BasicObject::ShowHealth() const {
    // A zero startHp would divide by zero; 30 of 120 shows 0.25.
    if (healthBar != nullptr && startHp > 0.0f) {
        healthBar->Show(hp / startHp);
    }
}

void BasicObject::GetDamage(float damage, BasicUnit* /*attacker*/, Vector3 /*attackPoint*/) {
    hp -= damage;
    ShowHealth();
    if (hp <= 0.0f) {
        Die(true);
    }
}

}  // namespace regolith
