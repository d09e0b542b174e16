/*
 * Checks how sides are set up and how a unit takes on its side's look. Most tests build a fresh
 * UnitsScene and read the factions already held by its unit controller, so no faction state passes
 * from one test to the next. Where the setup itself is under test, a separate UnitController is
 * driven by hand, or a HeadlessGame is started on another scene. The Colouring tests go one step
 * further down the path: they hang renderers on a unit, run a frame, and then look at which
 * material ended up in which slot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UnitsTestSupport.h"
#include "core/GameConfig.h"
#include "core/ObjectsController.h"
#include "core/World.h"
#include "map/PrefubController.h"
#include "platform/Debug.h"
#include "platform/Material.h"
#include "platform/Renderer.h"
#include "presentation/VFXController.h"
#include "support/HeadlessGame.h"
#include "units/Faction.h"
#include "units/UnitController.h"

namespace regolith::test {
namespace {

// The order matters here as well as the count: the first and last entries are pinned, and each
// enemies list must follow factionList with only the side itself left out.
TEST(Factions, ThirteenSidesEachWithTheTwelveOthersAsEnemiesInListOrder) {
    UnitsScene s;
    const auto& list = s.units().factionList;
    ASSERT_EQ(list.size(), 13u);
    EXPECT_EQ(list.front()->assetSide, FactionName::neutralUnitOrBuilding);
    EXPECT_EQ(list[1]->assetIdString, "humansRed");
    EXPECT_EQ(list.back()->assetSide, FactionName::alienViolete);
    for (const Faction* f : list) {
        ASSERT_EQ(f->enemies.size(), 12u) << f->assetIdString;
        // Counts only the sides that are not f, so it lags one behind the list position once f has
        // been passed. For list[2] the expected enemies are list[0], list[1], list[3] and so on,
        // ending at index 11. The size check above keeps that index in range.
        std::size_t e = 0;
        for (const Faction* other : list) {
            if (other != f) {
                EXPECT_EQ(f->enemies[e++], other) << f->assetIdString;
            }
        }
        EXPECT_EQ(s.units().GetFaction(f->assetIdString), f);
    }
    // The four race lists split the thirteen sides without remainder: 4 + 4 + 4 + 1.
    EXPECT_EQ(s.units().factionHumansList.size(), 4u);
    EXPECT_EQ(s.units().factionZombiesList.size(), 4u);
    EXPECT_EQ(s.units().factionAliensList.size(), 4u);
    EXPECT_EQ(s.units().factionNeutralList.size(), 1u);
}

// These two names are valid enum values without a side behind them, so callers of GetFaction must
// be ready for null. The text lookup is case-sensitive: "humansRed" is found in the test above,
// "HumansRed" is not.
TEST(Factions, SkillAndNeutralFlagHaveNoFaction) {
    UnitsScene s;
    EXPECT_EQ(s.units().GetFaction(FactionName::skill), nullptr);
    EXPECT_EQ(s.units().GetFaction(FactionName::neutralFlag), nullptr);
    EXPECT_EQ(s.units().GetFaction("HumansRed"), nullptr);
}

TEST(Factions, RaceValuesColoursAndMaterials) {
    UnitsScene s;
    const Faction& red = s.faction(FactionName::humansRed);
    const Faction& mBlue = s.faction(FactionName::mutantsBlue);
    const Faction& aOrange = s.faction(FactionName::alienOrange);
    const Faction& neutral = s.faction(FactionName::neutralUnitOrBuilding);
    // The mutant values form a pair: a building time of 0.1 instead of 5 goes with an engineer
    // that destroys itself after building.
    EXPECT_FLOAT_EQ(red.engineerBuildingTime, 5.0f);
    EXPECT_FALSE(red.selfDestroyAfterBuilding);
    EXPECT_FLOAT_EQ(mBlue.engineerBuildingTime, 0.1f);
    EXPECT_TRUE(mBlue.selfDestroyAfterBuilding);
    EXPECT_FLOAT_EQ(aOrange.engineerBuildingTime, 5.0f);
    EXPECT_FALSE(aOrange.selfDestroyAfterBuilding);
    EXPECT_FLOAT_EQ(red.hp, 60.0f);
    EXPECT_FLOAT_EQ(mBlue.tankHp, 450.0f);
    EXPECT_FLOAT_EQ(neutral.hp, 300.0f);
    // Only blue is opaque; the orange sides share the yellow slot.
    EXPECT_FLOAT_EQ(red.factionColor.a, 0.3f);
    EXPECT_FLOAT_EQ(mBlue.factionColor.a, 1.0f);
    EXPECT_EQ(aOrange.factionMaterialColor, s.objects().yelowColorMat);
    EXPECT_EQ(neutral.factionMaterialColor, s.objects().violeteColorMat);
    EXPECT_TRUE(neutral.grad.colorKeys().empty());
    ASSERT_FALSE(aOrange.grad.colorKeys().empty());
    EXPECT_FLOAT_EQ(aOrange.grad.Evaluate(0.5f).g, 0.92f);
    EXPECT_EQ(red.allflags, &s.objects().flags);
    // Each side's interface line is drawn in its colour, opaque.
    for (const Faction* f : {&red, &mBlue, &aOrange, &neutral}) {
        ASSERT_NE(f->factionColorLine, nullptr) << f->assetIdString;
        ASSERT_NE(f->factionColorLine->texture, nullptr);
        // One pixel stands for the line's colour. Red, green and blue are compared within 0.01,
        // but alpha is compared with 1 and not with the faction's own alpha, since red's faction
        // colour has alpha 0.3 while its line must still be opaque.
        const Color c = f->factionColorLine->texture->GetPixel(0, 0);
        EXPECT_NEAR(c.r, f->factionColor.r, 0.01f) << f->assetIdString;
        EXPECT_NEAR(c.g, f->factionColor.g, 0.01f);
        EXPECT_NEAR(c.b, f->factionColor.b, 0.01f);
        EXPECT_FLOAT_EQ(c.a, 1.0f);
    }
}

// A captured flag flies the banner of the capturer's race, so every side must carry its race's
// effects from the effect library.
TEST(Factions, EachSideTakesItsRaceEffectsAndTheNeutralSideNoBanner) {
    UnitsScene s;
    const VFXController& vfx = *s.world().vFXController;
    struct Case {
        FactionName side;
        const Template* die;
        const Template* spawn;
        const Template* baseDestroy;
        const Template* sign;
        const Template* capture;
    };
    // One side stands for each race. The expected pointers are read from the scene's own effect
    // library, so the table checks which slot a faction takes its effect from, not what the effect
    // contains. The last two entries are null for the neutral side, which has neither banner nor
    // capture effect.
    const Case cases[] = {
        {FactionName::humansBlue, vfx.humanDieVfx, vfx.humanSpawnVfx, vfx.humanBaseDestroy, vfx.humanFlagFx,
         vfx.humanCapitureFx},
        {FactionName::alienViolete, vfx.alienDieVfx, vfx.alienSpawnVfx, vfx.alienBaseDestroy, vfx.alienFlagFx,
         vfx.alienCapitureFx},
        {FactionName::mutantsRed, vfx.zombieDieVfx, vfx.zombieSpawnVfx, vfx.zombieBaseDestroy,
         vfx.zombieFlagFx, vfx.zombieCapitureFx},
        {FactionName::neutralUnitOrBuilding, vfx.neutralDieVfx, vfx.neutralSpawnVfx, vfx.neutralBaseDestroy,
         nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const Faction& f = s.faction(c.side);
        SCOPED_TRACE(f.assetIdString);
        EXPECT_EQ(f.dieVfx, c.die);
        EXPECT_EQ(f.spawnVfx, c.spawn);
        EXPECT_EQ(f.baseDestroyFx, c.baseDestroy);
        EXPECT_EQ(f.flagColorObjFx, c.sign);
        EXPECT_EQ(f.capitureFlagFx, c.capture);
    }
    // The banners exist in the game scene's content.
    EXPECT_NE(vfx.humanFlagFx, nullptr);
    EXPECT_NE(vfx.alienFlagFx, nullptr);
    EXPECT_NE(vfx.zombieFlagFx, nullptr);
}

TEST(Factions, ButtonDictionariesComeFromTheTemplateRegistry) {
    UnitsScene s;
    PrefubController* prefubs = s.world().prefubController;
    if (prefubs == nullptr) {
        prefubs = &s.scene().CreateGameObject("PrefubController").AddComponent<PrefubController>();
    }
    const Template tank{"tank", nullptr};
    const Template rifle{"rifle", nullptr};
    prefubs->humanTankPrefub = &tank;
    prefubs->alienRiflePrefub = &rifle;
    World& w = s.world();
    // The scene's registry pointer is kept so that it can be put back once the second controller
    // has been set up. In between, the world must point at the registry holding the two marker
    // templates, because that is where the dictionaries get them.
    PrefubController* wired = w.prefubController;
    w.prefubController = prefubs;
    UnitController uc(&w);
    // The dictionaries are filled before the factions are made; the lookups through allunitsDict
    // below depend on both steps.
    uc.MakeButtonsUnitDict();
    uc.InitFactions();
    w.prefubController = wired;
    EXPECT_EQ(uc.humanUnitsDict.size(), 5u);
    EXPECT_EQ(uc.mutantUnitsDict.size(), 5u);
    EXPECT_EQ(uc.humanUnitsDict.at("humanTank"), &tank);
    EXPECT_EQ(uc.alienUnitsDict.at("alienRifle"), &rifle);
    // The neutral side produces from the alien dictionary.
    EXPECT_EQ(uc.GetFaction(FactionName::neutralUnitOrBuilding)->allunitsDict.at("alienRifle"), &rifle);
    EXPECT_EQ(uc.GetFaction(FactionName::humansYelow)->allunitsDict.at("humanTank"), &tank);
    // A plain count is used because at() would throw for a missing key, and here the key is meant
    // to be missing.
    EXPECT_EQ(uc.GetFaction(FactionName::alienRed)->allunitsDict.count("humanTank"), 0u);
}

// The controller exists on the dashboard too, but its list stays empty and a lookup gives null
// instead of failing.
TEST(Factions, NoFactionsOutsideTheGameScene) {
    HeadlessGame game(HeadlessGame::kDashboard);
    game.Frames(1);
    ASSERT_NE(game.world().unitController, nullptr);
    EXPECT_TRUE(game.world().unitController->factionList.empty());
    EXPECT_EQ(game.world().unitController->GetFaction(FactionName::humansRed), nullptr);
}

TEST(Factions, ReplacingAFactionDropsTheOldOneEverywhereAndLogs) {
    UnitController uc(nullptr);
    auto make = [](FactionName n, Race r) {
        auto f = std::make_unique<Faction>();
        f->assetIdString = std::string(FactionNameToText(n));
        f->assetSide = n;
        f->race = r;
        return f;
    };
    Faction& first = uc.AddFaction(make(FactionName::neutralUnitOrBuilding, Race::neutral));
    // Two entries on the old faction make a leftover visible: if it were still counted after the
    // replacement, the neutral count below would be 2 and not 0.
    first.allFactionUnitsList.resize(2);
    std::string logged;
    LogType kind = LogType::Log;
    auto sub = Debug::Subscribe([&](const std::string& text, const std::string&, LogType type) {
        logged = text;
        kind = type;
    });
    // The line has the Debug type, so showing such lines is switched on just around the
    // replacement. The switch is static and outlives this test, hence the switch back off.
    Debug::SetDebugLinesShown(true);
    Faction& second = uc.AddFaction(make(FactionName::neutralUnitOrBuilding, Race::neutral));
    Debug::SetDebugLinesShown(false);
    EXPECT_EQ(logged, "found new asset to replace... neutralUnitOrBuilding");
    EXPECT_EQ(kind, LogType::Debug) << "a developer's line";
    ASSERT_EQ(uc.factionList.size(), 1u);
    EXPECT_EQ(uc.factionList[0], &second);
    EXPECT_EQ(uc.GetFaction(FactionName::neutralUnitOrBuilding), &second);
    ASSERT_EQ(uc.factionNeutralList.size(), 1u);
    EXPECT_EQ(uc.GetNeutralUnitsCount(), 0);
    second.allFactionUnitsList.resize(3);
    EXPECT_EQ(uc.GetNeutralUnitsCount(), 3);
}

TEST(Factions, GetNeutralUnitsCountCountsOnlyNeutralUnits) {
    UnitsScene s;
    // Four blank entries on another side show that the count is not taken over all sides.
    s.faction(FactionName::humansRed).allFactionUnitsList.resize(4);
    EXPECT_EQ(s.units().GetNeutralUnitsCount(), 0);
    s.AddUnit(FactionName::neutralUnitOrBuilding, 3, 3);
    s.AddUnit(FactionName::neutralUnitOrBuilding, 4, 3, BasicUnit::UnitType::tank);
    // Three neutral units are placed but 2 are expected: the soldier and the tank count, the
    // turret does not.
    s.AddUnit(FactionName::neutralUnitOrBuilding, 5, 3, BasicUnit::UnitType::turret);
    s.game.Frames(1);
    EXPECT_EQ(s.units().GetNeutralUnitsCount(), 2);
    s.faction(FactionName::humansRed).allFactionUnitsList.clear();
}

// Colouring: a body with a faction slot and a plain slot.
class Colouring : public ::testing::Test {
protected:
    Colouring() : main("main"), metal("metal") {}
    UnitsScene s;
    Material main;
    Material metal;

    Unit& MakeUnit(FactionName side) {
        Unit& u = s.AddUnit(side, 2, 2);
        GameObject& body = s.scene().CreateGameObject("body", &u.transform());
        u.mr = &body.AddComponent<SkinnedMeshRenderer>();
        u.mr->SetSharedMaterials({&main, &metal});
        GameObject& doll = s.scene().CreateGameObject("doll", &u.transform());
        u.rdMr = &doll.AddComponent<SkinnedMeshRenderer>();
        u.rdMr->SetSharedMaterials({&main, &metal});
        u.mmr = &body.AddComponent<MeshRenderer>();
        // The slots are in reverse order compared with the body, so a recolouring that went by
        // slot number instead of by material would be caught.
        u.mmr->SetSharedMaterials({&metal, &main});
        return u;
    }
};

// The neutral side does have a colour material, the violet one, yet its units must keep the very
// same material pointers they were given.
TEST_F(Colouring, NeutralObjectsKeepTheirMaterials) {
    Unit& u = MakeUnit(FactionName::neutralUnitOrBuilding);
    s.game.Frames(1);
    EXPECT_EQ(u.mr->sharedMaterials(), (std::vector<Material*>{&main, &metal}));
    EXPECT_EQ(u.mmr->sharedMaterials(), (std::vector<Material*>{&metal, &main}));
}

TEST_F(Colouring, ARedHumanTakesTheRedMaterialOnItsMainSlotsOnly) {
    Unit& u = MakeUnit(FactionName::humansRed);
    s.game.Frames(1);
    Material* red = s.objects().redColorMat;
    ASSERT_NE(red, nullptr);
    ASSERT_EQ(u.mr->sharedMaterials().size(), 2u);
    EXPECT_EQ(u.mr->sharedMaterials()[0], red);
    EXPECT_EQ(u.mr->sharedMaterials()[1]->name, "metal (Instance)");
    // Comparing the lists compares pointers, so the ragdoll must share the body's "metal
    // (Instance)" and not hold a second copy with the same name.
    EXPECT_EQ(u.rdMr->sharedMaterials(), u.mr->sharedMaterials());
    EXPECT_EQ(u.mmr->sharedMaterials()[0]->name, "metal (Instance)");
    EXPECT_EQ(u.mmr->sharedMaterials()[1], red);
    // The shared asset itself is never recoloured.
    EXPECT_EQ(main.name, "main");
}

// The body and the ragdoll draw with one list; the ragdoll, thrown off at death, lingers after the
// body is gone and must still hold live materials.
TEST_F(Colouring, TheRagdollKeepsItsMaterialsAfterTheBodyIsGone) {
    Unit& u = MakeUnit(FactionName::humansRed);
    s.game.Frames(1);
    // The pointer is taken while the unit still exists, as u must not be used after the destroy.
    // The doll is then detached from its parent, since a child would be destroyed along with the
    // unit.
    SkinnedMeshRenderer* doll = u.rdMr;
    doll->transform().SetParent(nullptr);
    s.scene().Destroy(u.gameObject());
    // The frame lets the destruction take effect, so the checks below run with the body really
    // gone.
    s.game.Frames(1);
    ASSERT_EQ(doll->sharedMaterials().size(), 2u);
    EXPECT_EQ(doll->sharedMaterials()[0], s.objects().redColorMat);
    EXPECT_EQ(doll->sharedMaterials()[1]->name, "metal (Instance)");
}

}  // namespace
}  // namespace regolith::test
