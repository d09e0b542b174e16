#pragma once

#include <vector>

#include "core/World.h"
#include "godpowers/ButtonController.h"
#include "godpowers/UiButton.h"
#include "platform/GameObject.h"

namespace regolith {

// The tool button of a name, shown or hidden; null when the bar has none.
inline UiButton* FindTool(World& world, UiButton::UIButtonName name) {
    ButtonController& b = *world.buttonsController;
    for (std::vector<UiButton*>* list : {&b.humansButtons, &b.aliensButtons, &b.zombiesButtons,
                                         &b.paintButtons, &b.godSkillsButtons, &b.mapObjButtons}) {
        for (UiButton* tool : *list) {
            if (tool->uIButtonName == name) {
                return tool;
            }
        }
    }
    for (GameObject* o : b.settingsButtons) {
        if (UiButton* tool = o->GetComponent<UiButton>(); tool != nullptr && tool->uIButtonName == name) {
            return tool;
        }
    }
    return nullptr;
}

}  // namespace regolith
