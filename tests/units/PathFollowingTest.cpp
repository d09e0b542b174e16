/*
 * Walks units over a 32 by 32 character map one frame at a time and checks where they stand, how
 * slime changes their speed and route, how they turn, which walls they clear and where they
 * wander. Spawn adds a unit and runs one scene frame so that it starts. A test then gives the unit
 * a path and drives the movement itself through Step, reading pathIndex and walksEnded to see
 * progress. The fixture owns the scene, so each test has a fresh map, and WanderTest reuses it all
 * with a map divided by rock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "map/BasicMapObject.h"
#include "map/MapObjectController.h"
#include "map/NodeType.h"
#include "map/PrefubController.h"
#include "map/TilesController.h"
#include "map/Wall.h"
#include "platform/Time.h"
#include "units/UnitsTestSupport.h"

namespace regolith::test {
namespace {

// Speeds are per second, so a speed of 3 moves a unit 3 / 60 = 0.05 in one step.
constexpr float kFrame = 1.0f / 60.0f;

class WalkingUnit : public Unit {
public:
    // Replaces the inherited action with a count, so a test can tell that a walk ended, and that
    // it ended once.
    void FinalPosAction() override { ++walksEnded; }
    int walksEnded = 0;
};

class PathFollowingTest : public ::testing::Test {
protected:
    explicit PathFollowingTest(std::vector<std::string> rows = std::vector<std::string>(32,
                                                                                        std::string(32, '.')))
        : map(std::move(rows)) {}

    // The speed is written after the frame, so nothing the unit's start does can replace the value
    // under test.
    WalkingUnit& Spawn(FactionName side, float x, float z, float speed) {
        WalkingUnit& unit = map.AddUnit<WalkingUnit>(side, x, z);
        map.game.Frames(1);  // the unit's start takes its faction
        unit.moveSpeed = speed;
        return unit;
    }
    // Moves the clock on and calls the movement alone. The scene does not update, so no other
    // behaviour of the unit can interfere with the path.
    static void Step(WalkingUnit& unit) {
        Time::BeginFrame(kFrame);
        unit.MoveOnPoints(unit.currentPath);
    }
    // Returns the controller's own object. Tests store its address in nodes and later recognise
    // slime by comparing pointers.
    NodeType& Slime() {
        return *map.world().tilesController->GetNodeType(Node::NodeSurfaceName::slurmGround);
    }

    UnitsScene map;
};

TEST_F(PathFollowingTest, WalkReachesEveryPathPointExactlyOnItsCentre) {
    // Coordinates truncate to cells: (2.3, 2.9) lies in cell (2, 2) and the goal (11.9, 6.2) in
    // cell (11, 6).
    WalkingUnit& unit = Spawn(FactionName::alienRed, 2.3f, 0.0f + 2.9f, 3.7f);
    unit.SetCurrentPath({11.9f, 0.0f, 6.2f});
    ASSERT_FALSE(unit.currentPath.empty());
    EXPECT_NE(unit.currentPath.front(), (GridPos{2, 2})) << "the start node is not walked to";
    EXPECT_EQ(unit.currentPath.back(), (GridPos{11, 6}));
    // Copied before the walk, so the checks do not depend on what walking does to currentPath.
    const std::vector<GridPos> path = unit.currentPath;

    std::size_t reached = 0;
    // The limit of 2000 frames, about 33 seconds, makes a unit that never arrives fail the test
    // instead of hanging it.
    for (int frame = 0; frame < 2000 && unit.walksEnded == 0; ++frame) {
        const int before = unit.pathIndex;
        Step(unit);
        // A changed index means this step reached the point at the old index. A step is about
        // 0.062 long and would rarely land on a centre by itself, so the exact comparison requires
        // the unit to be set onto it.
        if (unit.pathIndex != before) {
            const GridPos point = path[static_cast<std::size_t>(before)];
            const Vector3 p = unit.transform().position();
            EXPECT_EQ(p.x, static_cast<float>(point.x) + 0.5f);
            EXPECT_EQ(p.z, static_cast<float>(point.y) + 0.5f);
            ++reached;
        }
    }
    EXPECT_EQ(reached, path.size());
    EXPECT_EQ(unit.walksEnded, 1) << "the walk ends on the frame after the last point";
    EXPECT_EQ(unit.transform().position().x, 11.5f);
    EXPECT_EQ(unit.transform().position().z, 6.5f);
}

TEST_F(PathFollowingTest, PathToOwnCellEndsTheWalkAtOnce) {
    WalkingUnit& unit = Spawn(FactionName::humansRed, 4.2f, 7.8f, 3.0f);
    // Both positions lie in cell (4, 7), so there is nothing to walk. The unit must also stay at
    // (4.2, 7.8) and not be pulled to the cell's centre.
    unit.SetCurrentPath({4.9f, 0.0f, 7.1f});
    EXPECT_TRUE(unit.currentPath.empty());
    Step(unit);
    EXPECT_EQ(unit.walksEnded, 1);
    EXPECT_EQ(unit.transform().position(), (Vector3{4.2f, 0.0f, 7.8f}));
}

TEST_F(PathFollowingTest, SlimeSpeedDependsOnRace) {
    struct Case {
        FactionName side;
        float speed;
        // Speed per second after the slime's effect. A mutant has 2 + 2 = 4, about 0.067 in one
        // frame; a blue human would have 1 - 2 = -1, which is held at 0.
        float expectedStep;
    };
    // Slime's speedChanger is 2: humans lose it, aliens ignore it, mutants and animals gain it.
    const Case cases[] = {
        {FactionName::humansRed, 2.0f, 0.0f},
        {FactionName::humansBlue, 1.0f, 0.0f},  // never walks backwards
        {FactionName::alienRed, 2.0f, 2.0f},
        {FactionName::mutantsRed, 2.0f, 4.0f},
        {FactionName::neutralUnitOrBuilding, 1.5f, 3.5f},
    };
    for (int x = 0; x < 32; ++x) {
        map.node(x, 10).nodeType = &Slime();
    }
    float z = 1.5f;
    for (const Case& c : cases) {
        WalkingUnit& unit = Spawn(c.side, 1.5f, z, c.speed);
        ASSERT_NE(unit.unitFactionAsset, nullptr);
        // Each unit starts on clear ground in a row of its own and is put on the slime row only
        // afterwards.
        unit.transform().SetPosition({1.5f, 0.0f, 10.5f});
        // The path is set by hand, so path finding cannot avoid the slime. Its point is 24 cells
        // away, too far for one step to reach and cut short.
        unit.currentPath = {GridPos{25, 10}};
        unit.pathIndex = 0;
        Step(unit);
        EXPECT_NEAR(unit.transform().position().x - 1.5f, c.expectedStep * kFrame, 1e-5f)
            << FactionNameToText(c.side);
        z += 1.0f;
    }
}

TEST_F(PathFollowingTest, HumansPathAroundSlimeAliensWalkThrough) {
    // Slime fills column 8 except for the cell at y = 31. That gap is the human's only clean way
    // across, while the alien's straight route crosses the column once.
    for (int y = 0; y < 31; ++y) {
        map.node(8, y).nodeType = &Slime();
    }
    WalkingUnit& human = Spawn(FactionName::humansRed, 2.5f, 5.5f, 3.0f);
    WalkingUnit& alien = Spawn(FactionName::alienRed, 2.5f, 5.5f, 3.0f);
    human.SetCurrentPath({14.5f, 0.0f, 5.5f});
    alien.SetCurrentPath({14.5f, 0.0f, 5.5f});
    const auto slimeSteps = [this](const std::vector<GridPos>& path) {
        int n = 0;
        for (GridPos p : path) {
            n += map.node(p.x, p.y).nodeType == &Slime() ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(slimeSteps(human.currentPath), 0);
    EXPECT_EQ(slimeSteps(alien.currentPath), 1);
}

TEST_F(PathFollowingTest, TurningEndsFacingTheDirection) {
    WalkingUnit& unit = Spawn(FactionName::alienRed, 5.5f, 5.5f, 3.0f);
    const Quaternion start = unit.transform().rotation();
    Time::BeginFrame(kFrame);
    // A zero vector has no heading, so the rotation must stay exactly as it was.
    unit.RotateToMovePos(Vector3::zero());
    EXPECT_EQ(unit.transform().rotation(), start);

    const Vector3 direction{-4.0f, 0.0f, 0.5f};
    Time::BeginFrame(kFrame);
    unit.RotateToMovePos(direction);
    EXPECT_FALSE(unit.rotatedOnTarget) << "a half turn takes more than one frame";
    for (int frame = 0; frame < 120 && !unit.rotatedOnTarget; ++frame) {
        Time::BeginFrame(kFrame);
        unit.RotateToMovePos(direction);
    }
    EXPECT_TRUE(unit.rotatedOnTarget);
    // Taking atan2 of x over z gives the heading around the vertical axis, here about -1.45
    // radians. The tolerance of 0.05 lets the turn count as finished slightly short of the exact
    // direction.
    const Vector3 forward = unit.transform().forward();
    EXPECT_NEAR(std::atan2(forward.x, forward.z), std::atan2(direction.x, direction.z), 0.05f);
}

TEST_F(PathFollowingTest, ClearingAPlaceSparesOnlyOwnWalls) {
    MapObjectController& objects = *map.world().mapObjectController;
    const PrefubController& prefubs = *map.world().prefubController;
    // A failed ASSERT leaves only this lambda, not the test, so the mapObject checks further down
    // are what stop the test when a wall is absent.
    const auto wall = [&](Node& node, const Template* recipe, FactionName side) {
        GameObject* made = objects.SpawnWall(node, recipe);
        ASSERT_NE(made, nullptr);
        made->GetComponent<Wall>()->factionName = side;
    };
    wall(map.node(5, 5), prefubs.humanBigWallHorisontal, FactionName::humansRed);
    wall(map.node(7, 5), prefubs.alienBigWallHorisontal, FactionName::alienRed);
    WalkingUnit& engineer = Spawn(FactionName::humansRed, 6.5f, 6.5f, 3.0f);
    map.game.Frames(1);
    ASSERT_NE(map.node(5, 5).mapObject, nullptr);
    ASSERT_NE(map.node(7, 5).mapObject, nullptr);
    // No frame runs between these calls and the checks, so ClearNode has to free the node before
    // it returns.
    engineer.ClearNode(map.node(5, 5));
    engineer.ClearNode(map.node(7, 5));
    engineer.ClearNode(map.node(9, 5));  // nothing there
    EXPECT_NE(map.node(5, 5).mapObject, nullptr);
    EXPECT_FALSE(map.node(5, 5).walkable);
    EXPECT_EQ(map.node(7, 5).mapObject, nullptr);
    EXPECT_TRUE(map.node(7, 5).walkable);
}

class WanderTest : public PathFollowingTest {
protected:
    // Two rooms split by a rock column at x = 10, and a walled pocket at (20..22, 20..22).
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows(32, std::string(32, '.'));
        for (std::string& row : rows) {
            row[10] = '#';
        }
        // This block is solid rock except for its centre (21, 21), a room of one cell in which all
        // eight neighbours are refused.
        for (int y = 19; y <= 23; ++y) {
            for (int x = 19; x <= 23; ++x) {
                rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
                    (y == 21 && x == 21) ? '.' : '#';
            }
        }
        return rows;
    }
    // The scene is built in the base constructor, before this class's part exists, so the rows
    // come from a static function.
    WanderTest() : PathFollowingTest(Rows()) {}
};

TEST_F(WanderTest, WanderPointStaysInTheRoomAndOutOfDanger) {
    for (int x = 0; x < 32; ++x) {
        map.node(x, 3).dangerZone = true;
    }
    WalkingUnit& unit = Spawn(FactionName::humansRed, 8.5f, 4.5f, 3.0f);
    const int room = map.node(8, 4).roomNum;
    // A unit whose node has room -1 is not held to a room, so the test first makes sure of a real
    // one.
    ASSERT_GT(room, 0);
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 300; ++i) {
        const Vector3 p = unit.FindRandomPoint(5);
        const int x = static_cast<int>(p.x);
        const int y = static_cast<int>(p.z);
        ASSERT_EQ(p.x, static_cast<float>(x)) << "the cell's corner, not its centre";
        ASSERT_LE(std::abs(x - 8), 5);
        ASSERT_LE(std::abs(y - 4), 5);
        ASSERT_FALSE(x == 8 && y == 4);
        const Node& node = map.node(x, y);
        ASSERT_TRUE(node.walkable);
        ASSERT_FALSE(node.dangerZone);
        ASSERT_EQ(node.roomNum, room);
        seen.insert({x, y});
    }
    // Columns 3 to 9 and rows 0 to 9 are in range on this side of the rock. Without the danger row
    // and the unit's own cell, at most 7 * 9 - 1 = 62 cells remain.
    EXPECT_GT(seen.size(), 20u) << "the draws spread over the room";
}

TEST_F(WanderTest, WithoutRoomTheUnitMayWanderAnywhere) {
    WalkingUnit& unit = Spawn(FactionName::humansRed, 8.5f, 4.5f, 3.0f);
    // Only the unit's own node loses its room. Columns 11 to 13 are within the range of 5, so a
    // draw can now land beyond the rock, although no path leads there.
    map.node(8, 4).roomNum = -1;
    bool crossed = false;
    for (int i = 0; i < 300 && !crossed; ++i) {
        crossed = unit.FindRandomPoint(5).x > 10.0f;
    }
    EXPECT_TRUE(crossed);
}

TEST_F(WanderTest, NoAcceptableCellGivesTheOwnCell) {
    WalkingUnit& unit = Spawn(FactionName::humansRed, 21.7f, 21.2f, 3.0f);
    // The fallback is the corner of the own cell, not the unit's position (21.7, 21.2). The empty
    // possibleMoves shows that no candidate was found.
    EXPECT_EQ(unit.FindRandomPoint(1), (Vector3{21.0f, 0.0f, 21.0f}));
    EXPECT_TRUE(unit.possibleMoves.empty());
}

}  // namespace
}  // namespace regolith::test
