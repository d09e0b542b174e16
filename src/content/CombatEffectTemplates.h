#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentStore.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/Template.h"

namespace regolith {

class GameObject;
class PrefubController;
class VFXController;

// Scene content of the fighting: every projectile, muzzle flash, hit effect, explosion, burning
// ground, mini bomb and death effect. Small, bright and short-lived, so that they read at the
// near and the far detail levels alike. Lives in the scene, so what it made outlives its users.
class CombatEffectTemplates : public Component, private ContentStore {
public:
    CombatEffectTemplates();

    // Fills the projectile, flash, hit-effect and blast slots still empty.
    void WireInto(PrefubController& prefubs) const;
    // Fills the death-effect and building-effect slots still empty.
    void WireInto(VFXController& vfx) const;

    // Templates by the registry field they fill.
    struct Entry {
        const char* field;
        const Template* recipe;
    };
    const std::vector<Entry>& prefubEntries() const { return prefubEntries_; }
    const std::vector<Entry>& vfxEntries() const { return vfxEntries_; }

private:
    void MakeProjectiles();
    void MakeFlashesAndHits();
    void MakeBlasts();
    void MakeDeathEffects();
    void MakeBuildEffects();

    std::vector<Entry> prefubEntries_;
    std::vector<Entry> vfxEntries_;
};

}  // namespace regolith
