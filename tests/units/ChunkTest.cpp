/*
 * Checks how the map is cut into chunks, how units are sorted into them and what happens around a
 * chunk marked dirty. Sorting is periodic, so between two passes a chunk's list can lag behind the
 * real positions; the tests use that gap to see whether units that move, die or are destroyed
 * leave stale entries. The list and the unit's own chunk pointer refer to each other, so whichever
 * side goes first has to be cleared from the other. A dirty chunk makes walking units in it and in
 * its neighbours ask for new paths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnitsTestSupport.h"
#include "map/Chunk.h"
#include "map/ChunkController.h"
#include "map/MapController.h"
#include "platform/LineRenderer.h"

namespace regolith::test {
namespace {

// Records the path requests of the re-path pass.
class PathSpy : public Unit {
public:
    // The overrides count and do nothing else, so a request shows as a number and leaves the
    // unit's state and path as they were.
    int toUnit = 0;
    int toNeutralFlag = 0;
    int toEnemyFlag = 0;
    void CalculatePathToUnitForAttack() override { ++toUnit; }
    void CalculatePathToNeutralFlag() override { ++toNeutralFlag; }
    void CalculatePathToEnemyFlag() override { ++toEnemyFlag; }
};

// A 64 x 64 map cut into 4 x 4 chunks by a controller of the test's own.
class Chunks : public ::testing::Test {
protected:
    // The scene is declared before the pointer and therefore built first; the other order would
    // read the controller from a scene that does not exist yet.
    Chunks() : s(std::vector<std::string>(64, std::string(64, '.'))), chunks(s.chunks) {}
    UnitsScene s;
    ChunkController* chunks;
};

TEST_F(Chunks, NodesBelongToTheirChunkAndNeighboursComeInOrder) {
    ASSERT_EQ(chunks->chunkGridSize, 4);
    ASSERT_EQ(chunks->allChunks.size(), 16u);
    // The list index is cx * 4 + cy, so index 1 is chunk (0, 1) and not (1, 0).
    EXPECT_EQ(chunks->allChunks[1], chunks->GetChunk(0, 1));  // cx outer, cy inner
    Chunk* c = chunks->GetChunk(1, 2);
    ASSERT_EQ(c->chunkNodes.size(), 256u);
    // Each chunk covers 16 x 16 nodes: 16 / 16 = 1 and 32 / 16 = 2 give chunk (1, 2), whose last
    // node is (31, 47). One step further in x belongs to (2, 2).
    EXPECT_EQ(s.node(16, 32).nodeChunk, c);
    EXPECT_EQ(s.node(31, 47).nodeChunk, c);
    EXPECT_EQ(s.node(32, 47).nodeChunk, chunks->GetChunk(2, 2));
    EXPECT_EQ(chunks->GetChunk(-1, 0), nullptr);
    EXPECT_EQ(chunks->GetChunk(0, 4), nullptr);

    auto at = [&](int x, int y) { return chunks->GetChunk(x, y); };
    // Order matters here: left, right, lower and upper neighbour first, then the four diagonals.
    // Chunks at the edge leave out the missing ones and keep the order, which gives three
    // neighbours in a corner and five on a side.
    EXPECT_EQ(c->neighboursChunks, (std::vector<Chunk*>{at(0, 2), at(2, 2), at(1, 1), at(1, 3), at(0, 1),
                                                        at(2, 1), at(0, 3), at(2, 3)}));
    EXPECT_EQ(at(0, 0)->neighboursChunks, (std::vector<Chunk*>{at(1, 0), at(0, 1), at(1, 1)}));
    EXPECT_EQ(at(3, 3)->neighboursChunks, (std::vector<Chunk*>{at(2, 3), at(3, 2), at(2, 2)}));
    EXPECT_EQ(at(0, 2)->neighboursChunks.size(), 5u);
    EXPECT_EQ(at(3, 1)->neighboursChunks.size(), 5u);
}

TEST_F(Chunks, AUnitPlacedBetweenRebucketingsJoinsAtTheNextOne) {
    Unit& u = s.AddUnit(FactionName::humansRed, 20.5f, 40.5f);
    Unit& turret = s.AddUnit(FactionName::alienRed, 1.5f, 1.5f, BasicUnit::UnitType::turret);
    s.game.Frames(1);
    // The turret is entered in its faction's turret list by hand, and the pass below is expected
    // to sort it in along with the ordinary unit.
    s.faction(FactionName::alienRed).gunTurretsList.push_back(&turret);
    Chunk* c = chunks->GetChunk(1, 2);
    // The argument is the time passed. Half a second leaves the one-second countdown unfinished;
    // the second half brings it to zero, runs the pass and reloads it.
    chunks->UnitsChunkControllTimer(0.5f);
    EXPECT_TRUE(c->chunkUnits.empty());
    chunks->UnitsChunkControllTimer(0.5f);
    EXPECT_EQ(c->chunkUnits, (std::vector<BasicUnit*>{&u}));
    EXPECT_EQ(chunks->GetChunk(0, 0)->chunkUnits, (std::vector<BasicUnit*>{&turret}));
    EXPECT_FLOAT_EQ(chunks->unitChunkTime, 1.0f);
    // Moving away shows only at the next re-bucketing.
    u.transform().SetPosition({40.5f, 0.0f, 40.5f});
    chunks->UnitsChunkControllTimer(0.9f);
    EXPECT_EQ(c->chunkUnits, (std::vector<BasicUnit*>{&u}));
    // After 0.9 s about 0.1 s is left, and 0.125 s clears that with some room for rounding.
    chunks->UnitsChunkControllTimer(0.125f);
    EXPECT_TRUE(c->chunkUnits.empty());
    EXPECT_EQ(chunks->GetChunk(2, 2)->chunkUnits, (std::vector<BasicUnit*>{&u}));
    // The list holds a plain pointer that the test put there, so the test takes it out again
    // before the scene goes.
    s.faction(FactionName::alienRed).gunTurretsList.clear();
}

// However a unit leaves the world, no chunk list may keep it: the re-path pass would read a freed
// object. Each case buckets a unit in chunk (1, 2), moves it across the border into (2, 2) and
// takes it out before the next re-bucketing.
TEST_F(Chunks, AUnitThatLeavesTheWorldLeavesTheChunkListItIsIn) {
    enum class Exit { dieQueued, destroyedAtOnce, turretDestroyed };
    for (Exit exit : {Exit::dieQueued, Exit::destroyedAtOnce, Exit::turretDestroyed}) {
        SCOPED_TRACE(static_cast<int>(exit));
        const bool turret = exit == Exit::turretDestroyed;
        Unit& u = s.AddUnit(FactionName::humansRed, 20.5f, 40.5f,
                            turret ? BasicUnit::UnitType::turret : BasicUnit::UnitType::unit);
        s.game.Frames(1);
        if (turret) {
            s.faction(FactionName::humansRed).gunTurretsList.push_back(&u);
        }
        chunks->UnitsChunkControll();
        Chunk* before = chunks->GetChunk(1, 2);
        ASSERT_TRUE(Contains(before->chunkUnits, static_cast<BasicUnit*>(&u)));
        // From now on the position says (2, 2) while the list entry is still in (1, 2). A removal
        // that looked up the chunk by position would search the wrong list.
        u.transform().SetPosition({40.5f, 0.0f, 40.5f});
        if (exit == Exit::dieQueued) {
            u.Die(true);
        } else {
            if (turret) {
                // The turret's entry was made by the test, so it is dropped before the object is
                // destroyed and cannot be left pointing at it.
                s.faction(FactionName::humansRed).gunTurretsList.clear();
            }
            s.scene().Destroy(u.gameObject());
        }
        // Gives the removal a frame to finish, since death and destruction need not take effect
        // within the call.
        s.game.Frames(1);
        EXPECT_TRUE(before->chunkUnits.empty());
        EXPECT_TRUE(chunks->GetChunk(2, 2)->chunkUnits.empty());
        // The pass that used to read the freed unit.
        before->chunkIsDirty = true;
        // The pass works on dirty chunks, hence the mark set just before. There is no expectation
        // after it: the call itself is the check, as it must get through without meeting the
        // removed unit.
        chunks->IdleChunkUnitsAndCoastCheker();
    }
}

TEST_F(Chunks, UnitsOutliveTheChunksOfAControllerThatGoes) {
    ChunkController& other = s.scene().CreateGameObject("other").AddComponent<ChunkController>();
    // Switched off so that it does nothing on its own; its chunks are made and filled by the
    // direct calls below.
    other.enabled = false;
    other.MakeChunks(64);
    Unit& u = s.AddUnit(FactionName::humansRed, 20.5f, 40.5f);
    s.game.Frames(1);
    other.UnitsChunkControll();
    // Confirms that the second controller's chunk is the one the unit refers to; otherwise
    // destroying that controller would prove nothing.
    ASSERT_EQ(u.unitChunk, other.GetChunk(1, 2));
    s.scene().Destroy(other.gameObject());
    s.game.Frames(1);
    EXPECT_EQ(u.unitChunk, nullptr);
    // The unit goes after its chunk has gone, so its own clean-up must cope with having no chunk
    // to leave.
    s.scene().Destroy(u.gameObject());
    s.game.Frames(1);
}

TEST_F(Chunks, DiagnosticGridLinesFollowTheChunkEdges) {
    // The scene may already contain lines, so the test compares the difference and not the total.
    const std::size_t before = s.scene().FindObjectsOfType<LineRenderer>().size();
    ChunkController& drawn = s.scene().CreateGameObject("drawn").AddComponent<ChunkController>();
    drawn.makeGrids = true;
    s.game.Frames(1);
    // Four chunks a side make 16, so 32 lines for the chunks and 2 for the far edges, 34 in all.
    ASSERT_EQ(drawn.chunkGridSize, 4);
    // Lower and left edge of every chunk, plus the two far edges of the map.
    EXPECT_EQ(s.scene().FindObjectsOfType<LineRenderer>().size() - before, 16u * 2u + 2u);
}

TEST_F(Chunks, StartGroundCheckMarksEveryChunkAndTheMap) {
    chunks->StartGroundCheck();
    for (const Chunk* c : chunks->allChunks) {
        EXPECT_TRUE(c->chunkIsDirty);
    }
    // The scene may come without a map controller, in which case the chunk marks are all there is
    // to check.
    if (s.world().mapController != nullptr) {
        EXPECT_TRUE(s.world().mapController->mapIsDirty);
    }
}

// Chunk (1, 1) is made dirty. The units differ in where they stand, whether they walk and whether
// they have a target, and together they show who is sent on a new path, who is stopped and who is
// left alone.
TEST_F(Chunks, ADirtyChunkRepathsWalkingUnitsAroundItAndIdlesThoseWithoutTarget) {
    Unit& enemy = s.AddUnit(FactionName::alienRed, 60.5f, 60.5f);
    PathSpy& chaser = s.AddUnit<PathSpy>(FactionName::humansRed, 20.5f, 20.5f);    // dirty chunk (1, 1)
    PathSpy& lost = s.AddUnit<PathSpy>(FactionName::humansRed, 21.5f, 20.5f);      // same chunk, no target
    PathSpy& capturer = s.AddUnit<PathSpy>(FactionName::humansRed, 36.5f, 20.5f);  // neighbour (2, 1)
    PathSpy& lostNear = s.AddUnit<PathSpy>(FactionName::humansRed, 36.5f, 36.5f);  // neighbour (2, 2)
    PathSpy& idle = s.AddUnit<PathSpy>(FactionName::humansRed, 22.5f, 20.5f);
    PathSpy& farAway = s.AddUnit<PathSpy>(FactionName::humansRed, 60.5f, 20.5f);  // chunk (3, 1)
    s.game.Frames(1);
    chunks->UnitsChunkControll();
    GameObject& fgo = s.scene().CreateGameObject("flagStandIn");
    // A plain map object is enough as a target, because the spy only counts the request and never
    // looks at the object.
    BasicMapObject& target = fgo.AddComponent<BasicMapObject>();
    auto walk = [](PathSpy& u, BasicUnit::UnitState st) {
        u.unitState = st;
        u.aiMovement = true;
        // Set far above the retry range, so a value between 0.1 and 0.5 afterwards must have been
        // written by the pass.
        u.findEnemyTime = 9.0f;
    };
    walk(chaser, BasicUnit::UnitState::unitMoveToEnemy);
    chaser.unitForAttack = &enemy;
    walk(lost, BasicUnit::UnitState::unitMoveToEnemy);
    walk(capturer, BasicUnit::UnitState::unitMoveToCapitureFlag);
    capturer.mapObjectForAttack = &target;
    walk(lostNear, BasicUnit::UnitState::unitMoveToEnemyBase);
    walk(farAway, BasicUnit::UnitState::unitMoveToEnemy);
    farAway.unitForAttack = &enemy;
    chunks->GetChunk(1, 1)->chunkIsDirty = true;

    chunks->IdleChunkUnitsAndCoastCheker();
    EXPECT_EQ(chaser.toUnit, 1);
    EXPECT_EQ(lost.unitState, BasicUnit::UnitState::unitIdle);
    EXPECT_FALSE(lost.aiMovement);
    // This unit stands in a neighbour of the dirty chunk, whose paths may also lead through the
    // changed ground.
    EXPECT_EQ(capturer.toNeutralFlag, 1);
    EXPECT_EQ(lostNear.unitState, BasicUnit::UnitState::unitIdle);
    EXPECT_GE(lostNear.findEnemyTime, 0.1f);  // searches again soon
    EXPECT_LE(lostNear.findEnemyTime, 0.5f);
    EXPECT_EQ(idle.toUnit + idle.toNeutralFlag + idle.toEnemyFlag, 0);
    EXPECT_EQ(idle.unitState, BasicUnit::UnitState::unitIdle);
    // It walks and has a target like the chaser, but chunk (3, 1) is two columns away from (1, 1)
    // and so outside the neighbours.
    EXPECT_EQ(farAway.toUnit, 0);
    // The pass clears the mark itself, which is why a second call straight after it finds nothing
    // to do.
    EXPECT_FALSE(chunks->GetChunk(1, 1)->chunkIsDirty);
    // Clean chunks are left alone.
    chunks->IdleChunkUnitsAndCoastCheker();
    EXPECT_EQ(chaser.toUnit, 1);
}

// The unit is walking and has a target, so alive it would be sent on a new path. Killed by the
// damage, it stays in the chunk list until the frame ends, and the pass has to skip it there.
TEST_F(Chunks, ADeadUnitIsSkippedAndLeavesItsChunkAtFrameEnd) {
    PathSpy& u = s.AddUnit<PathSpy>(FactionName::humansRed, 20.5f, 20.5f);
    Unit& enemy = s.AddUnit(FactionName::alienRed, 60.5f, 60.5f);
    s.game.Frames(1);
    chunks->UnitsChunkControll();
    u.unitState = BasicUnit::UnitState::unitMoveToEnemy;
    u.aiMovement = true;
    u.unitForAttack = &enemy;
    u.GetDamage(1e6f, nullptr, {});
    chunks->GetChunk(1, 1)->chunkIsDirty = true;
    chunks->IdleChunkUnitsAndCoastCheker();
    EXPECT_EQ(u.toUnit, 0);
    // The entry is still there after the pass, so the zero above comes from skipping the dead unit
    // and not from an empty list.
    ASSERT_EQ(chunks->GetChunk(1, 1)->chunkUnits.size(), 1u);
    s.game.Frames(1);
    EXPECT_TRUE(chunks->GetChunk(1, 1)->chunkUnits.empty());
}

}  // namespace
}  // namespace regolith::test
