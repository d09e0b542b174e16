/*
 * Checks how hats, eyes, bodies and boots are put on figures and which materials they show. One
 * test places small armies on a battle field and looks at what each unit wears; the others take
 * templates from EquipmentTemplates and hang them on a bare figure with PutOn or Dress. A unit's
 * pieces take their side's colour when they start, so frames must run, with the close view on,
 * before their materials are checked. On a bare figure the colour is either passed in or left as
 * the template has it.
 */
#include "content/EquipmentTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/BattleSetup.h"
#include "core/World.h"
#include "godpowers/CameraMovement.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "support/BattleField.h"
#include "units/BasicBody.h"
#include "units/BasicBoots.h"
#include "units/BasicEyes.h"
#include "units/BasicHat.h"
#include "units/Faction.h"

namespace regolith {
namespace {

using N = BasicUnit::UnitName;
using Side = EnumsList::UnitSide;

// Counts the pieces that are a Kind or derive from it, so a HumanHat counts as a BasicHat.
template <class Kind>
int Count(const std::vector<BasicStuff*>& pieces) {
    int n = 0;
    for (BasicStuff* p : pieces) {
        n += dynamic_cast<Kind*>(p) != nullptr ? 1 : 0;
    }
    return n;
}

TEST(Equipment, EachKindWearsItsOutfitInItsSidesSharedColour) {
    BattleField field(BattleField::Options{});
    struct Case {
        N kind;
        FactionName side;
        // The hats number is also the number of boots expected below. The bull has neither, nor
        // eyes, but still has one body.
        int hats, eyes;
    } cases[] = {{N::humanPistol, FactionName::humansRed, 1, 1},
                 {N::alienRailgun, FactionName::alienOrange, 1, 1},
                 {N::zombieGigant, FactionName::mutantsBlue, 1, 1},
                 {N::neutralBull, FactionName::neutralUnitOrBuilding, 0, 0}};
    // Holds two units per case in the order of the cases, which the lookup by index below relies
    // on.
    std::vector<BasicUnit*> units;
    int x = 30;
    for (const Case& c : cases) {
        std::vector<BasicUnit*> placed;
        ASSERT_FALSE(BattleSetup::PlaceArmy(field.world(), {c.side, c.kind, 2, x, 30}, &placed).has_value());
        ASSERT_EQ(placed.size(), 2u);
        units.insert(units.end(), placed.begin(), placed.end());
        // Armies stand 20 apart along x (30, 50, 70, 90), each on its own ground.
        x += 20;
    }
    field.game().Frames(2);
    // The pieces start, and take their colour, once the close view first shows them.
    field.world().cameraMovement->MiniMapSwitch(-5.0f);
    field.game().Frames(1);
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Two units share a case: units 4 and 5 both give 4 / 2 = 5 / 2 = 2, the zombieGigant.
        const Case& c = cases[i / 2];
        const BasicUnit& u = *units[i];
        SCOPED_TRACE(testing::Message() << "unit " << i);
        ASSERT_NE(u.mainRig, nullptr);
        const std::vector<BasicStuff*> pieces = u.mainRig->GetComponentsInChildren<BasicStuff>();
        EXPECT_EQ(Count<BasicBody>(pieces), 1);
        EXPECT_EQ(Count<BasicBoots>(pieces), c.hats);
        EXPECT_EQ(Count<BasicHat>(pieces), c.hats);
        EXPECT_EQ(Count<BasicEyes>(pieces), c.eyes);
        const Faction* faction = u.unitFactionAsset;
        ASSERT_NE(faction, nullptr);
        for (const BasicStuff* piece : pieces) {
            EXPECT_TRUE(piece->alive) << piece->gameObject().name;
            ASSERT_NE(piece->mmr, nullptr) << piece->gameObject().name;
            for (const Material* m : piece->mmr->sharedMaterials()) {
                // Shared links only: a copy per unit would cost a draw per unit.
                EXPECT_EQ(m->name.find("(Instance)"), std::string::npos) << m->name;
                // Units of a neutral faction may keep the main material; for the other races it
                // would mean that the piece never took its side's colour.
                if (faction->race != Race::neutral) {
                    EXPECT_NE(m->name, EquipmentTemplates::kMainMaterial) << piece->gameObject().name;
                }
            }
        }
        if (faction->race != Race::neutral) {
            const BasicStuff* body = u.mainRig->GetComponentInChildren<BasicBody>();
            ASSERT_NE(body, nullptr);
            // Compares pointers: the first slot must hold the faction's own material, not one that
            // looks like it.
            EXPECT_EQ(body->mmr->sharedMaterials().front(), faction->factionMaterialColor);
        }
    }
    // Both soldiers of a kind wear the very same materials.
    const auto materialsOf = [](const BasicUnit& u) {
        std::vector<Material*> all;
        for (const BasicStuff* p : u.mainRig->GetComponentsInChildren<BasicStuff>()) {
            // The begin and end come from two separate calls, so sharedMaterials() has to refer to
            // the same stored list each time; a list returned by value would break the range.
            all.insert(all.end(), p->mmr->sharedMaterials().begin(), p->mmr->sharedMaterials().end());
        }
        return all;
    };
    // Units 0 and 1 are the two humanPistol soldiers. The lists hold pointers, so they match only
    // if the materials are the same objects in the same order.
    EXPECT_EQ(materialsOf(*units[0]), materialsOf(*units[1]));
    const HumanHat* cap = units[0]->mainRig->GetComponentInChildren<HumanHat>();
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->humanHatType, HumanHatType::hat_2_cap);
}

TEST(Equipment, EveryHumanHatKindHasItsHatAndThePlainItemsChangeNothing) {
    EquipmentTemplates equipment;
    Scene scene;
    GameObject& figure = scene.CreateGameObject("figure");
    // Walks the enum by number, so a hat type added after hat_11_treug is not covered until this
    // bound moves.
    for (int t = 0; t <= static_cast<int>(HumanHatType::hat_11_treug); ++t) {
        const auto type = static_cast<HumanHatType>(t);
        auto* hat = dynamic_cast<HumanHat*>(&EquipmentTemplates::PutOn(figure, equipment.HumanHatOf(type)));
        ASSERT_NE(hat, nullptr) << t;
        EXPECT_EQ(hat->humanHatType, type);
        // The empty hat is still a real piece with its type set, but it has no renderer; code that
        // reads mmr must allow for null.
        EXPECT_EQ(hat->mmr == nullptr, type == HumanHatType::hat_0_empty) << t;
        // The human wardrobe lists its hats by enum value and points at the very templates
        // HumanHatOf returns, so reordering either one breaks the match.
        EXPECT_EQ(equipment.ForSide(Side::humans).hats[static_cast<std::size_t>(t)],
                  &equipment.HumanHatOf(type));
    }
    for (Side side : {Side::humans, Side::aliens, Side::zombies}) {
        const EquipmentTemplates::Wardrobe& w = equipment.ForSide(side);
        SCOPED_TRACE(static_cast<int>(side));
        // The first item is the plain one and the last a better one. With a single hat both would
        // be the same piece, and the checks below would contradict each other.
        ASSERT_GE(w.hats.size(), 2u);
        ASSERT_GE(w.eyes.size(), 2u);
        ASSERT_GE(w.bodies.size(), 2u);
        ASSERT_GE(w.boots.size(), 2u);
        // A cast to a reference throws on the wrong type, which fails the test, so no null check
        // is needed here.
        auto& hat = dynamic_cast<BasicHat&>(EquipmentTemplates::PutOn(figure, *w.hats.front()));
        auto& eyes = dynamic_cast<BasicEyes&>(EquipmentTemplates::PutOn(figure, *w.eyes.front()));
        auto& boots = dynamic_cast<BasicBoots&>(EquipmentTemplates::PutOn(figure, *w.boots.front()));
        EXPECT_EQ(hat.hpChanger + hat.speedChanger, 0.0f);
        EXPECT_EQ(eyes.visionDistChanger + eyes.attackDistChanger, 0.0f);
        EXPECT_EQ(boots.speedChanger, 0.0f);
        // Better items change something.
        auto& bestHat = dynamic_cast<BasicHat&>(EquipmentTemplates::PutOn(figure, *w.hats.back()));
        EXPECT_NE(bestHat.hpChanger + bestHat.speedChanger, 0.0f);
    }
    EXPECT_EQ(equipment.ForSide(Side::other).bodies.size(), 1u);
    // ForSide answers for this side too, but with no bodies, so front() must not be called on the
    // list unchecked.
    EXPECT_TRUE(equipment.ForSide(Side::skills).bodies.empty());
}

// The shop dresses figures that are no units: the pieces hang at the figure, the body carries
// the weapon point, and the side colour is given or the piece keeps its own.
TEST(Equipment, PutOnDressesAFigureThatIsNoUnit) {
    EquipmentTemplates equipment;
    Scene scene;
    GameObject& figure = scene.CreateGameObject("figure");
    // Away from the origin, so that a piece left at the world's origin would fail the position
    // check below.
    figure.transform().SetPosition({3.0f, 0.0f, 4.0f});
    Material green("green", Color::green());
    const EquipmentTemplates::Wardrobe& aliens = equipment.ForSide(Side::aliens);
    // The pieces go in as hat, eyes, body, boots, and the body comes back because it carries the
    // weapon point.
    BasicBody* body = EquipmentTemplates::Dress(
        figure, {aliens.hats[1], aliens.eyes[1], aliens.bodies[1], aliens.boots[1]}, &green);
    ASSERT_NE(body, nullptr);
    EXPECT_NE(dynamic_cast<AlienBody*>(body), nullptr);
    EXPECT_EQ(body->transform().parent(), &figure.transform());
    EXPECT_EQ(body->transform().position(), figure.transform().position());
    ASSERT_NE(body->weaponPositon, nullptr);
    EXPECT_EQ(body->weaponPositon->parent(), &body->transform());
    // Four pieces hang directly at the figure; the weapon point is a child of the body and does
    // not count.
    EXPECT_EQ(figure.transform().childCount(), 4);
    EXPECT_EQ(body->mmr->sharedMaterials().front(), &green);
    // With no colour given, the piece keeps the template's main material.
    BasicStuff& plain = EquipmentTemplates::PutOn(figure, *aliens.bodies[0]);
    EXPECT_EQ(plain.mmr->sharedMaterials().front()->name, EquipmentTemplates::kMainMaterial);
    // Pieces are not alive until the scene first ticks, yet the given colour was already in place
    // above: Dress sets it without waiting for the start.
    EXPECT_FALSE(body->alive);
    scene.Tick(0.02f);
    EXPECT_TRUE(body->alive);
    EXPECT_TRUE(plain.alive);
    EXPECT_EQ(plain.mmr->sharedMaterials().front()->name, EquipmentTemplates::kMainMaterial)
        << "a figure that is no unit has no side to take";
}

}  // namespace
}  // namespace regolith
