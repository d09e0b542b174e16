#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/MapObjectTemplates.h"
#include "core/GameConfig.h"
#include "core/ObjectsController.h"
#include "core/World.h"
#include "map/BasicMapObject.h"
#include "map/CharMap.h"
#include "map/Chunk.h"
#include "map/MapController.h"
#include "map/MapObjectController.h"
#include "map/PrefubController.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Template.h"
#include "support/HeadlessGame.h"

namespace regolith::test {

// A game scene whose map is drawn from characters ('.' ground, '#' blocked), with the registry,
// the map controller, the templates and the placer wired. Every node sits in one chunk so that
// the dirty mark can be read.
class MapObjectsScene {
public:
    explicit MapObjectsScene(std::vector<std::string> lines) : chunk(0, 0), map(std::move(lines)) {
        game.Frames(1);  // GameConfig starts: factions exist from here on
        World& hub = world();
        hub.pathFinding = &map.pf;
        objects = &Ensure(hub.objectsController, "ObjectsController");
        mapController = &Ensure(hub.mapController, "MapController");
        prefubs = &Ensure(hub.prefubController, "PrefubController");
        placer = &Ensure(hub.mapObjectController, "MapObjectController");
        mapController->mapSize = map.size();
        ClearGeneratedMap();
        content = &scene().CreateGameObject("MapObjectTemplates").AddComponent<MapObjectTemplates>();
        content->WireInto(*prefubs);
        for (int x = 0; x < map.size(); ++x) {
            for (int y = 0; y < map.size(); ++y) {
                Node& n = map.at(x, y);
                n.nodeChunk = &chunk;
                n.canSetItem = n.walkable;
            }
        }
        map.pf.MakeNodesFlow();
        map.pf.EnsureNodesFlow();
        mapController->mapIsDirty = false;
    }

    // An open square map of the given side.
    static std::vector<std::string> Open(int side) {
        return std::vector<std::string>(static_cast<std::size_t>(side),
                                        std::string(static_cast<std::size_t>(side), '.'));
    }

    Scene& scene() const { return game.scene(); }
    World& world() const { return game.world(); }
    GameConfig& config() const { return game.gameConfig(); }

    GameObject& Place(const Template& recipe, int x, int y) {
        return scene().Instantiate(recipe, PathFinding::GetPosFromNode(map.at(x, y)), Quaternion::identity());
    }
    // Runs the start steps of what was just placed (and one frame of everything else).
    void Frame() { game.Frames(1); }
    void Seconds(double s) { game.Seconds(s); }

    int RoomCount() {
        map.pf.EnsureNodesFlow();
        int rooms = 0;
        for (Node* n : map.pf.GetMapNodes()) {
            rooms = std::max(rooms, n->roomNum);
        }
        return rooms;
    }
    void ClearMarks() {
        chunk.chunkIsDirty = false;
        mapController->mapIsDirty = false;
    }

    // Outlives the scene: units still bucketed in it leave it when the scene goes.
    Chunk chunk;
    mutable HeadlessGame game{HeadlessGame::kGame};
    CharMap map;
    ObjectsController* objects = nullptr;
    MapController* mapController = nullptr;
    PrefubController* prefubs = nullptr;
    MapObjectController* placer = nullptr;
    MapObjectTemplates* content = nullptr;

private:
    // The scene built and filled its own map; only the drawn one is wanted here.
    void ClearGeneratedMap() {
        for (BasicMapObject* object : scene().FindObjectsOfType<BasicMapObject>()) {
            object->gameObject().SetActive(false);
            scene().Destroy(object->gameObject());
        }
        objects->flags.clear();
        objects->nSpawners.clear();
        objects->trees.clear();
        objects->stones.clear();
        objects->walls.clear();
        objects->cristals.clear();
        objects->resStones.clear();
        objects->globalFlagIdCounter = 0;
        game.Frames(1);
    }

    template <class T>
    T& Ensure(T*& link, const char* name) {
        if (link == nullptr) {
            link = &scene().CreateGameObject(name).template AddComponent<T>();
        }
        return *link;
    }
};

}  // namespace regolith::test
