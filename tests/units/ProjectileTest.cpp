#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "ProjectileScene.h"
#include "core/WeaponsSettings.h"
#include "platform/Rigidbody.h"
#include "platform/WeakRef.h"
#include "presentation/LODController.h"
#include "units/impacts/BazookaImpact.h"
#include "units/impacts/BulletImpact.h"

namespace regolith::test {
namespace {

using Getter = BasicBullet* (ObjectsController::*)(Vector3, Quaternion);
using F = FactionName;

// Launch and assertions share this value, so an exact match shows that the damage arrives
// unscaled.
constexpr float kDamage = 7.0f;
// In units per second: the 10 units from x = 4 to x = 14 take about half a second.
constexpr float kSpeed = 20.0f;

// How a projectile of each flight kind is launched from (4, 0.8, 16) so that it comes down at or
// reaches the point (14, 16): straight along the ground, on a 45-degree lob, or straight up and then
// down onto its target.
struct FlightCase {
    // Becomes the last part of the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts there.
    const char* name;
    Getter getter;
    // Becomes the projectile's forward axis through Along. For the up-and-down kind this is the
    // heading over the ground, not the way it leaves: it climbs first whatever stands here.
    Vector3 direction;
    float speed;
};

// Only the lob has a speed of its own, because there the speed decides how far it carries; the
// other two just get there sooner or later.
const FlightCase kFlights[] = {
    {"straight", &ObjectsController::GetHumanRifleBullet, {1.0f, 0.0f, 0.0f}, kSpeed},
    {"parabolic", &ObjectsController::GetAlienHoverTankBullet, {1.0f, 1.0f, 0.0f}, 10.5f},
    {"upAndDown", &ObjectsController::GetMutantTankPoisonBullet, {0.0f, 0.0f, 1.0f}, kSpeed},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FlightCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const FlightCase& c, std::ostream* os) {
    *os << c.name;
}

class Flights : public ::testing::TestWithParam<FlightCase> {
protected:
    // Starts one unit ahead of the shooter that the tests put at x = 3. The side given is fixed to
    // humansRed, so callers must place their shooter on that side. When the getter yields nothing,
    // null is passed on for the test to assert on.
    BasicBullet* Launch(ProjectileScene& s, BasicObject* target, BasicUnit* shooter) {
        const FlightCase& c = GetParam();
        // The inner parentheses are needed: a call binds tighter than the .* operator.
        BasicBullet* b = (s.objects().*c.getter)({4.0f, 0.8f, 16.0f}, Along(c.direction));
        if (b != nullptr) {
            b->SetBulletSettings(target, shooter, c.speed, kDamage, 5.0f, F::humansRed);
        }
        return b;
    }
};

// Every flight kind fired at a unit of another side reaches it and hurts it once; the shooter's
// own side is never hurt directly.
TEST_P(Flights, EachFlightKindHitsAUnitOfAnotherSide) {
    ProjectileScene s;
    TargetUnit& shooter = s.Unit(F::humansRed, 3.0f, 16.0f);
    TargetUnit& target = s.Unit(F::alienRed, 14.0f, 16.0f);
    s.Settle();
    // Read after Settle, so anything that starting the unit does to its health is already included
    // and the difference is the hit alone.
    const float before = target.hp;
    BasicBullet* b = Launch(s, &target, &shooter);
    ASSERT_NE(b, nullptr);
    s.FlyOut(b);
    // Exactly one rules out both a miss and a second hit in a later frame of the same flight.
    ASSERT_EQ(target.hits.size(), 1u);
    EXPECT_FLOAT_EQ(target.hp, before - kDamage);
    EXPECT_TRUE(shooter.hits.empty());
}

// The same shots at a map object standing there.
TEST_P(Flights, EachFlightKindHitsAMapObject) {
    ProjectileScene s;
    TargetUnit& shooter = s.Unit(F::humansRed, 3.0f, 16.0f);
    TargetObject& object = s.Object(14, 16);
    s.Settle();
    // Held weakly from the start, because the kinds that carry a trail are destroyed after the hit
    // and a raw pointer would then dangle.
    WeakRef<BasicBullet> b(Launch(s, &object, &shooter));
    ASSERT_TRUE(b);
    s.FlyOut(b);
    // Projectiles with a trail are gone after their hit; the others wait in their pool.
    EXPECT_TRUE(!b || !b->active);
    ASSERT_EQ(object.hits.size(), 1u);
    EXPECT_FLOAT_EQ(object.hits.front(), kDamage);
}

// With nothing in the way every kind comes down to the ground (y <= 0) and stops there.
TEST_P(Flights, EachFlightKindEndsOnTheGround) {
    const FlightCase& c = GetParam();
    ProjectileScene s;
    TargetUnit& shooter = s.Unit(F::humansRed, 3.0f, 16.0f);
    s.Settle();
    // The straight kind is aimed a little down so that it meets the ground inside the map.
    Vector3 aim = c.direction;
    // True only for the straight case, whose direction is the literal (1, 0, 0); the other two
    // come down by themselves.
    if (aim == Vector3::right()) {
        // A slope of 1 in 10 from a height of 0.8 meets y = 0 after 8 units, at about x = 12 on a
        // map 32 wide.
        aim.y = -0.1f;
    }
    BasicBullet* b = (s.objects().*c.getter)({4.0f, 0.8f, 16.0f}, Along(aim));
    b->SetBulletSettings(nullptr, &shooter, c.speed, kDamage, 5.0f, F::humansRed);
    WeakRef<BasicBullet> ref(b);
    // FlyOut gives up after 600 frames, so a count below 300 shows that the flight really ended.
    EXPECT_LT(s.FlyOut(ref), 300);
    // A destroyed projectile has no position left to look at; only one that went back to its pool
    // is examined further.
    if (ref) {
        EXPECT_FALSE(b->active);
        const Vector3 p = b->transform().position();
        // Not an equality, since the last step of a flight can carry the projectile below the
        // ground.
        EXPECT_LE(p.y, 0.0f);
        EXPECT_GT(p.x, 0.0f);
        EXPECT_LT(p.x, 32.0f);
    }
    EXPECT_TRUE(shooter.hits.empty());
}

// The generator turns each case's name into the suffix, as in
// Kinds/Flights.EachFlightKindEndsOnTheGround/straight. Three tests over three cases make nine
// runs.
INSTANTIATE_TEST_SUITE_P(Kinds, Flights, ::testing::ValuesIn(kFlights),
                         [](const auto& info) { return std::string(info.param.name); });

// Within reach of both, the target wins over the unit standing beside it.
TEST(StraightFlight, HitsItsTargetBeforeAnotherUnitAndGoesBackToItsPool) {
    ProjectileScene s;
    TargetUnit& shooter = s.Unit(F::humansRed, 2.0f, 10.0f);
    // Stands 1.2 units beside the line of fire, level with the target, and is added first so that
    // the order of creation does not favour the target.
    TargetUnit& inTheWay = s.Unit(F::alienRed, 12.0f, 11.2f);
    TargetUnit& target = s.Unit(F::alienRed, 12.0f, 10.0f);
    s.Settle();
    BasicBullet* b = s.objects().GetHumanRifleBullet({3.0f, 0.8f, 10.0f}, Along({1, 0, 0}));
    b->SetBulletSettings(&target, &shooter, kSpeed, kDamage, 5.0f, F::humansRed);
    s.FlyOut(b);
    ASSERT_EQ(target.hits.size(), 1u);
    EXPECT_TRUE(inTheWay.hits.empty());
    EXPECT_EQ(target.hits.front().attacker, &shooter);
    // Released into its pool, hidden and still.
    EXPECT_FALSE(b->active);
    EXPECT_FALSE(b->gameObject().activeSelf());
    // The raw pointer may still be used here because this kind is kept for reuse, not destroyed.
    EXPECT_TRUE(Contains(s.objects().humanRifleBullets, b));
    EXPECT_EQ(b->rb->velocity, Vector3::zero());
    // A hit effect in the model view.
    const auto& effects = s.objects().humanRifleImpactList;
    // Only one active effect is asked for, as the pool may also hold idle ones.
    EXPECT_TRUE(std::any_of(effects.begin(), effects.end(), [](const BulletImpact* e) { return e->active; }));
}

// A flag that turns to the shooter's side while the shot flies at it is not hurt when it lands.
TEST(StraightFlight, ATargetThatTurnedToTheShootersSideInFlightIsNotHurt) {
    ProjectileScene s;
    TargetUnit& shooter = s.Unit(F::humansRed, 2.0f, 10.0f);
    TargetObject& flag = s.Object(12, 10);
    flag.factionName = F::alienRed;
    s.Settle();
    BasicBullet* b = s.objects().GetHumanRifleBullet({3.0f, 0.8f, 10.5f}, Along({1, 0, 0}));
    b->SetBulletSettings(&flag, &shooter, kSpeed, kDamage, 5.0f, F::humansRed);
    s.Frames(2);
    flag.factionName = F::humansRed;
    s.FlyOut(b);
    EXPECT_FALSE(b->active);
    EXPECT_TRUE(flag.hits.empty());
}

// From far away a hit shows no small effect, but explosions still happen.
TEST(StraightFlight, TheArrowViewShowsNoSmallHitEffectsButKeepsExplosions) {
    ProjectileScene s;
    s.world().lodController->lodMode = LodMode::arrowview;
    TargetUnit& shooter = s.Unit(F::humansRed, 2.0f, 10.0f);
    TargetUnit& target = s.Unit(F::alienRed, 8.0f, 10.0f);
    s.Settle();
    BasicBullet* b = s.objects().GetHumanRifleBullet({3.0f, 0.8f, 10.0f}, Along({1, 0, 0}));
    b->SetBulletSettings(&target, &shooter, kSpeed, kDamage, 5.0f, F::humansRed);
    s.FlyOut(b);
    EXPECT_EQ(target.hits.size(), 1u);
    // Gives an effect made in the last frame the chance to start, so that an empty list is not
    // merely the result of looking too early.
    s.Frames(1);
    EXPECT_TRUE(s.objects().humanRifleImpactList.empty());

    // The getter decides the projectile and its explosion, while the side comes from
    // SetBulletSettings; that is why an alien rocket can be fired for humansRed here.
    BasicBullet* rocket = s.objects().GetAlienBAzookaBullet({3.0f, 0.8f, 10.0f}, Along({1, 0, 0}));
    rocket->SetBulletSettings(&target, &shooter, kSpeed, kDamage, 5.0f, F::humansRed);
    s.FlyOut(rocket);
    s.Frames(1);
    // Counts the rifle hit from above as well: one from the bullet, one from the rocket.
    EXPECT_EQ(target.hits.size(), 2u);
    EXPECT_EQ(s.objects().alienBazookalImpactList.size(), 1u);
}

// The friendly unit stands exactly on the line at x = 6, between the muzzle and the enemy, so the
// bullet has to pass it unharmed. The enemy is half a unit off the line and is still found without
// being named as target.
TEST(StraightFlight, WithoutATargetHitsTheFirstEnemyOfItsChunkAndSparesItsOwnSide) {
    ProjectileScene s;
    TargetUnit& shooter = s.Unit(F::humansRed, 2.0f, 10.0f);
    TargetUnit& friendly = s.Unit(F::humansRed, 6.0f, 10.0f);
    TargetUnit& enemy = s.Unit(F::alienRed, 10.0f, 10.5f);
    s.Settle();
    BasicBullet* b = s.objects().GetHumanRifleBullet({3.0f, 0.8f, 10.0f}, Along({1, 0, 0}));
    b->SetBulletSettings(nullptr, &shooter, kSpeed, kDamage, 5.0f, F::humansRed);
    s.FlyOut(b);
    EXPECT_TRUE(friendly.hits.empty());
    EXPECT_TRUE(shooter.hits.empty());
    ASSERT_EQ(enemy.hits.size(), 1u);
    EXPECT_FLOAT_EQ(enemy.hits.front().damage, kDamage);
}

TEST(StraightFlight, HitsAMapObjectInItsWayWithoutCreditingTheShooter) {
    ProjectileScene s;
    TargetUnit& shooter = s.Unit(F::humansRed, 2.0f, 10.0f);
    TargetUnit& behind = s.Unit(F::alienRed, 14.0f, 10.5f);
    TargetObject& wall = s.Object(8, 10);
    s.Settle();
    BasicBullet* b = s.objects().GetHumanRifleBullet({3.0f, 0.8f, 10.5f}, Along({1, 0, 0}));
    b->SetBulletSettings(nullptr, &shooter, kSpeed, kDamage, 5.0f, F::humansRed);
    s.FlyOut(b);
    ASSERT_EQ(wall.hits.size(), 1u);
    EXPECT_FLOAT_EQ(wall.hits.front(), kDamage);
    // The object is told of the damage but gets a null attacker, even though the shooter is alive.
    EXPECT_EQ(wall.attackersSeen.front(), nullptr);
    EXPECT_TRUE(behind.hits.empty());
}

TEST(StraightFlight, ReachingTheGroundEndsTheFlightThereWithoutHittingTheTarget) {
    ProjectileScene s;
    TargetUnit& shooter = s.Unit(F::humansRed, 2.0f, 10.0f);
    TargetUnit& target = s.Unit(F::alienRed, 10.0f, 10.2f);
    s.Settle();
    // Already on the ground and within reach of its target: the ground wins.
    BasicBullet* b = s.objects().GetHumanRifleBullet({10.0f, 0.0f, 10.0f}, Along({1, 0, 0}));
    b->SetBulletSettings(&target, &shooter, kSpeed, kDamage, 5.0f, F::humansRed);
    s.Frames(1);
    EXPECT_FALSE(b->active);
    EXPECT_TRUE(target.hits.empty());

    // Fired down into the ground in the open, it stops there instead of resting on it.
    BasicBullet* d = s.objects().GetHumanRifleBullet({20.0f, 2.0f, 20.0f}, Along({1, -1, 0}));
    d->SetBulletSettings(nullptr, &shooter, kSpeed, kDamage, 5.0f, F::humansRed);
    EXPECT_LT(s.FlyOut(d), 20);
    EXPECT_FALSE(d->active);
    // Falling at 45 degrees from a height of 2, it lands about 2 units on, near x = 22; the bound
    // of 24 leaves room for the last step.
    EXPECT_LT(d->transform().position().x, 24.0f);
}

// Fired level towards -x from x = 3, it is over the edge after 3 units. On the way it passes its
// own shooter at x = 2, which must not stop it.
TEST(StraightFlight, LeavingTheMapEndsTheFlight) {
    ProjectileScene s;
    TargetUnit& shooter = s.Unit(F::humansRed, 2.0f, 10.0f);
    s.Settle();
    BasicBullet* b = s.objects().GetHumanRifleBullet({3.0f, 0.8f, 10.0f}, Along({-1, 0, 0}));
    b->SetBulletSettings(nullptr, &shooter, kSpeed, kDamage, 5.0f, F::humansRed);
    EXPECT_LT(s.FlyOut(b), 30);
    EXPECT_FALSE(b->active);
}

TEST(Parabolic, AShellLandingOnAnObjectOrTheGroundExplodesThereAndOutsideTheMapDoesNothing) {
    ProjectileScene s;
    TargetUnit& shooter = s.Unit(F::alienRed, 2.0f, 16.0f);
    TargetUnit& near = s.Unit(F::humansRed, 24.0f, 16.0f);
    // The shell carries about 18 units from x = 4 and so comes down near x = 22, on this node. The
    // unit at x = 24 is there to be caught by the blast, not by the shell.
    TargetObject& stone = s.Object(22, 16);
    s.Settle();
    // A 45-degree lob at 13 units/s from 0.8 high lands about 18 units on.
    BasicBullet* b = s.objects().GetAlienHoverTankBullet({4.0f, 0.8f, 16.5f}, Along({1, 1, 0}));
    b->SetBulletSettings(nullptr, &shooter, 13.0f, 3.0f, 5.0f, F::alienRed);
    s.FlyOut(b);
    EXPECT_FALSE(b->active);
    EXPECT_EQ(stone.hits.size(), 1u);
    EXPECT_EQ(near.hits.size(), 1u);
    // The explosion is the only damage: the shell itself hurts no one on the way.
    EXPECT_TRUE(shooter.hits.empty());

    // The same lob the other way would land near x = -14, well outside the map.
    BasicBullet* out = s.objects().GetAlienHoverTankBullet({4.0f, 0.8f, 16.5f}, Along({-1, 1, 0}));
    out->SetBulletSettings(nullptr, &shooter, 13.0f, 3.0f, 5.0f, F::alienRed);
    // Taken after the first shell, whose explosion may still be showing, so the checks below
    // compare with this state instead of with zero.
    const std::size_t blasts = s.objects().alienBazookalImpactList.size();
    int busyBefore = 0;
    for (auto* e : s.objects().alienBazookalImpactList) {
        busyBefore += e->active ? 1 : 0;
    }
    s.FlyOut(out);
    int busyAfter = 0;
    for (auto* e : s.objects().alienBazookalImpactList) {
        busyAfter += e->active ? 1 : 0;
    }
    EXPECT_EQ(s.objects().alienBazookalImpactList.size(), blasts);
    // At most, not equal, because the first explosion may fade while this shell flies. The list
    // size shows whether an effect was newly made, the busy count whether an idle one was put to
    // use.
    EXPECT_LE(busyAfter, busyBefore);
    EXPECT_TRUE(shooter.hits.empty());
}

TEST(UpAndDown, RisesTurnsOverAboveItsTargetAndFallsOntoIt) {
    ProjectileScene s;
    TargetUnit& shooter = s.Unit(F::mutantsRed, 4.0f, 4.0f);
    TargetUnit& target = s.Unit(F::humansRed, 20.0f, 22.0f);
    s.Settle();
    BasicBullet* b = s.objects().GetMutantTankPoisonBullet({4.0f, 1.0f, 4.0f}, Quaternion::identity());
    b->SetBulletSettings(&target, &shooter, kSpeed, kDamage, 5.0f, F::mutantsRed);
    EXPECT_EQ(b->upDownMoveType, BasicBullet::UpDownMoveType::up);
    // Stops in the very frame in which the projectile turns over, so the drop point and velocity
    // read next are those of the turn.
    while (b->active && b->upDownMoveType == BasicBullet::UpDownMoveType::up) {
        s.Frames(1);
    }
    const Vector3 drop = b->finalUpDowunPoint;
    EXPECT_NEAR(drop.x, 20.0f, 0.5f);
    EXPECT_NEAR(drop.z, 22.0f, 0.5f);
    EXPECT_FLOAT_EQ(drop.y, BasicBullet::kUpDownTopHeight);
    // The velocity already points down when the phase changes; there is no frame of hovering in
    // between.
    EXPECT_LT(b->rb->velocity.y, 0.0f);
    WeakRef<BasicBullet> ref(b);
    s.FlyOut(ref);
    EXPECT_EQ(target.hits.size(), 1u);
    EXPECT_TRUE(shooter.hits.empty());
}

TEST(UpAndDown, WithoutATargetDropsFifteenUnitsAhead) {
    ProjectileScene s;
    TargetUnit& shooter = s.Unit(F::mutantsRed, 4.0f, 4.0f);
    s.Settle();
    // Up is world up; forward (the drop direction) is world +z.
    BasicBullet* b = s.objects().GetMutantTankPoisonBullet({4.0f, 1.0f, 4.0f}, Quaternion::identity());
    b->SetBulletSettings(nullptr, &shooter, kSpeed, kDamage, 5.0f, F::mutantsRed);
    while (b->active && b->upDownMoveType == BasicBullet::UpDownMoveType::up) {
        s.Frames(1);
    }
    EXPECT_NEAR(b->finalUpDowunPoint.x, 4.0f, 0.01f);
    // With no target the drop point lies 15 units along forward: z = 4 + 15 = 19, with x left at
    // 4.
    EXPECT_NEAR(b->finalUpDowunPoint.z, 19.0f, 0.01f);
}

TEST(Rockets, AnUnpooledRocketIsDestroyedAfterItsHitAndHurtsOnlyByItsExplosion) {
    ProjectileScene s;
    TargetUnit& shooter = s.Unit(F::humansRed, 2.0f, 10.0f);
    TargetUnit& target = s.Unit(F::alienRed, 12.0f, 10.0f);
    s.Settle();
    // Read from the settings so that the test follows a change of the weapon's tuning.
    const float damage = static_cast<float>(s.world().weaponsSettings->humanBazooka_Damage);
    BasicBullet* b = s.objects().GetBazookaBullet({3.0f, 0.8f, 10.0f}, Along({1, 0, 0}));
    ASSERT_NE(b, nullptr);
    WeakRef<BasicBullet> rocket(b);
    b->SetBulletSettings(&target, &shooter, kSpeed, damage, 5.0f, F::humansRed);
    s.FlyOut(rocket);
    s.Frames(2);
    EXPECT_FALSE(rocket);
    // This kind never stays behind in a list for reuse, unlike the rifle bullet.
    EXPECT_TRUE(s.objects().humanBazzokaBullets.empty());
    ASSERT_EQ(target.hits.size(), 1u);
    // The damage comes from the explosion, which names no attacker. A single hit of the full
    // amount also shows that the rocket's own contact adds nothing.
    EXPECT_EQ(target.hits.front().attacker, nullptr);
    EXPECT_FLOAT_EQ(target.hits.front().damage, damage);
}

TEST(Rockets, APooledProjectileWithATrailLeavesItsPoolAndIsDestroyed) {
    ProjectileScene s;
    TargetUnit& shooter = s.Unit(F::alienRed, 2.0f, 10.0f);
    TargetUnit& target = s.Unit(F::humansRed, 12.0f, 10.0f);
    s.Settle();
    BasicBullet* b = s.objects().GetAlienBAzookaBullet({3.0f, 0.8f, 10.0f}, Along({1, 0, 0}));
    ASSERT_NE(b->smoke, nullptr);
    WeakRef<BasicBullet> ref(b);
    // Watched apart from the rocket because it must outlive it.
    WeakRef<GameObject> trail(b->smoke);
    b->SetBulletSettings(&target, &shooter, kSpeed, 10.0f, 5.0f, F::alienRed);
    s.Frames(1);
    // Without this check the empty list further down would prove nothing, since the rocket might
    // never have been listed.
    EXPECT_TRUE(Contains(s.objects().alienBazookaBullets, b));
    s.FlyOut(ref);
    s.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(s.objects().alienBazookaBullets.empty());
    // The trail lingers where it was, then goes too.
    ASSERT_TRUE(trail);
    // Detached from the rocket; as its child it would have been destroyed along with it.
    EXPECT_EQ(trail->transform().parent(), nullptr);
    s.game.Seconds(BasicBullet::kSmokeLinger + 0.1);
    EXPECT_FALSE(trail);
}

TEST(Shooters, AProjectileOutlivingItsShooterCreditsNoOne) {
    ProjectileScene s;
    TargetUnit& shooter = s.Unit(F::humansRed, 2.0f, 10.0f);
    TargetUnit& target = s.Unit(F::alienRed, 14.0f, 10.0f);
    s.Settle();
    BasicBullet* b = s.objects().GetHumanRifleBullet({3.0f, 0.8f, 10.0f}, Along({1, 0, 0}));
    // At half the usual speed the 11 units take about 1.1 seconds, so the shooter is dead long
    // before the hit.
    b->SetBulletSettings(&target, &shooter, 10.0f, kDamage, 5.0f, F::humansRed);
    // Far more damage than the unit can take, dealt while the bullet is in the air. From here on
    // the shooter reference must not be used.
    shooter.GetDamage(10000.0f, nullptr, shooter.transform().position());
    s.FlyOut(b);
    ASSERT_EQ(target.hits.size(), 1u);
    EXPECT_EQ(target.hits.front().attacker, nullptr);
    // Nor does the target turn on a shooter that is gone.
    EXPECT_FALSE(target.unitForAttack);
}

}  // namespace
}  // namespace regolith::test
