#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Sprite.h"
#include "platform/Texture2D.h"

namespace regolith {

// The pictures of the tool bar, drawn in code: one icon per tool (by its name), one per category,
// the brush sizes, the brush and move toggle, and the button backgrounds plain and chosen.
// Lives on a scene object so the sprites last as long as the scene.
class ToolIcons : public Component {
public:
    static constexpr int kSize = 48;

    ToolIcons();

    // The icon of a tool or category by its name (a UIButtonName or "category" + ButtonCategory
    // name); null when none is drawn.
    const Sprite* Icon(const std::string& name) const;
    const std::map<std::string, Sprite>& icons() const { return icons_; }
    // The icon of a race's tool painted in a side's colour (drawn once per colour); other tools
    // have one picture whatever the side.
    const Sprite* SideIcon(const std::string& name, Color side);

    Sprite buttonBg;
    Sprite pressedButtonBg;
    Sprite categoryBg;
    Sprite selectedCategoryBg;
    Sprite brushIcon;
    Sprite moveIcon;
    Sprite miniBrush;
    Sprite mediumBrush;
    Sprite bigBrush;
    Sprite superBigBrush;

private:
    Texture2D& NewTexture(const std::string& name);
    Sprite Draw(const std::string& name, void (*paint)(class IconPainter&, Color),
                Color side = Color::white());

    std::vector<std::unique_ptr<Texture2D>> textures_;
    std::map<std::string, Sprite> icons_;
    std::map<std::string, Sprite> sideIcons_;
};

}  // namespace regolith
