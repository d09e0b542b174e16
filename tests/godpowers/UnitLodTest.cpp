#include <gtest/gtest.h>

#include <vector>

#include "content/BattleSetup.h"
#include "core/World.h"
#include "godpowers/CameraMovement.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include "presentation/LODController.h"
#include "presentation/LODItem.h"
#include "support/BattleField.h"
#include "units/BasicUnit.h"
#include "units/Faction.h"

namespace regolith {
namespace {

// Two thousand units of two sides; the camera's zoom bands switch every one of them between its
// model and its arrow in the side's colour.
TEST(UnitLod, EveryZoomBandShowsTheRightPartOfTwoThousandUnits) {
    BattleField field(BattleField::Options{});
    World& world = field.world();
    std::vector<BasicUnit*> units;
    for (const BattleSetup::Army& army :
         {BattleSetup::Army{FactionName::humansBlue, BasicUnit::UnitName::humanPistol, 1000, 40, 40},
          BattleSetup::Army{FactionName::alienOrange, BasicUnit::UnitName::alienRifle, 1000, 90, 90}}) {
        std::vector<BasicUnit*> placed;
        ASSERT_FALSE(BattleSetup::PlaceArmy(world, army, &placed).has_value());
        units.insert(units.end(), placed.begin(), placed.end());
    }
    ASSERT_EQ(units.size(), 2000u);
    field.game().Frames(2);
    ASSERT_NE(world.cameraMovement, nullptr);

    // Near the model, in the middle its stand-in, far the arrow.
    struct Band {
        float zoom;
        LodState state;
        bool model;
        bool arrow;
    };
    for (const Band b :
         {Band{-60.0f, LodState::lod2, false, true}, Band{-85.0f, LodState::lod3, false, true},
          Band{-5.0f, LodState::lod0, true, false}, Band{-30.0f, LodState::lod1, false, false}}) {
        SCOPED_TRACE(testing::Message() << "zoom " << b.zoom);
        world.cameraMovement->MiniMapSwitch(b.zoom);
        EXPECT_EQ(world.cameraMovement->lodState, b.state);
        EXPECT_EQ(world.lodController->lodMode, b.arrow ? LodMode::arrowview : LodMode::modelView);
        int wrong = 0;
        for (BasicUnit* unit : units) {
            const LODItem* lod = unit->gameObject().GetComponent<LODItem>();
            ASSERT_NE(lod, nullptr);
            ASSERT_EQ(lod->lod2.size(), 1u);
            const GameObject* arrow = lod->lod2.front();
            if (unit->mainRig->activeSelf() != b.model || arrow->activeSelf() != b.arrow) {
                ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
    // The arrows wear their side's colour: one material per side, shared by all its units.
    for (BasicUnit* unit : {units.front(), units.back()}) {
        ASSERT_NE(unit->lod_mr, nullptr);
        ASSERT_NE(unit->unitFactionAsset, nullptr);
        EXPECT_EQ(unit->lod_mr->sharedMaterials().front(), unit->unitFactionAsset->factionMaterialColor);
    }
}

}  // namespace
}  // namespace regolith
