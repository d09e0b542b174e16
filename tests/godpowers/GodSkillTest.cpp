/*
 * Lays or drops skills and impacts straight from their templates and measures what they do to the
 * ground, to nodes, to units and to the object lists. Effects are mostly read as differences: a
 * count is taken, the skill runs for some frames or seconds, and the count is taken again. Impacts
 * are requested through the objects controller, which reuses idle ones from a list per kind.
 * Mines, dynamite and lightning are placed in the scene and act through their own components as
 * the game steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "core/GameConfig.h"
#include "core/ObjectsController.h"
#include "core/World.h"
#include "godpowers/skills/FloorGodSkills.h"
#include "godpowers/skills/SkillImpacts.h"
#include "map/Chunk.h"
#include "map/MapController.h"
#include "map/Node.h"
#include "map/NodeType.h"
#include "map/PathFinding.h"
#include "map/PrefubController.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "support/HeadlessGame.h"
#include "units/BasicUnit.h"

namespace regolith {
namespace {

using Surface = Node::NodeSurfaceName;

// The game scene once it stands; skills are laid and dropped straight from their templates.
class GodSkillTest : public ::testing::Test {
protected:
    // The helpers dereference the world's controllers and grid, so the scene gets a second of game
    // time first.
    void SetUp() override { game.Seconds(1.0); }

    World& world() { return game.world(); }
    ObjectsController& objects() { return *world().objectsController; }
    const PrefubController& prefubs() { return *world().prefubController; }
    StaticGrid& grid() { return *world().pathFinding->pathfindingGrid; }
    int mapSize() { return world().mapController->mapSize; }

    // Walks the whole map, skipping nodes without a type. Callers compare two counts, because the
    // map may already contain the surface they look for.
    int CountSurface(Surface s) {
        int n = 0;
        for (int x = 0; x < mapSize(); ++x) {
            for (int y = 0; y < mapSize(); ++y) {
                const Node* node = grid().GetNodeAt(x, y);
                n += node->nodeType != nullptr && node->nodeType->nodeSurfaceName == s ? 1 : 0;
            }
        }
        return n;
    }
    // Places the object in the middle of a node at ground height: node 15 becomes 15.5.
    GameObject& Lay(const Template* t, int x, int y) {
        return game.scene().Instantiate(*t, Vector3(float(x) + 0.5f, 0.0f, float(y) + 0.5f),
                                        Quaternion::identity());
    }
    // A row of `length` nodes that takes items, in the middle band of the map.
    std::pair<int, int> FreeRow(int length) {
        // Counts consecutive usable nodes and starts again from zero at each blocked one and on
        // each new row. A run of 3 that ends at x = 12 returns 12 - 3 + 1 = 10. When no row fits,
        // the result is (-1, -1), which callers must test before using it. Eight columns on either
        // side are left out, so there is room just beyond the ends of the run.
        for (int y = mapSize() / 4; y < mapSize() * 3 / 4; ++y) {
            int run = 0;
            for (int x = 8; x < mapSize() - 8; ++x) {
                const Node* n = grid().GetNodeAt(x, y);
                run = n->canSetItem && n->walkable && n->mapObject == nullptr ? run + 1 : 0;
                if (run == length) {
                    return {x - length + 1, y};
                }
            }
        }
        return {-1, -1};
    }

    HeadlessGame game{HeadlessGame::kGame};
};

// Sets off one impact of each kind and counts the nodes that turned dark or light. For the 37-node
// discs with 21 light nodes, the remaining 16 have to be dark.
TEST_F(GodSkillTest, EachBlastScorchesItsDiscs) {
    struct Case {
        const char* name;
        // The list and the template are given as pointers to members, bound to the live
        // controllers when the impact is requested.
        std::vector<BasicImpact*> ObjectsController::*pool;
        const Template* PrefubController::*recipe;
        int scorched;
        int light;
    } cases[] = {
        {"rocket", &ObjectsController::rocketImpactList, &PrefubController::rocketSkillImpactPrefub, 37, 21},
        {"meteor", &ObjectsController::meteorImpactlist, &PrefubController::meteorSkillImpactPrefub, 37, 21},
        {"dynamite", &ObjectsController::dinamiteImpactList, &PrefubController::dinomiteSkillImpactPrefub, 37,
         21},
        {"fuse bomb", &ObjectsController::fitilBombImpactlist, &PrefubController::fitilBombSkillImpactPrefub,
         37, 21},
        {"lightning", &ObjectsController::lightingImpactList, &PrefubController::lightingImpactPrefub, 37,
         21},
        {"nuke", &ObjectsController::nukeImpactlist, &PrefubController::nukeRocketSkillImpactPrefub, 413,
         129},
        {"push rocket", &ObjectsController::pushRocketImpactList,
         &PrefubController::pushRocketSkillImpactPrefub, 0, 0},
    };
    int i = 0;
    for (const Case& c : cases) {
        // Apart, and the nuke's disc wholly on the map.
        const float x = 20.0f + float(i % 4) * 28.0f;
        // Four blasts go in a row, at x = 20, 48, 76 and 104, and the next row lies 50 further on.
        // The nuke has index 5, so it lands at x = 20 + 28 = 48 and y = 80.
        const float y = 30.0f + float(i / 4) * 50.0f;
        ++i;
        // Taken anew for each blast, because the marks of earlier ones stay on the ground. The
        // discs must not overlap, or a node already scorched would be missing from the difference.
        const int dark0 = CountSurface(Surface::darkExploded);
        const int light0 = CountSurface(Surface::lightExploded);
        // Ground marks are asked for; the push rocket never makes them.
        objects().GetImpactFromList(objects().*c.pool, Vector3(x + 0.5f, 0.0f, y + 0.5f),
                                    Quaternion::identity(), prefubs().*c.recipe, true);
        game.Frames(1);
        const int dark = CountSurface(Surface::darkExploded) - dark0;
        const int light = CountSurface(Surface::lightExploded) - light0;
        EXPECT_EQ(dark + light, c.scorched) << c.name;
        EXPECT_EQ(light, c.light) << c.name;
    }
}

// Centres a nuke on node (0, 0), where most of its disc falls outside the grid. Reaching the count
// at all shows that the missing nodes are skipped.
TEST_F(GodSkillTest, ANukeAtTheEdgeScorchesOnlyTheMap) {
    const int before = CountSurface(Surface::darkExploded) + CountSurface(Surface::lightExploded);
    objects().GetImpactFromList(objects().nukeImpactlist, Vector3(0.5f, 0.0f, 0.5f), Quaternion::identity(),
                                prefubs().nukeRocketSkillImpactPrefub, true);
    game.Frames(1);
    const int after = CountSurface(Surface::darkExploded) + CountSurface(Surface::lightExploded);
    // The quarter of the 413-node disc that lies on the map, its two edge rows shared.
    EXPECT_GT(after - before, 413 / 4);
    EXPECT_LT(after - before, 413 / 2);
}

// Drops the bomb from a height of 20 over node (64, 40), lets it fall for 2.5 seconds and expects
// slime where other bombs leave burnt ground.
TEST_F(GodSkillTest, ASlimeBombPaintsTheDiscWithoutScorching) {
    const int slime0 = CountSurface(Surface::slurmGround);
    const int scorch0 = CountSurface(Surface::darkExploded) + CountSurface(Surface::lightExploded);
    game.scene().Instantiate(*prefubs().slurmBombPrefub, Vector3(64.5f, 20.0f, 40.5f),
                             Quaternion::identity());
    game.Seconds(2.5);
    EXPECT_EQ(CountSurface(Surface::slurmGround) - slime0, 37);
    EXPECT_EQ(CountSurface(Surface::darkExploded) + CountSurface(Surface::lightExploded), scorch0);
}

TEST_F(GodSkillTest, DynamiteWaitsAloneAndGoesOffDownARow) {
    // Sticks stand at offsets 0, 4, 8, 12, 16 and 20, so six sticks need a row of 21 free nodes.
    const auto [x0, y] = FreeRow(21);
    ASSERT_GE(x0, 0);
    std::vector<Node*> row;
    for (int i = 0; i <= 20; i += 4) {
        Lay(prefubs().dinamitePrefub, x0 + i, y);
        row.push_back(grid().GetNodeAt(x0 + i, y));
    }
    // A long wait with no trigger nearby: the number of sticks must not change.
    game.Seconds(3.0);
    ASSERT_EQ(objects().dinamites.size(), row.size()) << "dynamite on its own never goes off";
    for (Node* n : row) {
        EXPECT_NE(n->flooreGodSkill, nullptr);
        // A stick closes its node to further items for as long as it lies there.
        EXPECT_FALSE(n->canSetItem);
    }
    // A fuse bomb next to the first stick: each blast reaches the next stick four nodes on.
    Lay(prefubs().fitilBombPrefub, x0 - 2, y);
    // The moment is chosen between the first blast and the last, so both checks below depend on
    // the fuse and on the delay from stick to stick.
    game.Seconds(1.6);
    EXPECT_LT(objects().dinamites.size(), row.size()) << "the first stick has gone off";
    EXPECT_FALSE(objects().dinamites.empty()) << "the chain runs one stick after another, not all at once";
    game.Seconds(3.0);
    EXPECT_TRUE(objects().dinamites.empty());
    for (Node* n : row) {
        EXPECT_EQ(n->flooreGodSkill, nullptr);
        // After the blast the node must be free again, with its skill pointer cleared and items
        // allowed.
        EXPECT_TRUE(n->canSetItem);
    }
}

// A unit of a side where it is put (the tests pause the game, so it stays there).
BasicUnit& Stand(HeadlessGame& game, const Template& t, Vector3 at, FactionName side) {
    GameObject& o = game.scene().Instantiate(t, at, Quaternion::identity());
    BasicUnit* u = o.GetComponent<BasicUnit>();
    // The side is set before any frame is stepped with this unit, so the game never updates it
    // under the template's own faction.
    u->factionName = side;
    return *u;
}

// The mine stands at x = 15.5, so the units are 0.9 away at 14.6 and 1.1 away at 16.6. The
// distances are nearly equal; the chunk border between nodes 15 and 16 decides the first two rows,
// and the unit's side decides the last two.
TEST_F(GodSkillTest, MinesLookOnlyAtTheUnitsOfTheirChunk) {
    // Node x = 15 is the last of its chunk; x = 16 the first of the next.
    struct Case {
        const char* name;
        const Template* PrefubController::*mine;
        const Template* PrefubController::*unit;
        float unitX;
        bool fires;
    } cases[] = {
        {"mine, unit in the next chunk", &PrefubController::minePrefub,
         &PrefubController::humanPistolManPrefub, 16.6f, false},
        {"mine, unit in its chunk", &PrefubController::minePrefub, &PrefubController::humanPistolManPrefub,
         14.6f, true},
        {"slime mine, mutant beside it", &PrefubController::slurmMinePrefub,
         &PrefubController::zombieMouthPrefub, 14.6f, false},
        {"slime mine, human beside it", &PrefubController::slurmMinePrefub,
         &PrefubController::humanPistolManPrefub, 14.6f, true},
    };
    // Pausing holds the units in place while the mines still go off, which the rows that expect a
    // blast depend on.
    game.gameConfig().pause = true;
    int y = 40;
    for (const Case& c : cases) {
        Node* node = grid().GetNodeAt(15, y);
        // Moves along column 15 to the next open node, since the mine has to lie in the last
        // column of its chunk. Running off the map ends the search with null, which the assert
        // catches.
        while (node != nullptr && !(node->canSetItem && node->walkable)) {
            node = grid().GetNodeAt(15, ++y);
        }
        ASSERT_NE(node, nullptr) << c.name;
        // Kept for its address alone: a mine that fires may be gone by the time the list is
        // searched, so the pointer must not be dereferenced.
        const Component* mine = Lay(prefubs().*c.mine, 15, y).GetComponent<FloorGodSkill>();
        const FactionName side =
            c.unit == &PrefubController::zombieMouthPrefub ? FactionName::mutantsRed : FactionName::humansRed;
        BasicUnit& unit = Stand(game, *(prefubs().*c.unit), Vector3(c.unitX, 0.0f, float(y) + 0.5f), side);
        game.Seconds(1.5);
        // Where no blast is expected the unit must still be alive, or the mine would have stayed
        // quiet for lack of a target.
        ASSERT_TRUE(unit.alive || c.fires) << c.name;
        const auto& laid = c.mine == &PrefubController::minePrefub ? objects().mines : objects().slurmMines;
        const bool gone = std::find(laid.begin(), laid.end(), mine) == laid.end();
        EXPECT_EQ(gone, c.fires) << c.name;
        // Moves the next row well away, because units and unfired mines from earlier rows remain
        // in the scene.
        y += 12;
    }
}

// From (64, 64) the landing nodes lie 5 away in x on both sides and 5 away upwards in y, but 4
// away downwards: 64 + 5 = 69 against 64 - 4 = 60. Diagonals use 5 in x and 4 in y, as in (69,
// 68). From (0, 0), five of the eight fall off the map and three remain.
TEST_F(GodSkillTest, ThePushRocketLandingNodesKeepTheirShortDownwardStep) {
    struct Case {
        Vector3 at;
        std::set<std::pair<int, int>> nodes;
    } cases[] = {
        {{64.5f, 0.0f, 64.5f},
         {{64, 69}, {69, 68}, {69, 64}, {69, 60}, {64, 60}, {59, 60}, {59, 64}, {59, 68}}},
        {{0.5f, 0.0f, 0.5f}, {{0, 5}, {5, 4}, {5, 0}}},
    };
    for (const Case& c : cases) {
        BasicImpact* impact =
            objects().GetImpactFromList(objects().pushRocketImpactList, c.at, Quaternion::identity(),
                                        prefubs().pushRocketSkillImpactPrefub, false);
        ASSERT_NE(impact, nullptr);
        // The landing nodes are read after the impact has had a frame to work them out.
        game.Frames(1);
        // The cast holds because the impact comes from the push rocket list and was requested with
        // the push rocket template.
        auto& push = static_cast<PushRocketImpact&>(*impact);
        std::set<std::pair<int, int>> got;
        // Collected into a set, so the order of the nodes does not matter to the comparison.
        for (const Node* n : push.randomPosNodes) {
            got.insert({n->x, n->y});
        }
        EXPECT_EQ(got, c.nodes);
        EXPECT_EQ(push.pushForce, 5);
        EXPECT_EQ(push.pushForceDiagonal, 4);
    }
}

TEST_F(GodSkillTest, APushMovesUnitsWithoutHurtingThem) {
    // Paused so that the unit does not walk; a change in its position then comes from the push.
    game.gameConfig().pause = true;
    BasicUnit& unit =
        Stand(game, *prefubs().humanPistolManPrefub, Vector3(66.5f, 0.0f, 64.5f), FactionName::humansRed);
    game.Seconds(1.1);
    // Read just before the push, to be compared exactly afterwards.
    const float hp = unit.hp;
    objects().GetImpactFromList(objects().pushRocketImpactList, Vector3(64.5f, 0.0f, 64.5f),
                                Quaternion::identity(), prefubs().pushRocketSkillImpactPrefub, false);
    game.Seconds(0.5);
    EXPECT_EQ(unit.hp, hp);
    // Pushed outwards by half the force, or kept where it was if the landing node is blocked.
    const Vector3 p = unit.transform().position();
    // The unit stands on the x side of the blast in the same row, so its landing node is the one 5
    // further on in x: 64 + 5 = 69.
    const Node* landing = grid().GetNodeAt(69, 64);
    if (landing->walkable) {
        // Half of the force of 5 is 2.5, and 66.5 + 2.5 = 69.
        EXPECT_NEAR(p.x, 69.0f, 0.01f);
    } else {
        EXPECT_NEAR(p.x, 66.5f, 0.01f);
    }
}

// Takes three impacts from one list. The second request comes while the first impact is busy and
// must add a new one; the third comes after the first has gone idle and must reuse it.
TEST_F(GodSkillTest, ImpactsComeBackToTheirPoolAfterThreeSeconds) {
    const Vector3 at(30.5f, 0.0f, 30.5f);
    auto take = [&] {
        BasicImpact* i = objects().GetImpactFromList(objects().rocketImpactList, at, Quaternion::identity(),
                                                     prefubs().rocketSkillImpactPrefub, false);
        // Lets the impact start before the caller goes on to wait or ask for another.
        game.Frames(1);
        return i;
    };
    BasicImpact* first = take();
    game.Seconds(1.0);
    BasicImpact* second = take();
    EXPECT_NE(first, second) << "the first is still busy";
    EXPECT_EQ(objects().rocketImpactList.size(), 2u);
    // The first impact is now a little over 3.2 seconds old and idle, while the second, at about
    // 2.2 seconds, is still busy. The third request therefore has one candidate.
    game.Seconds(2.2);
    EXPECT_FALSE(first->isActive);
    EXPECT_EQ(take(), first);
    // Reuse leaves the list at its old length.
    EXPECT_EQ(objects().rocketImpactList.size(), 2u);
}

// Strikes two occupied nodes and checks that their state still belongs to the wall and the stick.
TEST_F(GodSkillTest, LightningNeverOpensANodeItDidNotTake) {
    const auto [x, y] = FreeRow(3);
    ASSERT_GE(x, 0);
    // A wall, then a dynamite stick beside it: the strike must leave both nodes as they were.
    GameObject& wall = Lay(prefubs().humanBigWallHorisontal, x, y);
    GameObject& stick = Lay(prefubs().dinamitePrefub, x + 2, y);
    // Gives the wall and the stick time to register on their nodes before the strikes; the assert
    // below confirms it for the wall.
    game.Frames(2);
    Node* wallNode = grid().GetNodeAt(x, y);
    Node* stickNode = grid().GetNodeAt(x + 2, y);
    ASSERT_EQ(wallNode->mapObject, wall.GetComponent<BasicMapObject>());
    game.scene().Instantiate(*prefubs().lightingPrefub, Vector3(float(x) + 0.5f, 20.0f, float(y) + 0.5f),
                             Quaternion::identity());
    game.scene().Instantiate(*prefubs().lightingPrefub, Vector3(float(x) + 2.5f, 20.0f, float(y) + 0.5f),
                             Quaternion::identity());
    // A single frame, so the check comes before the stick has had time to go off.
    game.Frames(1);
    EXPECT_FALSE(wallNode->canSetItem) << "the wall's node stays closed to items";
    EXPECT_EQ(stickNode->flooreGodSkill, stick.GetComponent<FloorGodSkill>())
        << "the stick keeps its node until it goes off";
}

}  // namespace
}  // namespace regolith
