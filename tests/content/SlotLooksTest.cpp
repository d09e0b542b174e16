/*
 * Spawns soldiers in a headless game and compares the names of the live pieces on their rigs with
 * the equipment templates. Two human slot files go into the game's data directory before the first
 * frame runs; then two armies are placed and given two frames before their rigs are read. The
 * humans are checked against the two slots in turn, the aliens, for whom no slot file is written,
 * against the outfit of their own kind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/BattleSetup.h"
#include "content/EquipmentTemplates.h"
#include "content/UnitTemplates.h"
#include "core/World.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "progression/shop/ShopSlotFile.h"
#include "progression/shop/UnitData.h"
#include "support/HeadlessGame.h"
#include "units/BasicHat.h"
#include "units/BasicUnit.h"

namespace regolith {
namespace {

using Side = EnumsList::UnitSide;

// The names of the pieces a soldier wears now (the live ones on its rig).
std::vector<std::string> Worn(const BasicUnit& unit) {
    std::vector<std::string> names;
    for (const Transform* child : unit.mainRig->transform().children()) {
        const GameObject& piece = child->gameObject();
        // A piece that was taken off can still be listed as a child until its destruction is
        // carried out, so pending pieces are passed over to keep an old outfit out of the result.
        if (piece.activeSelf() && !piece.isDestroyPending() && piece.GetComponent<BasicStuff>() != nullptr) {
            names.push_back(piece.name);
        }
    }
    return names;
}

std::string HatOf(const BasicUnit& unit) {
    for (const Transform* child : unit.mainRig->transform().children()) {
        const GameObject& piece = child->gameObject();
        if (piece.activeSelf() && !piece.isDestroyPending() && piece.GetComponent<BasicHat>() != nullptr) {
            return piece.name;
        }
    }
    return "";
}

// Soldiers spawned in play wear the looks of their race's dressed shop slots, one slot each in
// turn; a race whose slots were never dressed keeps the outfits of its kinds.
TEST(SlotLooksTest, SoldiersWearTheirRacesDressedSlotsInTurn) {
    HeadlessGame game(HeadlessGame::kGame);
    const std::string dir = game.dataDir();
    // The first number is the index of the hat: slot 0 stands for hats[3] and slot 1 for hats[5]
    // in the checks below.
    ASSERT_TRUE(ShopSlotFile::Write(dir + "/humans0.json", UnitData{3, 2, 1, 0, 2}));
    ASSERT_TRUE(ShopSlotFile::Write(dir + "/humans1.json", UnitData{5, 1, 2, 0, 1}));
    game.Frames(1);
    World& world = game.world();
    const EquipmentTemplates& equipment = game.scene().FindObjectOfType<UnitTemplates>()->equipment();
    const EquipmentTemplates::Wardrobe& humans = equipment.ForSide(Side::humans);

    std::vector<BasicUnit*> soldiers, aliens;
    ASSERT_FALSE(BattleSetup::PlaceArmy(
        world, {FactionName::humansBlue, BasicUnit::UnitName::humanPistol, 4, 40, 40}, &soldiers));
    ASSERT_FALSE(BattleSetup::PlaceArmy(
        world, {FactionName::alienRed, BasicUnit::UnitName::alienRifle, 2, 80, 80}, &aliens));
    game.Frames(2);

    ASSERT_EQ(soldiers.size(), 4u);
    const std::string slotHats[] = {humans.hats[3]->name, humans.hats[5]->name};
    for (std::size_t i = 0; i < soldiers.size(); ++i) {
        // Two slots in turn give 0, 1, 0, 1, so soldiers 0 and 2 wear hats[3] and soldiers 1 and 3
        // wear hats[5].
        EXPECT_EQ(HatOf(*soldiers[i]), slotHats[i % 2]) << "soldier " << i;
        const std::vector<std::string> worn = Worn(*soldiers[i]);
        EXPECT_EQ(worn.size(), 4u) << "hat, body, boots and eyes of the slot, and nothing of the kind's";
    }
    const std::vector<std::string> first = Worn(*soldiers[0]);
    EXPECT_NE(std::find(first.begin(), first.end(), humans.bodies[2]->name), first.end());
    EXPECT_NE(std::find(first.begin(), first.end(), humans.eyes[2]->name), first.end());

    const EquipmentTemplates::Outfit own = equipment.OutfitOf(BasicUnit::UnitName::alienRifle);
    // Stops the test here on a kind without a body, since the loop reads the body's name.
    ASSERT_NE(own.body, nullptr);
    for (const BasicUnit* alien : aliens) {
        const std::vector<std::string> worn = Worn(*alien);
        EXPECT_NE(std::find(worn.begin(), worn.end(), own.body->name), worn.end()) << "undressed race";
    }
}

}  // namespace
}  // namespace regolith
