/*
 * Plays one complete session of driving a unit with simulated screen taps and axis input, from
 * choosing the tool to the unit's death. Every stage depends on the one before: the tap on the
 * soldier counts only once the finger is in unitControl, and walking is tested only after the
 * camera has arrived in unitView. ASSERT checks guard those stages, so a failed one ends the test
 * instead of causing misleading failures later. A second soldier stands by to show what the close
 * view does to units that aren't driven.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ToolLookup.h"
#include "content/BattleSetup.h"
#include "core/Config.h"
#include "core/SystemConfig.h"
#include "core/World.h"
#include "godpowers/CameraController.h"
#include "godpowers/CameraMovement.h"
#include "godpowers/GodFinger.h"
#include "godpowers/UnitControlRig.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "support/BattleField.h"
#include "units/BasicBody.h"
#include "units/BasicUnit.h"

namespace regolith {
namespace {

// The whole way of driving a unit, as a player takes it: the tool, a tap on the soldier, the
// flight in, the stick, and the way back when the soldier falls.
class UnitControlFinger : public ::testing::Test {
protected:
    void SetUp() override {
        // The flag is global, so the old value is kept and put back in TearDown; otherwise tests
        // run later in the same process would see the mobile setting. The field member is built
        // before SetUp runs and so still under the old value.
        wasMobile_ = Config::isMobile;
        Config::isMobile = true;
    }
    void TearDown() override { Config::isMobile = wasMobile_; }

    World& world() const { return field.world(); }
    HeadlessRunner& runner() { return field.game().runner(); }
    CameraController& camera() const { return *world().cameraController; }
    void Tap(Vector2 at) {
        // The tap is queued on the runner, and the frames after it let the game receive and handle
        // it.
        runner().Tap(runner().frame(), at);
        field.game().Frames(3);
    }
    Vector2 ScreenOf(Vector3 p) const {
        const Vector3 s = Camera::main()->WorldToScreenPoint(p);
        return {s.x, s.y};
    }

    BattleField field{BattleField::Options{}};

private:
    bool wasMobile_ = false;
};

TEST_F(UnitControlFinger, TapASoldierWithTheToolDriveItAndComeBackWhenItFalls) {
    // The interface slides in during the first second.
    field.game().Seconds(1.0);
    // A soldier on cleared ground where the camera looks.
    Vector3 ground;
    // Finds the ground under the middle of the screen, so that the soldier placed there can be
    // tapped.
    ASSERT_TRUE(
        Camera::main()->ScreenPointToGround({Screen::width() * 0.5f, Screen::height() * 0.5f}, ground));
    // The cast drops the fraction: 64.7 becomes node 64, and the soldier is later put at its
    // middle, 64.5.
    const int x = static_cast<int>(ground.x);
    const int z = static_cast<int>(ground.z);
    // More room is cleared towards +z, the direction of the walk.
    field.ClearGround(x - 6, z - 6, x + 6, z + 12);
    std::vector<BasicUnit*> placed;
    // PlaceArmy returns an optional that stays empty on success.
    ASSERT_FALSE(BattleSetup::PlaceArmy(
                     world(), {FactionName::humansBlue, BasicUnit::UnitName::humanPistol, 2, x, z}, &placed)
                     .has_value());
    ASSERT_EQ(placed.size(), 2u);
    BasicUnit& soldier = *placed.front();
    BasicUnit& mate = *placed.back();
    field.game().Frames(2);
    soldier.transform().SetPosition({x + 0.5f, 0.0f, z + 0.5f});
    // With no rotation the soldier faces +z, so the forward walk can be read from z alone and x
    // should hardly change.
    soldier.transform().SetRotation(Quaternion::identity());
    field.game().Frames(1);

    UiButton* tool = FindTool(world(), UiButton::UIButtonName::unitControl);
    ASSERT_NE(tool, nullptr);
    // The category is tapped only if the tool is hidden, since a category press works as a toggle
    // and could close what is already open.
    if (!tool->gameObject().activeInHierarchy()) {
        GameObject* category = field.game().scene().Find("settingsCategory");
        ASSERT_NE(category, nullptr);
        const Rect c = category->GetComponent<RectTransform>()->ScreenRect();
        Tap({c.x + c.width * 0.5f, c.y + c.height * 0.5f});
    }
    ASSERT_TRUE(tool->gameObject().activeInHierarchy());
    const Rect r = tool->gameObject().GetComponent<RectTransform>()->ScreenRect();
    Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    ASSERT_EQ(world().godFinger->fingerState, GodFinger::FingerState::unitControl);

    // Aims half a unit above the soldier's ground point, at the body instead of the feet.
    Tap(ScreenOf(soldier.transform().position() + Vector3{0.0f, 0.5f, 0.0f}));
    EXPECT_EQ(world().systemConfig->controlledUnit.get(), &soldier);
    EXPECT_TRUE(soldier.underControl);
    // The flight takes many frames; the limit keeps a camera that never arrives from hanging the
    // test.
    ASSERT_TRUE(runner().RunUntil([this] { return camera().cameraState == CameraState::unitView; }, 2000));
    const UnitControlRig* rig = field.game().scene().FindObjectOfType<UnitControlRig>();
    ASSERT_NE(rig, nullptr);
    ASSERT_FALSE(rig->toolPanels.empty());
    GameObject* strip = rig->toolPanels.front();
    ASSERT_NE(camera().moveUnitJoystick, nullptr);
    EXPECT_TRUE(camera().moveUnitJoystick->activeSelf()) << "the pad is up";
    EXPECT_FALSE(strip->activeSelf()) << "the tool bar is away";
    // Close up: the driven soldier's body is out of the eye's way but its gun is in view, and
    // the soldier beside it shows its model with what it wears.
    EXPECT_EQ(world().cameraMovement->lodState, LodState::lod0);
    EXPECT_FALSE(soldier.mainRig->activeInHierarchy());
    // The gun hangs under weaponCamRoot and not under the hidden mainRig, so it can stay visible
    // on its own.
    const Transform* gun = soldier.weaponCamRoot->Find("weapon/weaponModel");
    ASSERT_NE(gun, nullptr);
    EXPECT_TRUE(gun->gameObject().activeInHierarchy());
    EXPECT_TRUE(mate.mainRig->activeInHierarchy());
    const BasicBody* body = mate.mainRig->GetComponentInChildren<BasicBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->alive);

    const Vector3 start = soldier.transform().position();
    runner().At(runner().frame(), [](InputState& s) { s.axes["Vertical"] = 1.0f; });
    field.game().Seconds(1.0);
    // An axis keeps its value until it is set again, so the walk has to be ended explicitly.
    runner().At(runner().frame(), [](InputState& s) { s.axes["Vertical"] = 0.0f; });
    field.game().Frames(2);
    const Vector3 walked = soldier.transform().position() - start;
    EXPECT_GT(walked.z, 0.5f) << "the stick walks it forward";
    EXPECT_LT(std::abs(walked.x), 0.1f);

    // More damage than the soldier has health, which makes the hit deadly whatever its hp is.
    soldier.GetDamage(soldier.hp + 1000.0f, nullptr, soldier.transform().position());
    ASSERT_TRUE(runner().RunUntil([this] { return camera().cameraState == CameraState::globalView; }, 2000));
    EXPECT_EQ(world().systemConfig->controlledUnit.get(), nullptr);
    EXPECT_FALSE(camera().moveUnitJoystick->activeSelf());
    EXPECT_TRUE(strip->activeSelf()) << "the tool bar is back";
    EXPECT_NE(world().cameraMovement->lodState, LodState::lod0) << "back at the map's zoom";
}

}  // namespace
}  // namespace regolith
