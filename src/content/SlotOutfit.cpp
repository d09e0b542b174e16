/*
 * Swaps the outfit a soldier starts in for the next one SlotLooks hands out for its race; with no
 * looks, unit, rig or dressed slot the starting outfit stays.
 */
#include "content/SlotOutfit.h"

#include <vector>

#include "content/EquipmentTemplates.h"
#include "content/SlotLooks.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "units/BasicStuff.h"
#include "units/BasicUnit.h"

namespace regolith {

void SlotOutfit::Start() {
    BasicUnit* unit = gameObject().GetComponent<BasicUnit>();
    if (looks == nullptr || unit == nullptr || unit->mainRig == nullptr) {
        return;
    }
    const std::optional<EquipmentTemplates::Outfit> outfit = looks->NextOutfit(unit->UnitRace());
    if (!outfit) {
        return;
    }
    // The pieces are gathered before any is touched, so the walk over the children does not
    // overlap with hiding or destroying them.
    std::vector<GameObject*> worn;
    for (const Transform* child : unit->mainRig->transform().children()) {
        if (child->gameObject().GetComponent<BasicStuff>() != nullptr) {
            worn.push_back(&child->gameObject());
        }
    }
    for (GameObject* piece : worn) {
        // Hidden now, gone at the end of the frame: the slot's look shows alone from this frame.
        piece->SetActive(false);
        scene().Destroy(*piece);
    }
    EquipmentTemplates::Dress(*unit->mainRig, *outfit);
}

}  // namespace regolith
