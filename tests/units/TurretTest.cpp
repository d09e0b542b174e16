#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/BasicMapObject.h"
#include "map/MapObjectController.h"
#include "map/PrefubController.h"
#include "units/BasicWeapon.h"
#include "units/TurretUnit.h"
#include "units/UnitsTestSupport.h"

namespace regolith::test {
namespace {

// A turret of the scene's own template on a node of a drawn map.
TurretUnit& PlaceTurret(UnitsScene& s, int x, int y, FactionName side = FactionName::humansBlue) {
    GameObject& o = s.scene().Instantiate(*s.world().prefubController->humanGunTurret,
                                          {x + 0.5f, 0.0f, y + 0.5f}, Quaternion::identity());
    TurretUnit& turret = *o.GetComponent<TurretUnit>();
    turret.factionName = side;
    s.game.Frames(1);
    return turret;
}

TEST(TurretTest, StandsOnItsNodeWithTheGunAsItsWeaponAndTheTuningHitPoints) {
    UnitsScene s;
    TurretUnit& turret = PlaceTurret(s, 10, 10);
    EXPECT_FALSE(turret.movable);
    EXPECT_EQ(turret.unitState, BasicUnit::UnitState::turretIdle);
    EXPECT_EQ(turret.hp, 300.0f);
    EXPECT_EQ(turret.unitWeapon, turret.towerWeapon);
    ASSERT_NE(turret.towerWeapon, nullptr);
    EXPECT_EQ(turret.towerWeapon->weaponOwner.get(), &turret);
    const Node& n = s.node(10, 10);
    EXPECT_FALSE(n.walkable);
    EXPECT_FALSE(n.canSetItem);
    EXPECT_EQ(n.nodeUnit, &turret);
    EXPECT_EQ(turret.nodesPlaceForAttack.size(), 9u);
    EXPECT_TRUE(
        Contains(s.faction(FactionName::humansBlue).gunTurretsList, static_cast<BasicUnit*>(&turret)));
    EXPECT_TRUE(Contains(s.faction(FactionName::humansBlue).allFactionUnitsList,
                         static_cast<BasicUnit*>(&turret)) == false);
}

// Erased by the finger, the turret frees its node, leaves its list and hands its attackers back to
// their search; the object is gone.
TEST(TurretTest, EraseFreesTheNodeAndReleasesAttackers) {
    UnitsScene s;
    TurretUnit& turret = PlaceTurret(s, 10, 10);
    Unit& attacker = s.AddUnit(FactionName::alienRed, 14.5f, 10.5f);
    s.game.Frames(1);
    attacker.unitForAttack = &turret;
    turret.attackers.push_back(&attacker);
    attacker.SetUnitAttackEnemyState();
    WeakRef<TurretUnit> link = &turret;

    turret.EraseObject();
    EXPECT_EQ(attacker.unitForAttack, nullptr);
    EXPECT_EQ(attacker.unitState, BasicUnit::UnitState::unitIdle);
    const Node& n = s.node(10, 10);
    EXPECT_TRUE(n.walkable);
    EXPECT_TRUE(n.canSetItem);
    EXPECT_EQ(n.nodeUnit, nullptr);
    EXPECT_TRUE(s.faction(FactionName::humansBlue).gunTurretsList.empty());
    s.game.Frames(1);
    EXPECT_FALSE(link);
}

// Killed by damage, the turret frees its node the same way and the rooms are rebuilt; a death
// without the rebuild frees the node all the same.
TEST(TurretTest, DeathFreesTheNodeWithOrWithoutARoomRebuild) {
    for (const bool flowNeed : {true, false}) {
        SCOPED_TRACE(flowNeed ? "with rebuild" : "without rebuild");
        UnitsScene s;
        TurretUnit& turret = PlaceTurret(s, 10, 10);
        s.pf.EnsureNodesFlow();
        const auto builds = s.pf.NodesFlowBuilds();
        WeakRef<TurretUnit> link = &turret;
        turret.Die(flowNeed);
        EXPECT_EQ(s.pf.NodesFlowStale(), flowNeed);
        EXPECT_TRUE(s.node(10, 10).walkable);
        EXPECT_EQ(s.node(10, 10).nodeUnit, nullptr);
        s.pf.EnsureNodesFlow();
        EXPECT_EQ(s.pf.NodesFlowBuilds(), builds + (flowNeed ? 1u : 0u));
        s.game.Frames(1);
        EXPECT_FALSE(link);
    }
}

// Attack places are walkable ring nodes in the attacker's room, the nearest first; the turret's
// own node is never offered, and a room with no ring node gets none.
TEST(TurretTest, RingPlacesComeFromTheAttackersRoom) {
    std::vector<std::string> rows(32, std::string(32, '.'));
    for (auto& row : rows) {
        row[12] = '#';
    }
    UnitsScene s(rows);
    TurretUnit& turret = PlaceTurret(s, 11, 10);
    s.pf.EnsureNodesFlow();

    struct Case {
        int x, y;
        Vector3 place;
    };
    const Case cases[] = {
        {5, 10, {10.5f, 0.0f, 10.5f}},   // west, same room: the middle of the near column
        {11, 14, {11.5f, 0.0f, 11.5f}},  // south, same room: next to the turret, not on it
        {20, 10, Vector3::zero()},       // the far side of the rock: no ring node in that room
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(turret.GetNodePlaceForAttack(s.node(c.x, c.y)), c.place);
    }
}

// The nearer of two enemies is taken when in reach and fired at once the gun faces it; an enemy in
// sight but out of reach leaves the turret searching.
TEST(TurretTest, TurnsItsGunAndFiresAtTheNearestEnemyInReach) {
    UnitsScene s;
    TurretUnit& turret = PlaceTurret(s, 10, 10);
    ASSERT_NE(turret.towerWeapon, nullptr);
    const float reach = turret.towerWeapon->attackDistance;
    Unit& far = s.AddUnit(FactionName::alienRed, 10.5f, 10.5f + reach + 1.0f);
    s.game.Frames(1);
    far.enabled = false;  // it stands where it is put
    s.chunks->UnitsChunkControll();
    s.game.Seconds(8.0);
    EXPECT_EQ(turret.unitState, BasicUnit::UnitState::turretIdle) << "in sight, out of reach";

    Unit& near = s.AddUnit(FactionName::alienRed, 10.5f + reach - 3.0f, 10.5f);
    s.game.Frames(1);
    near.enabled = false;
    s.chunks->UnitsChunkControll();
    const Quaternion before = turret.towerWeapon->transform().rotation();
    WeakRef<BasicUnit> nearLink = &near;
    bool firedAtNear = false;
    for (int frame = 0; frame < 60 * 8 && !firedAtNear; ++frame) {
        s.game.Frames(1);
        firedAtNear = turret.unitState == BasicUnit::UnitState::turretAttackUnit &&
                      turret.unitForAttack.get() == nearLink.get() && nearLink &&
                      turret.towerWeapon->GetShootState();
    }
    EXPECT_TRUE(firedAtNear);
    EXPECT_TRUE(turret.rotatedOnTarget);
    EXPECT_NE(turret.towerWeapon->transform().rotation(), before) << "the gun turned east";
    EXPECT_EQ(turret.transform().rotation(), Quaternion::identity()) << "only the gun turns";
}

// Its own side's walls hide nothing from a turret, as its shots pass them; another side's do.
TEST(TurretTest, InsideAWallRingItKillsAnEnemyOutsideOnlyWhenTheRingIsItsOwn) {
    for (const FactionName ringSide : {FactionName::humansBlue, FactionName::humansRed}) {
        UnitsScene s;
        TurretUnit& turret = PlaceTurret(s, 10, 10);
        for (int x = 8; x <= 12; ++x) {
            for (int y = 8; y <= 12; ++y) {
                if (x == 8 || x == 12 || y == 8 || y == 12) {
                    GameObject* made = s.world().mapObjectController->SpawnWall(
                        s.node(x, y), s.world().prefubController->humanBigWallHorisontal);
                    made->GetComponent<BasicMapObject>()->factionName = ringSide;
                }
            }
        }
        Unit& enemy = s.AddUnit(FactionName::alienRed, 16.5f, 10.5f);
        s.game.Frames(1);
        enemy.enabled = false;  // it stands where it is put
        s.pf.MakeNodesFlow();
        s.chunks->UnitsChunkControll();
        const WeakRef<BasicUnit> enemyLink = &enemy;
        s.game.Seconds(20.0);
        const bool killed = !enemyLink || !enemyLink->alive;
        EXPECT_EQ(killed, ringSide == FactionName::humansBlue) << FactionNameToText(ringSide);
    }
}

}  // namespace
}  // namespace regolith::test
