/*
 * Checks which enemy a unit picks when it searches, and which it lists as nearby. The choice
 * depends on distance, vision, rooms, walls in the line of fire and the chunk a unit is sorted
 * into, so the tests place units, call Begin to fill chunks and rooms, and then query without
 * stepping a frame. Setting alive to false removes a candidate without sorting the chunks again.
 */
#include <gtest/gtest.h>

#include "units/BehaviourTestSupport.h"

namespace regolith::test {
namespace {

using FN = FactionName;

// All three enemies are exactly 3 away, so distance cannot decide. The chunk border at x = 16 puts
// the east one in the next chunk, which makes it last although it was made first.
TEST(BehaviourTargetingTest, EqualDistancesKeepTheFirstMet) {
    BehaviourScene s;
    Unit& seeker = s.Soldier(FN::humansRed, 15.5f, 8.5f);
    // Made first, so first in the faction's list, but it stands in the neighbour chunk.
    Unit& east = s.Soldier(FN::alienRed, 18.5f, 8.5f);
    Unit& west = s.Soldier(FN::alienRed, 12.5f, 8.5f);
    Unit& north = s.Soldier(FN::alienRed, 15.5f, 11.5f);
    s.Begin();
    ASSERT_EQ(east.unitChunk, s.chunks->GetChunk(1, 0));
    ASSERT_EQ(west.unitChunk, seeker.unitChunk);
    EXPECT_EQ(seeker.FindUnitForAttack(), &west) << "own chunk before the neighbours";

    west.alive = false;
    EXPECT_EQ(seeker.FindUnitForAttack(), &north) << "list order within the chunk";
    north.alive = false;
    EXPECT_EQ(seeker.FindUnitForAttack(), &east);
}

TEST(BehaviourTargetingTest, VisionLimitsEvenALoneEnemy) {
    struct Case {
        float distance;
        bool found;
    };
    // The limit of 10 is inclusive. The first three enemies stand below x = 16, in the seeker's
    // own chunk, so it is vision and not the chunk that rejects 10.01.
    for (const Case c : {Case{9.99f, true}, Case{10.0f, true}, Case{10.01f, false}, Case{14.0f, false}}) {
        BehaviourScene s;
        Unit& seeker = s.Soldier(FN::humansRed, 4.5f, 4.5f, 10.0f, 4.0f);
        Unit& enemy = s.Soldier(FN::alienBlue, 4.5f + c.distance, 4.5f);
        s.Begin();
        EXPECT_EQ(seeker.FindUnitForAttack() == &enemy, c.found) << "at " << c.distance;
    }
}

// Seeker and enemy are exactly 4 apart, with the rock column at x = 10 between them, so a reach of
// 4.0 just suffices and 3.9 does not.
TEST(BehaviourTargetingTest, OtherRoomOnlyWithinReachAndWithoutAWall) {
    struct Case {
        float reach;
        bool wallOnLine;
        bool bulletsHitWall;
        bool found;
    };
    const Case cases[] = {
        {3.9f, false, true, false},  // seen, but behind the rock and out of reach
        {4.0f, false, true, true},   // reach is inclusive
        {6.0f, true, true, false},   // a wall bullets hit hides it
        {6.0f, true, false, true},   // one they fly over does not
    };
    for (const Case& c : cases) {
        BehaviourScene s(BehaviourScene::Split(32, 10));
        Unit& seeker = s.Soldier(FN::humansRed, 8.5f, 5.5f, 10.0f, c.reach);
        Unit& enemy = s.Soldier(FN::mutantsBlue, 12.5f, 5.5f);
        if (c.wallOnLine) {
            // Node (9, 5) lies on the straight line from node 8 to node 12, in front of the rock.
            s.PlaceWall(9, 5).canBeHitByBullet = c.bulletsHitWall;
        }
        s.Begin();
        // The rows mean nothing if both units share a room, so this is made sure of first.
        ASSERT_NE(s.node(8, 5).roomNum, s.node(12, 5).roomNum);
        EXPECT_EQ(seeker.FindUnitForAttack() == &enemy, c.found)
            << "reach " << c.reach << " wall " << c.wallOnLine << " hit " << c.bulletsHitWall;
    }
}

// The enemy is 6 away with a reach of 2. The rule for other rooms would reject it, but a unit on
// rock has room -1 and vision alone decides.
TEST(BehaviourTargetingTest, AnEnemyInNoRoomIsSeenBeyondReach) {
    BehaviourScene s(BehaviourScene::Split(32, 10));
    Unit& seeker = s.Soldier(FN::humansRed, 4.5f, 5.5f, 10.0f, 2.0f);
    Unit& onRock = s.Soldier(FN::alienRed, 10.5f, 5.5f);
    s.Begin();
    ASSERT_EQ(s.node(10, 5).roomNum, -1);
    EXPECT_EQ(seeker.FindUnitForAttack(), &onRock);
}

TEST(BehaviourTargetingTest, SameRaceOfAnotherColourIsHostileOwnFactionNever) {
    BehaviourScene s;
    Unit& seeker = s.Soldier(FN::humansRed, 5.5f, 5.5f);
    Unit& friendUnit = s.Soldier(FN::humansRed, 6.5f, 5.5f);
    Unit& blue = s.Soldier(FN::humansBlue, 9.5f, 5.5f);
    s.Begin();
    EXPECT_EQ(seeker.FindUnitForAttack(), &blue);
    // Seen from blue, the friend is 3 away and the seeker 4, so the friend is the nearer enemy.
    EXPECT_EQ(blue.FindUnitForAttack(), &friendUnit);
    blue.alive = false;
    EXPECT_EQ(seeker.FindUnitForAttack(), nullptr);
}

TEST(BehaviourTargetingTest, NearestBehindAWallGivesWayToTheNextInSight) {
    BehaviourScene s;
    Unit& seeker = s.Soldier(FN::alienRed, 5.5f, 5.5f);
    Unit& far = s.Soldier(FN::humansYelow, 5.5f, 11.5f);
    Unit& hidden = s.Soldier(FN::humansYelow, 8.5f, 5.5f);
    Unit& farther = s.Soldier(FN::humansYelow, 12.5f, 5.5f);
    // The wall on node (7, 5) covers the enemies 3 and 7 away along the row; the one 6 away along
    // z stays in sight.
    s.PlaceWall(7, 5);
    s.Begin();
    EXPECT_EQ(seeker.FindUnitForAttack(), &far);
    ASSERT_FALSE(seeker.raycastResultToEnemy.empty());
    far.alive = false;
    EXPECT_EQ(seeker.FindUnitForAttack(), nullptr) << "both left are behind the wall";
    (void)hidden;
    (void)farther;
}

TEST(BehaviourTargetingTest, NearbyEnemiesComeChunkByChunkWithoutOwnSide) {
    BehaviourScene s(BehaviourScene::Open(64));
    Unit& seeker = s.Soldier(FN::humansRed, 20.5f, 20.5f);
    Unit& mate = s.Soldier(FN::humansRed, 21.5f, 20.5f);
    Unit& nextChunk = s.Soldier(FN::alienRed, 33.5f, 20.5f);
    Unit& home = s.Soldier(FN::alienRed, 22.5f, 20.5f);
    Unit& tooFar = s.Soldier(FN::alienRed, 50.5f, 20.5f);
    s.Begin();
    // The seeker is in chunk (1, 1). The enemy at x = 33.5 is in neighbour (2, 1) and is listed
    // although it is 13 away, beyond the vision of 10; x = 50.5 falls in chunk (3, 1), which is no
    // neighbour. The own chunk comes first, whatever the order of creation.
    const std::vector<BasicUnit*> near =
        seeker.GetAllEnemyUnitNearCurrentObject(seeker.transform().position());
    EXPECT_EQ(near, (std::vector<BasicUnit*>{&home, &nextChunk}));
    (void)mate;
    (void)tooFar;
}

}  // namespace
}  // namespace regolith::test
