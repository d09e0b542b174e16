#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Sprite.h"
#include "platform/Texture2D.h"

namespace regolith {

class SpriteRenderer;
class World;

// The size of the current map, its flat picture for the zoomed-out view and the plain margin
// around it, the zoom limit by map size, and the two per-frame signals: the map changed
// (re-path units) and the minimap changed (upload the pixels).
class MapController : public Component {
public:
    // A texture and the sprite that shows all of it; the sprite links the texture.
    struct MapSprite {
        std::unique_ptr<Texture2D> texture;
        std::unique_ptr<Sprite> sprite;
    };

    // Colour of the margin: plain moon ground.
    static constexpr Color32 kMarginColor{233, 211, 183, 255};

    World* world = nullptr;
    // Relief stamps of the map generation (scene content).
    std::vector<Texture2D*> specialMapItems;
    int mapSize = 0;
    // Clearing masks by map size (scene content).
    Texture2D* clearMap128 = nullptr;
    Texture2D* clearMap192 = nullptr;
    Texture2D* clearMap256 = nullptr;
    Texture2D* clearMap320 = nullptr;
    Texture2D* clearMap384 = nullptr;
    Texture2D* clearMap448 = nullptr;
    Texture2D* clearMap512 = nullptr;
    // Base layouts of flags (scene content).
    std::vector<Texture2D*> centerStartBaseTexturesConfig;
    std::vector<Texture2D*> centerBaseTexturesConfig;
    bool mapIsDirty = false;
    // The minimap, mapSize square, and the margin, 4 * mapSize square; made at map building.
    Texture2D* mainTexture = nullptr;
    Texture2D* edgeTexture = nullptr;
    SpriteRenderer* mainTextureSpriteRenderer = nullptr;
    SpriteRenderer* edgeTextureSpriteRenderer = nullptr;
    bool spritesIsDirty = false;
    // Node (x, y) at x * mapSize + y.
    std::vector<Color32> pixels;
    std::vector<Color32> edgePixels;

    void Awake() override;
    void Start() override;
    // One re-path pass and one upload, however many changes the frame made.
    void Update() override;

    void SetMapSize();
    // Largest camera zoom distance for a map size; none for a size the game does not offer.
    static std::optional<float> MaxZoomForMapSize(int size);
    // Writes the zoom limit of the current size to the camera movement, when there is one.
    void SetMaxZoom();
    // A new w x h texture with point filtering and a sprite over all of it, pivot at the lower
    // left corner, one pixel per world unit.
    static MapSprite GetSprite(int w, int h);
    void MakeClearTexture(int size);
    void MakeOvergroundTexture();
    void UpdatePixels();
    void SetMapIsDirty() { mapIsDirty = true; }
    void SetSpriteIsDirty() { spritesIsDirty = true; }
    // Hide the surface tile maps and show the minimap, and back.
    void ActivateMiniMap();
    void DeactivateMiniMap();
    // Nearest-neighbour rotation of a relief stamp about its centre; what falls outside is
    // transparent black.
    static std::unique_ptr<Texture2D> Rotate(const Texture2D& texture, double angle);

private:
    void ShowTileMaps(bool show);

    MapSprite mainSprite_;
    MapSprite edgeSprite_;
};

}  // namespace regolith
