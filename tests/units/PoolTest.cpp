/*
 * Exercises the pools of hit effects, flashes and bullets that ObjectsController keeps as lists,
 * through the getters that hand their members out. A getter gives back a member that is no longer
 * active, or makes a new one when it finds none. A new member enters its list only once a frame
 * has run, so the tests step one frame between asking for an object and looking at its list. Each
 * test builds its own ProjectileScene and so begins with empty lists.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ProjectileScene.h"
#include "core/WeaponsSettings.h"
#include "map/PrefubController.h"
#include "platform/WeakRef.h"
#include "units/impacts/BasicImpact.h"
#include "units/impacts/BazookaImpact.h"
#include "units/impacts/BulletImpact.h"
#include "units/impacts/FireImpact.h"
#include "units/impacts/MuzzleFlire.h"
#include "units/impacts/ZombieBombImpact.h"

namespace regolith::test {
namespace {

using F = FactionName;

TEST(Pools, AFreeHitEffectIsReusedAndABusyPoolGrowsByOne) {
    ProjectileScene s;
    ObjectsController& o = s.objects();
    BulletImpact* first = o.GetHumanPistolImpact({5, 0.5f, 5}, Quaternion::identity());
    ASSERT_NE(first, nullptr);
    // A new member joins its list when it starts.
    EXPECT_TRUE(o.humanPistolImpactList.empty());
    s.Frames(1);
    ASSERT_EQ(o.humanPistolImpactList.size(), 1u);
    EXPECT_TRUE(first->active);

    // The first effect is still active, so the pool has nothing free and must make another.
    BulletImpact* second = o.GetHumanPistolImpact({6, 0.5f, 6}, Quaternion::identity());
    EXPECT_NE(second, first);
    s.Frames(1);
    EXPECT_EQ(o.humanPistolImpactList.size(), 2u);

    // Once their life has run out both are free: the first in list order is handed out, moved.
    s.game.Seconds(s.world().weaponsSettings->impactLifeTime + 0.1);
    EXPECT_FALSE(first->active);
    BulletImpact* again = o.GetHumanPistolImpact({9, 0.5f, 9}, Quaternion::identity());
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->active);
    EXPECT_EQ(again->transform().position(), (Vector3{9, 0.5f, 9}));
    // Still two: handing out a free member adds nothing to the list.
    EXPECT_EQ(o.humanPistolImpactList.size(), 2u);
}

TEST(Pools, EachGetterFillsItsOwnList) {
    ProjectileScene s;
    ObjectsController& o = s.objects();
    const Quaternion q = Quaternion::identity();
    // The getters return different pointer types, so each is wrapped to return void* and fit one
    // table. The size is a function too, because it must be read after the frame has run, not when
    // the table is built.
    struct Case {
        const char* name;
        std::function<void*()> get;
        std::function<std::size_t()> size;
    };
    const Case cases[] = {
        {"zombieZmey", [&] { return o.GetZombieZmeyImpact({}, q); },
         [&] { return o.zombieZmeyImpactList.size(); }},
        {"skorpion", [&] { return o.GetZombieSkorpionImpact({}, q); },
         [&] { return o.zombieSkorpionImpactList.size(); }},
        {"zombieMelee", [&] { return o.GetZombieMeleeImpact({}, q); },
         [&] { return o.zombieMeleeImpactList.size(); }},
        {"gigant", [&] { return o.GetZombieGigatnBitaImpact({}, q); },
         [&] { return o.zombieGigantBitaImpactList.size(); }},
        {"alienMelee", [&] { return o.GetAlienHitMileeWeaponImpact({}, q); },
         [&] { return o.alienHitMileeWeaponImpactList.size(); }},
        {"laserFlash", [&] { return o.GetAlienLaserMuzzleFlireList({}, q); },
         [&] { return o.alienLaserMuzzleFlireList.size(); }},
        {"tankFlash", [&] { return o.GetMutantTankMuzzleFlire({}, q); },
         [&] { return o.mutantTankMuzzleFlireList.size(); }},
        {"star", [&] { return o.GetAlienStarBullet({}, q); }, [&] { return o.alienStarBullets.size(); }},
        {"rail", [&] { return o.GetAlienRailGunullet({}, q); }, [&] { return o.alienRailGunBullets.size(); }},
        {"scorpionShot", [&] { return o.GetzombieScorpionShootBullet({}, q); },
         [&] { return o.zombieScorpionShootBullets.size(); }},
    };
    // The scene is shared by all rows, but each row looks only at its own list. A getter that
    // filled another list would leave its own at 0.
    for (const Case& c : cases) {
        EXPECT_NE(c.get(), nullptr) << c.name;
        s.Frames(1);
        EXPECT_EQ(c.size(), 1u) << c.name;
    }
}

TEST(Pools, TheHoverTankShareTheAlienBazookaPool) {
    ProjectileScene s;
    ObjectsController& o = s.objects();
    BazookaImpact* a = o.GetAlienHoverTankBulletImpact({5, 0, 5}, Quaternion::identity());
    a->SetSettings(0.0f, 1, std::nullopt);
    s.Frames(1);
    EXPECT_TRUE(Contains(o.alienBazookalImpactList, a));
    // Busy for its active time, then the alien bazooka getter hands it out again.
    s.game.Seconds(a->activeTimeCONST + 0.1);
    EXPECT_FALSE(a->active);
    // Getting the same pointer back from the other getter shows that both draw on one list.
    EXPECT_EQ(o.GetAlienBazzokaImpact({7, 0, 7}, Quaternion::identity()), a);
}

TEST(Pools, APistolBulletIsTurnedByEulerAnglesWhenReusedAndByTheQuaternionWhenNew) {
    ProjectileScene s;
    ObjectsController& o = s.objects();
    const Quaternion q = Quaternion::Euler(0, 90, 0);
    BasicBullet* made = o.GetHumanPistolBullet({5, 1, 5}, q, {0, 10, 0});
    // The quaternion turns by 90 degrees and the Euler angles by 10, so a new bullet that followed
    // the angles would be 80 degrees off here.
    ASSERT_NE(made, nullptr);
    EXPECT_LT(Quaternion::Angle(made->transform().rotation(), q), 0.01f);
    s.Frames(1);
    // Frees the bullet by hand instead of flying it out. The frame before this has put it in the
    // list, where the next call can find it.
    made->SetUnActive();
    BasicBullet* reused = o.GetHumanPistolBullet({6, 1, 6}, q, {0, 45, 0});
    EXPECT_EQ(reused, made);
    EXPECT_TRUE(reused->active);
    // The same quaternion was passed again, so following it would give 90 degrees, 45 away from
    // what is expected.
    EXPECT_LT(Quaternion::Angle(reused->transform().rotation(), Quaternion::Euler(0, 45, 0)), 0.01f);
    EXPECT_EQ(reused->transform().position(), (Vector3{6, 1, 6}));
}

TEST(Pools, AReusedSkillImpactIsMovedButKeepsItsRotation) {
    ProjectileScene s;
    ObjectsController& o = s.objects();
    const Template* recipe = s.world().prefubController->zombieBombImpactPrefub;
    ASSERT_NE(recipe, nullptr);
    const Quaternion turned = Quaternion::Euler(-90, 0, 0);
    BasicImpact* first = o.GetImpactFromList(o.zombieBombImpactList, {5, 0, 5}, turned, recipe);
    s.Frames(1);
    ASSERT_TRUE(Contains(o.zombieBombImpactList, first));
    s.game.Seconds(first->activeTimeCONST + 0.1);
    EXPECT_FALSE(first->isActive);
    BasicImpact* again =
        o.GetImpactFromList(o.zombieBombImpactList, {9, 0, 9}, Quaternion::identity(), recipe);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->isActive);
    EXPECT_EQ(again->transform().position(), (Vector3{9, 0, 9}));
    // The second call asked for the identity rotation, a quarter turn from the first one, so a
    // match with the first shows that the new rotation was ignored.
    EXPECT_LT(Quaternion::Angle(again->transform().rotation(), turned), 0.01f);
    // Two within their active time use two objects.
    BasicImpact* other =
        o.GetImpactFromList(o.zombieBombImpactList, {20, 0, 20}, Quaternion::identity(), recipe);
    // No frame has run since the reuse, so a member counts as busy from the moment it is handed
    // out.
    EXPECT_NE(other, first);
}

TEST(Pools, AnImpactLeavesItsPoolWhenDestroyed) {
    ProjectileScene s;
    ObjectsController& o = s.objects();
    FireImpact* fire = o.GetAlienFireImpact({5, 0, 5}, Quaternion::identity());
    MuzzleFlire* flash = o.GetHumanBazookaFireMuzzleFlireList({5, 1, 5}, Quaternion::identity());
    s.Frames(1);
    // Both must have joined their lists first, or the empty lists at the end would prove nothing.
    ASSERT_EQ(o.alienFireImpactList.size(), 1u);
    ASSERT_EQ(o.humanBazookaFireMuzzleFlireList.size(), 1u);
    s.scene().Destroy(fire->gameObject());
    s.scene().Destroy(flash->gameObject());
    // The lists are checked a frame after the destruction. A member left behind could be handed
    // out again after its object is gone.
    s.Frames(1);
    EXPECT_TRUE(o.alienFireImpactList.empty());
    EXPECT_TRUE(o.humanBazookaFireMuzzleFlireList.empty());
}

}  // namespace
}  // namespace regolith::test
