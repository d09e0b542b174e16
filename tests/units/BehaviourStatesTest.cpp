/*
 * Puts a few units on a small drawn map and checks the state, target and path they end up with
 * after a decision. The scene is paused, so a unit acts when a test steps its behaviour or calls
 * one decision method directly, and a countdown set to zero makes its check due at once. Units and
 * flags are placed first, then Begin starts them, sorts units into chunks and prepares the node
 * flow; targets and sides are written after that. A target is a two-way link, so several tests
 * look at both the unit's pointer and the target's attackers list.
 */
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "units/BehaviourTestSupport.h"

namespace regolith::test {
namespace {

using FN = FactionName;
using State = BasicUnit::UnitState;

// Calls the setters one after another on the same unit through member pointers, so each row has to
// undo whatever the row before it left behind.
TEST(BehaviourStatesTest, SettersWriteStateWalkingAndAnimatorFlags) {
    struct Case {
        void (BasicUnit::*set)();
        State state;
        bool walking;
        bool flags;  // turrets leave the animator alone
        bool run, idle, shoot;
    };
    const Case cases[] = {
        {&BasicUnit::SetUnitIdleState, State::unitIdle, false, true, false, true, false},
        {&BasicUnit::SetUnitMoveToPosState, State::unitMoveToPos, true, true, true, false, false},
        {&BasicUnit::SetUnitMoveToEnemyState, State::unitMoveToEnemy, true, true, true, false, false},
        {&BasicUnit::SetUnitAttackEnemyState, State::unitAttackEnemy, false, true, false, false, true},
        {&BasicUnit::SeUnitMoveToEnemyBaseState, State::unitMoveToEnemyBase, true, true, true, false, false},
        {&BasicUnit::SetUnitAttackObjectForAttackState, State::unitAttackEnemyBase, false, true, false, false,
         true},
        {&BasicUnit::SetTurretIdleState, State::turretIdle, false, false, false, false, false},
        {&BasicUnit::SetTurretAtackUnitStateState, State::turretAttackUnit, false, false, false, false,
         false},
        {&BasicUnit::SeUnitMoveToCapitureFlagState, State::unitMoveToCapitureFlag, true, true, true, false,
         false},
        {&BasicUnit::SeUnitMoveForBuildingState, State::engineerUnitMoveToBuildingPlace, true, true, true,
         false, false},
        {&BasicUnit::SeUnitBuildingState, State::engineerUnitBuilding, false, true, false, false, true},
    };
    BehaviourScene s;
    Unit& unit = s.Soldier(FN::humansRed, 5.5f, 5.5f);
    Animator& animator = unit.gameObject().AddComponent<Animator>();
    // The unit's animator pointer is filled by hand, before the first frame, so the setters have
    // something to write to.
    unit.animator = &animator;
    s.Begin();
    for (const Case& c : cases) {
        // Every flag set, so that a setter that leaves them shows it.
        for (const char* name : {"Run", "Idle", "Shoot"}) {
            animator.SetBool(name, true);
        }
        // Starts from the opposite of the expected value, so a setter that forgets aiMovement
        // fails in walking and standing rows alike.
        unit.aiMovement = !c.walking;
        (unit.*c.set)();
        EXPECT_EQ(unit.unitState, c.state);
        EXPECT_EQ(unit.aiMovement, c.walking) << static_cast<int>(c.state);
        // Where flags is false the expected value is the true written by the loop above, which
        // proves that the turret setters did not touch the animator.
        EXPECT_EQ(animator.GetBool("Run"), c.flags ? c.run : true) << static_cast<int>(c.state);
        EXPECT_EQ(animator.GetBool("Idle"), c.flags ? c.idle : true) << static_cast<int>(c.state);
        EXPECT_EQ(animator.GetBool("Shoot"), c.flags ? c.shoot : true) << static_cast<int>(c.state);
    }
}

// The seeker stands 3 from the enemy with a reach of 4, so it can fight without walking. Taking
// the new target must also undo the old link to the flag at both ends, or the flag would go on
// listing a unit that no longer comes for it.
TEST(BehaviourStatesTest, IdleSearchTakesTheEnemyAndLeavesItsFlag) {
    BehaviourScene s;
    Unit& seeker = s.Soldier(FN::humansRed, 5.5f, 5.5f, 10.0f, 4.0f);
    Unit& near = s.Soldier(FN::alienRed, 8.5f, 5.5f);
    Flag& flag = s.PlaceFlag(20, 20);
    s.Begin();
    seeker.mapObjectForAttack = &flag;
    AddLinkIfAbsent(flag.attackers, static_cast<BasicUnit*>(&seeker));
    // Zero makes the search due in the very next step; the search then reloads the countdown with
    // the period from the settings.
    seeker.findEnemyTime = 0.0f;
    BehaviourScene::Step(seeker);
    EXPECT_EQ(seeker.unitForAttack.get(), &near);
    EXPECT_EQ(seeker.unitState, State::unitAttackEnemy) << "within reach: fight at once";
    EXPECT_FLOAT_EQ(seeker.findEnemyTime, s.SearchPeriod());
    EXPECT_EQ(seeker.mapObjectForAttack.get(), nullptr);
    EXPECT_TRUE(flag.attackers.empty());
    ASSERT_EQ(near.attackers.size(), 1u);
    EXPECT_EQ(near.attackers[0].get(), &seeker);

    // Out of reach: a chase along a path to the target's node.
    Unit& chaser = s.Soldier(FN::alienRed, 5.5f, 12.5f, 10.0f, 4.0f);
    // Needed a second time: the chaser was made after the first call and still has to be started
    // and put into a chunk before it can search.
    s.Begin();
    chaser.findEnemyTime = 0.0f;
    BehaviourScene::Step(chaser);
    // The seeker is 7 away, inside the vision of 10 but outside the reach of 4, so the result is a
    // chase. The nearer unit at x = 8.5 is of the chaser's own side and does not count.
    EXPECT_EQ(chaser.unitForAttack.get(), &seeker);
    EXPECT_EQ(chaser.unitState, State::unitMoveToEnemy);
    ASSERT_FALSE(chaser.currentPath.empty());
    // The position (5.5, 5.5) lies in node (5, 5), so the path ends on the target's own node.
    EXPECT_EQ(chaser.currentPath.back(), (GridPos{5, 5}));
}

// Calls the end-of-path decision directly with a target at three distances. It either starts the
// fight or asks for another path, and in all three cases the target is kept.
TEST(BehaviourStatesTest, ChaseEndReRunsTheDecision) {
    struct Case {
        float gap;
        float reach;
        State after;
        bool newPath;
    };
    const Case cases[] = {
        {1.9f, 0.5f, State::unitAttackEnemy, false},  // within 2: fight, whatever the reach
        {5.0f, 6.0f, State::unitAttackEnemy, false},  // within reach
        {5.0f, 3.0f, State::unitMoveToEnemy, true},   // still too far: a new path
    };
    for (const Case& c : cases) {
        BehaviourScene s;
        Unit& chaser = s.Soldier(FN::mutantsRed, 5.5f, 5.5f, 10.0f, c.reach);
        Unit& target = s.Soldier(FN::humansBlue, 5.5f + c.gap, 5.5f);
        s.Begin();
        chaser.unitForAttack = &target;
        chaser.SetUnitMoveToEnemyState();
        // An empty path is what a finished walk leaves, and it also means that a path found
        // afterwards must come from FinalPosAction.
        chaser.currentPath.clear();
        chaser.FinalPosAction();
        EXPECT_EQ(chaser.unitState, c.after) << "gap " << c.gap;
        EXPECT_EQ(!chaser.currentPath.empty(), c.newPath) << "gap " << c.gap;
        EXPECT_EQ(chaser.unitForAttack.get(), &target);
    }
}

// A target standing on a rock node has no path to it: the chaser used to ask for a new one every
// frame. It lets it go and searches again shortly.
TEST(BehaviourStatesTest, ATargetNoPathReachesIsDropped) {
    std::vector<std::string> rows = BehaviourScene::Open(32);
    // The first index is the row (y), the second the column (x), so this puts rock on node (12,
    // 5), under the target at (12.5, 5.5).
    rows[5][12] = '#';
    BehaviourScene s(rows);
    // With a reach of 3 and the target 7 away, the chaser cannot shoot from where it stands and
    // depends on a path.
    Unit& chaser = s.Soldier(FN::alienOrange, 5.5f, 5.5f, 10.0f, 3.0f);
    Unit& onRock = s.Soldier(FN::humansRed, 12.5f, 5.5f);
    s.Begin();
    chaser.findEnemyTime = 0.0f;
    BehaviourScene::Step(chaser);
    EXPECT_EQ(chaser.unitForAttack.get(), nullptr);
    EXPECT_EQ(chaser.unitState, State::unitIdle);
    // The retry delay is checked as a range, 0.1 to 0.5 seconds, because the test does not rely on
    // one exact value.
    EXPECT_GE(chaser.findEnemyTime, 0.1f);
    EXPECT_LE(chaser.findEnemyTime, 0.5f);
    EXPECT_TRUE(onRock.attackers.empty());
    // Until the delay runs out nothing is asked again.
    BehaviourScene::Steps(chaser, 0.08f);
    // Steps ran five frames of 1/60 s, about 0.083 s in all, which is less than the shortest delay
    // of 0.1 s. A new search within that time would be too early.
    EXPECT_EQ(chaser.unitState, State::unitIdle);
    EXPECT_EQ(chaser.unitForAttack.get(), nullptr);
}

// The targets stand 2, 4 and 7 away, all inside the vision of 10. Beyond the reach of 3 it is
// therefore the room, not the sight range, that separates chasing from forgetting.
TEST(BehaviourStatesTest, FightCheckChasesInTheRoomAndForgetsAcrossIt) {
    struct Case {
        float targetX;
        State after;
        bool keeps;
    };
    // Rock column at x = 10; the fighter stands at x = 5.5 with a reach of 3.
    const Case cases[] = {
        {7.5f, State::unitAttackEnemy, true},  // in reach: nothing changes
        {9.5f, State::unitMoveToEnemy, true},  // same room: chase again
        {12.5f, State::unitIdle, false},       // other room: forget it
    };
    for (const Case& c : cases) {
        BehaviourScene s(BehaviourScene::Split(32, 10));
        Unit& fighter = s.Soldier(FN::humansViolete, 5.5f, 5.5f, 10.0f, 3.0f);
        Unit& target = s.Soldier(FN::alienViolete, c.targetX, 5.5f);
        s.Begin();
        fighter.unitForAttack = &target;
        // Both ends of the link are set up by hand, so that the check below can tell whether
        // forgetting the target also takes the fighter off its list.
        AddLinkIfAbsent(target.attackers, static_cast<BasicUnit*>(&fighter));
        fighter.SetUnitAttackEnemyState();
        fighter.attackedUnitCheckTime = 0.0f;
        // The timer method is called without MoveAI, so the test has to open the frame itself to
        // give the countdown its time step.
        Time::BeginFrame(kBehaviourFrame);
        fighter.AttackUnitCheckTimer();
        EXPECT_EQ(fighter.unitState, c.after) << c.targetX;
        EXPECT_EQ(fighter.unitForAttack.get() == &target, c.keeps) << c.targetX;
        // The two ends must agree: a kept target still lists the fighter, a forgotten one has an
        // empty list.
        EXPECT_EQ(target.attackers.empty(), !c.keeps) << c.targetX;
    }
}

TEST(BehaviourStatesTest, ALostTargetSendsTheChaserIdle) {
    BehaviourScene s;
    Unit& chaser = s.Soldier(FN::alienBlue, 5.5f, 5.5f);
    Unit& target = s.Soldier(FN::humansRed, 15.5f, 5.5f);
    s.Begin();
    chaser.unitForAttack = &target;
    chaser.SetUnitMoveToEnemyState();
    // Only the flag changes; the target object stays in the scene. The chaser has to notice the
    // death by looking at alive, not by finding its pointer empty.
    target.alive = false;
    BehaviourScene::Step(chaser);
    EXPECT_EQ(chaser.unitState, State::unitIdle);
    EXPECT_EQ(chaser.unitForAttack.get(), nullptr);
}

// There is no enemy and no flag on the map, the situation in which a walking unit would wander.
// The turret gets a full second of frames with a search due in the first one and must still have
// neither path nor movement.
TEST(BehaviourStatesTest, ATurretNeverWandersOff) {
    BehaviourScene s;
    Unit& turret = s.AddUnit(FN::humansRed, 5.5f, 5.5f, BasicUnit::UnitType::turret);
    s.Begin();
    turret.findEnemyTime = 0.0f;
    BehaviourScene::Steps(turret, 1.0f);
    EXPECT_EQ(turret.unitState, State::unitIdle);
    EXPECT_TRUE(turret.currentPath.empty());
    // Compared exactly, without a tolerance, since even a tiny drift would mean that the turret
    // had been moved.
    EXPECT_EQ(turret.transform().position().x, 5.5f);
}

// ---- Flags ----

class FlagBehaviourTest : public ::testing::Test {
protected:
    // The rock column at x = 16 cuts the 32 x 32 map into two rooms, x from 0 to 15 and x from 17
    // to 31. Which flags a unit can walk to depends on the side it stands on.
    FlagBehaviourTest() : s(BehaviourScene::Split(32, 16)) {}

    BehaviourScene s;
};

// The enemy is 2 away with a reach of 4, so an idle unit would attack it at once. Walker, enemy
// and flag share the left room, so neither rock nor distance explains why the enemy is ignored.
TEST_F(FlagBehaviourTest, AFlagWalkerIgnoresEnemiesUntilItArrives) {
    Unit& walker = s.Soldier(FN::humansRed, 3.5f, 3.5f, 10.0f, 4.0f);
    Unit& enemy = s.Soldier(FN::alienRed, 5.5f, 3.5f);
    Flag& flag = s.PlaceFlag(12, 24);
    s.Begin();
    walker.mapObjectForAttack = &flag;
    walker.CalculatePathToNeutralFlag();
    ASSERT_EQ(walker.unitState, State::unitMoveToCapitureFlag);
    ASSERT_FALSE(walker.currentPath.empty());
    walker.findEnemyTime = 0.0f;
    // Two and a half search periods, starting from a countdown of zero, would let an ordinary
    // search come due more than once.
    BehaviourScene::Steps(walker, 2.5f * s.SearchPeriod());
    EXPECT_EQ(walker.unitForAttack.get(), nullptr);
    EXPECT_EQ(walker.unitState, State::unitMoveToCapitureFlag);
    EXPECT_TRUE(enemy.attackers.empty());

    // Taken by its own side on the way: the walk ends.
    flag.factionName = FN::humansRed;
    // One step is enough for the walker to see that the flag now has its own side, and it must
    // drop the target as well as stop.
    BehaviourScene::Step(walker);
    EXPECT_EQ(walker.unitState, State::unitIdle);
    EXPECT_EQ(walker.mapObjectForAttack.get(), nullptr);
}

// The first walker is 1 off on both axes, about 1.41 from the flag; the second is about 22.8 away.
// Both have run out of path, so the end of a walk alone must not count as an arrival, yet both end
// up idle and unlinked.
TEST_F(FlagBehaviourTest, OnlyAWalkerStandingAtTheFlagTakesIt) {
    struct Case {
        float x, z;
        bool captured;
    };
    // The flag stands at (12.5, 24.5).
    for (const Case c : {Case{13.5f, 25.5f, true}, Case{3.5f, 3.5f, false}}) {
        // Each case gets its own scene, because a captured flag or a leftover walker from the
        // first would spoil the second.
        BehaviourScene fresh(BehaviourScene::Split(32, 16));
        Unit& walker = fresh.Soldier(FN::mutantsOrange, c.x, c.z);
        Flag& flag = fresh.PlaceFlag(12, 24);
        fresh.Begin();
        walker.mapObjectForAttack = &flag;
        AddLinkIfAbsent(flag.attackers, static_cast<BasicUnit*>(&walker));
        walker.SeUnitMoveToCapitureFlagState();
        walker.currentPath.clear();
        walker.FinalPosAction();
        EXPECT_EQ(flag.factionName == FN::mutantsOrange, c.captured) << c.x;
        EXPECT_EQ(walker.unitState, State::unitIdle);
        EXPECT_EQ(walker.mapObjectForAttack.get(), nullptr);
        EXPECT_TRUE(flag.attackers.empty());
    }
}

// A flag with no free side in the walker's room gives the zero vector: no place, not the
// map's corner.
TEST_F(FlagBehaviourTest, AFlagWithoutAPlaceToStandIsForgotten) {
    Unit& walker = s.Soldier(FN::humansBlue, 6.5f, 6.5f);
    Flag& flag = s.PlaceFlag(12, 24);
    s.Begin();
    // Blocks the nodes from which the flag can be approached, so that no place to stand is left.
    for (Node* n : flag.nodesPlaceForAttack) {
        n->walkable = false;
    }
    // Walkability was changed directly on the nodes after Begin had prepared the flow, so the flow
    // is made again before a path is requested.
    s.pf.MakeNodesFlow();
    for (auto request : {&BasicUnit::CalculatePathToNeutralFlag, &BasicUnit::CalculatePathToEnemyFlag}) {
        walker.mapObjectForAttack = &flag;
        // The unit starts each round in a walking state, so the idle state expected below must
        // come from the request.
        walker.SetUnitMoveToPosState();
        (walker.*request)();
        EXPECT_EQ(walker.unitState, State::unitIdle);
        EXPECT_EQ(walker.mapObjectForAttack.get(), nullptr);
        EXPECT_TRUE(walker.currentPath.empty()) << "no walk to (0, 0)";
        EXPECT_TRUE(flag.attackers.empty());
    }
}

TEST_F(FlagBehaviourTest, DefendersTakeOnlyAFlagTheyCanReach) {
    // One defender per flag is allowed here, which is what makes the second unit's request come
    // back empty further down.
    s.game.gameConfig().gameConfigData.defenderUnitsCount = 1;
    Unit& guard = s.Soldier(FN::alienRed, 20.5f, 8.5f);
    Unit& second = s.Soldier(FN::alienRed, 21.5f, 8.5f);
    Flag& across = s.PlaceFlag(8, 8);  // beyond the rock column
    Flag& reachable = s.PlaceFlag(24, 24);
    s.Begin();
    across.factionName = FN::alienRed;
    reachable.factionName = FN::alienRed;
    // The flag across the rock is 12 away and the reachable one about 16.5, so a choice by
    // distance alone would pick the wrong flag.
    EXPECT_EQ(guard.CheckCapturedFlags(), &reachable);

    // With no enemy about and both flags already owned by the guard's side, the search has nothing
    // to attack or capture and goes on to defending.
    guard.findEnemyTime = 0.0f;
    BehaviourScene::Step(guard);
    EXPECT_TRUE(guard.defender);
    EXPECT_EQ(guard.defendedFlag.get(), &reachable);
    EXPECT_EQ(guard.defFlagNodes, reachable.flagNodes);
    EXPECT_EQ(guard.unitState, State::unitMoveToPos) << "then it wanders";
    EXPECT_EQ(second.CheckCapturedFlags(), nullptr) << "one defender is enough";

    // A defender walks among its flag's nodes from then on.
    guard.SetUnitIdleState();
    guard.findEnemyTime = 0.0f;
    BehaviourScene::Step(guard);
    ASSERT_EQ(guard.unitState, State::unitMoveToPos);
    ASSERT_FALSE(guard.currentPath.empty());
    // The last node of the path is where the walk will end; the nodes in between may lie outside
    // the flag's set.
    const GridPos end = guard.currentPath.back();
    // Nodes are compared by address, so the end must be one of the very nodes the flag holds.
    EXPECT_NE(std::find(reachable.flagNodes.begin(), reachable.flagNodes.end(), &s.node(end.x, end.y)),
              reachable.flagNodes.end());

    // The capture of its flag releases it, nodes and all.
    Unit& raider = s.Soldier(FN::humansRed, 24.5f, 25.5f);
    s.Begin();
    // The capture is called directly, without walking the raider there. It must clear the flag
    // pointer, the node list and the defender mark together, or the guard would go on circling a
    // lost flag.
    reachable.Capitureflag(raider);
    EXPECT_FALSE(guard.defender);
    EXPECT_TRUE(guard.defFlagNodes.empty());
    EXPECT_EQ(guard.defendedFlag.get(), nullptr);
}

TEST_F(FlagBehaviourTest, ADefenderWithNoFreeFlagNodeStandsStill) {
    Unit& guard = s.Soldier(FN::humansRed, 20.5f, 8.5f);
    s.Begin();
    guard.defender = true;
    // Both nodes are rock, so the guard has a flag area but nowhere in it to walk to. It must stay
    // idle rather than pick a node elsewhere.
    guard.defFlagNodes = {&s.node(16, 3), &s.node(16, 4)};  // the rock column
    guard.findEnemyTime = 0.0f;
    BehaviourScene::Step(guard);
    EXPECT_EQ(guard.unitState, State::unitIdle);
    EXPECT_TRUE(guard.currentPath.empty());
}

// The distance limit is inclusive: 1.5 captures and 1.6 does not. The last two rows show that a
// neutral unit is refused a neutral flag but may take one from a faction.
TEST_F(FlagBehaviourTest, TheControlledUnitTakesFlagsItStandsAt) {
    struct Case {
        FN unitSide;
        FN flagSide;
        float gap;
        bool captured;
    };
    const Case cases[] = {
        {FN::humansRed, FN::neutralFlag, 1.5f, true},
        {FN::humansRed, FN::neutralFlag, 1.6f, false},
        {FN::humansRed, FN::alienRed, 1.0f, true},
        {FN::neutralUnitOrBuilding, FN::neutralFlag, 1.0f, false},  // animals take no unowned flag
        {FN::neutralUnitOrBuilding, FN::alienRed, 1.0f, true},
    };
    for (const Case& c : cases) {
        BehaviourScene fresh(BehaviourScene::Split(32, 16));
        Unit& player = fresh.Soldier(c.unitSide, 24.5f + c.gap, 24.5f);
        Flag& flag = fresh.PlaceFlag(24, 24);
        fresh.Begin();
        flag.factionName = c.flagSide;
        player.underControl = true;
        // Zero makes the check due in the frame opened below.
        player.flagCaptCheckTime = 0.0f;
        Time::BeginFrame(kBehaviourFrame);
        player.FlagCapitureCheckTimer();
        // Asks whether the side changed at all, which works for each row without naming the new
        // owner.
        EXPECT_EQ(flag.factionName != c.flagSide, c.captured) << static_cast<int>(c.unitSide) << " " << c.gap;
        // The countdown is reloaded whether or not the flag was taken.
        EXPECT_FLOAT_EQ(player.flagCaptCheckTime, player.flagCaptCheckTimeCONST);
    }
}

// The near flag is about 5.7 away and the far one about 18.4, both in the unit's room. Once the
// near one is its own, the same search has to move on to the enemy's flag.
TEST_F(FlagBehaviourTest, IdleSearchWalksToTheNearestNeutralFlagThenToEnemyFlags) {
    Unit& unit = s.Soldier(FN::mutantsViolete, 20.5f, 8.5f);
    Flag& near = s.PlaceFlag(24, 12);
    Flag& far = s.PlaceFlag(24, 26);
    s.Begin();
    unit.findEnemyTime = 0.0f;
    BehaviourScene::Step(unit);
    EXPECT_EQ(unit.mapObjectForAttack.get(), &near);
    EXPECT_EQ(unit.unitState, State::unitMoveToCapitureFlag);
    ASSERT_EQ(near.attackers.size(), 1u);

    near.factionName = FN::mutantsViolete;
    far.factionName = FN::humansRed;
    unit.SetUnitIdleState();
    unit.findEnemyTime = 0.0f;
    // With no defenders allowed, the unit's own flag cannot keep it back as a guard, and the
    // search reaches the enemy flag.
    s.game.gameConfig().gameConfigData.defenderUnitsCount = 0;
    BehaviourScene::Step(unit);
    EXPECT_EQ(unit.mapObjectForAttack.get(), &far);
    // An enemy flag leads to a different walking state than the neutral one above, although both
    // are held in mapObjectForAttack.
    EXPECT_EQ(unit.unitState, State::unitMoveToEnemyBase);
}

}  // namespace
}  // namespace regolith::test
