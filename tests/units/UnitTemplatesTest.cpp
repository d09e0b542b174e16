/*
 * Instantiates unit and building recipes in a headless scene and checks what comes out: component
 * types, side colours, a soldier's death, a base's production and the health bar of a damaged
 * building. The recipes are read from the scene's prefab controller, so a null or miswired one
 * shows up here. Where the side matters, a test sets it, and a base's flag, after Instantiate and
 * before the next frame, because that frame starts the object. From there the tests step the game
 * by frames or seconds and read the result straight from the components.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnitsTestSupport.h"
#include "content/UnitTemplates.h"
#include "map/Flag.h"
#include "map/PrefubController.h"
#include "platform/Collider.h"
#include "platform/Material.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"
#include "presentation/HealthBar.h"
#include "units/EngneerUnit.h"
#include "units/NeutralUnit.h"
#include "units/TurretUnit.h"
#include "units/UnitBase.h"

namespace regolith::test {
namespace {

// No frame runs after the scene is built, so the names, types, colliders and models checked here
// have to be in place as soon as Instantiate returns.
TEST(UnitTemplates, EveryKindIsWiredAndBuildsAStartableUnit) {
    UnitsScene s;
    const PrefubController* p = s.world().prefubController;
    ASSERT_NE(p, nullptr);
    auto* content = s.scene().FindObjectOfType<UnitTemplates>();
    ASSERT_NE(content, nullptr);
    // An exact count: adding or removing a template entry means changing this number too.
    EXPECT_EQ(content->entries().size(), 25u);
    EXPECT_NE(p->humanPistolManPrefub, nullptr);
    EXPECT_NE(p->neutralBullPrefub, nullptr);
    EXPECT_NE(p->zombieBasePrefub, nullptr);
    // Every button of every race produces something.
    for (const auto* dict :
         {&s.units().humanUnitsDict, &s.units().alienUnitsDict, &s.units().mutantUnitsDict}) {
        ASSERT_EQ(dict->size(), 5u);
        for (const auto& [button, recipe] : *dict) {
            EXPECT_NE(recipe, nullptr) << button;
        }
    }
    // Being a civilian is separate from the unit type: the zombie engineer and the pistol man are
    // both of type unit, yet the flag is true for the first and false for the second.
    const struct {
        const Template* recipe;
        BasicUnit::UnitName name;
        BasicUnit::UnitType type;
        bool civilian;
    } cases[] = {
        {p->humanPistolManPrefub, BasicUnit::UnitName::humanPistol, BasicUnit::UnitType::unit, false},
        {p->alienHoverTankPrefub, BasicUnit::UnitName::alienHoverTank, BasicUnit::UnitType::tank, false},
        {p->zombieEngeneerPrefub, BasicUnit::UnitName::zombieEngeneer, BasicUnit::UnitType::unit, true},
        {p->zombieBombPrefub, BasicUnit::UnitName::zombieBomb, BasicUnit::UnitType::unit, false},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.recipe, nullptr);
        GameObject& go = s.scene().Instantiate(*c.recipe, {3.5f, 0.0f, 3.5f}, Quaternion::identity());
        auto* u = go.GetComponent<BasicUnit>();
        ASSERT_NE(u, nullptr) << c.recipe->name;
        EXPECT_EQ(u->unitName, c.name);
        EXPECT_EQ(u->unitType, c.type);
        EXPECT_EQ(u->isCivilian, c.civilian);
        EXPECT_NE(u->mainCollider, nullptr);
        EXPECT_NE(u->unitModel, nullptr);
    }
    // A lookup by BasicUnit would also accept a plain unit, so the specialised component is asked
    // for by its own type.
    EXPECT_NE(s.scene().Instantiate(*p->humanEngneerPrefub).GetComponent<EngneerUnit>(), nullptr);
    EXPECT_NE(s.scene().Instantiate(*p->neutralBullPrefub).GetComponent<NeutralUnit>(), nullptr);
    EXPECT_NE(s.scene().Instantiate(*p->humanBasePrefub).GetComponent<UnitBase>(), nullptr);
}

TEST(UnitTemplates, ASpawnedRedSoldierWearsRedOnBodyAndRagdoll) {
    UnitsScene s;
    GameObject& go = s.scene().Instantiate(*s.world().prefubController->humanPistolManPrefub,
                                           {3.5f, 0.0f, 3.5f}, Quaternion::identity());
    auto* u = go.GetComponent<BasicUnit>();
    u->factionName = FactionName::humansRed;
    // This frame starts the soldier, and both renderers are coloured for the side assigned just
    // before it.
    s.game.Frames(1);
    ASSERT_NE(u->mr, nullptr);
    ASSERT_NE(u->rdMr, nullptr);
    EXPECT_EQ(u->mr->sharedMaterials().front(), s.objects().redColorMat);
    EXPECT_EQ(u->rdMr->sharedMaterials(), u->mr->sharedMaterials());
    // The body holds only the side's colour; its dark parts are worn pieces sharing their
    // materials, so no soldier draws with a copy of its own.
    EXPECT_EQ(u->mr->sharedMaterials(), std::vector<Material*>{s.objects().redColorMat});
    // Sixty hit points against the 100 damage dealt next, so one blow is enough to kill.
    EXPECT_FLOAT_EQ(u->hp, 60.0f);
    // Killed, it throws its ragdoll free of the body.
    u->GetDamage(100.0f, nullptr, {3.0f, 0.0f, 3.0f});
    // Checked before another frame runs, since a dead unit's object can be removed with the frame
    // and u would then dangle.
    ASSERT_NE(u->dollRig, nullptr);
    EXPECT_TRUE(u->dollRig->activeSelf());
    EXPECT_EQ(u->dollRig->transform().parent(), nullptr);
    EXPECT_FALSE(u->mainRig->activeSelf());
}

TEST(UnitTemplates, ABaseProducesTheSoldierOfItsDrawnButton) {
    UnitsScene s;
    Faction& blue = s.faction(FactionName::humansBlue);
    // The button is a bare object, so its name is what it offers for picking a recipe. The name
    // and the product differ: humanAutoGunMan yields the unit whose UnitName is humanPistol.
    GameObject& button = s.scene().CreateGameObject("humanAutoGunMan");
    // The only button the side's bases draw from: the tool bar's own make way for it.
    blue.allButtons = {&button.AddComponent<Component>()};
    GameObject& fgo = s.scene().CreateGameObject("flag");
    Flag& flag = fgo.AddComponent<Flag>();
    // The flag serves as the base's owner; disabled, it does no per-frame work of its own.
    flag.enabled = false;
    GameObject& bgo = s.scene().Instantiate(*s.world().prefubController->humanBasePrefub, {6.5f, 0.0f, 6.5f},
                                            Quaternion::identity());
    UnitBase& base = *bgo.GetComponent<UnitBase>();
    base.factionName = FactionName::humansBlue;
    base.ownerFlag = &flag;
    s.game.Frames(1);
    flag.factionName = FactionName::humansBlue;
    // One production interval plus a 0.1 s margin: long enough for the first unit and too short
    // for a second, hence exactly one below.
    s.game.Seconds(base.produseUnitTimeStartTime + 0.1);
    // Emptied before the assertions, because a failing ASSERT_EQ leaves the test at once and the
    // side would keep a pointer to this test's button.
    blue.allButtons.clear();
    ASSERT_EQ(base.spawnedUnits.size(), 1u);
    const BasicUnit& u = *base.spawnedUnits.front();
    EXPECT_EQ(u.unitName, BasicUnit::UnitName::humanPistol);
    EXPECT_EQ(u.unitFactionAsset, &blue);
    EXPECT_EQ(u.transform().position(), (Vector3{6.5f, 0.0f, 6.5f}));
    EXPECT_EQ(u.mr->sharedMaterials().front(), s.objects().blueColorMat);
}

// A building shows its health bar when it is hit, filled to what is left, and hides it again a few
// seconds after the last hit.
TEST(UnitTemplates, AHitBuildingShowsItsHealthForAWhile) {
    UnitsScene s;
    const PrefubController& p = *s.world().prefubController;
    GameObject& fgo = s.scene().CreateGameObject("flag");
    Flag& flag = fgo.AddComponent<Flag>();
    flag.enabled = false;
    // The four buildings share one scene and stay there through the loop, so they stand four units
    // apart on different nodes.
    const struct {
        const char* what;
        const Template* recipe;
        Vector3 at;
    } cases[] = {
        {"tower", p.humanBigTower, {4.5f, 0.0f, 4.5f}},
        {"wall", p.alienBigWallHorisontal, {8.5f, 0.0f, 4.5f}},
        {"unit base", p.humanBasePrefub, {4.5f, 0.0f, 8.5f}},
        {"gun turret", p.humanGunTurret, {8.5f, 0.0f, 8.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.recipe, nullptr);
        GameObject& go = s.scene().Instantiate(*c.recipe, c.at, Quaternion::identity());
        BasicObject* building = go.GetComponent<BasicObject>();
        ASSERT_NE(building, nullptr);
        building->factionName = FactionName::humansBlue;
        // The unit base is the one building here that needs an owner flag, and it gets it before
        // the frame that starts it.
        if (auto* base = go.GetComponent<UnitBase>()) {
            base->ownerFlag = &flag;
        }
        s.game.Frames(1);
        ASSERT_NE(building->healthBar, nullptr);
        const HealthBar& bar = *building->healthBar;
        ASSERT_NE(bar.bar, nullptr);
        EXPECT_FALSE(bar.bar->activeSelf()) << "a whole building shows no bar";
        // Damage below is a share of startHp; with zero hit points the hits would do nothing and
        // the fractions would mean nothing.
        ASSERT_GT(building->startHp, 0.0f);
        building->GetDamage(building->startHp * 0.25f, nullptr, c.at);
        // No frame has run since the hit, so GetDamage itself shows and fills the bar.
        EXPECT_TRUE(bar.bar->activeSelf());
        EXPECT_FLOAT_EQ(bar.fraction(), 0.75f);
        EXPECT_FLOAT_EQ(bar.fill->localScale().x, 0.75f);
        // With the show time as T, the hits fall at 0 and 0.5 T. The bar is checked at 1.25 T,
        // past the first hit's time but 0.75 T after the second, and again at 1.75 T, which is
        // 1.25 T after the second.
        s.game.Seconds(HealthBar::kShowSeconds * 0.5f);
        building->GetDamage(building->startHp * 0.5f, nullptr, c.at);
        EXPECT_FLOAT_EQ(bar.fraction(), 0.25f);
        // The second hit restarts the time: still shown past the first hit's time.
        s.game.Seconds(HealthBar::kShowSeconds * 0.75f);
        EXPECT_TRUE(bar.bar->activeSelf());
        s.game.Seconds(HealthBar::kShowSeconds * 0.5f);
        EXPECT_FALSE(bar.bar->activeSelf());
        // The hits took a quarter and a half, so a quarter is left and the bar went out by time,
        // not by death.
        EXPECT_TRUE(building->alive);
    }
}

}  // namespace
}  // namespace regolith::test
