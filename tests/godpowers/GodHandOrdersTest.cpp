/*
 * Checks the text form of skill drops and brush strokes, then carries out such orders in a running
 * game. Adding an order returns an optional problem text, and an order without a problem lands in
 * its list. Later, Paint applies the strokes and DropDue releases the drops whose time has come,
 * by the clock value the caller passes in.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/GodHandOrders.h"
#include "core/World.h"
#include "support/HeadlessGame.h"

namespace regolith {
namespace {

// A drop reads skill@x,y with an optional @seconds; a stroke reads surface@x,y,brush, where the
// brush is required.
TEST(GodHandOrders, ReadsDropsAndStrokesAndNamesWhatIsWrong) {
    struct Case {
        const char* text;
        bool drop;
        bool ok;
    } cases[] = {
        {"nuke@64,64@5", true, true},
        {"rocket@0,10", true, true},
        {"slurmBomb@3,4@0.5", true, true},
        {"bomb@1,1", true, false},
        {"nuke@64", true, false},
        {"nuke@-1,3", true, false},
        {"nuke@1,3@soon", true, false},
        {"nuke", true, false},
        {"slurmGround@40,40,big", false, true},
        {"lightMoonGround@0,0,mini", false, true},
        {"darkExploded@1,1,mini", false, false},
        {"slurmGround@1,1,huge", false, false},
        {"slurmGround@1,1", false, false},
    };
    for (const Case& c : cases) {
        GodHandOrders orders;
        const auto problem = c.drop ? orders.AddDrop(c.text) : orders.AddStroke(c.text);
        EXPECT_EQ(!problem.has_value(), c.ok) << c.text << ": " << problem.value_or("");
        // A refused order must leave nothing behind in either list; the orders object is new for
        // each row.
        EXPECT_EQ(orders.drops.size() + orders.strokes.size(), c.ok ? 1u : 0u) << c.text;
    }
    GodHandOrders orders;
    // The optional holds a problem, so false means success.
    ASSERT_FALSE(orders.AddDrop("nuke@64,64@5"));
    EXPECT_EQ(orders.drops[0].skill, GodSkillName::nuke);
    EXPECT_EQ(orders.drops[0].x, 64);
    EXPECT_DOUBLE_EQ(orders.drops[0].seconds, 5.0);
}

TEST(GodHandOrders, ADroppedNukeFallsOnTimeAndScarsItsDisc) {
    HeadlessGame game(HeadlessGame::kGame);
    game.Seconds(1.0);
    GodHandOrders orders;
    ASSERT_FALSE(orders.AddDrop("nuke@64,64@1.5"));
    ASSERT_FALSE(orders.AddStroke("slurmGround@30,30,medium"));
    // Painted before the baseline count, so the stroke cannot disturb the difference measured
    // below.
    orders.Paint(game.world());
    const GodHandOrders::Scorch before = GodHandOrders::CountScorch(game.world());
    // At 1.0 the drop set for 1.5 has to wait; at exactly 1.5 it is due.
    orders.DropDue(game.world(), 1.0);
    EXPECT_FALSE(orders.drops[0].done);
    orders.DropDue(game.world(), 1.5);
    EXPECT_TRUE(orders.drops[0].done);
    // Twenty units up, ten a second: it lands two seconds later.
    game.Seconds(2.2);
    const GodHandOrders::Scorch after = GodHandOrders::CountScorch(game.world());
    // The 413 changed nodes split into 129 light and 413 - 129 = 284 dark ones.
    EXPECT_EQ(after.dark + after.light - before.dark - before.light, 413);
    EXPECT_EQ(after.light - before.light, 129);
}

}  // namespace
}  // namespace regolith
