/*
 * Keeps the map's pixel picture and a larger margin picture as CPU buffers that are uploaded to
 * textures shown by sprite renderers. Changes to the main buffer are flagged and uploaded at most
 * once per Update, while the Make methods build a texture and upload it at once. SetMapSize has to
 * run before SetMaxZoom and MakeOvergroundTexture, which both work from mapSize. The minimap
 * methods switch between the tile maps and the main picture.
 */
#include "map/MapController.h"

#include <cmath>
#include <numbers>

#include "core/GameConfig.h"
#include "core/World.h"
#include "godpowers/CameraMovement.h"
#include "map/ChunkController.h"
#include "map/TilesController.h"
#include "platform/GameObject.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/Texture2D.h"
#include "platform/Tilemap.h"
#include "platform/Transform.h"

namespace regolith {

void MapController::Awake() {
    world = World::instance;
}

void MapController::Start() {
    // Read again so that an instance set after Awake is still picked up.
    world = World::instance;
}

void MapController::Update() {
    // The chunk pass runs before the upload, so a spritesIsDirty raised during it is served in the
    // same frame. Without a chunk controller the request is dropped, not kept for later.
    if (mapIsDirty) {
        if (world != nullptr && world->chunkController != nullptr) {
            world->chunkController->IdleChunkUnitsAndCoastCheker();
        }
        mapIsDirty = false;
    }
    if (spritesIsDirty) {
        UpdatePixels();
        spritesIsDirty = false;
    }
}

void MapController::SetMapSize() {
    if (world != nullptr && world->gameConfig != nullptr) {
        mapSize = world->gameConfig->gameConfigData.mapSize;
    }
}

// Only these four sizes have a limit; for any other the empty result makes SetMaxZoom leave the
// camera's current maxZoom alone.
std::optional<float> MapController::MaxZoomForMapSize(int size) {
    switch (size) {
        case 128:
            return 80.0f;
        case 256:
            return 170.0f;
        case 384:
            return 250.0f;
        case 512:
            return 330.0f;
        default:
            return std::nullopt;
    }
}

void MapController::SetMaxZoom() {
    const std::optional<float> zoom = MaxZoomForMapSize(mapSize);
    if (!zoom.has_value() || world == nullptr || world->cameraMovement == nullptr) {
        return;
    }
    world->cameraMovement->maxZoom = *zoom;
}

MapController::MapSprite MapController::GetSprite(int w, int h) {
    MapSprite made;
    // The texture lives on the heap, so its address stays the same when the MapSprite is moved to
    // the caller, and pointers to it remain good.
    made.texture = std::make_unique<Texture2D>(w, h);
    made.texture->filterMode = FilterMode::Point;
    const Texture2D& texture = *made.texture;
    made.sprite = std::make_unique<Sprite>(Sprite::Create(
        *made.texture,
        Rect{0.0f, 0.0f, static_cast<float>(texture.width()), static_cast<float>(texture.height())},
        Vector2{0.0f, 0.0f}, 1.0f));
    return made;
}

void MapController::MakeClearTexture(int size) {
    // Assigning here frees the previous texture and sprite, so the raw mainTexture pointer and the
    // renderer's sprite must both be set again straight after.
    mainSprite_ = GetSprite(size, size);
    mainTexture = mainSprite_.texture.get();
    if (mainTextureSpriteRenderer != nullptr) {
        mainTextureSpriteRenderer->sprite = mainSprite_.sprite.get();
    }
    // The buffer is sized from the new texture because UpdatePixels uploads nothing when the two
    // differ in size.
    pixels.assign(
        static_cast<std::size_t>(mainTexture->width()) * static_cast<std::size_t>(mainTexture->height()),
        Color32{0, 0, 0, 0});
    UpdatePixels();
}

void MapController::MakeOvergroundTexture() {
    const int side = 4 * mapSize;
    edgeSprite_ = GetSprite(side, side);
    edgeTexture = edgeSprite_.texture.get();
    if (edgeTextureSpriteRenderer != nullptr) {
        edgeTextureSpriteRenderer->sprite = edgeSprite_.sprite.get();
        // Integer halving comes first: a mapSize of 256 gives a side of 1024 and a = -128 - 256 =
        // -384, used for both x and z.
        const float a = static_cast<float>(-(mapSize / 2) - mapSize);
        edgeTextureSpriteRenderer->transform().SetPosition({a, 0.0f, a});
    }
    edgePixels.assign(
        static_cast<std::size_t>(edgeTexture->width()) * static_cast<std::size_t>(edgeTexture->height()),
        kMarginColor);
    edgeTexture->SetPixels32(edgePixels);
    edgeTexture->Apply();
}

void MapController::UpdatePixels() {
    if (mainTexture == nullptr) {
        return;
    }
    // A size mismatch leaves the texture as it is rather than writing part of it.
    if (mainTexture->SetPixels32(pixels)) {
        mainTexture->Apply();
    }
}

void MapController::ShowTileMaps(bool show) {
    TilesController* tiles = world != nullptr ? world->tilesController : nullptr;
    if (tiles == nullptr) {
        return;
    }
    for (Tilemap* map : tiles->allTileMaps) {
        if (map != nullptr) {
            map->gameObject().SetActive(show);
        }
    }
}

void MapController::ActivateMiniMap() {
    ShowTileMaps(false);
    if (mainTextureSpriteRenderer != nullptr) {
        mainTextureSpriteRenderer->enabled = true;
    }
}

void MapController::DeactivateMiniMap() {
    ShowTileMaps(true);
    if (mainTextureSpriteRenderer != nullptr) {
        mainTextureSpriteRenderer->enabled = false;
    }
}

// Returns a new texture of the same size and leaves the source untouched; the angle is in degrees.
std::unique_ptr<Texture2D> MapController::Rotate(const Texture2D& texture, double angle) {
    const int w = texture.width();
    const int h = texture.height();
    auto rotated = std::make_unique<Texture2D>(w, h);
    rotated->wrapMode = texture.wrapMode;
    rotated->filterMode = texture.filterMode;
    const double phi = angle * std::numbers::pi / 180.0;
    const double c = std::cos(phi);
    const double s = std::sin(phi);
    std::vector<Color32> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), Color32{0, 0, 0, 0});
    const auto source = texture.GetPixels32();
    // Walks the destination and looks up the source pixel for each one, so rotation leaves no gaps
    // between pixels. Lookups outside the source stay transparent. For a 4x4 texture at 90
    // degrees, i = 0, j = 1 gives di = -2, dj = -1 and reads row 3, column 0, while j = 0 asks for
    // row 4 and stays clear.
    for (int i = 0; i < h; ++i) {
        for (int j = 0; j < w; ++j) {
            const double di = static_cast<double>(i - h / 2);
            const double dj = static_cast<double>(j - w / 2);
            // Truncation toward zero: a result in (-1, 0) lands on row or column 0.
            const int row = static_cast<int>(c * di - s * dj + static_cast<double>(h / 2));
            const int column = static_cast<int>(s * di + c * dj + static_cast<double>(w / 2));
            if (row >= 0 && row < h && column >= 0 && column < w) {
                out[static_cast<std::size_t>(i) * static_cast<std::size_t>(w) + static_cast<std::size_t>(j)] =
                    source[static_cast<std::size_t>(row) * static_cast<std::size_t>(w) +
                           static_cast<std::size_t>(column)];
            }
        }
    }
    rotated->SetPixels32(out);
    return rotated;
}

}  // namespace regolith
