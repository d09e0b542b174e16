/*
 * Checks the weapons that the unit templates come with, in two steps. The first test builds a unit
 * from each recipe in a table and inspects the links between unit, weapon, muzzles and animator,
 * without running a frame. The second plays one such unit, the bull, through a charge with its
 * model hidden, and measures the damage on a foe. Both take their recipes from the scene's prefab
 * controller, so they cover the shared templates rather than weapons assembled by the test.
 */
#include <gtest/gtest.h>

#include "WeaponTestSupport.h"
#include "content/WeaponTemplates.h"
#include "map/PrefubController.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "presentation/LODController.h"
#include "units/weapons/AlienMeleeWeapons.h"
#include "units/weapons/AlienWeapons.h"
#include "units/weapons/HumanMeleeWeapons.h"
#include "units/weapons/HumanWeapons.h"
#include "units/weapons/MutantWeapons.h"
#include "units/weapons/NeutralWeapons.h"
#include "units/weapons/ZombieMeleeWeapons.h"
#include "units/weapons/ZombieWeapons.h"

namespace regolith::test {
namespace {

// Each instantiation is a plain function with the same signature, so the table below can hold
// checks for unrelated weapon classes. The cast also accepts a class derived from W, and gives
// false for null.
template <class W>
bool Is(const BasicWeapon* w) {
    return dynamic_cast<const W*>(w) != nullptr;
}

TEST(WeaponTemplates, EveryUnitKindCarriesItsWeaponWithMuzzlesAndAnAnimatorThatKeepsRunning) {
    WeaponScene s;
    const PrefubController& p = *s.world().prefubController;
    // Pairs follow the weapon class, not the name prefix: mutantTankPrefub, for one, is expected
    // to carry a ZombieTankGun.
    const struct {
        const Template* recipe;
        bool (*isItsWeapon)(const BasicWeapon*);
    } cases[] = {
        {p.humanPistolManPrefub, &Is<HumanAutoGunWeapon>},
        {p.humanShootGunManPrefub, &Is<HumanShotgunWeapon>},
        {p.humanSniperManPrefub, &Is<HumanSniperWeapon>},
        {p.humanBazookaManPrefub, &Is<HumanBazookaWeapon>},
        {p.humanTankPrefub, &Is<HumanTankGun>},
        {p.humanEngneerPrefub, &Is<HumanEngeneerHummer>},
        {p.humanGunTurret, &Is<HumansGunTurret>},
        {p.alienRiflePrefub, &Is<AlienLaserRiflePrefub>},
        {p.alienBlasterPrefub, &Is<AlienBlasterPrefub>},
        {p.alienRailGunPrefub, &Is<AlienRailGun>},
        {p.alienBazzookaPrefub, &Is<AlienBazooka>},
        {p.alienHoverTankPrefub, &Is<AlienHoverTankGun>},
        {p.alienEngineerPrefub, &Is<AlienEngeenerHummer>},
        {p.aliensGunTurret, &Is<AlienGunTurret>},
        {p.zombieScorpionPrefub, &Is<ZombieSkorpion>},
        {p.zombieMouthPrefub, &Is<ZombiePoisonMouth>},
        {p.zombieBombPrefub, &Is<ZombieBomb>},
        {p.zombieGigantPrefub, &Is<MutantGigantJump>},
        {p.mutantTankPrefub, &Is<ZombieTankGun>},
        {p.zombieEngeneerPrefub, &Is<ZombieEngeneerWeapon>},
        {p.zombieGunTurret, &Is<ZombieGunTurret>},
        {p.neutralBullPrefub, &Is<NeutralBullWeapon>},
    };
    for (const auto& c : cases) {
        // A failed ASSERT leaves the whole test, so later rows go unchecked; it guards the
        // dereference on the next line. The EXPECT checks further down let the loop go on.
        ASSERT_NE(c.recipe, nullptr);
        GameObject& go = s.scene().Instantiate(*c.recipe, {3.5f, 0.0f, 3.5f}, Quaternion::identity());
        const BasicUnit& u = *go.GetComponent<BasicUnit>();
        const BasicWeapon* w = u.unitWeapon;
        ASSERT_NE(w, nullptr) << c.recipe->name;
        EXPECT_TRUE(c.isItsWeapon(w)) << c.recipe->name;
        EXPECT_EQ(w->weaponOwner.get(), &u) << c.recipe->name;
        EXPECT_NE(w->source, nullptr) << c.recipe->name;
        EXPECT_NE(w->gameObject().GetComponent<BoxCollider>(), nullptr) << c.recipe->name;
        // Both lists must hold an entry before element 0 is read below.
        ASSERT_FALSE(w->muzzlePlaces.empty()) << c.recipe->name;
        ASSERT_FALSE(w->muzzlePlacesLod.empty()) << c.recipe->name;
        // Muzzles hang on the weapon, the far-view muzzle on the unit.
        EXPECT_EQ(w->muzzlePlaces[0]->parent(), &w->transform()) << c.recipe->name;
        EXPECT_EQ(w->muzzlePlacesLod[0]->parent(), &u.transform()) << c.recipe->name;
        if (u.IsTurret()) {
            EXPECT_EQ(u.towerWeapon, w) << c.recipe->name;
        }
        ASSERT_NE(u.animator, nullptr) << c.recipe->name;
        // The animator has to advance even when the model is not drawn, since the strike in the
        // next test depends on it.
        EXPECT_EQ(u.animator->cullingMode, AnimatorCullingMode::alwaysAnimate) << c.recipe->name;
        EXPECT_NE(go.GetComponent<AnimatorRunner>(), nullptr) << c.recipe->name;
        EXPECT_TRUE(u.animator->HasClip("Shoot")) << c.recipe->name;
    }
}

// The bull of the template: hidden by level of detail, its charge still hurts its target.
TEST(WeaponTemplates, TheTemplateBullsChargeLandsInTheFarView) {
    WeaponScene s;
    GameObject& go = s.scene().Instantiate(*s.world().prefubController->neutralBullPrefub, {4.5f, 0.0f, 4.5f},
                                           Quaternion::identity());
    BasicUnit& bull = *go.GetComponent<BasicUnit>();
    // One unit ahead of the bull along z, from 4.5 to 5.5, which is the way an identity rotation
    // faces.
    Unit& foe = s.AddUnit(FactionName::humansRed, 4.5f, 5.5f);
    s.StartAll({&bull, &foe});
    // Must follow StartAll, which clears the attack target and the attackers and sets the units
    // idle.
    s.Target(bull, foe);
    // Its first frame may have set it off on its start walk: it charges from its place, facing the foe.
    bull.transform().SetPositionAndRotation({4.5f, 0.0f, 4.5f}, Quaternion::identity());
    s.world().lodController->lodMode = LodMode::arrowview;
    bull.unitModel->SetActive(false);
    // Read after the starting frame, so only the charge counts towards the loss.
    const float hp = foe.hp;
    bull.unitWeapon->Shoot();  // the weapon timer's shot readies the charge's blow
    bull.animator->SetBool("Shoot", true);
    // Turns the clip length into frames at 60 per second; the cast drops a fraction, so 0.51 s
    // would give 30 frames, not 30.6.
    s.game.Frames(static_cast<int>(WeaponTemplates::kStrikeClipLength * 60.0f));
    EXPECT_FLOAT_EQ(foe.hp, hp - 30.0f);
}

}  // namespace
}  // namespace regolith::test
