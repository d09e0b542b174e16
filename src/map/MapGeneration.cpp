// The building of a fresh map by PathFinding: height field, relief, clearing masks, start flags,
// the border band and the scattered map objects.
#include <algorithm>
#include <memory>

#include "core/GameConfig.h"
#include "core/ListExtensions.h"
#include "core/World.h"
#include "godpowers/CameraMovement.h"
#include "map/Flag.h"
#include "map/MapController.h"
#include "map/MapObjectController.h"
#include "map/NodeType.h"
#include "map/PathFinding.h"
#include "map/PrefubController.h"
#include "map/TilesController.h"
#include "platform/Camera.h"
#include "platform/Mathf.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Tilemap.h"

namespace regolith {

namespace {

// Band limits of the height field.
constexpr float kLightGround = 0.5f;
// Heights from 0.5 up to 0.6 are painted as light ground, those of 0.6 and more as middle ground,
// and those below 0.5 as simple ground.
constexpr float kMiddleGround = 0.6f;
// Lies below kLightGround, so a cell that ClearMap sets to it is painted as simple ground.
constexpr float kFlatGround = 0.1f;
// The sky behind the map's edges.
constexpr Color32 kCameraBackColor{205, 250, 251, 255};

}  // namespace

// Fills the world either from the save or by a new build; both ways end with the camera colour and
// MakeNodesFlow. With the world or one of the three tested parts missing, it returns with mapNodes
// empty and no grid work done.
void PathFinding::Start() {
    world = World::instance;
    mapNodes.clear();
    if (world == nullptr || world->mapController == nullptr || world->tilesController == nullptr ||
        world->gameConfig == nullptr) {
        return;
    }
    MapController& mapController = *world->mapController;
    // A pending restore needs the save-load controller's loaded slot; a scene without one, or a
    // slot that cannot be rebuilt, builds a new map.
    const bool restored = world->gameConfig->gameConfigData.loadFromSaveNow &&
                          world->saveLoadController != nullptr && RestoreSavedWorld();
    // The order of these calls matters. The size is chosen first because the clearing texture
    // takes it, and the grid must exist before the ground, which returns at once without one. The
    // ground step also sets mapSize_, which the flag positions are derived from. The random
    // objects come last because they take only nodes that are still walkable and free.
    if (!restored) {
        mapController.SetMapSize();
        mapController.SetMaxZoom();
        mapController.MakeClearTexture(mapController.mapSize);
        mapController.MakeOvergroundTexture();
        MakePatfindingGrid();
        MakeGroundTilesOnGrid();
        MakeFlagPosList();
        GetFlagsCountAndSetFlags();
        MakeZonesNeutralTilesAndDangerZoneAndLine();
        MakeRandomMapObjects();
    }
    SetCameraBackColor();
    MakeNodesFlow();
}

void PathFinding::MakeGroundTilesOnGrid() {
    if (pathfindingGrid == nullptr || world == nullptr || world->tilesController == nullptr) {
        return;
    }
    const int size = pathfindingGrid->width();
    // One scale is drawn for the whole map: the noise coordinate moves by scalerx per node, so one
    // noise unit spans 50 nodes at 0.02 and 10 nodes at 0.1. Small values therefore give broad,
    // slow relief.
    scalerx = Random::Range(0.02f, 0.1f);
    MakeHeightField(size);
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            // This assigns while the stamps add, so the noise has to be complete before the first
            // AddSpecMapItem.
            MapAt(x, y) =
                Mathf::PerlinNoise(scalerx * static_cast<float>(x), scalerx * static_cast<float>(y));
        }
    }
    for (int i = 0; i < kSpecMapItemsPerMap; ++i) {
        AddSpecMapItem();
    }
    // The mask works on the sum of noise and stamps. Run before the stamps, it would let them
    // raise ground that it had just cleared.
    ClearMap();

    TilesController& tiles = *world->tilesController;
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            Node& node = *pathfindingGrid->GetNodeAt(x, y);
            AddMapNode(node);
            if (tiles.canSetFlagGroundMap != nullptr) {
                tiles.canSetFlagGroundMap->SetTile({x, y, 0}, tiles.greenTile);
            }
            // For example, noise of 0.45 alone gives simple ground, but with 0.2 added by a stamp
            // it reaches 0.65 and becomes middle ground.
            const float v = MapAt(x, y);
            if (v < kLightGround) {
                tiles.SetSimpleMoonGroundTile(node);
            } else if (v < kMiddleGround) {
                tiles.SetLightMoonTile(node);
            } else {
                tiles.SetMiddleMoonGroundTile(node);
            }
        }
    }
}

// A size of zero or less leaves the field empty, which AddSpecMapItem and ClearMap take as nothing
// to do.
void PathFinding::MakeHeightField(int size) {
    mapSize_ = std::max(size, 0);
    map.assign(static_cast<std::size_t>(mapSize_) * static_cast<std::size_t>(mapSize_), 0.0f);
}

// Adds one randomly chosen and turned relief stamp to the height field, with its red channel as
// the height. It needs the field from MakeHeightField.
void PathFinding::AddSpecMapItem() {
    if (world == nullptr || world->mapController == nullptr || map.empty()) {
        return;
    }
    const int size = mapSize_;
    // The point (a, b) is the stamp's low corner, not its centre, so the stamp grows towards
    // higher x and y and may run past the far edge, where the limits below cut it.
    const int a = Random::Range(8, size - 8);
    const int b = Random::Range(8, size - 8);
    Texture2D* const* stamp = ListExtensions::GetRandom(world->mapController->specialMapItems);
    // Covers both a draw that yields nothing and an unset entry in the list; the map then gets one
    // stamp fewer.
    if (stamp == nullptr || *stamp == nullptr) {
        return;
    }
    // Rotate makes a new texture, so the shared stamp stays as it is, and the copy is released on
    // return. The corners left open by the turn are black and add no height.
    const std::unique_ptr<Texture2D> rotated = MapController::Rotate(**stamp, Random::Range(0, 360));
    const int c = rotated->height();
    // The stamp covers (c + 1) x (c + 1) cells; the last row and column read the wrapped edge.
    const int lastI = std::min(size - 1, a + c);
    // lastI is a map coordinate, while lastJ is an offset from b. With size 128, a = 100, b = 20
    // and c = 64, i runs from 100 to 127 and j from 0 to 64.
    const int lastJ = std::min(c, size - 1 - b);
    for (int i = a; i <= lastI; ++i) {
        for (int j = 0; j <= lastJ; ++j) {
            // A red value of 51 adds 0.2 and 255 adds 1. Overlapping stamps pile up, and the sum
            // is not clamped, so heights may exceed 1.
            MapAt(i, j + b) += static_cast<float>(rotated->GetPixel32(i - a, j).r) / 255.0f;
        }
    }
}

// The default case serves 512 and also a size not listed here. The result is null when the scene
// has not set that mask, and ClearMap then leaves the heights alone.
const Texture2D* PathFinding::ClearMaskForSize(const MapController& mapController, int size) {
    switch (size) {
        case 128:
            return mapController.clearMap128;
        case 192:
            return mapController.clearMap192;
        case 256:
            return mapController.clearMap256;
        case 320:
            return mapController.clearMap320;
        case 384:
            return mapController.clearMap384;
        case 448:
            return mapController.clearMap448;
        default:
            return mapController.clearMap512;
    }
}

// Lowers heights where the mask's red channel holds one of three values; other values change
// nothing. The mask is read at the node's own coordinates, without scaling.
void PathFinding::ClearMap() {
    if (world == nullptr || world->mapController == nullptr || map.empty()) {
        return;
    }
    const Texture2D* mask = ClearMaskForSize(*world->mapController, mapSize_);
    if (mask == nullptr) {
        return;
    }
    for (int x = 0; x < mapSize_; ++x) {
        for (int y = 0; y < mapSize_; ++y) {
            const int r = mask->GetPixel32(x, y).r;
            float& v = MapAt(x, y);
            // Ground below 0.5 is skipped because the mask must only lower: a height of 0.3 under
            // a red value of 126 or 175 would otherwise rise to 0.5 and turn into light ground.
            if (r == 0 || v < kLightGround) {
                continue;
            }
            const bool middle = v >= kMiddleGround;
            if (r == 126) {
                // Drops the height to the floor of its own band, so the kind of ground stays: 0.83
                // becomes 0.6 and 0.57 becomes 0.5.
                v = middle ? kMiddleGround : kLightGround;
            } else if (r == 255) {
                v = kFlatGround;
            } else if (r == 175) {
                v = kLightGround;
            }
        }
    }
}

void PathFinding::MakeFlagPosList() {
    // Falls back on the grid's width when no height field has been made.
    const int m = mapSize_ > 0 ? mapSize_ : (pathfindingGrid != nullptr ? pathfindingGrid->width() : 0);
    // The halves put a position in the middle of a cell. On a 128 map the three values are 64.5,
    // 32.5 and 96.5.
    const float half = static_cast<float>(m / 2) + 0.5f;
    const float quarter = static_cast<float>(m / 4) + 0.5f;
    const float threeQuarters = static_cast<float>(m / 2 + m / 4) + 0.5f;
    flagPosList.push_back({{half, 0.0f, half}, FlagPosName::center});
    flagPosList.push_back({{quarter, 0.0f, quarter}, FlagPosName::bottomLeft});
    flagPosList.push_back({{quarter, 0.0f, threeQuarters}, FlagPosName::topLeft});
    flagPosList.push_back({{threeQuarters, 0.0f, threeQuarters}, FlagPosName::topRight});
    flagPosList.push_back({{threeQuarters, 0.0f, quarter}, FlagPosName::bottomRight});
    // Flags are taken from the front of the list, so this shuffle decides which positions are used
    // when there are fewer flags than positions.
    ListExtensions::Shuffle(flagPosList);
}

void PathFinding::GetFlagsCountAndSetFlags() {
    if (world == nullptr || world->gameConfig == nullptr) {
        return;
    }
    const int count = world->gameConfig->gameConfigData.startFlagsCount;
    // A count beyond the positions (a hand-edited configuration) stops at the last one.
    for (int i = 0; i < count && !flagPosList.empty(); ++i) {
        // SpawnFlag gets a reference into the list, so the entry may be erased only after the
        // call. The position is used up even if no flag could be made.
        SpawnFlag(flagPosList.front());
        flagPosList.erase(flagPosList.begin());
    }
}

// Returns null when the template is missing or the built object has no Flag component. The
// position name is set before the surrounding nodes are cleared.
Flag* PathFinding::SpawnFlag(const FlagPos& flagPos) {
    if (world == nullptr || world->prefubController == nullptr ||
        world->prefubController->flagPrefub == nullptr) {
        return nullptr;
    }
    GameObject& made =
        scene().Instantiate(*world->prefubController->flagPrefub, flagPos.flagPos, Quaternion::identity());
    Flag* flag = made.GetComponent<Flag>();
    if (flag == nullptr) {
        return nullptr;
    }
    flag->flagPosName = flagPos.flagPosName;
    flag->ClearNeiboursNodes(false);
    return flag;
}

// Collects the border band for the neutral spawners, marks it as danger zone and draws a dashed
// line along its inner side.
void PathFinding::MakeZonesNeutralTilesAndDangerZoneAndLine() {
    if (pathfindingGrid == nullptr) {
        return;
    }
    const int m = pathfindingGrid->width();
    StaticGrid& grid = *pathfindingGrid;
    for (int x = 0; x < m; ++x) {
        for (int y = 0; y < std::min(kBorderBand, m); ++y) {
            nodesForSpawners.push_back(grid.GetNodeAt(x, y));
        }
    }
    for (int x = 0; x < m; ++x) {
        for (int y = std::max(0, m - kBorderBand); y < m; ++y) {
            nodesForSpawners.push_back(grid.GetNodeAt(x, y));
        }
    }
    // The side strips leave out the rows already taken by the two full-width strips, so on a map
    // at least two bands wide no corner node is listed twice. Were the band 10 wide on a 128 map,
    // the list would hold 2560 + 2160 = 4720 nodes.
    for (int x = 0; x < std::min(kBorderBand, m); ++x) {
        for (int y = kBorderBand; y < m - kBorderBand; ++y) {
            nodesForSpawners.push_back(grid.GetNodeAt(x, y));
        }
    }
    for (int x = std::max(0, m - kBorderBand); x < m; ++x) {
        for (int y = kBorderBand; y < m - kBorderBand; ++y) {
            nodesForSpawners.push_back(grid.GetNodeAt(x, y));
        }
    }
    // Done before the check for the tiles controller, because the zone matters even when no line
    // can be drawn.
    for (Node* node : nodesForSpawners) {
        node->dangerZone = true;
    }
    if (world == nullptr || world->tilesController == nullptr) {
        return;
    }
    TilesController& tiles = *world->tilesController;
    const int inner = kBorderBand;
    // The last row or column inside the band, as inner is the first. If the map is too small to
    // have an inside, the loops below do not run and this value is not used.
    const int far = m - kBorderBand - 1;
    for (int x = inner; x < m - kBorderBand; x += kDashStep) {
        tiles.SetMiddleMoonGroundTile(*grid.GetNodeAt(x, inner));
        tiles.SetMiddleMoonGroundTile(*grid.GetNodeAt(x, far));
    }
    for (int y = inner; y < m - kBorderBand; y += kDashStep) {
        tiles.SetMiddleMoonGroundTile(*grid.GetNodeAt(inner, y));
        tiles.SetMiddleMoonGroundTile(*grid.GetNodeAt(far, y));
    }
}

void PathFinding::MakeRandomMapObjects() {
    if (world == nullptr || world->mapObjectController == nullptr) {
        return;
    }
    MapObjectController& objects = *world->mapObjectController;
    // Reads the node afresh at each call. A stone takes its footprint as it is placed, so nodes
    // visited later in the same pass must be seen as already taken.
    const auto isFree = [](const Node& node, Node::NodeSurfaceType type) {
        return node.nodeType != nullptr && node.nodeType->nodeSurfaceType == type && node.walkable &&
               node.canSetItem && node.mapObject == nullptr;
    };
    for (Node* node : mapNodes) {
        // Only draws above 1998 count, which keeps stones on light ground very rare.
        if (isFree(*node, Node::NodeSurfaceType::light) && Random::Range(0, 2000) > 1998) {
            objects.SpawnStone(*node, 0);
        }
        if (isFree(*node, Node::NodeSurfaceType::middle)) {
            // One draw decides between both objects, so they exclude each other: 1 to 4 gives a
            // resource stone, about one node in a hundred, and 10 gives a crystal, about one in
            // four hundred.
            const int a = Random::Range(0, 400);
            if (a >= 1 && a <= 4) {
                objects.SpawnResStone(*node);
            } else if (a == 10) {
                objects.SpawnCristall(*node);
            }
        }
    }
}

// Runs for restored maps too. Without a camera it does nothing.
void PathFinding::SetCameraBackColor() {
    if (world != nullptr && world->cameraMovement != nullptr && world->cameraMovement->cam != nullptr) {
        world->cameraMovement->cam->backgroundColor = kCameraBackColor.ToColor();
    }
}

}  // namespace regolith
