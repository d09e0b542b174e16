#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Sprite.h"
#include "platform/Texture2D.h"

namespace regolith {

// The pictures of the debug window's switches and buttons, drawn in code. Lives on a scene object
// so the sprites last as long as the scene.
class DebugIcons : public Component {
public:
    static constexpr int kSize = 48;

    DebugIcons();

    // The on-screen log: a page of lines with a red mark.
    Sprite logIcon;
    // The frame rate: a dial with its needle.
    Sprite fpsIcon;
    // Quick engineers: a wrench with a speed streak.
    Sprite quickEngineersIcon;
    // The stress test: many small units.
    Sprite stressIcon;
    // The overlays: a green and red checker, and a checker with a crate.
    Sprite walkableIcon;
    Sprite canSetItemIcon;
    Sprite hideOverlayIcon;
    // One build level more: an arrow over a wall.
    Sprite nextLevelIcon;
    // A forced error: a warning triangle.
    Sprite errorIcon;

private:
    Sprite Draw(const std::string& name, void (*paint)(Texture2D&));

    std::vector<std::unique_ptr<Texture2D>> textures_;
};

}  // namespace regolith
