/*
 * Builds the scene objects behind the map and plugs them into the controllers the world already
 * holds. It works in three independent blocks: tile maps with their tile art, the two flat
 * pictures with relief stamps and clearing masks, and the generator with its two planes. The first
 * two blocks are skipped when their controller is null, while the generator is made in every case.
 */
#include "content/MapContent.h"

#include "content/ClearMasks.h"
#include "content/ReliefStamps.h"
#include "content/TileArt.h"
#include "core/World.h"
#include "map/MapController.h"
#include "map/TilesController.h"
#include "map/WorlGenerator.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tilemap.h"

namespace regolith {

void AddMapContent(Scene& scene, World& world) {
    if (world.tilesController != nullptr) {
        TilesController& tiles = *world.tilesController;
        struct Slot {
            Tilemap** map;
            const char* name;
        };
        // Each entry holds the address of a controller field, so the loop can both test that field
        // and store a new tile map in it.
        const Slot slots[] = {
            {&tiles.moonGroundMap, "MoonGroundMap"},
            {&tiles.lightMoonGroundMap, "LightMoonGroundMap"},
            {&tiles.middleMoonGroundMap, "MiddleMoonGroundMap"},
            {&tiles.darkExplodedMap, "DarkExplodedMap"},
            {&tiles.lightExplodedMap, "LightExplodedMap"},
            {&tiles.greenMoonGroundMap, "GreenMoonGroundMap"},
            {&tiles.canSetFlagGroundMap, "CanSetFlagGroundMap"},
            {&tiles.walkableMap, "WalkableMap"},
        };
        for (const Slot& slot : slots) {
            // A map that is already set is kept, and no object is created for it.
            if (*slot.map == nullptr) {
                *slot.map = &scene.CreateGameObject(slot.name).AddComponent<Tilemap>();
            }
        }
        // Runs after the loop, so all eight map fields are filled by the time the tile art
        // receives the controller.
        scene.CreateGameObject("TileArt").AddComponent<TileArt>().WireInto(tiles);
    }
    if (world.mapController != nullptr) {
        MapController& map = *world.mapController;
        // Both pictures lie flat on the ground: texture columns run along world z (node y) and
        // rows along world x (node x).
        const Quaternion flat = Quaternion::LookRotation(Vector3::up(), Vector3::right());
        if (map.mainTextureSpriteRenderer == nullptr) {
            GameObject& miniMap = scene.CreateGameObject("MiniMap");
            miniMap.transform().SetRotation(flat);
            map.mainTextureSpriteRenderer = &miniMap.AddComponent<SpriteRenderer>();
        }
        if (map.edgeTextureSpriteRenderer == nullptr) {
            GameObject& margin = scene.CreateGameObject("MapMargin");
            margin.transform().SetRotation(flat);
            map.edgeTextureSpriteRenderer = &margin.AddComponent<SpriteRenderer>();
            // Under the minimap, which covers its middle.
            map.edgeTextureSpriteRenderer->sortingOrder = -1;
        }
        scene.CreateGameObject("ReliefStamps").AddComponent<ReliefStamps>().WireInto(map);
        scene.CreateGameObject("ClearMasks").AddComponent<ClearMasks>().WireInto(map);
    }
    // Needs neither controller. The two planes are bare objects, and the generator keeps pointers
    // to their transforms only.
    WorlGenerator& generator = scene.CreateGameObject("WorlGenerator").AddComponent<WorlGenerator>();
    generator.groundPlane = &scene.CreateGameObject("GroundPlane").transform();
    generator.cameraControlPlane = &scene.CreateGameObject("CameraControlPlane").transform();
}

}  // namespace regolith
