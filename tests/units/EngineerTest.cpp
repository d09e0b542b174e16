#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "map/Flag.h"
#include "map/MapController.h"
#include "map/NodeType.h"
#include "map/PrefubController.h"
#include "platform/Template.h"
#include "presentation/DebugController.h"
#include "units/EngneerUnit.h"
#include "units/TurretUnit.h"
#include "units/UnitsTestSupport.h"

namespace regolith::test {
namespace {

using Item = Flag::BuildItem;
using Kind = Flag::BuildItemType;

// A flag in the middle of a 32 x 32 map, owned by a side, with sites drawn in by each test; the
// scene's own layouts are taken away so that the capture adds none.
class EngineerScene : public UnitsScene {
public:
    EngineerScene() {
        world().mapController->centerStartBaseTexturesConfig.clear();
        world().mapController->centerBaseTexturesConfig.clear();
        debug = &scene().CreateGameObject("debug").AddComponent<DebugController>();
        world().debugController = debug;
    }
    ~EngineerScene() { world().debugController = nullptr; }

    Flag& OwnedFlag(FactionName side, int x = 16, int y = 16) {
        Template recipe{"flag", [](GameObject& o) { o.AddComponent<Flag>(); }};
        GameObject& o = scene().Instantiate(recipe, {x + 0.5f, 0.0f, y + 0.5f}, Quaternion::identity());
        Flag& flag = *o.GetComponent<Flag>();
        game.Frames(1);
        Capture(flag, side);
        return flag;
    }

    void Capture(Flag& flag, FactionName side) {
        GameObject& o = scene().CreateGameObject("captor");
        o.SetActive(false);
        Unit& captor = o.AddComponent<Unit>();
        captor.factionName = side;
        flag.Capitureflag(captor);
    }

    static Item Site(Flag& flag, int x, int y, Kind kind) {
        return {{x + 0.5f, 0.0f, y + 0.5f}, kind, ++flag.buildItemIdCounter};
    }

    // What stands on a node: the map object's or turret's side, or none.
    std::string Standing(int x, int y) {
        Node& n = node(x, y);
        if (n.nodeUnit != nullptr) {
            return "turret";
        }
        if (n.mapObject == nullptr) {
            return "";
        }
        return n.mapObject->mapObjectType == MapObjectType::wall ? "wall" : "building";
    }

    int Engineers(FactionName side) { return static_cast<int>(faction(side).engeneers.size()); }

    DebugController* debug = nullptr;
};

// The flag makes one engineer, who builds the turret, then the base, then the wall, each from a
// free neighbour node, and stays the only one.
TEST(EngineerTest, AnOwnedFlagKeepsOneEngineerWhoBuildsTurretsThenBasesThenWalls) {
    EngineerScene s;
    s.debug->quickEngeneers = true;
    Flag& flag = s.OwnedFlag(FactionName::humansBlue);
    flag.wallsForBuild = {EngineerScene::Site(flag, 12, 16, Kind::horrisontalWall)};
    flag.basesForBuild = {EngineerScene::Site(flag, 16, 20, Kind::unitBase)};
    flag.turretsForBuild = {EngineerScene::Site(flag, 20, 16, Kind::turret)};

    std::vector<std::string> order;
    int mostEngineers = 0;
    for (int frame = 0; frame < 60 * 30 && order.size() < 3; ++frame) {
        s.game.Frames(1);
        mostEngineers = std::max(mostEngineers, s.Engineers(FactionName::humansBlue));
        for (const auto& [x, y] : {std::pair{20, 16}, {16, 20}, {12, 16}}) {
            const std::string what = s.Standing(x, y);
            if (!what.empty() && std::find(order.begin(), order.end(), what) == order.end()) {
                order.push_back(what);
            }
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"turret", "building", "wall"}));
    EXPECT_EQ(mostEngineers, 1);
    EXPECT_TRUE(flag.wallsForBuild.empty() && flag.basesForBuild.empty() && flag.turretsForBuild.empty());
    for (const auto& [x, y] : {std::pair{20, 16}, {16, 20}, {12, 16}}) {
        EXPECT_FALSE(s.node(x, y).walkable) << x << "," << y;
    }
    s.game.Seconds(1.0);
    ASSERT_EQ(s.Engineers(FactionName::humansBlue), 1) << "a human engineer keeps working";
    const BasicUnit& engineer = *s.faction(FactionName::humansBlue).engeneers.front();
    EXPECT_TRUE(engineer.isCivilian);
    EXPECT_FALSE(engineer.itemForBuild.has_value());
}

// With the turret switch off the turret site waits and the wall goes up; switched on, the turret
// follows.
TEST(EngineerTest, TheTurretSwitchHoldsTurretSitesBack) {
    EngineerScene s;
    s.debug->quickEngeneers = true;
    bool& turretsOn = s.world().gameConfig->gameConfigData.buildingTurrets;
    turretsOn = false;
    Flag& flag = s.OwnedFlag(FactionName::alienBlue);
    flag.turretsForBuild = {EngineerScene::Site(flag, 20, 16, Kind::turret)};
    flag.wallsForBuild = {EngineerScene::Site(flag, 12, 16, Kind::highTower)};
    s.game.Seconds(15.0);
    EXPECT_EQ(s.Standing(12, 16), "wall");
    EXPECT_EQ(s.Standing(20, 16), "");
    EXPECT_EQ(flag.turretsForBuild.size(), 1u);

    s.objects().SwitchBuildingTurrets();
    ASSERT_TRUE(turretsOn);
    s.game.Seconds(10.0);
    EXPECT_EQ(s.Standing(20, 16), "turret");
    ASSERT_NE(s.node(20, 16).nodeUnit, nullptr);
    EXPECT_EQ(s.node(20, 16).nodeUnit->factionName, FactionName::alienBlue);
}

// A mutant engineer walks onto the site, builds almost at once, slimes the node and is gone; the
// flag makes the next one.
TEST(EngineerTest, AMutantEngineerDiesIntoSlimeGroundAfterOneBuilding) {
    EngineerScene s;
    Flag& flag = s.OwnedFlag(FactionName::mutantsOrange);
    flag.wallsForBuild = {EngineerScene::Site(flag, 12, 16, Kind::verticalWall)};
    s.game.Seconds(5.5);  // the flag's engineer check
    ASSERT_EQ(s.Engineers(FactionName::mutantsOrange), 1);
    WeakRef<BasicUnit> engineer = s.faction(FactionName::mutantsOrange).engeneers.front();
    for (int frame = 0; frame < 60 * 20 && s.Standing(12, 16).empty(); ++frame) {
        s.game.Frames(1);
    }
    ASSERT_EQ(s.Standing(12, 16), "wall");
    s.game.Frames(2);
    EXPECT_FALSE(engineer) << "the mutant engineer destroys itself with its building";
    EXPECT_EQ(s.Engineers(FactionName::mutantsOrange), 0);
    const Node& n = s.node(12, 16);
    ASSERT_NE(n.nodeType, nullptr);
    EXPECT_EQ(n.nodeType->nodeSurfaceName, Node::NodeSurfaceName::slurmGround);
    EXPECT_FALSE(n.walkable);
}

// The flag changes hands while its engineer hammers: the old side's engineer drops the job, the
// new side's builds it, and one building stands on the node.
TEST(EngineerTest, ACaptureInTheMiddleOfAJobLeavesOneBuildingOfTheNewOwner) {
    EngineerScene s;
    Flag& flag = s.OwnedFlag(FactionName::humansBlue);
    flag.wallsForBuild = {EngineerScene::Site(flag, 12, 16, Kind::horrisontalWall)};
    EngneerUnit* human = nullptr;
    for (int frame = 0; frame < 60 * 30 && human == nullptr; ++frame) {
        s.game.Frames(1);
        for (BasicUnit* u : s.faction(FactionName::humansBlue).engeneers) {
            if (u->unitState == BasicUnit::UnitState::engineerUnitBuilding) {
                human = static_cast<EngneerUnit*>(u);
            }
        }
    }
    ASSERT_NE(human, nullptr);
    WeakRef<BasicUnit> humanLink = human;
    s.Capture(flag, FactionName::alienOrange);
    ASSERT_EQ(flag.factionName, FactionName::alienOrange);

    s.game.Seconds(30.0);
    ASSERT_TRUE(humanLink);
    EXPECT_FALSE(human->itemForBuild.has_value());
    EXPECT_NE(human->unitState, BasicUnit::UnitState::engineerUnitBuilding);
    Node& n = s.node(12, 16);
    ASSERT_NE(n.mapObject, nullptr);
    EXPECT_EQ(n.mapObject->factionName, FactionName::alienOrange);
    int walls = 0;
    for (const BasicMapObject* w : s.objects().walls) {
        walls += w != nullptr && w->alive;
    }
    EXPECT_EQ(walls, 1);
    EXPECT_TRUE(flag.wallsForBuild.empty());
}

// A hit drops the job: the site is free for the next search, the hammering stops.
TEST(EngineerTest, AHitEngineerDropsItsJobAndItsEffect) {
    EngineerScene s;
    Flag& flag = s.OwnedFlag(FactionName::humansBlue);
    flag.wallsForBuild = {EngineerScene::Site(flag, 12, 16, Kind::horrisontalWall)};
    EngneerUnit* engineer = nullptr;
    for (int frame = 0; frame < 60 * 30 && engineer == nullptr; ++frame) {
        s.game.Frames(1);
        for (BasicUnit* u : s.faction(FactionName::humansBlue).engeneers) {
            if (u->unitState == BasicUnit::UnitState::engineerUnitBuilding) {
                engineer = static_cast<EngneerUnit*>(u);
            }
        }
    }
    ASSERT_NE(engineer, nullptr);
    EXPECT_TRUE(engineer->buildingFx) << "sparks fly while the engineer hammers";
    engineer->GetDamage(1.0f, nullptr, engineer->transform().position());
    EXPECT_FALSE(engineer->itemForBuild.has_value());
    EXPECT_FALSE(engineer->buildingFx);
    EXPECT_EQ(engineer->unitState, BasicUnit::UnitState::unitMoveToPos);
    EXPECT_EQ(s.Standing(12, 16), "");
    EXPECT_EQ(flag.wallsForBuild.size(), 1u);
}

// The engineer clears what stands around its site, but the flag beside it and its side's own
// buildings stay: the flag keeps its owner.
TEST(EngineerTest, ClearingAroundASiteSparesTheFlagAndTheSidesBuildings) {
    EngineerScene s;
    s.debug->quickEngeneers = true;
    Flag& flag = s.OwnedFlag(FactionName::humansBlue);
    flag.basesForBuild = {EngineerScene::Site(flag, 17, 18, Kind::unitBase)};
    flag.wallsForBuild = {EngineerScene::Site(flag, 17, 17, Kind::horrisontalWall)};
    s.game.Seconds(20.0);
    EXPECT_EQ(s.Standing(17, 18), "building");
    EXPECT_EQ(s.Standing(17, 17), "wall");
    EXPECT_EQ(flag.factionName, FactionName::humansBlue);
    EXPECT_EQ(s.node(16, 16).mapObject, &flag);
}

// A site boxed in by rock has nowhere to stand beside it: it is skipped and the open one built.
TEST(EngineerTest, ASiteWithoutAFreeNeighbourIsSkipped) {
    EngineerScene s;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            s.node(8 + dx, 8 + dy).walkable = dx == 0 && dy == 0;
        }
    }
    s.pf.MakeNodesFlow();
    s.debug->quickEngeneers = true;
    Flag& flag = s.OwnedFlag(FactionName::humansBlue);
    flag.wallsForBuild = {EngineerScene::Site(flag, 8, 8, Kind::horrisontalWall),
                          EngineerScene::Site(flag, 12, 16, Kind::horrisontalWall)};
    s.game.Seconds(15.0);
    EXPECT_EQ(s.Standing(12, 16), "wall");
    EXPECT_EQ(s.Standing(8, 8), "");
}

}  // namespace
}  // namespace regolith::test
