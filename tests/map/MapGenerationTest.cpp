/*
 * Checks what map generation leaves in the world: the border band, the dashed line, the flags with
 * their flattened ground, the objects, the ground planes and the sky. Most tests go through
 * NewMap, which takes a seed and a size from the dashboard into a running game scene, and then
 * read nodes, heights and objects from the result. The mask and stamp tests instead call single
 * generation steps on a fresh height field, with hand-made textures put into the map controller
 * first. Since the seeds are fixed, a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <set>

#include "content/ClearMasks.h"
#include "core/GameConfig.h"
#include "core/World.h"
#include "godpowers/CameraMovement.h"
#include "map/BasicMapObject.h"
#include "map/Flag.h"
#include "map/MapController.h"
#include "map/NodeType.h"
#include "map/PathFinding.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/Texture2D.h"
#include "platform/Transform.h"
#include "presentation/WorldHash.h"
#include "progression/SaveLoadController.h"
#include "support/HeadlessGame.h"

namespace regolith {
namespace {

using Surface = Node::NodeSurfaceName;

// A game scene started on a new map of the size, as the menu starts one: the dashboard writes
// the settings to the configuration, then the game scene loads and runs its first frame.
std::unique_ptr<HeadlessGame> NewMap(std::uint64_t seed, int size, int flags = 5) {
    HeadlessGame::Options options;
    options.seed = seed;
    auto game = std::make_unique<HeadlessGame>(HeadlessGame::kDashboard, options);
    // The configuration starts in this frame, so the settings are written only after it. They must
    // also be in place before the game scene loads, because the map is built from them.
    game->Frames(1);
    GameConfig::GameConfigData& data = game->gameConfig().gameConfigData;
    data.mapSize = size;
    data.startFlagsCount = flags;
    game->gameConfig().SaveGameConfigData();
    game->scenes().LoadScene(HeadlessGame::kGame);
    game->Frames(1);
    return game;
}

// The coordinates must lie on the map and the node must already have its type: GetNodeAt gives
// null outside, and the result is used unchecked.
Surface SurfaceAt(PathFinding& pf, int x, int y) {
    return pf.pathfindingGrid->GetNodeAt(x, y)->nodeType->nodeSurfaceName;
}

TEST(MapGeneration, BorderBandIsTheDangerZone) {
    auto game = NewMap(11, 128);
    PathFinding& pf = *game->world().pathFinding;
    // The band is six nodes wide, so its size is 128 * 128 - 116 * 116 = 16384 - 13456 = 2928.
    // Adding up four full strips of 6 * 128 would give 3072, with the 36 nodes of each corner
    // counted twice.
    EXPECT_EQ(pf.nodesForSpawners.size(), 2928u);
    std::set<const Node*> band(pf.nodesForSpawners.begin(), pf.nodesForSpawners.end());
    EXPECT_EQ(band.size(), 2928u) << "corners are listed once";
    for (const Node* node : pf.GetMapNodes()) {
        // On 128 nodes the far strip is 122 to 127, six nodes like the near strip 0 to 5.
        const bool inBand = node->x < 6 || node->y < 6 || node->x > 121 || node->y > 121;
        ASSERT_EQ(node->dangerZone, inBand) << node->x << "," << node->y;
        ASSERT_EQ(band.count(node) == 1, inBand);
    }
    EXPECT_EQ(pf.GetMapNodes().size(), 128u * 128u);
}

TEST(MapGeneration, DashedLineRunsJustInsideTheBand) {
    for (int size : {128, 256}) {
        auto game = NewMap(12, size);
        PathFinding& pf = *game->world().pathFinding;
        // This is the last row or column before the far band: 121 on a map of 128, 249 on one of
        // 256.
        const int far = size - 7;
        // Dashes fall on every third node counted from 6. On 128 nodes the last one is 120, since
        // 121 - 6 = 115 does not divide by 3, while on 256 nodes 249 - 6 = 243 does and the line
        // ends on a dash.
        const auto dash = [size](int along) {
            return along >= 6 && along < size - 6 && (along - 6) % 3 == 0;
        };
        for (int x = 0; x < size; ++x) {
            for (int y = 0; y < size; ++y) {
                const bool onRow = y == 6 || y == far;
                const bool onColumn = x == 6 || x == far;
                if (!onRow && !onColumn) {
                    continue;
                }
                // The cleared border is plain ground everywhere but on the dashes.
                const bool expected = (onRow && dash(x)) || (onColumn && dash(y));
                ASSERT_EQ(SurfaceAt(pf, x, y) == Surface::middleMoonGround, expected)
                    << size << ": " << x << "," << y;
            }
        }
    }
    auto game = NewMap(13, 128);
    PathFinding& pf = *game->world().pathFinding;
    for (int x : {6, 9, 60, 120}) {
        EXPECT_EQ(SurfaceAt(pf, x, 6), Surface::middleMoonGround) << x;
    }
    // Node (121, 6) is no dash along the row, but it also lies on the far column, where y = 6 is
    // the first dash. 122 and 123 are already in the band, where the line does not run.
    for (int x : {7, 8, 121, 122, 123}) {
        EXPECT_EQ(SurfaceAt(pf, x, 6) == Surface::middleMoonGround, x == 121) << x;
    }
}

TEST(MapGeneration, FlagPlacesAreFlatAndTheBorderCleared) {
    for (std::uint64_t seed : {21u, 22u}) {
        for (int size : {128, 384}) {
            auto game = NewMap(seed, size);
            PathFinding& pf = *game->world().pathFinding;
            // The mask is made again for the same size, so each pixel tells which ring the height
            // at the same x and y belongs to.
            const std::unique_ptr<Texture2D> mask = ClearMasks::MakeMask(size);
            for (int x = 0; x < size; ++x) {
                for (int y = 0; y < size; ++y) {
                    const int r = mask->GetPixel32(x, y).r;
                    const float v = pf.MapAt(x, y);
                    if (r == ClearMasks::kCore) {
                        ASSERT_LT(v, 0.5f) << x << "," << y;
                    } else if (r == ClearMasks::kLightRing) {
                        ASSERT_LT(v, 0.6f) << x << "," << y;
                    } else if (r == ClearMasks::kMiddleRing) {
                        // Exact comparison works here because clearing writes 0.5 and 0.6 as
                        // constants. Any other height from 0.5 upwards means that the ring was not
                        // cleared.
                        ASSERT_TRUE(v < 0.5f || v == 0.5f || v == 0.6f) << x << "," << y << " " << v;
                    }
                }
            }
            // The cores hold the five flag nodes.
            const int q = size / 4;
            // With size 128, q is 32, which gives the centre (64, 64) and the four nodes at 32 and
            // 96.
            for (const auto& [fx, fy] :
                 {std::pair{2 * q, 2 * q}, {q, q}, {q, 3 * q}, {3 * q, 3 * q}, {3 * q, q}}) {
                EXPECT_EQ(mask->GetPixel32(fx, fy).r, ClearMasks::kCore);
                EXPECT_EQ(SurfaceAt(pf, fx, fy), Surface::simpleMoonGround);
            }
        }
    }
}

TEST(MapGeneration, ClearMapFollowsTheMaskTable) {
    HeadlessGame game(HeadlessGame::kGame);
    game.Frames(1);
    PathFinding& pf = *game.world().pathFinding;
    MapController& map = *game.world().mapController;
    Texture2D mask(128, 128);
    // The hand-made mask takes the place of the map's own, so that pixel (h, r) pairs height h
    // with red r in the field cell of the same coordinates.
    map.clearMap128 = &mask;
    // Reds 0 and 200 leave the heights alone, and 0.3 is low enough to stay under each red. Red
    // 126 lowers 0.9 to 0.6 but 0.55 to 0.5, red 175 brings both to 0.5, and red 255 brings both
    // to 0.1.
    const std::array<std::uint8_t, 5> reds{0, 126, 255, 175, 200};
    const std::array<float, 4> heights{0.3f, 0.55f, 0.6f, 0.9f};
    // Expected heights by [height][red].
    const float expected[4][5] = {{0.3f, 0.3f, 0.3f, 0.3f, 0.3f},
                                  {0.55f, 0.5f, 0.1f, 0.5f, 0.55f},
                                  {0.6f, 0.6f, 0.1f, 0.5f, 0.6f},
                                  {0.9f, 0.6f, 0.1f, 0.5f, 0.9f}};
    // The field has to exist before MapAt can write to it, and its side of 128 is what makes
    // ClearMap use the mask set above.
    pf.MakeHeightField(128);
    for (std::size_t h = 0; h < heights.size(); ++h) {
        for (std::size_t r = 0; r < reds.size(); ++r) {
            pf.MapAt(static_cast<int>(h), static_cast<int>(r)) = heights[h];
            mask.SetPixel32(static_cast<int>(h), static_cast<int>(r), Color32{reds[r], 0, 0, 255});
        }
    }
    pf.ClearMap();
    for (std::size_t h = 0; h < heights.size(); ++h) {
        for (std::size_t r = 0; r < reds.size(); ++r) {
            EXPECT_EQ(pf.MapAt(static_cast<int>(h), static_cast<int>(r)), expected[h][r])
                << "height " << heights[h] << " red " << int(reds[r]);
        }
    }
    // Sizes without a mask of their own use the 512 one.
    EXPECT_EQ(PathFinding::ClearMaskForSize(map, 200), map.clearMap512);
    EXPECT_EQ(PathFinding::ClearMaskForSize(map, 128), &mask);
}

TEST(MapGeneration, StampCoversItsSizePlusOneSquared) {
    HeadlessGame game(HeadlessGame::kGame);
    game.Frames(1);
    PathFinding& pf = *game.world().pathFinding;
    MapController& map = *game.world().mapController;
    // One red pixel: every turn keeps it, and the stamp reads it (c + 1)^2 = 4 times.
    Texture2D dot(1, 1);
    dot.SetPixel32(0, 0, Color32{255, 0, 0, 255});
    // With a single item in the list, whichever one is drawn is the dot.
    map.specialMapItems = {&dot};
    pf.MakeHeightField(128);
    for (int i = 0; i < PathFinding::kSpecMapItemsPerMap; ++i) {
        pf.AddSpecMapItem();
    }
    // The heights are summed instead of counting the raised cells, because stamps may overlap and
    // add up in one cell. The float start value matters too: an int 0 would cut each partial sum
    // to a whole number.
    const float total = std::accumulate(pf.map.begin(), pf.map.end(), 0.0f);
    EXPECT_FLOAT_EQ(total, 4.0f * PathFinding::kSpecMapItemsPerMap);
    for (int x = 0; x < 128; ++x) {
        for (int y = 0; y < 128; ++y) {
            if (pf.MapAt(x, y) != 0.0f) {
                // The stamps keep away from the edge, so no raised cell may lie below 8 or above
                // 120.
                ASSERT_TRUE(x >= 8 && x <= 120 && y >= 8 && y <= 120) << x << "," << y;
            }
        }
    }
}

TEST(MapGeneration, OneStartFlagLandsOnEachPositionOverSeeds) {
    const std::array<Vector3, 5> positions{Vector3{64.5f, 0.0f, 64.5f}, Vector3{32.5f, 0.0f, 32.5f},
                                           Vector3{32.5f, 0.0f, 96.5f}, Vector3{96.5f, 0.0f, 96.5f},
                                           Vector3{96.5f, 0.0f, 32.5f}};
    // The names stand in the same order as the positions above, as one index reads both.
    const std::array<PathFinding::FlagPosName, 5> names{
        PathFinding::FlagPosName::center, PathFinding::FlagPosName::bottomLeft,
        PathFinding::FlagPosName::topLeft, PathFinding::FlagPosName::topRight,
        PathFinding::FlagPosName::bottomRight};
    std::array<int, 5> hits{};
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        auto game = NewMap(seed, 128, 1);
        const std::vector<Flag*> flags = game->scene().FindObjectsOfType<Flag>();
        ASSERT_EQ(flags.size(), 1u);
        // The flag takes its place out of the list of five, which leaves four and keeps two flags
        // off the same spot.
        EXPECT_EQ(game->world().pathFinding->flagPosList.size(), 4u);
        const Vector3 at = flags[0]->transform().position();
        bool matched = false;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            if (at.x == positions[i].x && at.z == positions[i].z) {
                EXPECT_EQ(flags[0]->flagPosName, names[i]);
                ++hits[i];
                matched = true;
            }
        }
        EXPECT_TRUE(matched) << at.x << "," << at.z;
    }
    // The 30 seeds are fixed, so the test gives the same answer each time. It asks that no
    // position is left out, not that they come up equally often.
    for (int n : hits) {
        EXPECT_GT(n, 0);
    }
}

// Map generation places objects right after the flags, before they start: the block around a
// flag must be closed from the moment it is placed.
TEST(MapGeneration, AFlagClosesItsBlockAsSoonAsItIsPlaced) {
    auto game = NewMap(3, 128, 1);
    PathFinding& pf = *game->world().pathFinding;
    for (int i = -2; i <= 2; ++i) {
        for (int j = -2; j <= 2; ++j) {
            // A 5 x 5 area is opened by hand first, so that a closed node afterwards can only be
            // the work of SpawnFlag.
            pf.pathfindingGrid->GetNodeAt(20 + i, 40 + j)->canSetItem = true;
        }
    }
    Flag* flag = pf.SpawnFlag({Vector3{20.5f, 0.0f, 40.5f}, PathFinding::FlagPosName::center});
    ASSERT_NE(flag, nullptr);
    for (int i = -2; i <= 2; ++i) {
        for (int j = -2; j <= 2; ++j) {
            // The flag at (20.5, 40.5) stands on node (20, 40) and closes the 3 x 3 nodes around
            // it. The ring of 16 nodes outside that block must stay open.
            const bool inBlock = std::abs(i) <= 1 && std::abs(j) <= 1;
            EXPECT_EQ(pf.pathfindingGrid->GetNodeAt(20 + i, 40 + j)->canSetItem, !inBlock) << i << "," << j;
        }
    }
}

TEST(MapGeneration, ObjectsStandOnTheirGround) {
    int stones = 0;
    int resources = 0;
    for (std::uint64_t seed : {31u, 32u, 33u}) {
        auto game = NewMap(seed, 256);
        PathFinding& pf = *game->world().pathFinding;
        for (BasicMapObject* object : game->scene().FindObjectsOfType<BasicMapObject>()) {
            const Vector3 p = object->transform().position();
            // Truncating the world position gives the node the object stands on, with world z as
            // the grid's y.
            const Node& node = *pf.pathfindingGrid->GetNodeAt(static_cast<int>(p.x), static_cast<int>(p.z));
            if (object->mapObjectType == MapObjectType::stone) {
                EXPECT_EQ(node.nodeType->nodeSurfaceName, Surface::lightMoonGround);
                ++stones;
            } else if (object->mapObjectType == MapObjectType::resStones ||
                       object->mapObjectType == MapObjectType::cristall) {
                EXPECT_EQ(node.nodeType->nodeSurfaceName, Surface::middleMoonGround);
                EXPECT_FALSE(node.walkable);
                ++resources;
            }
        }
    }
    // Without these counts the test would also pass on maps that hold no stones or resources at
    // all.
    EXPECT_GT(stones, 0);
    EXPECT_GT(resources, 0);
}

TEST(MapGeneration, GroundPlanesFitTheMapAndTheSkyIsSet) {
    auto game = NewMap(51, 384);
    // A map of 384 needs scale 384 / 10 = 38.4, and four times that is 153.6. Both planes are
    // centred on the map, at 384 / 2 = 192.
    const Transform& ground = game->scene().Find("GroundPlane")->transform();
    const Transform& control = game->scene().Find("CameraControlPlane")->transform();
    // Planes are 10 units wide at scale 1: the ground covers the map, the touch plane four times it.
    EXPECT_EQ(ground.localScale(), (Vector3{38.4f, 1.0f, 38.4f}));
    EXPECT_EQ(control.localScale(), (Vector3{153.6f, 1.0f, 153.6f}));
    EXPECT_EQ(ground.position(), (Vector3{192.0f, 0.0f, 192.0f}));
    EXPECT_EQ(control.position(), ground.position());
    const Camera* camera = game->world().cameraMovement->cam;
    // The colour is compared in whole bytes, which avoids rounding differences between float
    // channels.
    EXPECT_EQ(Color32::FromColor(camera->backgroundColor), (Color32{205, 250, 251, 255}));
}

// A restore that finds no save falls back to building a map, and the size written beside the
// request must still count.
TEST(MapGeneration, PendingRestoreWithNothingToRestoreBuildsANewMap) {
    HeadlessGame game(HeadlessGame::kDashboard);
    game.Frames(1);
    game.gameConfig().gameConfigData.loadFromSaveNow = true;
    game.gameConfig().gameConfigData.mapSize = 256;
    game.gameConfig().SaveGameConfigData();
    game.scenes().LoadScene(HeadlessGame::kGame);
    game.Frames(1);
    // Slot 0 holds no save: the restore has nothing, and the flag is cleared.
    ASSERT_NE(game.world().saveLoadController, nullptr);
    EXPECT_EQ(game.world().saveLoadController->loadedGameSlotData, nullptr);
    EXPECT_FALSE(game.gameConfig().gameConfigData.loadFromSaveNow);
    PathFinding& pf = *game.world().pathFinding;
    EXPECT_EQ(pf.GetMapNodes().size(), 256u * 256u);
    EXPECT_EQ(game.scene().FindObjectsOfType<Flag>().size(), 5u);
}

TEST(MapGeneration, SameSeedBuildsTheSameWorld) {
    // Each game is destroyed before the next is built, so two runs share no scene. The 30 frames
    // let the objects' own timers add to the hash as well.
    const auto hashOf = [](std::uint64_t seed, int size) {
        auto game = NewMap(seed, size);
        game->Frames(30);
        return WorldHash::Compute(game->world());
    };
    const std::uint64_t first = hashOf(41, 128);
    EXPECT_EQ(first, hashOf(41, 128));
    // A hash that ignored the map would pass the equality checks, so another seed has to give
    // another value.
    EXPECT_NE(first, hashOf(42, 128));
    EXPECT_EQ(hashOf(43, 256), hashOf(43, 256));
}

}  // namespace
}  // namespace regolith
