/*
 * Checks the pictures the map controller draws and the red circle that the path finder closes to
 * flags. Each test builds its own scene, calls the controller or path finder directly, and reads
 * back textures, sprites and nodes. Changes to the main picture are only signalled at first and
 * reach the texture in the next scene tick, so those tests compare the texture's version before
 * and after a frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "core/GameConfig.h"
#include "godpowers/CameraMovement.h"
#include "map/MapScene.h"
#include "platform/Sprite.h"
#include "platform/Texture2D.h"
#include "platform/Transform.h"

namespace regolith {
namespace {

using test::MapScene;

TEST(MinimapTest, ClearTextureIsAMapSizedTransparentPicture) {
    MapScene s(16);
    MapController& m = *s.map;
    ASSERT_NE(m.mainTexture, nullptr);
    EXPECT_EQ(m.mainTexture->width(), 16);
    EXPECT_EQ(m.mainTexture->height(), 16);
    EXPECT_EQ(m.mainTexture->filterMode, FilterMode::Point);
    ASSERT_NE(m.mainTextureSpriteRenderer->sprite, nullptr);
    const Sprite& sprite = *m.mainTextureSpriteRenderer->sprite;
    EXPECT_EQ(sprite.texture, m.mainTexture);
    EXPECT_EQ(sprite.rect, (Rect{0, 0, 16, 16}));
    EXPECT_EQ(sprite.pivot, Vector2(0, 0));
    EXPECT_EQ(sprite.size(), Vector2(16, 16));  // one pixel per world unit
    // There is one entry per pixel, 16 * 16 = 256, and the last check reads the texture itself to
    // show that the buffer was uploaded.
    ASSERT_EQ(m.pixels.size(), 256u);
    for (Color32 p : m.pixels) {
        EXPECT_EQ(p, Color32(0, 0, 0, 0));
    }
    EXPECT_EQ(m.mainTexture->GetPixel32(5, 5), Color32(0, 0, 0, 0));
}

TEST(MinimapTest, MarginIsFourMapsWideAndCentredOnTheMap) {
    struct Case {
        int size;
        int side;
        float corner;
    };
    const Case cases[] = {{128, 512, -192.0f}, {512, 2048, -768.0f}};
    for (const Case& c : cases) {
        MapScene s(4);
        // Only mapSize is changed; the grid stays 4 x 4, since the margin is worked out from
        // mapSize alone. For 128 the side is 4 * 128 = 512 and the corner is -1.5 * 128 = -192,
        // which leaves 192 units of margin on both sides of the map.
        s.map->mapSize = c.size;
        s.map->MakeOvergroundTexture();
        ASSERT_NE(s.map->edgeTexture, nullptr);
        EXPECT_EQ(s.map->edgeTexture->width(), c.side);
        EXPECT_EQ(s.map->edgeTexture->height(), c.side);
        EXPECT_EQ(s.map->edgeTextureSpriteRenderer->sprite->texture, s.map->edgeTexture);
        EXPECT_EQ(s.map->edgeTextureSpriteRenderer->transform().position(), (Vector3{c.corner, 0, c.corner}));
        // It reaches 1.5 map widths beyond the far side.
        EXPECT_EQ(c.corner + static_cast<float>(c.side), static_cast<float>(c.size) * 2.5f);
        EXPECT_EQ(s.map->edgePixels.size(),
                  static_cast<std::size_t>(c.side) * static_cast<std::size_t>(c.side));
        EXPECT_EQ(s.map->edgeTexture->GetPixel32(0, 0), Color32(233, 211, 183, 255));
        EXPECT_EQ(s.map->edgeTexture->GetPixel32(c.side - 1, c.side / 2), Color32(233, 211, 183, 255));
    }
}

TEST(MinimapTest, SignalsCostOnePassPerFrame) {
    MapScene s(8);
    // This frame uses up any signal left over from building the scene, so the version read next is
    // a steady baseline.
    s.scene.Tick(0.0f);
    const std::uint64_t version = s.map->mainTexture->version();
    for (int x = 0; x < 8; ++x) {
        s.tiles->SetLightMoonTile(s.at(x, 1));
    }
    s.map->SetMapIsDirty();
    s.map->SetMapIsDirty();
    EXPECT_EQ(s.map->mainTexture->version(), version);  // nothing uploads before the frame
    // Without a chunk controller there is nobody to re-path; the signal is still taken.
    ASSERT_EQ(s.world->chunkController, nullptr);
    s.scene.Tick(0.0f);
    EXPECT_FALSE(s.map->mapIsDirty);
    EXPECT_FALSE(s.map->spritesIsDirty);
    EXPECT_EQ(s.map->mainTexture->version(), version + 1);
    // Picture and grid have their axes swapped: node (x, y) is drawn at pixel (y, x). The loop
    // painted nodes (0, 1) to (7, 1), so node (7, 1) appears at pixel (1, 7). Without the swap
    // this pixel would belong to node (1, 7), which was not painted.
    EXPECT_EQ(s.map->mainTexture->GetPixel32(1, 7), Color32(215, 182, 153, 255));
    // A frame with no new signal must not upload again.
    s.scene.Tick(0.0f);
    EXPECT_EQ(s.map->mainTexture->version(), version + 1);
}

TEST(MinimapTest, MiniMapSwapsWithTheTileMaps) {
    MapScene s(8);
    s.map->ActivateMiniMap();
    EXPECT_TRUE(s.map->mainTextureSpriteRenderer->enabled);
    for (Tilemap* map : s.tiles->allTileMaps) {
        EXPECT_FALSE(map->gameObject().activeSelf());
    }
    // The overlays are not surface maps.
    EXPECT_TRUE(s.tiles->walkableMap->gameObject().activeSelf());
    s.map->DeactivateMiniMap();
    EXPECT_FALSE(s.map->mainTextureSpriteRenderer->enabled);
    for (Tilemap* map : s.tiles->allTileMaps) {
        EXPECT_TRUE(map->gameObject().activeSelf());
    }
}

TEST(MinimapTest, MapSizeAndZoomLimits) {
    // Sizes outside the four offered ones give no value rather than a default, so a caller can
    // tell that there is no limit to apply.
    const std::pair<int, std::optional<float>> zooms[] = {
        {128, 80.0f}, {256, 170.0f}, {384, 250.0f}, {512, 330.0f}, {192, std::nullopt}, {0, std::nullopt}};
    for (const auto& [size, zoom] : zooms) {
        EXPECT_EQ(MapController::MaxZoomForMapSize(size), zoom) << size;
    }

    MapScene s(4);
    GameConfig config;  // never started: no configuration file is touched
    config.gameConfigData.mapSize = 384;
    s.world->gameConfig = &config;
    s.map->SetMapSize();
    EXPECT_EQ(s.map->mapSize, 384);
    // Without a camera the limit has nowhere to go, and nothing breaks.
    ASSERT_EQ(s.world->cameraMovement, nullptr);
    s.map->SetMaxZoom();
    CameraMovement camera;  // never started: only its limit is read here
    s.world->cameraMovement = &camera;
    s.map->SetMaxZoom();
    EXPECT_EQ(camera.maxZoom, 250.0f);
    // A size the game does not offer leaves the limit alone.
    s.map->mapSize = 192;
    s.map->SetMaxZoom();
    EXPECT_EQ(camera.maxZoom, 250.0f);
    // The locals are destroyed before the scene, which was declared first. Clearing the pointers
    // keeps the world from referring to dead objects while it is torn down.
    s.world->cameraMovement = nullptr;
    s.world->gameConfig = nullptr;
}

TEST(MinimapTest, RotateIsANearestNeighbourTurnAboutTheCentre) {
    Texture2D stamp(4, 4);
    // Each source pixel gets its own red value, from 1 at (0, 0) to 3 * 16 + 3 + 1 = 52 at (3, 3).
    // Alpha is 255, so no source pixel can be mistaken for the transparent fill.
    const auto code = [](int row, int column) {
        return Color32(static_cast<std::uint8_t>(row * 16 + column + 1), 0, 0, 255);
    };
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            stamp.SetPixel32(column, row, code(row, column));
        }
    }
    const auto same = MapController::Rotate(stamp, 0.0);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(same->GetPixel32(column, row), code(row, column));
        }
    }
    // Truncation of cos 90 (6e-17, not 0) decides between neighbours: column 0 falls outside and
    // source row 2 is skipped.
    struct Source {
        int row, column;
    };
    // Indexed by destination row and column, each entry names the source pixel expected there.
    // Destination (1, 3) takes source (1, 1), whose red is 16 + 1 + 1 = 18. Destination row 0
    // takes source rows 3, 1 and 0, while the other rows take 3, 2 and 1.
    const std::optional<Source> expected[4][4] = {
        {std::nullopt, Source{3, 0}, Source{1, 0}, Source{0, 0}},
        {std::nullopt, Source{3, 1}, Source{2, 1}, Source{1, 1}},
        {std::nullopt, Source{3, 2}, Source{2, 2}, Source{1, 2}},
        {std::nullopt, Source{3, 3}, Source{2, 3}, Source{1, 3}},
    };
    const auto turned = MapController::Rotate(stamp, 90.0);
    ASSERT_EQ(turned->width(), 4);
    ASSERT_EQ(turned->height(), 4);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const auto& e = expected[row][column];
            EXPECT_EQ(turned->GetPixel32(column, row), e ? code(e->row, e->column) : Color32(0, 0, 0, 0))
                << row << "," << column;
        }
    }
}

TEST(FlagCircleTest, ClosesTheCircleToFlagsAndMarksItRed) {
    MapScene s(40);
    Tilemap& overlay = *s.tiles->canSetFlagGroundMap;
    // The overlay starts green everywhere, so a red tile can only come from the circle and a green
    // one shows a cell it left alone.
    for (Node* node : s.pathFinding->GetMapNodes()) {
        overlay.SetTile({node->x, node->y, 0}, &s.green);
    }
    const auto& nodes = s.pathFinding->MakeCircleNodesFoFlag(s.at(20, 20), 14, 14);
    // A set makes membership quick to test and ignores nodes listed more than once.
    std::set<const Node*> closed(nodes.begin(), nodes.end());
    // Every node within 14 / 0.99 and the ring one step beyond.
    EXPECT_TRUE(closed.count(&s.at(34, 20)));
    EXPECT_TRUE(closed.count(&s.at(35, 20)));
    EXPECT_FALSE(closed.count(&s.at(36, 20)));
    for (Node* node : s.pathFinding->GetMapNodes()) {
        const bool in = closed.count(node) != 0;
        EXPECT_EQ(node->canSetSpawnerOrFlag, !in) << node->x << "," << node->y;
        EXPECT_EQ(overlay.GetTile({node->x, node->y, 0}), in ? &s.red : &s.green);
    }
    // The plain circle wave marks nothing.
    s.pathFinding->MakeCircleNodes(s.at(0, 0), 3, 3);
    EXPECT_TRUE(s.at(1, 1).canSetSpawnerOrFlag);
    EXPECT_EQ(overlay.GetTile({1, 1, 0}), &s.green);
}

}  // namespace
}  // namespace regolith
