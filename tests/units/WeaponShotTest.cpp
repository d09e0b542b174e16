/*
 * Checks what a Shoot() call puts into the scene: how many bullets, from which muzzle, at what
 * angle and speed, and whether a flash goes with them. Gunner builds the duel and lends the prefab
 * table its recipes for bullets and flashes; a test then places muzzle points, calls Shoot()
 * directly and reads the spawned objects back. The weapon timer is bypassed and no frame runs
 * after a shot, so bullets are found where they were born. Tests that compare several weapons keep
 * them in a case table and build a new Gunner for each row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "WeaponTestSupport.h"
#include "map/PrefubController.h"
#include "platform/Mathf.h"
#include "presentation/BattleStats.h"
#include "presentation/LODController.h"
#include "units/weapons/AlienWeapons.h"
#include "units/weapons/HumanWeapons.h"
#include "units/weapons/ZombieWeapons.h"

namespace regolith::test {
namespace {

using B = BasicBullet::BulletType;
using F = MuzzleFlire::FlireType;

// A blue shooter facing a red target, its weapon loaded from the tuning table.
template <class W>
struct Gunner {
    // Declared first because the three references below are bound to objects that s creates, and
    // members are initialised in declaration order.
    WeaponScene s;
    Unit& shooter;
    Unit& target;
    W& weapon;

    Gunner()
        : shooter(s.AddUnit(FactionName::humansBlue, 2.5f, 2.5f)),
          target(s.AddUnit(FactionName::humansRed, 6.5f, 2.5f)),
          weapon(s.template Arm<W>(shooter)) {
        // Recipe() keeps every template behind a unique_ptr in the scene, so these addresses stay
        // valid while the list of recipes grows and for as long as s lives.
        PrefubController& p = *s.world().prefubController;
        p.humanPistolFireWeaponBullet = &s.BulletRecipe(B::humanPistol);
        p.humanRifleFireWeaponBullet = &s.BulletRecipe(B::humanRifle);
        p.zombieZmeyBullet = &s.BulletRecipe(B::zombieZmeyBullet);
        p.zombiePoisonBullet = &s.BulletRecipe(B::zombiePoison);
        p.alienHoverTankBullet = &s.BulletRecipe(B::alienHoverTankBullet);
        p.alienLaserRailGunBullet = &s.BulletRecipe(B::alienRailGun);
        p.humanPistolRifleFireMuzzleFlire = &s.FlashRecipe(F::humanPistolRifleFireMuzzleFlire);
        p.zombieZmeyMuzzleFlire = &s.FlashRecipe(F::zombieZmeyMuzzleFlire);
        p.zombiePoisonMuzzleFlire = &s.FlashRecipe(F::zombiePoisonMuzzleFlire);
        p.alienLaserMuzzleFlire = &s.FlashRecipe(F::alienLaserMuzzleFlire);
        // StartAll runs a frame, then clears targets and resets both units to idle, so Target has
        // to come after it or the link would be wiped.
        s.StartAll({&shooter, &target});
        s.Target(shooter, target);
    }
    // Tests that index the result rely on objects coming back in the order they were created.
    std::vector<BasicBullet*> Bullets() const { return s.scene().template FindObjectsOfType<BasicBullet>(); }
    std::vector<MuzzleFlire*> Flashes() const { return s.scene().template FindObjectsOfType<MuzzleFlire>(); }
    void View(LodMode mode) { s.world().lodController->lodMode = mode; }
};

bool Near(Vector3 a, Vector3 b) {
    return Vector3::Distance(a, b) < 1e-4f;
}

TEST(WeaponShot, AShotgunShotIsFivePelletsAtOneTargetEachWithinTheSpread) {
    Gunner<HumanShotgunWeapon> g;
    Transform& muzzle = g.s.Muzzle(g.weapon, {0.0f, 0.1f, 0.5f}, {0.0f, 30.0f, 0.0f});
    g.weapon.muzzlePlaces = {&muzzle};
    const std::int64_t shotsBefore = g.s.world().battleStats->Of(FactionName::humansBlue).shotsFired;
    g.weapon.Shoot();
    const std::vector<BasicBullet*> pellets = g.Bullets();
    ASSERT_EQ(pellets.size(), 5u);
    const Vector3 aim = muzzle.eulerAngles();
    int turned = 0;
    for (const BasicBullet* b : pellets) {
        EXPECT_EQ(b->target.get(), &g.target);
        EXPECT_EQ(b->attacker.get(), &g.shooter);
        EXPECT_EQ(b->factionName, FactionName::humansBlue);
        EXPECT_FLOAT_EQ(b->damage, 6.0f);
        EXPECT_FLOAT_EQ(b->speed, 23.0f);
        EXPECT_TRUE(b->active);
        EXPECT_TRUE(Near(b->transform().position(), muzzle.position()));
        const Vector3 e = b->transform().eulerAngles();
        // DeltaAngle takes the short way round, so a pitch of 357 against an aim of 0 counts as 3
        // degrees and not 357.
        EXPECT_LE(std::abs(Mathf::DeltaAngle(aim.x, e.x)), 5.0f + 1e-3f);
        EXPECT_LE(std::abs(Mathf::DeltaAngle(aim.y, e.y)), 5.0f + 1e-3f);
        EXPECT_NEAR(Mathf::DeltaAngle(aim.z, e.z), 0.0f, 1e-2f);
        // Counts pellets whose yaw visibly left the aim. Without it, five pellets flying dead
        // straight would pass both limits above.
        turned += std::abs(Mathf::DeltaAngle(aim.y, e.y)) > 0.01f ? 1 : 0;
    }
    EXPECT_GT(turned, 0);
    // One trigger pull, one shot in the battle totals.
    EXPECT_EQ(g.s.world().battleStats->Of(FactionName::humansBlue).shotsFired, shotsBefore + 1);
}

// Over many shots the offsets fill their band and never leave it.
TEST(WeaponShot, PistolSpreadStaysWithinItsBandOnBothAxes) {
    const struct {
        const char* what;
        std::function<BasicWeapon&(WeaponScene&, Unit&)> arm;
        float spread;
    } cases[] = {
        {"auto gun", [](WeaponScene& s, Unit& u) -> BasicWeapon& { return s.Arm<HumanAutoGunWeapon>(u); },
         3.0f},
        {"beretas", [](WeaponScene& s, Unit& u) -> BasicWeapon& { return s.Arm<HumanBeretasWeapon>(u); },
         5.0f},
        {"sniper", [](WeaponScene& s, Unit& u) -> BasicWeapon& { return s.Arm<HumanSniperWeapon>(u); }, 0.0f},
    };
    for (const auto& c : cases) {
        // The CountingWeapon only fills Gunner's slot: its Shoot() makes no bullets, so those
        // found later come from w, which Arm puts in its place as the unit's weapon.
        Gunner<CountingWeapon> g;
        BasicWeapon& w = c.arm(g.s, g.shooter);
        // Gunner ran its starting frame before w existed, so w needs a frame of its own to start.
        g.s.game.Frames(1);
        Transform& muzzle = g.s.Muzzle(w, {0.0f, 0.0f, 0.5f}, {10.0f, 40.0f, 0.0f});
        w.muzzlePlaces = {&muzzle};
        for (int i = 0; i < 40; ++i) {
            w.Shoot();
        }
        const std::vector<BasicBullet*> shots = g.Bullets();
        ASSERT_EQ(shots.size(), 40u) << c.what;
        float widestX = 0.0f;
        float widestY = 0.0f;
        for (const BasicBullet* b : shots) {
            const Vector3 e = b->transform().eulerAngles();
            // Comparing with the muzzle's local 10 and 40 degrees works because shooter and weapon
            // stand unturned here.
            widestX = std::max(widestX, std::abs(Mathf::DeltaAngle(10.0f, e.x)));
            widestY = std::max(widestY, std::abs(Mathf::DeltaAngle(40.0f, e.y)));
        }
        EXPECT_LE(widestX, c.spread + 1e-2f) << c.what;
        EXPECT_LE(widestY, c.spread + 1e-2f) << c.what;
        // The widest offset must reach half the band, which catches a spread that is too small:
        // for the auto gun it has to fall between 1.5 and 3.01 degrees. The sniper's 0 makes both
        // bounds meet near zero, so its shots must fly straight.
        EXPECT_GE(widestX, c.spread * 0.5f) << c.what;
        EXPECT_GE(widestY, c.spread * 0.5f) << c.what;
    }
}

TEST(WeaponShot, TheSerpentFiresFromItsThreeMouthsInTurn) {
    Gunner<ZombieZmey> g;
    const Vector3 mouths[] = {{-0.3f, 0.0f, 0.5f}, {0.0f, 0.2f, 0.6f}, {0.3f, 0.0f, 0.5f}};
    for (const Vector3& m : mouths) {
        g.weapon.muzzlePlaces.push_back(&g.s.Muzzle(g.weapon, m));
    }
    for (int i = 0; i < 4; ++i) {
        g.weapon.Shoot();
    }
    const std::vector<BasicBullet*> shots = g.Bullets();
    const std::vector<MuzzleFlire*> flashes = g.Flashes();
    ASSERT_EQ(shots.size(), 4u);
    ASSERT_EQ(flashes.size(), 4u);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        // Four shots for three mouths show the wrap: shots 0, 1, 2 and 3 are expected at mouths 0,
        // 1, 2 and 0. The bullet and the flash of one shot share the index.
        const Vector3 at = g.weapon.muzzlePlaces[i % 3]->position();
        EXPECT_TRUE(Near(shots[i]->transform().position(), at)) << i;
        EXPECT_TRUE(Near(flashes[i]->transform().position(), at)) << i;
        EXPECT_EQ(shots[i]->target.get(), &g.target);
    }
    // The field holds the mouth for the next shot: after the fourth left the first mouth, the
    // second is due.
    EXPECT_EQ(g.weapon.currntMuzzle, ZombieZmey::Muzzles::second);
}

TEST(WeaponShot, ThePlantSpitsFromBothMouthsAtOneTarget) {
    Gunner<ZombiePlantShoot> g;
    g.weapon.muzzlePlaces = {&g.s.Muzzle(g.weapon, {-0.2f, 0.0f, 0.4f}),
                             &g.s.Muzzle(g.weapon, {0.2f, 0.0f, 0.4f})};
    g.weapon.Shoot();
    const std::vector<BasicBullet*> shots = g.Bullets();
    ASSERT_EQ(shots.size(), 2u);
    // Bullets are made in the order of muzzlePlaces, so index 0 belongs to the mouth at x = -0.2.
    EXPECT_TRUE(Near(shots[0]->transform().position(), g.weapon.muzzlePlaces[0]->position()));
    EXPECT_TRUE(Near(shots[1]->transform().position(), g.weapon.muzzlePlaces[1]->position()));
    for (const BasicBullet* b : shots) {
        EXPECT_EQ(b->target.get(), &g.target);
        EXPECT_EQ(b->bulletType, B::zombiePoison);
    }
    EXPECT_EQ(g.Flashes().size(), 2u);
}

TEST(WeaponShot, HoverTankShellsLeaveAtTheirOwnSpeedsInTheBand) {
    Gunner<AlienHoverTankGun> g;
    // Both start outside the band: if no shell were found, fastest - slowest would be -100 and the
    // last check would fail.
    float slowest = 100.0f;
    float fastest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        g.weapon.Shoot();
    }
    for (const BasicBullet* b : g.Bullets()) {
        slowest = std::min(slowest, b->speed);
        fastest = std::max(fastest, b->speed);
    }
    // The band is 0.7 to 1.1 times 17, that is 11.9 to 18.7. The difference asked for below shows
    // that speeds are drawn per shell and not once for the weapon.
    EXPECT_GE(slowest, 17.0f * 0.7f - 1e-3f);
    EXPECT_LE(fastest, 17.0f * 1.1f + 1e-3f);
    EXPECT_GT(fastest - slowest, 1.0f);
}

TEST(WeaponShot, TheMuzzleFollowsTheLevelOfDetail) {
    Gunner<CountingWeapon> g;
    Transform& detailed = g.s.Muzzle(g.weapon, {0.0f, 0.0f, 0.5f});
    Transform& low = g.s.Muzzle(g.weapon, {0.0f, 0.5f, 0.0f});
    const struct {
        LodMode mode;
        std::vector<Transform*> detail;
        std::vector<Transform*> lod;
        const Transform* expected;
    } cases[] = {
        {LodMode::modelView, {&detailed}, {&low}, &detailed},
        {LodMode::arrowview, {&detailed}, {&low}, &low},
        // A model without a low-detail muzzle keeps its own.
        {LodMode::arrowview, {&detailed}, {}, &detailed},
        // Without muzzle points the weapon fires from itself.
        {LodMode::modelView, {}, {}, &g.weapon.transform()},
    };
    for (const auto& c : cases) {
        g.View(c.mode);
        g.weapon.muzzlePlaces = c.detail;
        g.weapon.muzzlePlacesLod = c.lod;
        EXPECT_EQ(g.weapon.GetMuzzle(), c.expected);
    }
}

// "Current" weapons fire from the muzzle of the view; others always from the first detailed one.
// Flashes marked for the model view only are skipped where arrows are shown.
TEST(WeaponShot, ShotsAndFlashesInEachViewLeaveFromTheirMuzzle) {
    const struct {
        const char* what;
        std::function<BasicWeapon&(WeaponScene&, Unit&)> arm;
        LodMode mode;
        // The muzzle and the flash are checked separately: in arrow view the beretas fire from the
        // detailed muzzle and still flash, while the auto gun moves to the low one and loses its
        // flash.
        bool fromLowDetail;
        std::size_t flashes;
    } cases[] = {
        {"auto gun, model view",
         [](WeaponScene& s, Unit& u) -> BasicWeapon& { return s.Arm<HumanAutoGunWeapon>(u); },
         LodMode::modelView, false, 1},
        {"auto gun, arrow view",
         [](WeaponScene& s, Unit& u) -> BasicWeapon& { return s.Arm<HumanAutoGunWeapon>(u); },
         LodMode::arrowview, true, 0},
        {"beretas, arrow view",
         [](WeaponScene& s, Unit& u) -> BasicWeapon& { return s.Arm<HumanBeretasWeapon>(u); },
         LodMode::arrowview, false, 1},
        {"zombie turret, arrow view",
         [](WeaponScene& s, Unit& u) -> BasicWeapon& { return s.Arm<ZombieGunTurret>(u); },
         LodMode::arrowview, false, 1},
        {"sniper, arrow view",
         [](WeaponScene& s, Unit& u) -> BasicWeapon& { return s.Arm<HumanSniperWeapon>(u); },
         LodMode::arrowview, true, 0},
    };
    for (const auto& c : cases) {
        // A new scene for each row, as bullets and flashes of an earlier row would spoil the
        // counts.
        Gunner<CountingWeapon> g;
        BasicWeapon& w = c.arm(g.s, g.shooter);
        g.s.game.Frames(1);
        Transform& detailed = g.s.Muzzle(w, {0.0f, 0.0f, 0.5f});
        Transform& low = g.s.Muzzle(w, {0.0f, 0.5f, 0.0f});
        w.muzzlePlaces = {&detailed};
        w.muzzlePlacesLod = {&low};
        g.View(c.mode);
        w.Shoot();
        const std::vector<BasicBullet*> shots = g.Bullets();
        ASSERT_EQ(shots.size(), 1u) << c.what;
        EXPECT_TRUE(Near(shots[0]->transform().position(), (c.fromLowDetail ? low : detailed).position()))
            << c.what;
        EXPECT_EQ(g.Flashes().size(), c.flashes) << c.what;
    }
}

TEST(WeaponShot, TheRailGunLeavesTheDetailedMuzzleAlongTheViewsMuzzle) {
    Gunner<AlienRailGun> g;
    Transform& detailed = g.s.Muzzle(g.weapon, {0.0f, 0.0f, 0.5f});
    // Only the low muzzle is turned, so a yaw of 25 at the detailed position proves that place and
    // direction come from different muzzles.
    Transform& low = g.s.Muzzle(g.weapon, {0.0f, 0.5f, 0.0f}, {0.0f, 25.0f, 0.0f});
    g.weapon.muzzlePlaces = {&detailed};
    g.weapon.muzzlePlacesLod = {&low};
    g.View(LodMode::arrowview);
    g.weapon.Shoot();
    const std::vector<BasicBullet*> shots = g.Bullets();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(Near(shots[0]->transform().position(), detailed.position()));
    EXPECT_NEAR(Mathf::DeltaAngle(shots[0]->transform().eulerAngles().y, 25.0f), 0.0f, 1e-2f);
}

}  // namespace
}  // namespace regolith::test
