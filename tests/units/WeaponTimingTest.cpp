/*
 * Runs the weapon timer frame by frame and checks when it asks for a shot, reloads, or gives the
 * target up. Duel sets a shooter with a CountingWeapon against a second unit; a test then loads
 * the timings, chooses what is attacked, if anything, calls SetShootStarted() and runs frames. The
 * units' own behaviour is switched off, so changes of state and target seen afterwards are the
 * weapon's work. Times in seconds become whole frames through FramesFor.
 */
#include <gtest/gtest.h>

#include "WeaponTestSupport.h"
#include "map/BasicMapObject.h"
#include "platform/Transform.h"

namespace regolith::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Rounds down. The float kFrame is a hair above 1/60, so 0.1 s gives 5 frames and not 6; the
// moments checked in the tests therefore keep clear of the shots they fall between.
int FramesFor(double seconds) {
    return static_cast<int>(seconds / kFrame);
}

struct Duel {
    WeaponScene s;
    Unit& shooter;
    Unit& target;
    CountingWeapon& weapon;

    explicit Duel(Vector3 targetAt = {4.5f, 0.0f, 2.5f},
                  std::vector<std::string> rows = std::vector<std::string>(16, std::string(16, '.')))
        : s(std::move(rows)),
          shooter(s.AddUnit(FactionName::humansBlue, 2.5f, 2.5f)),
          target(s.AddUnit(FactionName::humansRed, targetAt.x, targetAt.z)),
          weapon(s.Arm<CountingWeapon>(shooter)) {
        s.StartAll({&shooter, &target});
    }
    void Load(int inCase, float bulletReload, float caseReload, float reach = 6.0f) {
        weapon.buletInCase = inCase;
        weapon.startBulletReloadTime = bulletReload;
        weapon.startCaseReloadTime = caseReload;
        weapon.attackDistance = reach;
    }
};

// Shots counted at moments between two shots, from the first frame of firing.
TEST(WeaponTiming, MagazinesEmptyThenReloadBeforeTheNextShot) {
    // With 3, 0.5 and 2.0, shots fall at 0, 0.5 and 1.0 s, then at 1.0 + 2.0 + 0.5 = 3.5 s and at
    // 4.0 s. With 1, 0.3 and 1.0 they are 1.0 + 0.3 = 1.3 s apart.
    const struct {
        int inCase;
        float bulletReload;
        float caseReload;
        std::vector<std::pair<double, int>> shotsBy;
    } cases[] = {
        // One shot each 0.5 s; after three a 2 s reload, then the bullet period again.
        {3, 0.5f, 2.0f, {{0.1, 1}, {0.6, 2}, {1.1, 3}, {3.4, 3}, {3.6, 4}, {4.1, 5}}},
        // A magazine of one: every shot is followed by the full reload.
        {1, 0.3f, 1.0f, {{0.2, 1}, {1.2, 1}, {1.4, 2}, {2.5, 2}, {2.7, 3}}},
    };
    for (const auto& c : cases) {
        Duel d;
        d.Load(c.inCase, c.bulletReload, c.caseReload);
        d.s.Target(d.shooter, d.target);
        d.weapon.SetShootStarted();
        int ran = 0;
        for (const auto& [at, shots] : c.shotsBy) {
            // Moments count from the start of firing, so only the frames since the last check are
            // run: 5 for 0.1 s, then 35 - 5 = 30 for 0.6 s.
            d.s.game.Frames(FramesFor(at) - ran);
            ran = FramesFor(at);
            EXPECT_EQ(d.weapon.shots, shots) << "magazine " << c.inCase << " at " << at << " s";
        }
        EXPECT_TRUE(d.weapon.GetShootState());
    }
}

TEST(WeaponTiming, ThePlayersUnitFiresAtHalfThePeriodWithoutMagazineOrTarget) {
    Duel d;
    d.Load(3, 0.5f, 2.0f);
    d.s.Control(d.shooter);
    d.weapon.caseReload = true;  // a reload under way when the player took the unit
    d.weapon.caseReloadTime = 2.0f;
    d.s.game.Frames(1);
    EXPECT_FALSE(d.weapon.caseReload);  // over at once, before any press
    // A leftover wait that SetShootStarted() must drop for the player's unit, so the press fires
    // without delay.
    d.weapon.bulletReloadTime = 0.4f;
    d.weapon.SetShootStarted();
    EXPECT_EQ(d.weapon.bulletReloadTime, 0.0f);
    d.s.game.Frames(FramesFor(2.2));
    // 0, 0.25, ..., 2.0 s: nine shots, no magazine pause.
    EXPECT_EQ(d.weapon.shots, 9);
    EXPECT_FALSE(d.weapon.caseReload);
    EXPECT_EQ(d.weapon.buletShootedFromCase, 0);

    // Handed back, the same weapon keeps the full period and the magazine again.
    d.s.world().systemConfig->controlledUnit = nullptr;
    // Out of the player's hands the weapon needs a target again, or it would stop. Firing itself
    // is still on from the earlier press.
    d.s.Target(d.shooter, d.target);
    d.weapon.shots = 0;
    d.weapon.bulletReloadTime = 0.0f;
    // Shots at 0, 0.5 and 1.0 s use up the magazine of three, so the case reload has just begun at
    // 1.1 s.
    d.s.game.Frames(FramesFor(1.1));
    EXPECT_EQ(d.weapon.shots, 3);
    EXPECT_TRUE(d.weapon.caseReload);
}

TEST(WeaponTiming, WithoutAnyTargetTheWeaponStops) {
    Duel d;
    d.Load(3, 0.5f, 2.0f);
    d.weapon.SetShootStarted();
    d.s.game.Frames(2);
    EXPECT_FALSE(d.weapon.GetShootState());
    EXPECT_EQ(d.weapon.shots, 0);
}

// Rock splits the map at column 8 into two rooms.
std::vector<std::string> TwoRooms() {
    return std::vector<std::string>(16, "........#.......");
}

TEST(WeaponTiming, ATargetOutOfReachIsChasedInTheRoomAndForgottenBeyondIt) {
    // The shooter stands at x = 2.5 with a reach of 3, so the targets are 2, 3, 5 and 8 units
    // away; 3 still counts as in reach.
    const struct {
        const char* what;
        Vector3 targetAt;
        int shots;
        bool keepsTarget;
        BasicUnit::UnitState state;
    } cases[] = {
        {"in reach", {4.5f, 0.0f, 2.5f}, 1, true, BasicUnit::UnitState::unitAttackEnemy},
        {"at the reach exactly", {5.5f, 0.0f, 2.5f}, 1, true, BasicUnit::UnitState::unitAttackEnemy},
        {"beyond reach, same room", {7.5f, 0.0f, 2.5f}, 0, true, BasicUnit::UnitState::unitMoveToEnemy},
        {"beyond reach, other room", {10.5f, 0.0f, 2.5f}, 0, false, BasicUnit::UnitState::unitIdle},
    };
    for (const auto& c : cases) {
        Duel d(c.targetAt, TwoRooms());
        ASSERT_EQ(d.s.node(7, 2).roomNum, d.s.node(2, 2).roomNum);
        ASSERT_NE(d.s.node(10, 2).roomNum, d.s.node(2, 2).roomNum);
        d.Load(3, 0.5f, 2.0f, 3.0f);
        d.s.Target(d.shooter, d.target);
        d.weapon.SetShootStarted();
        d.s.game.Frames(1);
        EXPECT_EQ(d.weapon.shots, c.shots) << c.what;
        EXPECT_EQ(d.shooter.unitForAttack.get() == &d.target, c.keepsTarget) << c.what;
        EXPECT_EQ(d.shooter.unitState, c.state) << c.what;
        // A forgotten target no longer counts the shooter among its attackers.
        if (!c.keepsTarget) {
            EXPECT_TRUE(LiveTargets(d.target.attackers).empty()) << c.what;
        }
    }
}

TEST(WeaponTiming, ABuildingOutOfReachIsWalkedTo) {
    Duel d;
    d.Load(3, 0.5f, 2.0f, 3.0f);
    GameObject& go = d.s.scene().CreateGameObject("base");
    go.transform().SetPosition({9.5f, 0.0f, 2.5f});
    BasicMapObject& base = go.AddComponent<BasicMapObject>();
    d.s.game.Frames(1);
    d.shooter.mapObjectForAttack = &base;
    d.weapon.SetShootStarted();
    d.s.game.Frames(1);
    EXPECT_EQ(d.weapon.shots, 0);
    EXPECT_EQ(d.shooter.unitState, BasicUnit::UnitState::unitMoveToEnemyBase);
    // The disabled shooter does not walk, so the base is brought to it, 2 units away. Firing
    // resumes without another SetShootStarted().
    go.transform().SetPosition({4.5f, 0.0f, 2.5f});
    d.s.game.Frames(FramesFor(0.55));
    EXPECT_EQ(d.weapon.shots, 1);
}

TEST(WeaponTiming, AWallRaisedDuringTheReloadEndsTheAttack) {
    Duel d({8.5f, 0.0f, 2.5f});
    d.Load(1, 0.3f, 1.0f);
    d.s.Target(d.shooter, d.target);
    d.weapon.SetShootStarted();
    d.s.game.Frames(1);
    ASSERT_EQ(d.weapon.shots, 1);
    ASSERT_TRUE(d.weapon.caseReload);

    GameObject& go = d.s.scene().CreateGameObject("wall");
    go.transform().SetPosition({5.0f, 0.0f, 2.0f});
    BasicMapObject& wall = go.AddComponent<BasicMapObject>();
    wall.mapObjectType = MapObjectType::wall;
    wall.canBeHitByBullet = true;
    d.s.node(5, 2).mapObject = &wall;
    // 65 frames outlast the 1 s reload but end before 1.3 s, when the next shot would be due, so
    // the attack must be dropped by the end of the reload.
    d.s.game.Frames(FramesFor(1.1));
    EXPECT_FALSE(d.weapon.caseReload);
    EXPECT_FALSE(d.weapon.GetShootState());
    EXPECT_EQ(d.shooter.unitForAttack.get(), nullptr);
    EXPECT_EQ(d.shooter.unitState, BasicUnit::UnitState::unitIdle);
    EXPECT_EQ(d.weapon.shots, 1);
    d.s.node(5, 2).mapObject = nullptr;
}

TEST(WeaponTiming, WithoutAWallTheReloadEndsAndFiringGoesOn) {
    Duel d({8.5f, 0.0f, 2.5f});
    d.Load(1, 0.3f, 1.0f, 7.0f);
    d.s.Target(d.shooter, d.target);
    d.weapon.SetShootStarted();
    // The second shot is due at 1.3 s and the third at 2.6 s, so 1.4 s must show two.
    d.s.game.Frames(FramesFor(1.4));
    EXPECT_EQ(d.weapon.shots, 2);
    EXPECT_EQ(d.shooter.unitForAttack.get(), &d.target);
}

TEST(WeaponTiming, APausedGameOrADeadOwnerHoldsFire) {
    Duel d;
    d.Load(3, 0.5f, 2.0f);
    d.s.Target(d.shooter, d.target);
    d.weapon.SetShootStarted();
    d.s.game.gameConfig().pause = true;
    d.s.game.Frames(10);
    EXPECT_EQ(d.weapon.shots, 0);
    d.s.game.gameConfig().pause = false;
    // The first shot is only held back by the pause: it comes in the first frame after it.
    d.s.game.Frames(1);
    EXPECT_EQ(d.weapon.shots, 1);
    d.shooter.alive = false;
    // Nearly twice the 0.5 s period, so a living owner would have fired again.
    d.s.game.Frames(FramesFor(1.0));
    EXPECT_EQ(d.weapon.shots, 1);
}

}  // namespace
}  // namespace regolith::test
