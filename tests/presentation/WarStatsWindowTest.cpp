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
#include "presentation/BattleTimeline.h"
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

constexpr const char* kCodes[] = {"en", "ru", "pt", "tr", "es"};

std::unique_ptr<BattleField> Battle() {
    BattleField::Options options;
    options.seed = 5;
    options.mapSize = 128;
    auto field = std::make_unique<BattleField>(options);
    BattleSetup setup;
    setup.armies.push_back({FactionName::humansBlue, UnitName::humanPistol, 10, 44, 64});
    setup.armies.push_back({FactionName::alienOrange, UnitName::alienRifle, 10, 84, 64});
    EXPECT_FALSE(field->Place(setup).has_value());
    return field;
}

WarStatsWindow& StatsOf(World& world) {
    return *world.windowsController->warStatsWindow->gameObject().GetComponent<WarStatsWindow>();
}

// Pixels of the graph in the colour of no side: the background and the grid.
int PixelsOfColour(const Texture2D& texture, Color32 colour) {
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
    Config::isMobile = false;
    game.runner().Key(game.runner().frame(), KeyCode::Tab, true);
    game.runner().Key(game.runner().frame() + 1, KeyCode::Tab, false);
    game.Frames(3);
    Config::isMobile = wasMobile;
    ASSERT_TRUE(windows.warStatsWindow->ifShowed);
    windows.HideWarStatsWindow();
    GameObject* open = game.scene().Find("OpenWarStatsButton");
    ASSERT_NE(open, nullptr);

    WarStatsWindow& stats = StatsOf(game.world());
    game.Seconds(25.0);
    windows.SwitchWarStatsWindow();
    game.Frames(2);
    const std::vector<FactionName> sides = stats.ShownSides();
    ASSERT_GE(sides.size(), 2u);
    const std::vector<Color32> before(stats.recentTexture().GetPixels32().begin(),
                                      stats.recentTexture().GetPixels32().end());
    // The line of each side is drawn in its own colour.
    for (const FactionName side : {FactionName::humansBlue, FactionName::alienOrange}) {
        const Color c = game.world().unitController->GetFaction(side)->factionColor;
        EXPECT_GT(PixelsOfColour(stats.recentTexture(), Color32::FromColor(Color(c.r, c.g, c.b, 1.0f))), 20)
            << FactionNameToText(side);
    }
    game.Seconds(30.0);
    const std::vector<Color32> after(stats.recentTexture().GetPixels32().begin(),
                                     stats.recentTexture().GetPixels32().end());
    EXPECT_NE(before, after) << "the lines move while the window is open";
    EXPECT_EQ(stats.rows[0].values[0]->text,
              std::to_string(game.world().battleTimeline->Now(sides[0]).kills));
}

// Every label of the window, the rows of the sides included, lies inside its box in every language.
TEST(WarStatsWindow, EveryLabelFitsItsBoxInFiveLanguages) {
    auto field = Battle();
    HeadlessGame& game = field->game();
    game.Seconds(20.0);
    World& world = game.world();
    world.windowsController->SwitchWarStatsWindow();
    game.Seconds(1.0);
    for (const char* code : kCodes) {
        SCOPED_TRACE(code);
        world.localizedTextManager->SetLanguage(*LocalizedTextManager::LanguageOfCode(code));
        StatsOf(world).Redraw();
        game.Frames(1);
        std::size_t checked = 0;
        for (const Text* label :
             world.windowsController->warStatsWindow->gameObject().GetComponentsInChildren<Text>()) {
            SCOPED_TRACE(label->gameObject().name);
            if (!label->gameObject().activeInHierarchy()) {
                continue;
            }
            EXPECT_NE(label->text, LocalizedTextManager::missingTextString);
            const Rect box = label->gameObject().GetComponent<RectTransform>()->CanvasRect();
            const TextLayoutResult layout = TextLayout::Layout(*label, {box.width, box.height});
            EXPECT_TRUE(layout.fits) << label->text;
            EXPECT_FALSE(layout.wordsSplit) << label->text;
            EXPECT_GE(layout.fontSize, 12) << label->text;
            ++checked;
        }
        EXPECT_GE(checked, 20u);
    }
}

}  // namespace
}  // namespace regolith
