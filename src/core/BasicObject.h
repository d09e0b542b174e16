#pragma once

#include <vector>

#include "core/FactionName.h"
#include "platform/Component.h"
#include "platform/Vector.h"
#include "platform/WeakRef.h"

namespace regolith {

class BasicUnit;
class Faction;
class HealthBar;
class Material;
class MeshRenderer;
class Renderer;
class SkinnedMeshRenderer;
class World;

// Base of everything that carries a faction and hit points: units, weapons, bullets, impacts
// and map objects.
class BasicObject : public Component {
public:
    using FactionName = regolith::FactionName;

    World* world = nullptr;
    bool movable = false;
    FactionName factionName = FactionName::neutralUnitOrBuilding;
    bool alive = false;
    float hp = 0.0f;
    float startHp = 0.0f;
    // Units currently attacking this object; a destroyed attacker reads empty.
    std::vector<WeakRef<BasicUnit>> attackers;

    // Renderers that take the faction material; any may be absent.
    SkinnedMeshRenderer* mr = nullptr;
    SkinnedMeshRenderer* lod_mr = nullptr;
    SkinnedMeshRenderer* rdMr = nullptr;
    MeshRenderer* mmr = nullptr;
    Renderer* weaponMr = nullptr;
    // The bar that shows the hit points after a hit, on buildings; absent elsewhere.
    HealthBar* healthBar = nullptr;

    // Takes the hub.
    void Awake() override;
    void Start() override;

    // Puts the faction material on every "main (Instance)" slot; neutral sides keep their own.
    virtual void SetFactionColor(Faction* pFaction);
    virtual void Die(bool flowNeed);
    virtual void GetDamage(float damage, BasicUnit* attacker, Vector3 attackPoint);

    // Shows what is left of the hit points on the health bar, if the object carries one.
    void ShowHealth() const;

    // Name of the material slots that take the faction colour.
    static constexpr const char* kFactionSlotName = "main (Instance)";
};

}  // namespace regolith
