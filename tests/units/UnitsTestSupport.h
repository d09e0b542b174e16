#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/ObjectsController.h"
#include "core/World.h"
#include "map/ChunkController.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "support/HeadlessGame.h"
#include "units/Faction.h"
#include "units/Unit.h"
#include "units/UnitController.h"

namespace regolith::test {

// A started headless game scene with a map drawn from characters ('.' ground, '#' rock):
// line r, column c is node (x = c, y = r), i.e. world position (c, 0, r).
class UnitsScene {
public:
    explicit UnitsScene(std::vector<std::string> rows = std::vector<std::string>(32, std::string(32, '.')))
        : game(HeadlessGame::kGame) {
        // The scene starts with whatever map it makes; the test's map replaces it afterwards.
        game.Frames(1);
        const int size = static_cast<int>(rows.size());
        pf.MakePatfindingGrid(size);
        for (int x = 0; x < size; ++x) {
            for (int y = 0; y < size; ++y) {
                Node& node = *pf.pathfindingGrid->GetNodeAt(x, y);
                pf.AddMapNode(node);
                node.walkable = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '.';
            }
        }
        pf.MakeNodesFlow();
        pf.EnsureNodesFlow();
        scenePathFinding = world().pathFinding;
        world().pathFinding = &pf;
        chunks = &scene().CreateGameObject("testChunks").AddComponent<ChunkController>();
        chunks->enabled = false;  // tests drive the re-bucketing themselves
        chunks->MakeChunks(size);
    }
    ~UnitsScene() {
        if (world().pathFinding == &pf) {
            world().pathFinding = scenePathFinding;
        }
    }

    World& world() const { return game.world(); }
    Scene& scene() const { return game.scene(); }
    UnitController& units() const { return *world().unitController; }
    ObjectsController& objects() const { return *world().objectsController; }
    Faction& faction(FactionName name) const { return *units().GetFaction(name); }
    Node& node(int x, int y) { return *pf.pathfindingGrid->GetNodeAt(x, y); }

    // A unit of a side standing at (x, 0, z); it starts on the next frame.
    template <class T = Unit>
    T& AddUnit(FactionName side, float x, float z, BasicUnit::UnitType type = BasicUnit::UnitType::unit) {
        GameObject& go = scene().CreateGameObject("unit");
        go.transform().SetPosition({x, 0.0f, z});
        T& u = go.template AddComponent<T>();
        u.factionName = side;
        u.unitType = type;
        return u;
    }

    HeadlessGame game;
    PathFinding pf;
    PathFinding* scenePathFinding = nullptr;
    // Chunks over the test's map.
    ChunkController* chunks = nullptr;
};

template <class T>
bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace regolith::test
