/*
 * Plays touches on the running game scene and checks what reaches the map and what the interface
 * keeps for itself. Helpers turn a named button or a map node into a screen point, queue a tap,
 * hold or drag from the current frame, and run enough frames for it to finish. Most tests choose a
 * tool by tapping its category and then the tool, act on the map, and compare unit counts or
 * ground types before and after. Timing is counted in frames, at sixty to the second, and node
 * positions hold only while the camera stays where it was when they were projected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/ObjectsController.h"
#include "core/SystemConfig.h"
#include "core/World.h"
#include "godpowers/ButtonController.h"
#include "godpowers/CameraMovement.h"
#include "godpowers/GodFinger.h"
#include "godpowers/ToolStripScroller.h"
#include "godpowers/UICategoryButton.h"
#include "godpowers/UiButton.h"
#include "map/BasicMapObject.h"
#include "map/MapController.h"
#include "map/Node.h"
#include "map/NodeType.h"
#include "map/PathFinding.h"
#include "map/PrefubController.h"
#include "map/TilesController.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "presentation/UiWindow.h"
#include "presentation/WindowsController.h"
#include "support/HeadlessGame.h"
#include "units/BasicUnit.h"
#include "units/Faction.h"
#include "units/UnitController.h"

namespace regolith {
namespace {

using Name = UiButton::UIButtonName;
using Category = ButtonController::ButtonCategory;

// The game scene driven by scripted touches: the interface and the finger find what lies under them.
class GodFingerTest : public ::testing::Test {
protected:
    // The mobile flag is static and outlives the fixture, so its old value is kept for TearDown.
    // It is set before the first frames run.
    void SetUp() override {
        wasMobile_ = Config::isMobile;
        Config::isMobile = true;
        game.Seconds(1.0);
        // The taps below are laid out for a view over the middle of the map's lower half.
        world().cameraMovement->CentreOn({64.0f, 0.0f, 32.0f});
    }
    void TearDown() override { Config::isMobile = wasMobile_; }

    World& world() { return game.world(); }
    GodFinger& finger() { return *world().godFinger; }
    StaticGrid& grid() { return *world().pathFinding->pathfindingGrid; }

    // A missing object records a failure and yields the point (0, 0), so the test goes on without
    // touching a null pointer.
    Vector2 CentreOf(const std::string& name) {
        GameObject* object = game.scene().Find(name);
        EXPECT_NE(object, nullptr) << name;
        const Rect r = object != nullptr ? object->GetComponent<RectTransform>()->ScreenRect() : Rect{};
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    // The half added to each coordinate aims at the middle of the node, away from the border with
    // its neighbours.
    Vector2 ScreenOf(int x, int z) {
        const Vector3 p = Camera::main()->WorldToScreenPoint(Vector3(float(x) + 0.5f, 0.0f, float(z) + 0.5f));
        return {p.x, p.y};
    }
    void Tap(Vector2 at) {
        game.runner().Tap(game.runner().frame(), at);
        game.Frames(3);
    }
    // The three extra frames let the release play out and its effects land before the caller
    // counts anything.
    void Press(Vector2 at, int frames) {
        game.runner().Hold(game.runner().frame(), at, frames);
        game.Frames(frames + 3);
    }
    std::size_t RedUnits() {
        return world().unitController->GetFaction(FactionName::humansRed)->allFactionUnitsList.size();
    }
    // The category comes first and the tool second, each by a real tap. The assertions confirm
    // that both taps landed, though a failure returns from this helper only and not from the test.
    void ChooseTool(Category category, Name tool) {
        Tap(CentreOf(std::string(CategoryName(category))));
        Tap(CentreOf(std::string(UiButton::NameText(tool))));
        ASSERT_NE(world().buttonsController->currentUIButton, nullptr);
        ASSERT_EQ(world().buttonsController->currentUIButton->uIButtonName, tool);
    }
    // Categories without a case of their own fall through to the settings button.
    static const char* CategoryName(Category c) {
        switch (c) {
            case Category::humans:
                return "humansCategory";
            case Category::godSkills:
                return "godSkillsCategory";
            case Category::paint:
                return "paintCategory";
            case Category::mapObjects:
                return "mapObjectsCategory";
            default:
                return "settingsCategory";
        }
    }

    HeadlessGame game{HeadlessGame::kGame};

private:
    bool wasMobile_ = false;
};

TEST_F(GodFingerTest, ATapSpawnsOneAndAHeldPressAStreamWhileTheCameraStays) {
    ChooseTool(Category::humans, Name::humanAutoGunMan);
    const Vector2 map = ScreenOf(64, 64);
    const Vector3 rig = world().cameraMovement->transform().position();
    // At 60 frames a second, 30 frames last 0.5 s and catch the units at 0.25 and 0.45 s. 90
    // frames last 1.5 s and catch those at 0.25, 0.45, 0.65, 0.85, 1.05, 1.25 and 1.45 s, which
    // makes seven.
    struct Case {
        const char* name;
        int heldFrames;
        std::size_t spawned;
    } cases[] = {// The stream starts where a tap ends, at 250 ms, and adds one every 200 ms.
                 {"a tap", 2, 1},
                 {"held 0.5 s", 30, 2},
                 {"held 1.5 s", 90, 7}};
    for (const Case& c : cases) {
        const std::size_t before = RedUnits();
        Press(map, c.heldFrames);
        EXPECT_EQ(RedUnits() - before, c.spawned) << c.name;
    }
    EXPECT_EQ(world().cameraMovement->transform().position(), rig) << "the held finger never dragged the map";
}

TEST_F(GodFingerTest, AStreamFollowsTheFingerAndOtherToolsIgnoreALongPress) {
    ChooseTool(Category::humans, Name::humanAutoGunMan);
    // The node under the finger each time the stream adds a unit.
    std::vector<int> spawnedAt;
    // The finger crosses 28 nodes in 2 s, about 14 a second. The first unit at 0.25 s falls near x
    // 53 and the ninth at 1.85 s near x 76, which the bounds below allow for with some slack.
    game.runner().Drag(game.runner().frame(), ScreenOf(50, 64), ScreenOf(78, 64), 120);
    // Stepping one frame at a time lets the finger's node be read in the very frame in which a
    // unit appeared.
    for (int f = 0; f < 124; ++f) {
        const std::size_t before = RedUnits();
        game.Frames(1);
        if (RedUnits() > before) {
            spawnedAt.push_back(finger().xX);
        }
    }
    ASSERT_GE(spawnedAt.size(), 8u);
    EXPECT_LE(spawnedAt.front(), 55);
    EXPECT_GE(spawnedAt.back(), 73);
    EXPECT_TRUE(std::is_sorted(spawnedAt.begin(), spawnedAt.end()));
    // A long press with a skill drops nothing.
    ChooseTool(Category::godSkills, Name::godskillDynamite);
    const std::size_t items = world().objectsController->dinamites.size();
    // 40 frames are about 0.67 s, well past the 250 ms at which a unit tool would have begun its
    // stream.
    Press(ScreenOf(60, 70), 40);
    EXPECT_EQ(world().objectsController->dinamites.size(), items);
}

TEST_F(GodFingerTest, ATapOnAToolHalfScrolledOutOfTheStripNeverReachesTheMap) {
    ChooseTool(Category::humans, Name::humanAutoGunMan);
    ToolStripScroller& strip = *world().buttonsController->stripScroller;
    const Rect view = strip.viewport->ScreenRect();
    struct Case {
        const char* name;
        float scroll;  // canvas units
        bool rightEdge;
    } cases[] = {{"the last tool at the right edge", 0.0f, true},
                 {"a tool scrolled half out", -40.0f, false}};
    for (const Case& c : cases) {
        // Back to the start first, so the scroll of one case does not add to the next.
        strip.ResetScroll();
        strip.ScrollBy(c.scroll);
        // The shown tool that the viewport cuts on that side, and the part of it still in view.
        const RectTransform* cut = nullptr;
        for (UiButton* tool : world().buttonsController->humansButtons) {
            const Rect r = tool->gameObject().GetComponent<RectTransform>()->ScreenRect();
            const bool cutHere =
                c.rightEdge ? r.x < view.xMax() && r.xMax() > view.xMax() : r.x < view.x && r.xMax() > view.x;
            // Tools that are not shown still have rectangles, so they must be ruled out, or the
            // tap could aim at a button nobody sees.
            if (tool->gameObject().activeInHierarchy() && cutHere) {
                cut = tool->gameObject().GetComponent<RectTransform>();
            }
        }
        ASSERT_NE(cut, nullptr) << c.name;
        const Rect r = cut->ScreenRect();
        // Keeps just the visible slice: a tool from 90 to 130 in a viewport ending at 100 leaves
        // 90 to 100, and the tap goes to 95.
        const float x0 = std::max(r.x, view.x);
        const float x1 = std::min(r.xMax(), view.xMax());
        const std::size_t before = RedUnits();
        Tap({(x0 + x1) * 0.5f, r.y + r.height * 0.5f});
        EXPECT_EQ(RedUnits(), before) << c.name;
    }
}

TEST_F(GodFingerTest, NoUnitIsSpawnedWhileTheBaseControlWindowShows) {
    ChooseTool(Category::humans, Name::humanAutoGunMan);
    WindowsController& windows = *world().windowsController;
    // Left of the window, on open map.
    const Vector2 beside{float(Screen::width()) * 0.06f, float(Screen::height()) * 0.5f};
    // The hidden case is the control: the same tap then spawns one unit, which proves that the
    // spot is open map and that the window was what held the unit back.
    for (const bool shown : {true, false}) {
        // The switch flips the window's state, so it is called only when the state differs from
        // the one wanted.
        if (shown != windows.baseControlWindow->ifShowed) {
            windows.SwitchBaseControlWindow();
        }
        game.Seconds(1.0);
        const std::size_t before = RedUnits();
        Tap(beside);
        EXPECT_EQ(RedUnits() - before, shown ? 0u : 1u) << (shown ? "shown" : "hidden");
    }
}

TEST_F(GodFingerTest, APressThatBeganOnTheInterfaceNeverReachesTheMap) {
    ChooseTool(Category::humans, Name::humanAutoGunMan);
    const std::size_t before = RedUnits();
    // From the open category's button onto the map, quickly: no tap, and no click of the button.
    game.runner().Drag(game.runner().frame(), CentreOf("humansCategory"), ScreenOf(64, 64), 4);
    // Eight frames cover the drag of four and leave time for a late spawn to show.
    game.Frames(8);
    EXPECT_EQ(RedUnits(), before);
    EXPECT_NE(world().buttonsController->currentCategoryButton, nullptr);
    // A tap on a button is no tap on the map beneath it.
    Tap(CentreOf("humanAutoGunMan"));
    EXPECT_EQ(RedUnits(), before);
}

TEST_F(GodFingerTest, BrushFootprintsAreClippedAtTheEdges) {
    using Brush = GodFinger::BrushSize;
    ChooseTool(Category::paint, Name::slurmGround);
    const int size = world().mapController->mapSize;
    // Full footprints are 1, 3, 5 and 9 nodes wide, and the parts off the map are dropped. The
    // medium brush on the last column keeps 2 by 3, so 6; the largest at z 1 reaches from -3 to 5,
    // keeps rows 0 to 5, and paints 9 by 6, so 54.
    struct Case {
        Brush brush;
        int x, z;
        int painted;
    } cases[] = {
        {Brush::mini, 0, 0, 1},        {Brush::medium, 0, 0, 4},           {Brush::big, 0, 0, 9},
        {Brush::superBig, 0, 0, 25},   {Brush::medium, size - 1, 40, 6},   {Brush::superBig, 40, 1, 54},
        {Brush::superBig, 60, 60, 81}, {Brush::big, size - 1, size - 1, 9}};
    for (const Case& c : cases) {
        // Plain ground first, so every painted node shows.
        for (int i = -4; i <= 4; ++i) {
            for (int j = -4; j <= 4; ++j) {
                // GetNodeAt gives null off the map, so the window of four nodes each way, as wide
                // as the largest brush, can hang over the edge.
                if (Node* n = grid().GetNodeAt(c.x + i, c.z + j)) {
                    n->nodeType =
                        world().tilesController->nodeTypeDict.at(Node::NodeSurfaceName::simpleMoonGround);
                }
            }
        }
        finger().brushSize = c.brush;
        finger().PaintFootprint(c.x, c.z);
        int slime = 0;
        for (int i = -4; i <= 4; ++i) {
            for (int j = -4; j <= 4; ++j) {
                const Node* n = grid().GetNodeAt(c.x + i, c.z + j);
                slime += n != nullptr && n->nodeType->nodeSurfaceName == Node::NodeSurfaceName::slurmGround
                             ? 1
                             : 0;
            }
        }
        EXPECT_EQ(slime, c.painted) << "brush " << static_cast<int>(c.brush) << " at " << c.x << "," << c.z;
    }
}

TEST_F(GodFingerTest, AHeldFingerPaintsAlongItsStroke) {
    ChooseTool(Category::paint, Name::slurmGround);
    const auto slime = [&](int x, int z) {
        return grid().GetNodeAt(x, z)->nodeType->nodeSurfaceName == Node::NodeSurfaceName::slurmGround;
    };
    // One node a frame: the stroke is still going after the first 10 frames and has ended after
    // 26.
    game.runner().Drag(game.runner().frame(), ScreenOf(50, 60), ScreenOf(70, 60), 20);
    game.Frames(10);
    EXPECT_TRUE(finger().fingerPainPressOn);
    game.Frames(16);
    EXPECT_FALSE(finger().fingerPainPressOn);
    EXPECT_TRUE(slime(50, 60));
    EXPECT_TRUE(slime(60, 60));
    EXPECT_TRUE(slime(70, 60));
    // The last painted position is still held after the finger lifts.
    EXPECT_EQ(finger().lastPaintX, 70);
}

TEST_F(GodFingerTest, AStrokeThatSlidesOntoTheBarPaintsNothingUnderIt) {
    ChooseTool(Category::paint, Name::slurmGround);
    // Casts the screen point down to the ground and cuts the coordinates to whole numbers, which
    // gives the node that lies under that point, even behind the bar.
    const auto slimeUnder = [&](Vector2 screen) {
        Vector3 g;
        EXPECT_TRUE(Camera::main()->ScreenPointToGround(screen, g));
        return grid().GetNodeAt(int(g.x), int(g.z))->nodeType->nodeSurfaceName ==
               Node::NodeSurfaceName::slurmGround;
    };
    const Vector2 bar = CentreOf("godSkillsCategory");
    const Vector2 above{bar.x, float(Screen::height()) * 0.5f};
    // The ground behind the bar must start without slime, or the final check would say nothing
    // about the stroke.
    ASSERT_FALSE(slimeUnder(bar));
    game.runner().Drag(game.runner().frame(), above, bar, 30);
    game.Frames(34);
    // Paint at the start of the stroke shows that the tool was working, so the bare ground under
    // the bar is down to the interface.
    EXPECT_TRUE(slimeUnder(above));
    EXPECT_FALSE(slimeUnder(bar));
}

}  // namespace
}  // namespace regolith
