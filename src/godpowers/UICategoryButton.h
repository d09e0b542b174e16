#pragma once

#include "godpowers/ButtonController.h"
#include "platform/Component.h"

namespace regolith {

class Image;
class World;

// A category of the tool bar; a press opens its strip of tools, a second press closes it.
class UICategoryButton : public Component {
public:
    World* world = nullptr;
    Image* categoryBg = nullptr;
    ButtonController::ButtonCategory categoryName = ButtonController::ButtonCategory::settings;

    void Awake() override;
    void Start() override;

    // The press handler; the argument is not used.
    void SetCategory(bool hideBaseControlWindows = false);
};

}  // namespace regolith
