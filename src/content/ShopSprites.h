#pragma once

#include <memory>
#include <vector>

#include "core/EnumsList.h"
#include "platform/Component.h"
#include "platform/Sprite.h"
#include "platform/Texture2D.h"
#include "progression/shop/StuffCategoryButton.h"

namespace regolith {

// The pictures of the shop, drawn in code: the two currencies and their locks, the backgrounds of
// the bonus and category buttons, and one icon per catalogue item (its kind's outline in a colour
// of its own). Lives on a scene object, so the sprites last as long as the shop.
class ShopSprites : public Component {
public:
    ShopSprites();

    Sprite energyIcon;
    Sprite rubyIcon;
    Sprite energyLock;
    Sprite rubyLock;
    Sprite grayBg;
    Sprite redBg;
    Sprite greenBg;
    Sprite ggrayBg;
    Sprite plainStuffBg;
    Sprite cornerStuffBg;
    Sprite activeCategoryBg;
    Sprite notActiveCategoryBg;
    Sprite leftArrow;
    Sprite rightArrow;
    Sprite plusIcon;
    // The picture of a pack in the pack windows: walls or a turret in the side's colour.
    Sprite packPromos[6];

    // The icon of an item; made on first use and kept.
    const Sprite& ItemIcon(EnumsList::UnitSide side, StuffCategoryButton kind, int id);

private:
    Texture2D& NewTexture(const char* name, int size);
    std::vector<std::unique_ptr<Texture2D>> textures_;
    std::vector<std::unique_ptr<Sprite>> icons_;
    struct IconKey {
        EnumsList::UnitSide side;
        StuffCategoryButton kind;
        int id;
        const Sprite* sprite;
    };
    std::vector<IconKey> iconKeys_;
};

}  // namespace regolith
