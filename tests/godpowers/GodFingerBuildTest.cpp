#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ToolLookup.h"
#include "core/GameConfig.h"
#include "core/ObjectsController.h"
#include "core/SystemConfig.h"
#include "core/World.h"
#include "godpowers/ButtonController.h"
#include "godpowers/CameraController.h"
#include "godpowers/CameraMovement.h"
#include "godpowers/GodFinger.h"
#include "godpowers/UiButton.h"
#include "godpowers/UnitControl.h"
#include "map/BasicMapObject.h"
#include "map/MapObjectController.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "map/PrefubController.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "presentation/LocalizedTextManager.h"
#include "presentation/UIController.h"
#include "presentation/VFXController.h"
#include "support/HeadlessGame.h"
#include "units/BasicUnit.h"

namespace regolith {
namespace {

using Name = UiButton::UIButtonName;

// Building taps straight on nodes, with the tools chosen through their buttons.
class GodFingerBuildTest : public ::testing::Test {
protected:
    // A second of game time passes before each test, so the tools and the map are used in a scene
    // that is already running.
    void SetUp() override { game.Seconds(1.0); }

    World& world() { return game.world(); }
    GodFinger& finger() { return *world().godFinger; }
    StaticGrid& grid() { return *world().pathFinding->pathfindingGrid; }
    // Presses the tool's button only when another tool is current. A failed assertion here leaves
    // just this helper, and the test body carries on with the tool it had.
    void Choose(Name name) {
        UiButton* tool = FindTool(world(), name);
        ASSERT_NE(tool, nullptr) << UiButton::NameText(name);
        if (world().buttonsController->currentUIButton != tool) {
            tool->SetItem();
        }
    }
    // A free node that also takes a flag, away from everything.
    Node& FreeNode() {
        // Scans row by row from (30, 30) and marks the node it returns, so two calls give
        // different nodes even when nothing has been built between them. If nothing fits, the
        // failure is recorded and node (0, 0) is returned, because a reference has to refer to
        // something.
        for (int y = 30; y < 100; ++y) {
            for (int x = 30; x < 100; ++x) {
                Node* n = grid().GetNodeAt(x, y);
                if (n->walkable && n->canSetItem && n->canSetSpawnerOrFlag && n->mapObject == nullptr &&
                    n->nodeUnit == nullptr && !taken_[x][y]) {
                    taken_[x][y] = true;
                    return *n;
                }
            }
        }
        ADD_FAILURE() << "no free node";
        return *grid().GetNodeAt(0, 0);
    }
    // An empty node gives an empty name, so a wall that was not built shows up as a mismatch
    // instead of a null access.
    std::string ObjectName(const Node& n) {
        return n.mapObject != nullptr ? n.mapObject->gameObject().name : "";
    }

    HeadlessGame game{HeadlessGame::kGame};

private:
    // Indexed by x, then y; the scan in FreeNode stops at 99, well inside the 128 entries.
    bool taken_[128][128] = {};
};

TEST_F(GodFingerBuildTest, TheBigWallFollowsTheCameraView) {
    struct Case {
        Name tool;
        CameraView view;
        // A pointer to member names the prefab without needing a controller; it is resolved
        // against the live prefubController when the result is compared.
        const Template* PrefubController::*wall;
    } cases[] = {
        {Name::humanBigWall, CameraView::front, &PrefubController::humanBigWallHorisontal},
        {Name::humanBigWall, CameraView::side, &PrefubController::humanBigWallVertical},
        {Name::alienBigWall, CameraView::front, &PrefubController::alienBigWallHorisontal},
        {Name::alienBigWall, CameraView::side, &PrefubController::alienBigWallVertical},
        {Name::zombieBigWall, CameraView::front, &PrefubController::zombieBigWallHorisontal},
        {Name::zombieBigWall, CameraView::side, &PrefubController::zombieBigWallVertical},
        // The small alien wall keeps its horizontal piece whatever the view.
        {Name::alienSmallWall, CameraView::side, &PrefubController::alienBigWallHorisontal},
    };
    for (const Case& c : cases) {
        Choose(c.tool);
        // The view is written directly and the rig is not turned, so the wall's direction has to
        // come from this value and not from the camera's rotation.
        world().cameraMovement->cameraView = c.view;
        Node& n = FreeNode();
        finger().BuildingAt(n.x, n.y);
        game.Frames(1);
        EXPECT_EQ(ObjectName(n), (world().prefubController->*c.wall)->name)
            << UiButton::NameText(c.tool) << " view " << static_cast<int>(c.view);
        EXPECT_FALSE(n.walkable);
    }
    world().cameraMovement->cameraView = CameraView::front;
}

TEST_F(GodFingerBuildTest, WallToolsEraseButSpareFlagsAndTheEraserTakesAll) {
    Choose(Name::setFlag);
    Node& flagNode = FreeNode();
    finger().BuildingAt(flagNode.x, flagNode.y);
    Choose(Name::humanTowerHigh);
    Node& towerNode = FreeNode();
    finger().BuildingAt(towerNode.x, towerNode.y);
    game.Frames(2);
    ASSERT_NE(flagNode.mapObject, nullptr);
    ASSERT_EQ(flagNode.mapObject->mapObjectType, MapObjectType::flag);
    ASSERT_NE(towerNode.mapObject, nullptr);

    // The rows run in order on the same two nodes. The flag has to survive the first two rows,
    // because the last one needs it still standing to show that the eraser removes it.
    struct Case {
        Name tool;
        Node* node;
        bool erased;
    } cases[] = {{Name::humanGunTurret, &flagNode, false},
                 {Name::humanBigWall, &flagNode, false},
                 {Name::humanGunTurret, &towerNode, true},
                 {Name::eraseBuilding, &flagNode, true}};
    for (const Case& c : cases) {
        Choose(c.tool);
        finger().BuildingAt(c.node->x, c.node->y);
        game.Frames(2);
        EXPECT_EQ(c.node->mapObject == nullptr, c.erased) << UiButton::NameText(c.tool);
    }
}

TEST_F(GodFingerBuildTest, TheEraserTakesDynamiteAndMinesWithoutABlast) {
    Choose(Name::godskillDynamite);
    Node& stick = FreeNode();
    finger().DropGodSkillAt(stick.x, stick.y);
    Choose(Name::godSkillMine);
    Node& mine = FreeNode();
    finger().DropGodSkillAt(mine.x, mine.y);
    game.Frames(2);
    ASSERT_NE(stick.flooreGodSkill, nullptr);
    ASSERT_NE(mine.flooreGodSkill, nullptr);
    // A second stick on the same node is refused.
    const std::size_t sticks = world().objectsController->dinamites.size();
    Choose(Name::godskillDynamite);
    finger().DropGodSkillAt(stick.x, stick.y);
    game.Frames(1);
    EXPECT_EQ(world().objectsController->dinamites.size(), sticks);
    Choose(Name::eraseBuilding);
    finger().BuildingAt(stick.x, stick.y);
    finger().BuildingAt(mine.x, mine.y);
    game.Frames(2);
    EXPECT_EQ(stick.flooreGodSkill, nullptr);
    EXPECT_EQ(mine.flooreGodSkill, nullptr);
    // Erasing must also give the node back, or it would stay closed to later items.
    EXPECT_TRUE(stick.canSetItem);
    EXPECT_TRUE(world().objectsController->dinamiteImpactList.empty()) << "no blast";
}

TEST_F(GodFingerBuildTest, TheTreeToolPlantsOnFreeGroundOnly) {
    Choose(Name::treePaint);
    finger().brushSize = GodFinger::BrushSize::medium;
    Node& centre = FreeNode();
    // FreeNode vouches for the centre alone, and its neighbours may be taken, so the test asks for
    // more trees than before and not for an exact number.
    const std::size_t before = world().objectsController->trees.size();
    finger().PaintFootprint(centre.x, centre.y);
    game.Frames(2);
    EXPECT_GT(world().objectsController->trees.size(), before);
    EXPECT_NE(centre.mapObject, nullptr);
    EXPECT_TRUE(centre.walkable) << "trees keep the ground walkable";
    // A second stroke over the same ground plants nothing more.
    const std::size_t planted = world().objectsController->trees.size();
    finger().PaintFootprint(centre.x, centre.y);
    game.Frames(2);
    EXPECT_EQ(world().objectsController->trees.size(), planted);
}

TEST_F(GodFingerBuildTest, AnEraseShowsItsEffectOnce) {
    const std::string effect = world().vFXController->buildingSpawnVfxPrefub->name;
    // Counts the scene objects that bear the effect prefab's name, which relies on spawned copies
    // keeping that name.
    const auto effects = [&] {
        int n = 0;
        for (GameObject* o : game.scene().GetAllObjects()) {
            n += o->name == effect ? 1 : 0;
        }
        return n;
    };
    Choose(Name::humanTowerHigh);
    Node& n = FreeNode();
    finger().BuildingAt(n.x, n.y);
    game.Frames(2);
    ASSERT_NE(n.mapObject, nullptr);
    Choose(Name::eraseBuilding);
    // Taken after the tower went up, so effects left over from building it are in both counts. No
    // frame runs between the erase and the checks, so the effect and the removal must both happen
    // inside BuildingAt.
    const int before = effects();
    finger().BuildingAt(n.x, n.y);
    EXPECT_EQ(effects(), before + 1);
    EXPECT_EQ(n.mapObject, nullptr);
}

// Records the units handed over.
class RecordingControl : public UnitControl {
public:
    std::vector<BasicUnit*> taken;
    void SetControlledUnitAndUnitCamera(CameraController&, BasicUnit& unit) override {
        taken.push_back(&unit);
    }
    void SetOutFormUnit(CameraController&) override {}
    void UnitActionButtonShootStarted(CameraController&) override {}
    void UnitActionButtonShootStoped(CameraController&) override {}
    void JumpAction(CameraController&) override {}
    void UnitViewUpdate(CameraController&) override {}
};

TEST_F(GodFingerBuildTest, TheControlToolTakesTheNearestLivingUnitWithinAThumbsReach) {
    RecordingControl control;
    // The controller holds a plain pointer to this local object, which is destroyed before the
    // fixture's game; that is why the pointer goes back to null at the end.
    world().cameraController->unitControl = &control;
    // Two soldiers where the camera looks, ten nodes apart.
    Vector3 ground;
    ASSERT_TRUE(
        Camera::main()->ScreenPointToGround({Screen::width() * 0.5f, Screen::height() * 0.5f}, ground));
    // Snaps to the centre of a node: with the ground point at x 64.3, an offset of 0 gives 64.5
    // and an offset of 10 gives 74.5.
    const auto place = [&](float dx) -> BasicUnit& {
        GameObject& o = game.scene().Instantiate(
            *world().prefubController->humanPistolManPrefub,
            Vector3(std::floor(ground.x) + 0.5f + dx, 0.0f, std::floor(ground.z) + 0.5f),
            Quaternion::identity());
        o.GetComponent<BasicUnit>()->factionName = FactionName::humansRed;
        return *o.GetComponent<BasicUnit>();
    };
    BasicUnit& near = place(0.0f);
    BasicUnit& other = place(10.0f);
    game.Frames(2);
    // Projects a point half a unit above the soldier's position, so the taps aim at the body and
    // not at the feet.
    const auto screen = [](const BasicUnit& u) {
        const Vector3 s =
            Camera::main()->WorldToScreenPoint(u.transform().position() + Vector3(0.0f, 0.5f, 0.0f));
        return Vector2(s.x, s.y);
    };
    const Vector2 at = screen(near);
    const float reach = GodFinger::kThumbReach * float(Screen::height());
    // The gap matters for the driven and dead cases: a tap on the near soldier must leave the
    // other out of reach, or the finger would take him instead of reporting a miss.
    ASSERT_GT((screen(other) - at).magnitude(), reach * 1.5f) << "the two stand apart on screen";
    // Points from the near soldier towards the other, so a positive number of reaches moves the
    // tap towards the other and -1.3 puts it on the far side, out of reach of both.
    const Vector2 away = (screen(other) - at).normalized();
    struct Case {
        const char* name;
        float reaches;  // from the near soldier, away from the other
        bool alive;
        bool driven;
        bool paused;
        BasicUnit* taken;
        const char* says;
    } cases[] = {
        {"on the soldier", 0.0f, true, false, false, &near, nullptr},
        {"a thumb's width off", 0.8f, true, false, false, &near, nullptr},
        {"out of reach", -1.3f, true, false, false, nullptr, "unitControlMiss"},
        {"already driven", 0.0f, true, true, false, nullptr, "unitControlMiss"},
        {"dead", 0.0f, false, false, false, nullptr, "unitControlMiss"},
        {"paused", 0.0f, true, false, true, nullptr, "unitControlPaused"},
        {"nearer the other", (screen(other) - at).magnitude() / reach - 0.5f, true, false, false, &other,
         nullptr},
    };
    Text& line = *world().uiController->buttonsDescriptionText;
    for (const Case& c : cases) {
        control.taken.clear();
        // The line and the record are emptied for each case, so a message or unit from the case
        // before cannot pass for a new one.
        line.text.clear();
        near.alive = c.alive;
        near.underControl = c.driven;
        world().gameConfig->pause = c.paused;
        finger().ControlUnitNear(at + away * (c.reaches * reach));
        // The count comes first, so a unit handed over twice fails even if it is the right one.
        EXPECT_EQ(control.taken.size(), c.taken != nullptr ? 1u : 0u) << c.name;
        if (c.taken != nullptr && !control.taken.empty()) {
            EXPECT_EQ(control.taken.front(), c.taken) << c.name;
        }
        EXPECT_EQ(line.text, c.says != nullptr ? LocalizedTextManager::GetText(c.says) : "") << c.name;
    }
    near.alive = true;
    near.underControl = false;
    world().gameConfig->pause = false;
    world().cameraController->unitControl = nullptr;
}

}  // namespace
}  // namespace regolith
