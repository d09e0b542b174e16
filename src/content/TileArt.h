#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Sprite.h"
#include "platform/Texture2D.h"
#include "platform/Tilemap.h"

namespace regolith {

class TilesController;

// The ground tiles, drawn at start-up: several variants of every surface so that painted ground
// does not look tiled, and the two overlay markers. All of them share one atlas texture, so the
// whole ground draws with a single texture.
class TileArt : public Component {
public:
    static constexpr int kTilePixels = 16;
    static constexpr int kVariants = 4;

    TileArt();

    const Texture2D& atlas() const { return *atlas_; }

    std::vector<const Tile*> moonGround;
    std::vector<const Tile*> lightMoonGround;
    std::vector<const Tile*> middleMoonGround;
    std::vector<const Tile*> greenMoonGround;
    std::vector<const Tile*> lightExploded;
    std::vector<const Tile*> darkExploded;
    const Tile* greenTile = nullptr;
    const Tile* redTile = nullptr;

    // Hands the variant lists and markers to the controller that paints the ground.
    void WireInto(TilesController& tiles) const;

private:
    std::unique_ptr<Texture2D> atlas_;
    std::vector<Sprite> sprites_;
    std::vector<Tile> tiles_;
};

}  // namespace regolith
