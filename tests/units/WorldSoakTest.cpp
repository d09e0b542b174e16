#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/ObjectsController.h"
#include "core/World.h"
#include "map/Flag.h"
#include "map/MapObjectController.h"
#include "map/NeutralSpawner.h"
#include "map/Node.h"
#include "map/NodeType.h"
#include "map/PathFinding.h"
#include "map/PrefubController.h"
#include "map/StaticGrid.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "support/HeadlessGame.h"
#include "units/BasicUnit.h"
#include "units/Faction.h"
#include "units/SceneRegistries.h"
#include "units/UnitBase.h"
#include "units/UnitController.h"

namespace regolith::test {
namespace {

using FactionName = BasicObject::FactionName;

// A free, walkable node with nothing on it, searched outward from (x, y).
Node* FreeNodeNear(PathFinding& pf, int x, int y) {
    for (int r = 2; r < 12; ++r) {
        for (int dx = -r; dx <= r; ++dx) {
            for (int dy = -r; dy <= r; ++dy) {
                Node* n = pf.pathfindingGrid->GetNodeAt(x + dx, y + dy);
                if (n != nullptr && n->walkable && n->canSetItem && n->mapObject == nullptr &&
                    !n->dangerZone) {
                    return n;
                }
            }
        }
    }
    return nullptr;
}

template <class T>
T& Place(Scene& scene, const Template* recipe, const Node& node, FactionName side) {
    GameObject& go =
        scene.Instantiate(*recipe, PathFinding::GetNodeWPCentreFromGridPos({node.x, node.y}), Quaternion());
    T* part = go.GetComponentInChildren<T>();
    EXPECT_NE(part, nullptr) << recipe->name;
    part->factionName = side;
    return *part;
}

// A generated map with owned flags, their bases, walls and units of two races runs for minutes of
// game time: bases stay within their limit, owners keep their flags, the mutant flag spreads slime,
// the engineers grow walls, turrets and bases, and the registries hold only living units.
TEST(WorldSoakTest, AWorldWithOwnedFlagsBasesWallsAndUnitsRunsForMinutes) {
    HeadlessGame game(HeadlessGame::kGame);
    game.Frames(1);
    World& world = game.world();
    Scene& scene = game.scene();
    PathFinding& pf = *world.pathFinding;
    PrefubController& prefubs = *world.prefubController;
    ObjectsController& objects = *world.objectsController;
    ASSERT_GE(objects.flags.size(), 2u);
    Flag& humanFlag = *objects.flags[0];
    Flag& mutantFlag = *objects.flags[1];

    struct Side {
        Flag& flag;
        FactionName name;
        const Template* unit;
        const Template* base;
    };
    const std::vector<Side> sides = {
        {humanFlag, FactionName::humansBlue, prefubs.humanPistolManPrefub, prefubs.humanBasePrefub},
        {mutantFlag, FactionName::mutantsRed, prefubs.zombieMouthPrefub, prefubs.zombieBasePrefub},
    };
    // An engineer clears the nodes around its site, and only its side's walls stay: a placed base
    // next to a layout site may go.
    std::vector<WeakRef<UnitBase>> bases;
    for (const Side& side : sides) {
        ASSERT_NE(side.unit, nullptr);
        ASSERT_NE(side.base, nullptr);
        const Node& at = *side.flag.objectNode;
        BasicUnit& captor = Place<BasicUnit>(scene, side.unit, *FreeNodeNear(pf, at.x, at.y), side.name);
        Node* baseNode = FreeNodeNear(pf, at.x + 4, at.y + 4);
        ASSERT_NE(baseNode, nullptr);
        UnitBase& base = Place<UnitBase>(scene, side.base, *baseNode, side.name);
        base.ownerFlagId = side.flag.flagId;
        bases.emplace_back(&base);
        game.Frames(1);
        side.flag.Capitureflag(captor);
        ASSERT_EQ(side.flag.factionName, side.name);
    }
    for (int i = 0; i < 4; ++i) {
        if (Node* n = FreeNodeNear(pf, humanFlag.objectNode->x - 6, humanFlag.objectNode->y + 3 * i)) {
            world.mapObjectController->SpawnHumanBigHorisontalWall(*n);
        }
    }

    const std::size_t wallsPlaced = objects.walls.size();

    // Checked every 15 s: the registries agree with the scene, each side keeps one engineer at
    // most (a flag makes one only while its side has none, and it outlives a lost flag), and the
    // units stay within the two captors, what the bases, placed and grown, may keep alive and the
    // engineers.
    for (int quarter = 1; quarter <= 12; ++quarter) {
        game.Seconds(15.0);
        SCOPED_TRACE("after " + std::to_string(quarter * 15) + " s");
        const std::vector<std::string> problems = RegistryProblems(world);
        ASSERT_TRUE(problems.empty()) << problems.front() << " (" << problems.size() << " problems)";
        int living = 0;
        int allBases = 0;
        for (const Side& side : sides) {
            const Faction& faction = *world.unitController->GetFaction(side.name);
            living += static_cast<int>(faction.allFactionUnitsList.size());
            allBases += static_cast<int>(faction.allFactionUnitsBase.size());
            ASSERT_LE(EngineersOf(world, side.name), 1);
        }
        ASSERT_LE(living, 2 + allBases * 11 + 2);
    }

    for (std::size_t i = 0; i < sides.size(); ++i) {
        const Side& side = sides[i];
        EXPECT_EQ(side.flag.factionName, side.name);
        const Faction& faction = *world.unitController->GetFaction(side.name);
        EXPECT_FALSE(faction.allFactionUnitsBase.empty()) << "a side keeps a base, placed or grown";
        for (const UnitBase* base : faction.allFactionUnitsBase) {
            EXPECT_LE(base->spawnedUnits.size(), static_cast<std::size_t>(base->maxUnitCount + 1));
        }
        for (const BasicUnit* unit : world.unitController->GetFaction(side.name)->allFactionUnitsList) {
            EXPECT_TRUE(unit->alive);
        }
    }
    int slime = 0;
    for (const Node* n : mutantFlag.flagNodes) {
        slime += n->nodeType != nullptr && n->nodeType->nodeSurfaceName == Node::NodeSurfaceName::slurmGround;
    }
    EXPECT_GT(slime, 30) << "a mutant flag paints a node every 1.5 to 3 s";
    EXPECT_FALSE(objects.walls.empty());
    // The engineers grew the bases from their layouts.
    EXPECT_GT(objects.walls.size(), wallsPlaced);
    int turrets = 0;
    int grownBases = 0;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const Faction& faction = *world.unitController->GetFaction(sides[i].name);
        turrets += static_cast<int>(faction.gunTurretsList.size());
        grownBases += static_cast<int>(faction.allFactionUnitsBase.size()) - (bases[i] ? 1 : 0);
    }
    EXPECT_GT(turrets, 0);
    EXPECT_GT(grownBases, 0);
}

// A base draws the unit it makes from its side's tool buttons, which the tool bar has for every
// side; it makes units until eleven of its own live. The animals and their spawners are gone, so
// nothing comes to fight (a bazooka's blast beside the base would take the base and its flag).
TEST(WorldSoakTest, ABaseOfAnOwnedFlagKeepsElevenUnitsAlive) {
    HeadlessGame game(HeadlessGame::kGame);
    game.Frames(1);
    World& world = game.world();
    world.gameConfig->gameConfigData.enemySpawnersCount = 0;
    for (NeutralSpawner* spawner : std::vector<NeutralSpawner*>(world.objectsController->nSpawners)) {
        spawner->EraseObject();
    }
    const Faction& animals = *world.unitController->GetFaction(FactionName::neutralUnitOrBuilding);
    for (BasicUnit* animal : std::vector<BasicUnit*>(animals.allFactionUnitsList)) {
        animal->Die(true);
    }
    PathFinding& pf = *world.pathFinding;
    PrefubController& prefubs = *world.prefubController;
    ASSERT_FALSE(world.objectsController->flags.empty());
    Flag& flag = *world.objectsController->flags[0];
    const Node& at = *flag.objectNode;
    BasicUnit& captor = Place<BasicUnit>(game.scene(), prefubs.humanPistolManPrefub,
                                         *FreeNodeNear(pf, at.x, at.y), FactionName::humansBlue);
    Node* baseNode = FreeNodeNear(pf, at.x + 4, at.y + 4);
    ASSERT_NE(baseNode, nullptr);
    WeakRef<UnitBase> base(
        &Place<UnitBase>(game.scene(), prefubs.humanBasePrefub, *baseNode, FactionName::humansBlue));
    base->ownerFlagId = flag.flagId;
    game.Frames(1);
    flag.Capitureflag(captor);

    game.Seconds(240.0);

    ASSERT_TRUE(base) << "the base stands";
    EXPECT_EQ(flag.factionName, FactionName::humansBlue);
    EXPECT_EQ(base->spawnedUnits.size(), static_cast<std::size_t>(base->maxUnitCount + 1));
    for (const BasicUnit* unit : base->spawnedUnits) {
        EXPECT_EQ(unit->factionName, FactionName::humansBlue);
        EXPECT_EQ(unit->spawnedBaseId, base->baseId);
    }
}

}  // namespace
}  // namespace regolith::test
