#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "content/BattleSetup.h"
#include "core/ObjectsController.h"
#include "core/World.h"
#include "map/MapController.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "map/StaticGrid.h"
#include "platform/Scene.h"
#include "support/BattleField.h"
#include "units/SceneRegistries.h"
#include "units/UnitBase.h"
#include "units/UnitController.h"

namespace regolith::test {
namespace {

using UnitName = BasicUnit::UnitName;

// The node nearest (x, z) that can take a flag, searched in growing squares.
Node* FlagNodeNear(const World& world, int x, int z) {
    StaticGrid& grid = *world.pathFinding->pathfindingGrid;
    for (int r = 0; r < 40; ++r) {
        for (int dx = -r; dx <= r; ++dx) {
            for (int dz = -r; dz <= r; ++dz) {
                Node* n = grid.GetNodeAt(x + dx, z + dz);
                if (n != nullptr && n->walkable && n->canSetItem && n->canSetSpawnerOrFlag &&
                    n->mapObject == nullptr && n->nodeUnit == nullptr && !n->dangerZone) {
                    return n;
                }
            }
        }
    }
    return nullptr;
}

struct SideOrder {
    FactionName side;
    UnitName first;
    UnitName second;
    int x;
    int z;
};

// Four sides of three races in the four quarters of a 256 map, each with a flag of its own near its
// army, fight for ten minutes of game time. Checked every ten seconds: the registries agree with the
// scene, the living units stay within what was placed plus what bases, flags and spawners may add,
// engineers stay within one a side, the bases grow walls and turrets, and the scene's object count
// levels off instead of growing with every shot.
TEST(BattleSoakTest, FourArmiesWithFlagsFightForTenMinutes) {
    BattleField::Options options;
    options.seed = 77;
    options.mapSize = 256;
    BattleField field(options);
    World& world = field.world();

    const std::vector<SideOrder> sides = {
        {FactionName::humansBlue, UnitName::humanPistol, UnitName::humanBazzoka, 96, 96},
        {FactionName::alienOrange, UnitName::alienRifle, UnitName::alienHoverTank, 160, 96},
        {FactionName::mutantsRed, UnitName::zombieMounth, UnitName::zombieBomb, 96, 160},
        {FactionName::humansRed, UnitName::humanShootgun, UnitName::humanSniper, 160, 160},
    };
    BattleSetup setup;
    int placed = 0;
    for (const SideOrder& s : sides) {
        const Node* flagNode =
            FlagNodeNear(world, s.x + (s.x < 128 ? -12 : 12), s.z + (s.z < 128 ? -12 : 12));
        ASSERT_NE(flagNode, nullptr);
        setup.flags.push_back({s.side, flagNode->x, flagNode->y});
        setup.armies.push_back({s.side, s.first, 14, s.x, s.z});
        setup.armies.push_back({s.side, s.second, 6, s.x, s.z});
        placed += 20;
    }
    const auto problem = field.Place(setup);
    ASSERT_FALSE(problem.has_value()) << *problem;
    HeadlessGame& game = field.game();
    game.Frames(1);
    for (const SideOrder& s : sides) {
        EXPECT_EQ(FlagsOf(world, s.side), 1) << FactionNameToText(s.side);
    }

    const int neutralCap =
        world.mapController->mapSize / 8 + static_cast<int>(world.objectsController->nSpawners.size());
    std::size_t objectsAfterFirstMinute = 0;
    for (int tenSeconds = 1; tenSeconds <= 60; ++tenSeconds) {
        game.Seconds(10.0);
        SCOPED_TRACE("after " + std::to_string(tenSeconds * 10) + " s");
        const std::vector<std::string> problems = RegistryProblems(world);
        ASSERT_TRUE(problems.empty()) << problems.front() << " (" << problems.size() << " problems)";

        int bases = 0;
        int living = 0;
        for (const Faction* faction : world.unitController->factionList) {
            bases += static_cast<int>(faction->allFactionUnitsBase.size());
            living += static_cast<int>(faction->allFactionUnitsList.size());
            for (const UnitBase* base : faction->allFactionUnitsBase) {
                ASSERT_LE(base->spawnedUnits.size(), static_cast<std::size_t>(base->maxUnitCount + 1));
            }
        }
        // One engineer a side at most: a flag makes one only while its side has none, and it
        // outlives a lost flag.
        int engineers = 0;
        for (const SideOrder& s : sides) {
            const int own = EngineersOf(world, s.side);
            ASSERT_LE(own, 1) << FactionNameToText(s.side);
            engineers += own;
        }
        const int neutral = world.unitController->GetNeutralUnitsCount();
        ASSERT_LE(neutral, neutralCap);
        ASSERT_LE(living - neutral, placed + bases * 11 + engineers);

        const std::size_t objects = world.scene().objectCount();
        if (tenSeconds == 6) {
            objectsAfterFirstMinute = objects;
        } else if (tenSeconds > 6) {
            // Pools grow to the busiest moment and stay; a leak grows with every shot.
            ASSERT_LE(objects, objectsAfterFirstMinute * 3 / 2 + 500) << "scene objects keep growing";
        }
    }
    // Nothing was built at the start: every wall and turret standing went up by an engineer.
    int turrets = 0;
    for (const Faction* faction : world.unitController->factionList) {
        turrets += static_cast<int>(faction->gunTurretsList.size());
    }
    EXPECT_FALSE(world.objectsController->walls.empty());
    EXPECT_GT(turrets, 0);
}

}  // namespace
}  // namespace regolith::test
