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

// Scene content of the god skills: the rockets, meteor, nuke and bombs that fall, the dynamite,
// mines and fuse bomb that lie on the ground, the lightning, each one's blast, and the puff of dust
// of the finger's building and erasing.
class GodSkillTemplates : public Component, private ContentStore {
public:
    GodSkillTemplates();

    // Fills the skill and skill-impact slots of the template registry that are still empty.
    void WireInto(PrefubController& prefubs) const;
    // The puff of dust where the finger builds or erases, if the effects library has none yet.
    void WireInto(VFXController& vfx) const;

private:
    struct Entry {
        const Template* PrefubController::*field;
        const Template* recipe;
    };

    void MakeFalling();
    void MakeFloor();
    void MakeImpacts();

    std::vector<Entry> entries_;
    const Template* buildPuff_ = nullptr;
};

}  // namespace regolith
