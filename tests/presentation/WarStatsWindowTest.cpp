/*
 * Runs small staged battles in a headless game and compares what the war statistics window shows
 * with the timeline and statistics behind it. The helpers place armies on a seeded field, the game
 * runs for some seconds to gather figures, and then the window is opened and its textures, rows
 * and labels are read. The larger battle exists to fill the table beyond its viewport, which
 * scrolling needs. Figures are compared without running frames in between, since the war goes on
 * and would change them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/BattleSetup.h"
#include "core/Config.h"
#include "core/World.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/TextLayout.h"
#include "platform/Texture2D.h"
#include "presentation/BattleStats.h"
#include "presentation/BattleTimeline.h"
#include "presentation/ListScroller.h"
#include "presentation/LocalizedTextManager.h"
#include "presentation/UiWindow.h"
#include "presentation/WarStatsWindow.h"
#include "presentation/WindowsController.h"
#include "support/BattleField.h"
#include "units/Faction.h"
#include "units/UnitController.h"

namespace regolith {
namespace {

using UnitName = BasicUnit::UnitName;

// LanguageOfCode's result is dereferenced without a check, so a code listed here must be one it
// knows.
constexpr const char* kCodes[] = {"en", "ru", "pt", "tr", "es"};

// A squad is placed by x alone; Battle puts them all on the middle line, 64 of 128.
struct Army {
    FactionName side;
    UnitName kind;
    int count;
    int x;
};

std::unique_ptr<BattleField> Battle(const std::vector<Army>& armies) {
    BattleField::Options options;
    // A fixed seed keeps the battle the same from run to run.
    options.seed = 5;
    options.mapSize = 128;
    auto field = std::make_unique<BattleField>(options);
    BattleSetup setup;
    for (const Army& a : armies) {
        setup.armies.push_back({a.side, a.kind, a.count, a.x, 64});
    }
    // ASSERT cannot be used in a function that returns a value, so a failed placement is reported
    // here and the test still goes on with the field.
    EXPECT_FALSE(field->Place(setup).has_value());
    return field;
}

// Ten against ten, 20 to either side of the map's middle, so they stand 40 apart.
std::unique_ptr<BattleField> Battle() {
    return Battle({{FactionName::humansBlue, UnitName::humanPistol, 10, 44},
                   {FactionName::alienOrange, UnitName::alienRifle, 10, 84}});
}

// Every kind of two sides, more rows than the table has room for.
std::unique_ptr<BattleField> BattleOfManyKinds() {
    // Six kinds a side, three units of each: 36 units and at least twelve table rows.
    std::vector<Army> armies;
    for (const UnitName kind : {UnitName::humanPistol, UnitName::humanShootgun, UnitName::humanSniper,
                                UnitName::humanBazzoka, UnitName::humanTank, UnitName::humanEngineer}) {
        armies.push_back({FactionName::humansBlue, kind, 3, 46});
    }
    for (const UnitName kind : {UnitName::alienRifle, UnitName::alienBlaster, UnitName::alienRailgun,
                                UnitName::alienBazzoka, UnitName::alienHoverTank, UnitName::alienEngeneer}) {
        armies.push_back({FactionName::alienOrange, kind, 3, 82});
    }
    return Battle(armies);
}

// The controller holds only the sliding UiWindow; the statistics component sits on the same
// object.
WarStatsWindow& StatsOf(World& world) {
    return *world.windowsController->warStatsWindow->gameObject().GetComponent<WarStatsWindow>();
}

// Pixels of the graph in the colour of no side: the background and the grid.
int PixelsOfColour(const Texture2D& texture, Color32 colour) {
    // Matches red, green and blue exactly and ignores alpha, so pixels blended with the background
    // are not counted.
    int n = 0;
    for (const Color32& p : texture.GetPixels32()) {
        n += p.r == colour.r && p.g == colour.g && p.b == colour.b ? 1 : 0;
    }
    return n;
}

TEST(WarStatsWindow, TheKeyAndTheSettingsOpenItAndItsLinesFollowTheWar) {
    auto field = Battle();
    HeadlessGame& game = field->game();
    WindowsController& windows = *game.world().windowsController;
    const bool wasMobile = Config::isMobile;
    // The test plays as a desktop so that Tab counts. The flag is static, and it is put back
    // before the first assertion can leave the test early.
    Config::isMobile = false;
    game.runner().Key(game.runner().frame(), KeyCode::Tab, true);
    game.runner().Key(game.runner().frame() + 1, KeyCode::Tab, false);
    game.Frames(3);
    Config::isMobile = wasMobile;
    ASSERT_TRUE(windows.warStatsWindow->ifShowed);
    // Closed again, so the 25 seconds of war below pass with the window shut and the lines must
    // come from recorded history.
    windows.HideWarStatsWindow();
    GameObject* open = game.scene().Find("OpenWarStatsButton");
    ASSERT_NE(open, nullptr);

    WarStatsWindow& stats = StatsOf(game.world());
    game.Seconds(25.0);
    windows.SwitchWarStatsWindow();
    game.Frames(2);
    const std::vector<FactionName> sides = stats.ShownSides();
    ASSERT_GE(sides.size(), 2u);
    // A copy of the pixels, because the texture is read again after later redraws and must not be
    // compared with itself.
    const std::vector<Color32> before(stats.recentTexture().GetPixels32().begin(),
                                      stats.recentTexture().GetPixels32().end());
    // The line of each side is drawn in its own colour.
    for (const FactionName side : {FactionName::humansBlue, FactionName::alienOrange}) {
        // Taken through Color32 because the texture's pixels are compared as whole bytes.
        const Color c = game.world().unitController->GetFaction(side)->factionColor;
        EXPECT_GT(PixelsOfColour(stats.recentTexture(), Color32::FromColor(Color(c.r, c.g, c.b, 1.0f))), 20)
            << FactionNameToText(side);
    }
    // Nothing here calls Redraw, so a change in the picture proves that the open window refreshes
    // itself.
    game.Seconds(30.0);
    const std::vector<Color32> after(stats.recentTexture().GetPixels32().begin(),
                                     stats.recentTexture().GetPixels32().end());
    EXPECT_NE(before, after) << "the lines move while the window is open";
    // Row 0 belongs to the first shown side, and its first column is the kills.
    EXPECT_EQ(stats.rows[0].values[0]->text,
              std::to_string(game.world().battleTimeline->Now(sides[0]).kills));
}

// The table lists every kind of the shown sides, in order, with its figures from the statistics.
TEST(WarStatsWindow, TheKindTableShowsTheFiguresOfEveryKind) {
    auto field = BattleOfManyKinds();
    HeadlessGame& game = field->game();
    World& world = game.world();
    game.Seconds(25.0);
    world.windowsController->SwitchWarStatsWindow();
    WarStatsWindow& stats = StatsOf(world);
    // Brings the texts up to this moment; with no frame run after it, they must equal the
    // statistics read below.
    stats.Redraw();
    // Runs on across the sides, since the rows of the second side follow directly on those of the
    // first.
    std::size_t line = 0;
    std::int64_t shots = 0;
    for (const FactionName side : stats.ShownSides()) {
        for (const BattleStats::KindRow& k : world.battleStats->KindsOf(side)) {
            SCOPED_TRACE(line);
            ASSERT_LT(line, stats.kindLines.size());
            const WarStatsWindow::KindLine& shown = stats.kindLines[line++];
            EXPECT_TRUE(shown.row->activeSelf());
            EXPECT_NE(shown.name->text, LocalizedTextManager::missingTextString);
            // In the order of the columns. Damage is fractional and shown rounded, halves away
            // from zero: 12.5 reads 13.
            const std::int64_t figures[] = {k.shots, k.hits, k.kills, std::llround(k.damage), k.losses};
            for (std::size_t c = 0; c < std::size(figures); ++c) {
                EXPECT_EQ(shown.values[c]->text, std::to_string(figures[c])) << "column " << c;
            }
            shots += k.shots;
        }
    }
    EXPECT_GE(line, 12u) << "the twelve kinds placed, and any that joined";
    // Without a shot fired the figures could match as mere zeros.
    EXPECT_GT(shots, 0);
    EXPECT_EQ(stats.kindLines[0].name->text, LocalizedTextManager::GetText("humanAutoGunMan"));
    // The rows are a prepared pool; the first one past the last kind must be switched off. This
    // needs at least one spare row.
    EXPECT_FALSE(stats.kindLines[line].row->activeSelf());
}

// A finger drag up over the table shows its later rows, a drag down brings the first back, and the
// wheel scrolls it too; the list never runs past its ends.
TEST(WarStatsWindow, ADragScrollsTheKindTable) {
    auto field = BattleOfManyKinds();
    HeadlessGame& game = field->game();
    World& world = game.world();
    // The sides show from the timeline's first row on.
    game.Seconds(12.0);
    world.windowsController->SwitchWarStatsWindow();
    game.Seconds(1.0);
    WarStatsWindow& stats = StatsOf(world);
    ListScroller& scroller = *stats.kindScroller;
    // With less than a row of travel the drags below would prove nothing.
    ASSERT_GT(scroller.range(), WarStatsWindow::kKindRowStep) << "the table holds more rows than fit";
    const Rect view = stats.kindViewport->ScreenRect();
    const Vector2 middle{view.x + view.width * 0.5f, view.y + view.height * 0.5f};
    const float firstRowTop = stats.kindLines[0].row->GetComponent<RectTransform>()->ScreenRect().y;

    HeadlessRunner& runner = game.runner();
    // Screen y grows upwards, so the finger pulls the content up and the offset grows. The 14
    // frames outlast the 10 of the drag.
    runner.Drag(runner.frame(), middle, middle + Vector2(0.0f, view.height), 10);
    game.Frames(14);
    EXPECT_GT(scroller.offset(), 0.0f);
    EXPECT_GT(stats.kindLines[0].row->GetComponent<RectTransform>()->ScreenRect().y, firstRowTop);
    EXPECT_LE(scroller.offset(), scroller.range());

    // Four view heights is far more than was scrolled, so the list must stop at exactly 0 and not
    // go negative.
    runner.Drag(runner.frame(), middle, middle - Vector2(0.0f, view.height * 4.0f), 10);
    game.Frames(14);
    EXPECT_EQ(scroller.offset(), 0.0f);

    // The pointer has to be over the table for the wheel to reach it, and -1 is one notch towards
    // the later rows.
    runner.At(runner.frame(), [middle](InputState& s) {
        s.mousePosition = middle;
        s.mouseScrollDelta = Vector2(0.0f, -1.0f);
    });
    // Clears the notch on the next frame, so that it counts once.
    runner.At(runner.frame() + 1, [](InputState& s) { s.mouseScrollDelta = Vector2(0.0f, 0.0f); });
    game.Frames(3);
    // One notch moves by the wheel step, or only as far as the list's end if that is nearer.
    EXPECT_EQ(scroller.offset(), std::min(ListScroller::kWheelStep, scroller.range()));
}

// Every label of the window, the rows of the sides and of the kinds included, lies inside its box
// in every language.
TEST(WarStatsWindow, EveryLabelFitsItsBoxInFiveLanguages) {
    auto field = BattleOfManyKinds();
    HeadlessGame& game = field->game();
    game.Seconds(20.0);
    World& world = game.world();
    world.windowsController->SwitchWarStatsWindow();
    game.Seconds(1.0);
    for (const char* code : kCodes) {
        SCOPED_TRACE(code);
        world.localizedTextManager->SetLanguage(*LocalizedTextManager::LanguageOfCode(code));
        // Writes the rows anew in the language just set, before the labels are measured.
        StatsOf(world).Redraw();
        game.Frames(1);
        std::size_t checked = 0;
        for (const Text* label :
             world.windowsController->warStatsWindow->gameObject().GetComponentsInChildren<Text>()) {
            SCOPED_TRACE(label->gameObject().name);
            // Spare rows and other hidden labels are left out, as they may hold no text to judge.
            if (!label->gameObject().activeInHierarchy()) {
                continue;
            }
            EXPECT_NE(label->text, LocalizedTextManager::missingTextString);
            const Rect box = label->gameObject().GetComponent<RectTransform>()->CanvasRect();
            const TextLayoutResult layout = TextLayout::Layout(*label, {box.width, box.height});
            EXPECT_TRUE(layout.fits) << label->text;
            EXPECT_FALSE(layout.wordsSplit) << label->text;
            // Fitting by shrinking is allowed only down to size 12, below which a label counts as
            // failed.
            EXPECT_GE(layout.fontSize, 12) << label->text;
            ++checked;
        }
        // Keeps the loop from passing empty, as it would if the window were closed and its labels
        // inactive.
        EXPECT_GE(checked, 100u);
    }
}

}  // namespace
}  // namespace regolith
