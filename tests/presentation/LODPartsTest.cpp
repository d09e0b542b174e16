/*
 * Checks that units show the right parts in each zoom band and that the number of draws does not
 * grow with the number of units. A fixture places armies on a battlefield, sends the camera from
 * band to band and builds a draw list from a separate eye above the map. The tests compare the
 * active flags of the units' parts with the batches in that list. Instances are counted from the
 * last list built, so MeshDraws has to run after a change of zoom and before Drawn or a look at
 * the batches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <vector>

#include "content/BattleSetup.h"
#include "core/World.h"
#include "godpowers/CameraMovement.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/MeshFilter.h"
#include "platform/Quaternion.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"
#include "platform/sdl/DrawList.h"
#include "presentation/LODController.h"
#include "presentation/LODItem.h"
#include "support/BattleField.h"
#include "units/BasicUnit.h"
#include "units/Faction.h"

namespace regolith {
namespace {

using N = BasicUnit::UnitName;

struct Band {
    float zoom;
    LodState state;
};
// Ordered from near to far, a more negative zoom being farther out. Zoom takes its detours from
// the first two rows and the far test picks its row by index, so a new row belongs at the end.
constexpr Band kBands[] = {
    {-5.0f, LodState::lod0}, {-30.0f, LodState::lod1}, {-60.0f, LodState::lod2}, {-85.0f, LodState::lod3}};

// The reference points into the item, so it lasts only as long as the item and its list do. The
// default branch serves lod3.
const std::vector<GameObject*>& PartsAt(const LODItem& lod, LodState state) {
    switch (state) {
        case LodState::lod0:
            return lod.lod0;
        case LodState::lod1:
            return lod.lod1;
        case LodState::lod2:
            return lod.lod2;
        default:
            return lod.lod3;
    }
}

// Two sides of soldiers and tanks, placed in two waves: the second brings them to two thousand.
class LODParts : public ::testing::Test {
protected:
    // Places the given number of tenths of the full army of 2000. Place(1) puts down 40 + 30 + 30
    // units a side, 200 in all, and Place(9) adds the other 1800. The counts are multiples of ten,
    // so the integer division loses nothing.
    void Place(int tenths) {
        struct Kind {
            FactionName side;
            N kind;
            int count;
            int x, z;
        };
        const Kind kinds[] = {
            {FactionName::humansBlue, N::humanPistol, 400, 25, 25},
            {FactionName::humansBlue, N::humanBazzoka, 300, 25, 45},
            {FactionName::humansBlue, N::humanTank, 300, 45, 25},
            {FactionName::alienOrange, N::alienRifle, 400, 100, 100},
            {FactionName::alienOrange, N::alienBlaster, 300, 100, 80},
            {FactionName::alienOrange, N::alienHoverTank, 300, 80, 100},
        };
        for (const Kind& k : kinds) {
            std::vector<BasicUnit*> placed;
            const BattleSetup::Army army{k.side, k.kind, k.count * tenths / 10, k.x, k.z};
            // A failed assertion in a helper leaves only the helper, not the test that called it.
            // The check for two thousand units after the second wave catches a wave cut short.
            ASSERT_FALSE(BattleSetup::PlaceArmy(world(), army, &placed).has_value())
                << BattleSetup::Describe(army);
            units.insert(units.end(), placed.begin(), placed.end());
        }
        field.game().Frames(2);
    }

    // Switches every unit to a band, passing through another so that the switch really happens.
    void Zoom(const Band& band) {
        CameraMovement& move = *world().cameraMovement;
        // The detour is never the band asked for: lod0 is reached by way of -30, the other bands
        // by way of -5.
        move.MiniMapSwitch(band.state == LodState::lod0 ? kBands[1].zoom : kBands[0].zoom);
        move.MiniMapSwitch(band.zoom);
        ASSERT_EQ(move.lodState, band.state);
    }

    // Draws of the meshes in a view of the whole map from above.
    std::size_t MeshDraws() {
        // The eye is made on the first call and kept, so that lists built in different bands or
        // with more units share one viewpoint and differ only by what is shown.
        if (eye == nullptr) {
            GameObject& o = field.game().scene().CreateGameObject("TestEye");
            o.transform().SetPositionAndRotation({64.0f, 170.0f, 64.0f},
                                                 Quaternion::Euler(90.0f, 0.0f, 0.0f));
            eye = &o.AddComponent<Camera>();
        }
        list.Build(field.game().scene(), *eye, 1280, 720);
        return list.opaqueBatches.size() + list.transparentBatches.size();
    }

    // Instances drawn of a mesh (counted on its first part).
    std::size_t Drawn(const Mesh* mesh) const {
        std::size_t n = 0;
        for (const InstanceBatch& b : list.opaqueBatches) {
            // A mesh with several submeshes has a batch for each, so counting them all would count
            // a unit more than once. The conditional covers the whole comparison: a batch that
            // does not match adds 0.
            n += b.mesh == mesh && b.submesh == 0 ? b.instanceCount() : 0;
        }
        return n;
    }

    World& world() const { return field.world(); }

    BattleField field{BattleField::Options{}};
    // Grows over the calls of Place in the order of its table, so the front is a blue human and
    // the back an orange alien.
    std::vector<BasicUnit*> units;
    Camera* eye = nullptr;
    DrawList list;
};

TEST_F(LODParts, EveryBandShowsOnePartOfEachOfTwoThousandUnitsInAsManyDrawsAsAFew) {
    Place(1);
    std::vector<std::size_t> fewDraws;
    for (const Band& band : kBands) {
        Zoom(band);
        // Taken with 200 units on the map, one figure a band in the order of kBands, so index b
        // below finds its match.
        fewDraws.push_back(MeshDraws());
    }
    Place(9);
    ASSERT_EQ(units.size(), 2000u);

    for (std::size_t b = 0; b < std::size(kBands); ++b) {
        const Band& band = kBands[b];
        SCOPED_TRACE(testing::Message() << "zoom " << band.zoom);
        Zoom(band);
        // The comparison relies on the enum's order: lod0 and lod1 belong to the model view,
        // anything later to the arrows.
        EXPECT_EQ(world().lodController->lodMode,
                  band.state <= LodState::lod1 ? LodMode::modelView : LodMode::arrowview);
        // Mismatches are added up and reported once a band, as a fault common to all units would
        // otherwise print thousands of failures.
        int wrong = 0;
        for (const BasicUnit* unit : units) {
            const LODItem* lod = unit->gameObject().GetComponent<LODItem>();
            ASSERT_NE(lod, nullptr);
            // Model and gun near, stand-in and gun in the middle, the arrow far.
            ASSERT_EQ(lod->lod0.size(), 2u);
            ASSERT_EQ(lod->lod0.front(), unit->mainRig);
            ASSERT_EQ(lod->lod1.size(), 2u);
            // Both near lists end with the same gun object, so it has to stay active when lod0
            // gives way to lod1.
            ASSERT_EQ(lod->lod1.back(), lod->lod0.back());
            ASSERT_EQ(lod->lod2, lod->lod3);
            ASSERT_EQ(lod->lod2.size(), 1u);
            const std::vector<GameObject*>& shown = PartsAt(*lod, band.state);
            for (const GameObject* part : lod->allLods) {
                // A part has to be active exactly when the band's list holds it, so a part left on
                // from the last band counts as wrong just like one that is missing.
                const bool wanted = std::find(shown.begin(), shown.end(), part) != shown.end();
                wrong += part->activeSelf() != wanted;
            }
        }
        EXPECT_EQ(wrong, 0);

        // Eighteen times the units, the same draws.
        EXPECT_EQ(MeshDraws(), fewDraws[b]);
        // Each race draws its own soldier, stand-in and arrow; the units of one race share them.
        std::set<const Mesh*> rigs, standIns, arrows;
        std::size_t soldiers = 0;
        for (const BasicUnit* unit : units) {
            if (unit->unitType == BasicUnit::UnitType::unit) {
                ++soldiers;
                rigs.insert(unit->mr->sharedMesh);
                standIns.insert(unit->gameObject()
                                    .GetComponent<LODItem>()
                                    ->lod1.front()
                                    ->GetComponent<MeshFilter>()
                                    ->sharedMesh);
            }
            arrows.insert(unit->lod_mr->sharedMesh);
        }
        EXPECT_EQ(rigs.size(), 2u);
        EXPECT_EQ(arrows.size(), 2u);
        const auto drawn = [this](const std::set<const Mesh*>& meshes) {
            std::size_t n = 0;
            for (const Mesh* m : meshes) {
                n += Drawn(m);
            }
            return n;
        };
        if (band.state == LodState::lod0) {
            EXPECT_EQ(drawn(rigs), soldiers);
            EXPECT_EQ(drawn(arrows), 0u);
        } else if (band.state == LodState::lod1) {
            EXPECT_EQ(drawn(standIns), soldiers);
            EXPECT_EQ(drawn(rigs), 0u);
        } else {
            // Tanks have arrows too, so the count here is all 2000 units and not just the
            // soldiers.
            EXPECT_EQ(drawn(arrows), units.size());
            EXPECT_EQ(drawn(standIns), 0u);
        }
    }
}

// From far away the two armies are arrows of two colours, one draw each; the two races draw
// arrows of their own outline, so that two sides of one colour still read apart.
TEST_F(LODParts, FarArmiesAreArrowsInTheirSidesColours) {
    Place(10);
    Zoom(kBands[2]);
    // Called for the list it fills; the number of draws does not matter here.
    MeshDraws();
    const BasicUnit& human = *units.front();
    const BasicUnit& alien = *units.back();
    EXPECT_NE(human.lod_mr->sharedMesh, alien.lod_mr->sharedMesh);
    for (const BasicUnit* unit : {&human, &alien}) {
        ASSERT_NE(unit->unitFactionAsset, nullptr);
        std::vector<const Material*> colours;
        for (const InstanceBatch& b : list.opaqueBatches) {
            if (b.mesh == unit->lod_mr->sharedMesh && b.submesh == 0) {
                colours.push_back(b.material);
            }
        }
        // A second batch with this arrow mesh would mean that one army is split over several
        // materials or draws.
        ASSERT_EQ(colours.size(), 1u);
        EXPECT_EQ(colours.front(), unit->unitFactionAsset->factionMaterialColor);
    }
}

}  // namespace
}  // namespace regolith
