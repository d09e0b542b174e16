/*
 * Tests damage that is not a direct shot: blasts, burning ground, a timed bomb and the lightning
 * of danger zones. Each test builds its own ProjectileScene, places targets that record what
 * strikes them in a hits list, lets the scene settle and then sets the damage off. A blast or fire
 * is fetched from the objects controller at a position and hurts its surroundings within the
 * SetSettings call, so those hits are read with no frame in between. Blasts caused by a death are
 * looked up one frame after the killing blow.
 */
#include <gtest/gtest.h>

#include "ProjectileScene.h"
#include "core/ObjectsSettings.h"
#include "core/WeaponsSettings.h"
#include "map/PrefubController.h"
#include "platform/ParticleSystem.h"
#include "platform/Rigidbody.h"
#include "platform/WeakRef.h"
#include "presentation/BattleStats.h"
#include "units/impacts/BazookaImpact.h"
#include "units/impacts/FireImpact.h"
#include "units/impacts/MiniMutantBomb.h"
#include "units/impacts/ZombieBombImpact.h"

namespace regolith::test {
namespace {

using F = FactionName;
using UT = BasicUnit::UnitType;

TEST(AreaDamage, UnitsAtTheRadiusAreHurtThoseJustBeyondAreNotWhateverTheirSideOrChunk) {
    ProjectileScene s;
    // Centre on a chunk corner so that the blast reaches into the neighbouring chunks.
    const Vector3 c{16.0f, 0.0f, 16.0f};
    // Offsets from the centre in x and z, the side of the unit put there and whether the blast
    // should reach it.
    struct Case {
        float dx, dz;
        F side;
        bool hurt;
    };
    // The diagonal offsets bracket the radius of 3 tightly: 2.1 on both axes is about 2.97 away
    // and 2.13 is about 3.01. A test by square instead of by distance would wrongly hurt the last
    // unit.
    const Case cases[] = {
        {3.0f, 0.0f, F::humansRed, true},      // exactly at the radius
        {0.0f, -3.0f, F::alienRed, true},      // another chunk, another side
        {-2.1f, -2.1f, F::mutantsRed, true},   // diagonal, inside
        {3.01f, 0.0f, F::humansRed, false},    // just beyond
        {-2.13f, -2.13f, F::alienRed, false},  // diagonal, just beyond
    };
    std::vector<TargetUnit*> units;
    for (const Case& k : cases) {
        units.push_back(&s.Unit(k.side, c.x + k.dx, c.z + k.dz));
    }
    s.Settle();
    BazookaImpact* blast = s.objects().GetHumanBazzokaImpact(c, Quaternion::identity());
    // Arguments are damage, radius and the fighter to credit in the statistics, here none. The
    // damage is dealt inside this call, so the hits can be checked at once.
    blast->SetSettings(12.0f, 3, std::nullopt);
    for (std::size_t i = 0; i < units.size(); ++i) {
        EXPECT_EQ(units[i]->hits.size(), cases[i].hurt ? 1u : 0u) << i;
        if (cases[i].hurt) {
            EXPECT_FLOAT_EQ(units[i]->hits.front().damage, 12.0f);
            EXPECT_EQ(units[i]->hits.front().attacker, nullptr);
        }
    }
}

TEST(AreaDamage, MapObjectsInTheSquareAreHurtAndAnImpactOffTheMapDoesNothing) {
    ProjectileScene s;
    // This corner is about 4.2 from the middle, beyond a radius of 3, yet it must be hurt: map
    // objects are found by a square of nodes, while units are measured by distance. The other
    // object, on column 12, is one node outside the square that starts at 13.
    TargetObject& corner = s.Object(13, 13);  // the square's corner: (16 - 3, 16 - 3)
    TargetObject& outside = s.Object(12, 16);
    TargetUnit& u = s.Unit(F::humansRed, 1.0f, 1.0f);
    s.Settle();
    BazookaImpact* blast = s.objects().GetHumanBazzokaImpact({16.2f, 0, 16.2f}, Quaternion::identity());
    blast->SetSettings(5.0f, 3, std::nullopt);
    EXPECT_EQ(corner.hits.size(), 1u);
    EXPECT_TRUE(outside.hits.empty());

    // The unit at (1, 1) lies about 2 from this centre and the radius is 5, so distance alone
    // would let it be hurt. It stays untouched because the centre is off the map.
    BazookaImpact* off = s.objects().GetHumanBazzokaImpact({-1.0f, 0, 1.0f}, Quaternion::identity());
    off->SetSettings(50.0f, 5, std::nullopt);
    EXPECT_TRUE(u.hits.empty());
}

TEST(AreaDamage, AReusedExplosionUsesTheDamageAndRadiusItIsGiven) {
    ProjectileScene s;
    TargetUnit& tank = s.Unit(F::humansRed, 10.0f, 10.0f, UT::tank);
    tank.unitName = BasicUnit::UnitName::humanTank;
    // Stands 3.5 from the tank: out of reach of its death blast, but within the radius of 4 given
    // to the reused blast below.
    TargetUnit& far = s.Unit(F::alienRed, 10.0f, 13.5f);
    s.Settle();
    // The tank's death blast: the tuning's radius value as damage, the bazooka radius.
    const WeaponsSettings& w = *s.world().weaponsSettings;
    tank.GetDamage(100000.0f, nullptr, tank.transform().position());
    BazookaImpact* tankBlast = s.objects().humanBazookalImpactList.empty() ? nullptr : nullptr;
    s.Frames(1);
    // An ASSERT, because the next line takes the front of the list, which must not be empty.
    ASSERT_EQ(s.objects().humanBazookalImpactList.size(), 1u);
    tankBlast = s.objects().humanBazookalImpactList.front();
    EXPECT_FLOAT_EQ(tankBlast->damage, static_cast<float>(w.humanTank_DamageRadius));
    EXPECT_EQ(tankBlast->damageRadius, w.humanBazooka_DamageRadius);
    EXPECT_TRUE(far.hits.empty());
    EXPECT_NEAR(tankBlast->transform().position().y, 0.0f, 1e-6f);

    // Waits out the blast's active time with a little to spare, so that the controller can hand
    // the same object out again.
    s.game.Seconds(tankBlast->activeTimeCONST + 0.1);
    BazookaImpact* reused = s.objects().GetHumanBazzokaImpact({10.0f, 0, 10.0f}, Quaternion::identity());
    // The same pointer shows that the impact was reused and not newly made. It still carries the
    // tank's damage and radius until SetSettings replaces them.
    ASSERT_EQ(reused, tankBlast);
    reused->SetSettings(40.0f, 4, std::nullopt);
    ASSERT_EQ(far.hits.size(), 1u);
    EXPECT_FLOAT_EQ(far.hits.front().damage, 40.0f);
}

TEST(AreaDamage, ADyingZombieBombBlowsUpWhereItStood) {
    ProjectileScene s;
    TargetUnit& bomb = s.Unit(F::mutantsRed, 10.0f, 10.0f);
    bomb.unitName = BasicUnit::UnitName::zombieBomb;
    TargetUnit& victim = s.Unit(F::humansRed, 12.0f, 12.0f);
    s.Settle();
    // The blow lands at height 1, but the blast is expected at height 0, so it is placed where the
    // unit stands and not at the point of the hit.
    bomb.GetDamage(100000.0f, nullptr, {10.0f, 1.0f, 10.0f});
    s.Frames(1);
    ASSERT_EQ(s.objects().zombieBombImpactList.size(), 1u);
    BasicImpact* blast = s.objects().zombieBombImpactList.front();
    EXPECT_TRUE(blast->withGroundDamage);
    EXPECT_EQ(blast->transform().position(), (Vector3{10.0f, 0.0f, 10.0f}));
    // The victim is 2 away on both axes, about 2.83 in a straight line, and is struck once.
    ASSERT_EQ(victim.hits.size(), 1u);
    EXPECT_FLOAT_EQ(victim.hits.front().damage, s.world().objectSettings->mutantBombDamage);
}

// A blast hurts with no attacker, yet the statistics credit the kind whose shot or death set it
// off; blows on its own side count for nobody.
TEST(AreaDamage, BlastKillsAreCreditedToTheKindThatCausedThem) {
    using N = BasicUnit::UnitName;
    // The cause names the kind that must get the credit, and the type is needed because the tank
    // is a different unit type from the others.
    struct Case {
        const char* what;
        N cause;
        UT type;
    };
    const Case cases[] = {
        {"a bazooka rocket's blast", N::humanBazzoka, UT::unit},
        {"a zombie bomb's death", N::zombieBomb, UT::unit},
        {"a human tank's death", N::humanTank, UT::tank},
    };
    for (const Case& k : cases) {
        // A new scene for each case keeps the statistics of one cause out of the next, so the
        // counts below can be exact.
        ProjectileScene s;
        ASSERT_NE(s.world().battleStats, nullptr);
        TargetUnit& source = s.Unit(F::humansBlue, 10.0f, 10.0f, k.type);
        source.unitName = k.cause;
        TargetUnit& enemy = s.Unit(F::alienRed, 11.0f, 10.0f);
        enemy.unitName = N::alienRifle;
        TargetUnit& friendOfSource = s.Unit(F::humansBlue, 10.0f, 11.0f);
        s.Settle();
        // One hit point makes the enemy die of the blast, while the friend's huge reserve keeps it
        // alive so that its recorded hit can be read afterwards.
        enemy.hp = 1.0f;
        friendOfSource.hp = 1e6f;
        // The enemy may already be destroyed when it is checked, since two of the cases run a
        // frame after the blast is set off. A plain reference could then dangle.
        const WeakRef<BasicUnit> enemyLink(enemy);
        if (k.cause == N::humanBazzoka) {
            BazookaImpact* blast =
                s.objects().GetHumanBazzokaImpact({10.0f, 0, 10.0f}, Quaternion::identity());
            // A rocket's blast is told whom to credit through the source's StatsFighter. In the
            // other cases the source's own death has to supply that.
            blast->SetSettings(12.0f, 3, source.StatsFighter());
        } else {
            source.GetDamage(100000.0f, nullptr, source.transform().position());
            s.Frames(1);
        }
        ASSERT_TRUE(!enemyLink || !enemyLink->alive) << k.what;
        ASSERT_EQ(friendOfSource.hits.size(), 1u) << k.what;
        EXPECT_EQ(friendOfSource.hits.front().attacker, nullptr) << k.what;
        const BattleStats& stats = *s.world().battleStats;
        // Finds the statistics row of one kind on one side. If there is none it returns a row of
        // kind -100, so the checks below still have something to read.
        const auto row = [&](F side, std::int32_t kind) {
            for (const BattleStats::KindRow& r : stats.KindsOf(side)) {
                if (r.kind == kind) {
                    return r;
                }
            }
            return BattleStats::KindRow{-100};
        };
        const BattleStats::KindRow credited = row(F::humansBlue, static_cast<std::int32_t>(k.cause));
        EXPECT_EQ(credited.kills, 1) << k.what;
        // The blast struck two units but counts as one hit, because the friend of the source is
        // left out.
        EXPECT_EQ(credited.hits, 1) << k.what;
        // The friend's hit tells how strong the blast was. The credit is for the full blow and not
        // for the health it took: the rocket case credits 12 although the enemy had 1 hit point
        // left.
        EXPECT_FLOAT_EQ(static_cast<float>(credited.damage), friendOfSource.hits.front().damage) << k.what;
        EXPECT_EQ(stats.Of(F::humansBlue).kills, 1) << k.what;
        EXPECT_EQ(row(F::alienRed, static_cast<std::int32_t>(N::alienRifle)).losses, 1) << k.what;
    }
}

TEST(Fire, BurnsEverySideAgainAndAgainUntilItsTimeEnds) {
    ProjectileScene s;
    // The units are 0.5 and 1.5 from the fire, both inside its radius of 2. One is of the fire's
    // own side, which must not spare it.
    TargetUnit& own = s.Unit(F::alienRed, 10.5f, 10.0f);
    TargetUnit& other = s.Unit(F::humansRed, 10.0f, 11.5f);
    s.Settle();
    FireImpact* fire = s.objects().GetAlienFireImpact({10.0f, 0, 10.0f}, Quaternion::Euler(-90, 0, 0));
    // The side is set before SetSettings, which starts the fire and deals the first burn.
    fire->factionName = F::alienRed;
    fire->SetSettings(2.0f, 2, std::nullopt);
    // It burns in its side's colours.
    ASSERT_NE(fire->ps, nullptr);
    EXPECT_TRUE(fire->ps->colorOverLifetime.enabled);
    EXPECT_EQ(own.hits.size(), 1u);
    EXPECT_EQ(other.hits.size(), 1u);
    s.game.Seconds(fire->activeTimeCONST + 0.2);
    EXPECT_FALSE(fire->isActive);
    // One burn at once, then one every damage period while active.
    const std::size_t burns = own.hits.size();
    // A lower bound that lets one burn go missing at the end. If the fire lasted 5 s with a period
    // of 0.5 s, this would ask for at least 1 + 10 - 1 = 10 burns.
    EXPECT_GE(burns, 1u + static_cast<std::size_t>(fire->activeTimeCONST / fire->STARTDAMAGETIME) - 1u);
    EXPECT_EQ(other.hits.size(), burns);
    // Once inactive the fire must add no burns, however long the scene runs on.
    s.game.Seconds(1.0);
    EXPECT_EQ(own.hits.size(), burns);
}

TEST(MiniBomb, LiesLitAndBlowsUpThreeSecondsLaterFreeingItsNode) {
    ProjectileScene s;
    TargetUnit& victim = s.Unit(F::humansRed, 12.0f, 10.0f);
    s.Settle();
    const Template* recipe = s.world().prefubController->mutantMiniBombPrefub;
    ASSERT_NE(recipe, nullptr);
    // Makes the node free first, so that the change to false below can only come from the bomb
    // taking it.
    s.node(10, 10).canSetItem = true;
    GameObject& go = s.scene().Instantiate(*recipe, {10.5f, 0.5f, 10.5f}, Quaternion::identity());
    MiniMutantBomb* bomb = go.GetComponent<MiniMutantBomb>();
    // The bomb destroys itself when it goes off, so its end is checked through a weak reference
    // and not through the raw pointer.
    WeakRef<MiniMutantBomb> ref(bomb);
    bomb->SetDirection({1, 0, 0}, 2.0f);
    s.Frames(1);
    EXPECT_FALSE(s.node(10, 10).canSetItem);
    EXPECT_EQ(s.node(10, 10).flooreGodSkill, bomb);
    EXPECT_TRUE(bomb->fireUp);
    // With the frame above this makes about 2.52 s, short of the three seconds. The next 0.6 s
    // brings it to about 3.12 s, past the explosion.
    s.game.Seconds(2.5);
    EXPECT_TRUE(victim.hits.empty());
    s.game.Seconds(0.6);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(s.node(10, 10).canSetItem);
    EXPECT_EQ(s.node(10, 10).flooreGodSkill, nullptr);
    ASSERT_EQ(victim.hits.size(), 1u);
    EXPECT_FLOAT_EQ(victim.hits.front().damage, MiniMutantBombImact::kDamage);
    ASSERT_EQ(s.objects().mutantMiniBombImpactlist.size(), 1u);
    EXPECT_EQ(s.objects().mutantMiniBombImpactlist.front()->damageRadius, MiniMutantBombImact::kDamageRadius);
}

TEST(DangerZone, AUnitInADangerZoneCallsALightningEveryPeriod) {
    ProjectileScene s;
    int strikes = 0;
    Vector3 where;
    // The recipe's build step runs for each object made from it, so it serves to count the strikes
    // and to note where the last one appeared.
    const Template lightning{"testLightning", [&](GameObject& o) {
                                 ++strikes;
                                 where = o.transform().position();
                             }};
    s.world().prefubController->lightingPrefub = &lightning;
    TargetUnit& u = s.Unit(F::humansRed, 7.3f, 9.8f);
    s.Settle();
    u.inDangerZone = true;
    // Starts from a full period, so that the strikes fall at about 0.3, 0.6 and 0.9 s: three
    // within the second.
    u.hitMeTime = u.hitMeTimeConst;
    for (int i = 0; i < 60; ++i) {
        s.Frames(1);
        u.DangerZoneTimer();
    }
    // One second of frames, a strike every 0.3 s.
    EXPECT_EQ(strikes, 3);
    // The strike is centred on the unit's node at a height of 20: x 7.3 becomes 7.5 and z 9.8
    // becomes 9.5.
    EXPECT_EQ(where, (Vector3{7.5f, 20.0f, 9.5f}));
    u.inDangerZone = false;
    for (int i = 0; i < 60; ++i) {
        u.DangerZoneTimer();
    }
    EXPECT_EQ(strikes, 3);
    // The recipe is a local declared after the scene and so is destroyed before it. The controller
    // must not keep its address.
    s.world().prefubController->lightingPrefub = nullptr;
}

}  // namespace
}  // namespace regolith::test
