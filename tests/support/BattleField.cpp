/*
 * Starts a headless run in the dashboard scene, writes the match settings there and then loads the
 * game scene. Construction leaves the game one frame old, and clearing ground or placing a battle
 * then works on that scene's world. Ground has to be cleared before the armies are placed if they
 * are to start in the open.
 */
#include "support/BattleField.h"

#include "core/Enums.h"
#include "core/GameConfig.h"
#include "core/World.h"
#include "map/BasicMapObject.h"
#include "map/MapObjectController.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "map/StaticGrid.h"

namespace regolith {

BattleField::BattleField(Options options) {
    HeadlessGame::Options run;
    run.seed = options.seed;
    run.frameTime = options.frameTime;
    game_ = std::make_unique<HeadlessGame>(HeadlessGame::kDashboard, run);
    game_->Frames(1);
    // This configuration belongs to the dashboard, the active scene at this point, so it is filled
    // and saved before the load and not touched after it.
    GameConfig::GameConfigData& data = game_->gameConfig().gameConfigData;
    data.mapSize = options.mapSize;
    data.startFlagsCount = options.startFlags;
    data.loadFromSaveNow = false;
    game_->gameConfig().SaveGameConfigData();
    game_->scenes().LoadScene(HeadlessGame::kGame);
    game_->Frames(1);
}

void BattleField::ClearGround(int x0, int z0, int x1, int z1) {
    World& w = world();
    if (w.pathFinding == nullptr || w.pathFinding->pathfindingGrid == nullptr ||
        w.mapObjectController == nullptr) {
        return;
    }
    StaticGrid& grid = *w.pathFinding->pathfindingGrid;
    // Both bounds are inclusive: x0 = 10 and x1 = 12 clear three columns. Reversed bounds clear
    // nothing, and positions without a node are skipped.
    for (int x = x0; x <= x1; ++x) {
        for (int z = z0; z <= z1; ++z) {
            Node* n = grid.GetNodeAt(x, z);
            if (n != nullptr && n->mapObject != nullptr &&
                n->mapObject->mapObjectType != MapObjectType::flag) {
                w.mapObjectController->EraseNodeObject(*n);
            }
        }
    }
}

std::optional<std::string> BattleField::Place(const BattleSetup& setup) {
    return setup.Place(world());
}

// Sixteen units face fourteen, each side 24 nodes from x = 64.
BattleSetup BattleField::PinnedArmies() {
    using UnitName = BasicUnit::UnitName;
    BattleSetup setup;
    setup.armies.push_back({FactionName::humansBlue, UnitName::humanPistol, 12, 40, 64});
    setup.armies.push_back({FactionName::humansBlue, UnitName::humanBazzoka, 4, 40, 64});
    setup.armies.push_back({FactionName::alienOrange, UnitName::alienRifle, 12, 88, 64});
    setup.armies.push_back({FactionName::alienOrange, UnitName::alienHoverTank, 2, 88, 64});
    return setup;
}

}  // namespace regolith
