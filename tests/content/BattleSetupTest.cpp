#include <gtest/gtest.h>

#include <string>

#include "content/BattleSetup.h"
#include "core/ObjectsController.h"
#include "core/World.h"
#include "map/Flag.h"
#include "map/FlagSign.h"
#include "map/Node.h"
#include "support/HeadlessGame.h"
#include "units/Faction.h"
#include "units/UnitController.h"

namespace regolith {
namespace {

// A flag order on the node of a start flag hands that flag over instead of failing on a built node.
TEST(BattleSetupTest, AFlagOrderOnAStandingFlagHandsThatFlagOver) {
    HeadlessGame game(HeadlessGame::kGame);
    game.Frames(1);
    World& world = game.world();
    std::vector<Flag*>& flags = world.objectsController->flags;
    ASSERT_FALSE(flags.empty());
    Flag& start = *flags.front();
    const Node& at = *start.objectNode;
    const std::size_t count = flags.size();

    for (FactionName side : {FactionName::humansBlue, FactionName::mutantsOrange, FactionName::neutralFlag,
                             FactionName::alienRed}) {
        SCOPED_TRACE(std::string(FactionNameToText(side)));
        Flag* placed = nullptr;
        const auto problem = BattleSetup::PlaceFlag(world, {side, at.x, at.y}, &placed);
        ASSERT_FALSE(problem) << *problem;
        EXPECT_EQ(placed, &start);
        EXPECT_EQ(start.factionName, side);
        EXPECT_EQ(start.lastSide, side);
        ASSERT_NE(start.flagColorObject, nullptr);
        EXPECT_EQ(start.flagColorObject->factionName, side);
        EXPECT_EQ(flags.size(), count);
    }
    // Beside the flag, within its circle, no second flag may stand.
    EXPECT_TRUE(BattleSetup::PlaceFlag(world, {FactionName::humansBlue, at.x + 1, at.y}));
}

// Handed over, the flag works for its new side as a captured one does: it calls its engineer and
// lists the sites of its layouts.
TEST(BattleSetupTest, AHandedFlagCallsItsSidesEngineerAndListsItsSites) {
    HeadlessGame game(HeadlessGame::kGame);
    game.Frames(1);
    World& world = game.world();
    Flag& start = *world.objectsController->flags.front();
    ASSERT_FALSE(
        BattleSetup::PlaceFlag(world, {FactionName::humansBlue, start.objectNode->x, start.objectNode->y}));
    const Faction& blue = *world.unitController->GetFaction(FactionName::humansBlue);
    ASSERT_TRUE(blue.engeneers.empty());

    game.Seconds(6.0);

    EXPECT_EQ(blue.engeneers.size(), 1u);
    EXPECT_FALSE(start.wallsForBuild.empty() && start.turretsForBuild.empty() && start.basesForBuild.empty());
}

}  // namespace
}  // namespace regolith
