/*
 * Builds a small live map for tests and wires its components together by hand through the world
 * object. The constructor follows a fixed order: create the components, fill in the pointers they
 * use, run one frame, then size the map and build the path grid. Tests then change nodes and tiles
 * through the public pointers and tick the scene themselves. The tiles live in the fixture, and
 * the controller and tile maps refer to them by address.
 */
#pragma once

#include <string>
#include <vector>

#include "core/World.h"
#include "map/MapController.h"
#include "map/PathFinding.h"
#include "map/TilesController.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tilemap.h"
#include "platform/Time.h"

namespace regolith::test {

// A headless scene with the hub, the map controller, the tiles controller with its tile maps
// and tile variants, and a grid of size x size open nodes added as map nodes. The first frame
// has run, so every Start is done.
class MapScene {
public:
    explicit MapScene(int size) {
        world = &scene.CreateGameObject("World").AddComponent<World>();
        map = &scene.CreateGameObject("MapController").AddComponent<MapController>();
        map->mainTextureSpriteRenderer = &scene.CreateGameObject("Minimap").AddComponent<SpriteRenderer>();
        map->edgeTextureSpriteRenderer = &scene.CreateGameObject("Margin").AddComponent<SpriteRenderer>();
        tiles = &scene.CreateGameObject("TilesController").AddComponent<TilesController>();
        for (Tilemap** slot : {&tiles->moonGroundMap, &tiles->lightMoonGroundMap, &tiles->middleMoonGroundMap,
                               &tiles->darkExplodedMap, &tiles->lightExplodedMap, &tiles->greenMoonGroundMap,
                               &tiles->canSetFlagGroundMap, &tiles->walkableMap}) {
            *slot = &scene.CreateGameObject("Tilemap").AddComponent<Tilemap>();
        }
        for (std::vector<const Tile*>* list :
             {&tiles->moonGroundTilesList, &tiles->lightMoonGrounTilesList, &tiles->middleMoonGroundTilesList,
              &tiles->greenMoonGroundTilesList, &tiles->lightExplodedTilesList,
              &tiles->darkExplodedTilesList}) {
            for (int i = 0; i < 2; ++i) {
                tileStore.push_back(Tile{"tile" + std::to_string(tileStore.size()), nullptr, Color::white()});
            }
            lists.push_back(list);
        }
        // Addresses are taken only once tileStore has its final size, because push_back may move
        // the elements and leave earlier pointers dangling. The six lists take two tiles each, so
        // tile0 and tile1 go to the first list and tile10 and tile11 to the last.
        std::size_t t = 0;
        for (std::vector<const Tile*>* list : lists) {
            list->push_back(&tileStore[t++]);
            list->push_back(&tileStore[t++]);
        }
        tiles->greenTile = &green;
        tiles->redTile = &red;
        pathFinding = &scene.CreateGameObject("PathFinding").AddComponent<PathFinding>();
        world->mapController = map;
        world->tilesController = tiles;
        world->pathFinding = pathFinding;
        // The frame runs after the wiring, so a Start that reads these references finds them set.
        scene.Tick(0.0f);

        map->mapSize = size;
        map->MakeClearTexture(size);
        pathFinding->MakePatfindingGrid();
        for (Node& node : pathFinding->pathfindingGrid->m_nodes) {
            pathFinding->AddMapNode(node);
            node.walkable = true;
        }
    }
    // A copy would still point at the tiles and scene objects of the fixture it was made from.
    MapScene(const MapScene&) = delete;
    MapScene& operator=(const MapScene&) = delete;
    // Time is static state shared between tests, so it is reset here to keep one test's clock out
    // of the next.
    ~MapScene() { Time::Reset(); }

    Node& at(int x, int y) { return *pathFinding->pathfindingGrid->GetNodeAt(x, y); }

    // The tiles outlive the scene whose tile maps link them.
    std::vector<Tile> tileStore;
    std::vector<std::vector<const Tile*>*> lists;
    Tile green{"green", nullptr, Color::green()};
    Tile red{"red", nullptr, Color::red()};
    Scene scene;
    World* world = nullptr;
    MapController* map = nullptr;
    TilesController* tiles = nullptr;
    PathFinding* pathFinding = nullptr;
};

}  // namespace regolith::test
