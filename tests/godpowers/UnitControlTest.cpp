/*
 * Puts one unit under direct control on a battle field and measures what it does: walking,
 * strafing, jumping, firing, turning a turret's gun, being swapped for another unit and dying.
 * Every test builds a Driven, which places the unit, waits until the camera is in unit view and
 * notes the starting point. The test then scripts input or calls the camera's action methods, runs
 * game time and compares the result, mostly through Walked. The unit faces +z, so z is the way
 * forward and x the way sideways.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "content/BattleSetup.h"
#include "core/SystemConfig.h"
#include "core/World.h"
#include "godpowers/CameraController.h"
#include "godpowers/CameraMovement.h"
#include "godpowers/UnitControlRig.h"
#include "map/Node.h"
#include "map/NodeType.h"
#include "map/PathFinding.h"
#include "map/StaticGrid.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Joystick.h"
#include "platform/Quaternion.h"
#include "platform/RectTransform.h"
#include "platform/Transform.h"
#include "presentation/BattleStats.h"
#include "support/BattleField.h"
#include "units/BasicUnit.h"
#include "units/BasicWeapon.h"

namespace regolith {
namespace {

// The node the unit starts on. Its centre lies half a unit further on both axes, at (64.5, 40.5).
constexpr int kX = 64;
constexpr int kZ = 40;

// One unit on cleared ground, facing +z, taken by the camera and flown into.
struct Driven {
    // Leaves the unit controlled and the camera in unit view, so tests can give input at once. A
    // smaller frameTime means more frames for the same number of seconds.
    explicit Driven(BasicUnit::UnitName kind, FactionName side, float frameTime = 1.0f / 60.0f) {
        BattleField::Options options;
        options.frameTime = frameTime;
        field = std::make_unique<BattleField>(options);
        // Clears x 52 to 76 and z 28 to 70, with more room on the +z side because the tests walk
        // and jump that way.
        field->ClearGround(kX - 12, kZ - 12, kX + 12, kZ + 30);
        std::vector<BasicUnit*> placed;
        BattleSetup::Army army{side, kind, 1, kX, kZ};
        EXPECT_FALSE(BattleSetup::PlaceArmy(world(), army, &placed).has_value());
        EXPECT_EQ(placed.size(), 1u);
        unit = placed.front();
        field->game().Frames(2);
        // Overrides the position and rotation from the placement, so that distances count from a
        // node centre and forward is exactly +z.
        unit->transform().SetPosition({kX + 0.5f, 0.0f, kZ + 0.5f});
        unit->transform().SetRotation(Quaternion::identity());
        camera().SetControlledUnitAndUnitCamera(*unit);
        // The camera needs frames to reach the unit. The limit makes a flight that never ends fail
        // here instead of hanging the test.
        EXPECT_TRUE(field->game().runner().RunUntil(
            [this] { return camera().cameraState == CameraState::unitView; }, 2000));
        // Taken after the flight, so nothing that happened on the way counts as walked.
        start = unit->transform().position();
    }

    World& world() const { return field->world(); }
    CameraController& camera() const { return *world().cameraController; }
    HeadlessRunner& runner() const { return field->game().runner(); }
    StaticGrid& grid() const { return *world().pathFinding->pathfindingGrid; }
    // Holds the key axes from the next frame on.
    void Axes(float h, float v) const {
        runner().At(runner().frame(), [h, v](InputState& s) {
            s.axes["Horizontal"] = h;
            s.axes["Vertical"] = v;
        });
    }
    // The nodes store the address and not a copy, so the NodeType must stay alive for as long as
    // frames run over it. The strip reaches 25 nodes ahead, within the cleared ground.
    void SurfaceUnder(NodeType& type) const {
        for (int x = kX - 10; x <= kX + 10; ++x) {
            for (int z = kZ - 10; z <= kZ + 25; ++z) {
                grid().GetNodeAt(x, z)->nodeType = &type;
            }
        }
    }
    Vector3 Walked() const { return unit->transform().position() - start; }

    std::unique_ptr<BattleField> field;
    BasicUnit* unit = nullptr;
    Vector3 start;
};

TEST(UnitControl, WalkingCoversTheSameGroundEachSecondByRaceAndSurfaceAtAnyFrameRate) {
    struct Case {
        BasicUnit::UnitName kind;
        FactionName side;
        float speedChanger;
        float sign;  // how the surface changes the speed of the race
    };
    for (const float frameTime : {1.0f / 30.0f, 1.0f / 144.0f}) {
        // Plain ground first, then a speedChanger of 1 for each race: the human gets slower by 1,
        // the alien keeps its speed and the zombie gets faster by 1.
        for (const Case c : {Case{BasicUnit::UnitName::humanPistol, FactionName::humansBlue, 0.0f, 0.0f},
                             Case{BasicUnit::UnitName::humanPistol, FactionName::humansBlue, 1.0f, -1.0f},
                             Case{BasicUnit::UnitName::alienRifle, FactionName::alienBlue, 1.0f, 0.0f},
                             Case{BasicUnit::UnitName::zombieMounth, FactionName::mutantsBlue, 1.0f, 1.0f}}) {
            SCOPED_TRACE(testing::Message() << BattleSetup::KindToText(c.kind) << " on " << c.speedChanger
                                            << " at " << 1.0f / frameTime << " fps");
            Driven d(c.kind, c.side, frameTime);
            NodeType surface;
            surface.speedChanger = c.speedChanger;
            d.SurfaceUnder(surface);
            d.Axes(0.0f, 1.0f);
            d.field->game().Seconds(1.0);
            const float expected = d.unit->moveSpeed + c.sign * c.speedChanger;
            ASSERT_GT(expected, 0.0f);
            // Allows 5 percent plus the distance of one frame. At 30 fps and a speed of 3 that is
            // 0.15 + 0.1 = 0.25.
            EXPECT_NEAR(d.Walked().z, expected, expected * 0.05f + frameTime * expected);
            EXPECT_NEAR(d.Walked().x, 0.0f, 1e-3f);
            EXPECT_TRUE(d.unit->moveing);
        }
    }
}

TEST(UnitControl, PushingTheStickUpWalksTheUnitForwardAndLettingGoStopsIt) {
    // A finger on a touch screen, and a mouse on a desktop that reports no touch support.
    for (const bool touch : {true, false}) {
        SCOPED_TRACE(touch ? "finger" : "mouse without touch support");
        const bool wasSupported = Input::touchSupported();
        // Set before the game is built, so that it already starts with this kind of input. The
        // setting is static and is put back at the end of the pass.
        Input::SetTouchSupported(touch);
        Driven d(BasicUnit::UnitName::humanPistol, FactionName::humansBlue);
        ASSERT_NE(d.camera().moveUnitJoystick, nullptr);
        Joystick* stick = d.camera().moveUnitJoystick->GetComponent<Joystick>();
        ASSERT_NE(stick, nullptr);
        const Rect r = d.camera().moveUnitJoystick->GetComponent<RectTransform>()->ScreenRect();
        // One full height above the centre, so the pointer ends half a height beyond the top edge
        // of the stick and has to keep control of it out there.
        const Vector2 pushed = r.center() + Vector2(0.0f, r.height);
        HeadlessRunner& run = d.runner();
        if (touch) {
            run.Drag(run.frame(), r.center(), pushed, 60);
        } else {
            // Spells out by hand what Drag does for the finger: press at the centre, 60 frames of
            // movement, release on frame 61.
            run.MouseButton(run.frame(), 0, true, r.center());
            for (int f = 1; f <= 60; ++f) {
                const Vector2 at = Vector2::Lerp(r.center(), pushed, float(f) / 60.0f);
                // The point is captured by value because the lambda runs in a later frame, when
                // the loop variable is gone.
                run.At(run.frame() + f, [at](InputState& s) { s.mousePosition = at; });
            }
            run.MouseButton(run.frame() + 61, 0, false, pushed);
        }
        // Half of the push: the pointer is about half a height up, near the top edge, and still
        // held down.
        d.field->game().Frames(30);
        EXPECT_GT(stick->Vertical(), 0.4f);
        EXPECT_NEAR(stick->Horizontal(), 0.0f, 1e-3f);
        // Brings the total to 70 frames, past the release, so the stick must be back at zero and
        // the unit standing still.
        d.field->game().Frames(40);
        EXPECT_GT(d.Walked().z, 0.3f * d.unit->moveSpeed);
        EXPECT_NEAR(d.Walked().x, 0.0f, 1e-3f);
        EXPECT_FALSE(stick->pressed());
        EXPECT_EQ(stick->Direction(), Vector2::zero());
        EXPECT_FALSE(d.unit->moveing);
        Input::SetTouchSupported(wasSupported);
    }
}

TEST(UnitControl, BackingUpGoesAtHalfSpeedAndAWallAheadStopsTheWalk) {
    Driven back(BasicUnit::UnitName::humanPistol, FactionName::humansBlue);
    back.Axes(0.0f, -1.0f);
    back.field->game().Seconds(1.0);
    // With a moveSpeed of 3 the unit has to end 1.5 behind its start, give or take 0.15.
    EXPECT_NEAR(back.Walked().z, -0.5f * back.unit->moveSpeed, 0.05f * back.unit->moveSpeed);

    Driven blocked(BasicUnit::UnitName::humanPistol, FactionName::humansBlue);
    // Blocks the node directly ahead. The unit starts at z 40.5 and the node begins at 41, so less
    // than 0.5 of walking is possible.
    blocked.grid().SetWalkableAt(kX, kZ + 1, false);
    blocked.Axes(0.0f, 1.0f);
    blocked.field->game().Seconds(1.0);
    EXPECT_LT(blocked.Walked().z, 0.5f) << "the walk stopped before the wall node";
    EXPECT_LT(blocked.unit->transform().position().z, float(kZ + 1));
}

// Slime takes its speedChanger off a human's speed. Here that is more than the strafing speed, so
// the difference is negative and, if it weren't held at zero, would push the unit to the left
// while the key says right.
TEST(UnitControl, StrafingOnDeepSlimeStandsStillInsteadOfSlidingBack) {
    Driven d(BasicUnit::UnitName::humanPistol, FactionName::humansBlue);
    NodeType slime;
    slime.speedChanger = d.unit->moveSpeed;  // more than the side speed
    d.SurfaceUnder(slime);
    d.Axes(1.0f, 0.0f);
    d.field->game().Seconds(1.0);
    EXPECT_NEAR(d.Walked().x, 0.0f, 1e-4f);
}

TEST(UnitControl, AJumpGoesAsFarAsTheFreeNodesAheadAllow) {
    struct Case {
        bool free[3];
        int nodes;
    };
    // The nodes ahead count in order. With only the first one free the jump covers one node, but a
    // free third node behind a blocked second gives no jump at all.
    for (const Case c :
         {Case{{true, true, true}, 3}, Case{{true, true, false}, 2}, Case{{true, false, false}, 1},
          Case{{false, true, true}, 0}, Case{{true, false, true}, 0}}) {
        SCOPED_TRACE(testing::Message() << c.free[0] << c.free[1] << c.free[2]);
        Driven d(BasicUnit::UnitName::humanPistol, FactionName::humansBlue);
        for (int i = 0; i < 3; ++i) {
            d.grid().SetWalkableAt(kX, kZ + 1 + i, c.free[i]);
        }
        d.camera().JumpAction();
        d.field->game().Seconds(0.5);
        // The landing is exact: three free nodes take the unit from z 40.5 to 43.5. Height 0 on
        // the next line shows that the jump is over within the half second.
        EXPECT_NEAR(d.Walked().z, float(c.nodes), 1e-3f);
        EXPECT_EQ(d.unit->transform().position().y, 0.0f);
    }
}

TEST(UnitControl, AJumpPressedInTheAirJumpsAgainFromTheLanding) {
    Driven d(BasicUnit::UnitName::humanPistol, FactionName::humansBlue);
    d.camera().JumpAction();
    // Only 0.1 s in, the first jump is still under way when the second one is asked for.
    d.field->game().Seconds(0.1);
    d.camera().JumpAction();
    d.field->game().Seconds(0.5);
    // Two whole jumps of three nodes. If the second had been dropped the result would be 3, and if
    // it had started in mid-air, less than 6.
    EXPECT_NEAR(d.Walked().z, 6.0f, 1e-3f);
}

TEST(UnitControl, ATurretOnlyTurnsItsGun) {
    Driven d(BasicUnit::UnitName::humanPistol, FactionName::humansBlue);
    // Only the type is changed after placement, so the unit keeps its weapon and everything else
    // of a pistol unit.
    d.unit->unitType = BasicUnit::UnitType::turret;
    // Desktop look: the secondary button held while the mouse moves right.
    const std::int64_t from = d.runner().frame();
    // Moves the mouse 10 pixels per frame, from x 400 to 690. The vertical axis is held as well,
    // so a turret that could walk would give itself away.
    for (int i = 0; i < 30; ++i) {
        d.runner().At(from + i, [i](InputState& s) {
            s.mouseButtons[1] = true;
            s.mousePosition = Vector2(400.0f + 10.0f * float(i), 300.0f);
            s.axes["Vertical"] = 1.0f;
        });
    }
    d.camera().JumpAction();
    d.field->game().Frames(30);
    EXPECT_LT(d.Walked().magnitude(), 1e-4f) << "a turret neither walks nor jumps";
    EXPECT_LT(Quaternion::Angle(d.unit->transform().rotation(), Quaternion::identity()), 1e-3f);
    ASSERT_NE(d.unit->unitWeapon, nullptr);
    EXPECT_GT(d.camera().cameraAngleY, 1.0f);
    // The gun takes over the camera's yaw while the unit's own rotation, checked above, stays as
    // it was.
    EXPECT_NEAR(d.unit->unitWeapon->transform().eulerAngles().y, d.camera().cameraAngleY, 0.1f);
}

TEST(UnitControl, HoldingFireShootsAtTwiceTheWeaponsRateUntilLetGo) {
    Driven d(BasicUnit::UnitName::humanPistol, FactionName::humansBlue);
    BasicWeapon& weapon = *d.unit->unitWeapon;
    // Enough rounds that the magazine can't run empty during the test and disturb the count.
    weapon.buletInCase = 100000;
    // Half of 0.19 s is 0.095 s, or 5.7 frames at 60 fps, so a shot falls on every sixth frame,
    // 0.1 s apart. Two seconds hold 20 of these besides the first shot.
    weapon.startBulletReloadTime = 0.19f;
    const std::int64_t before = d.world().battleStats->Of(FactionName::humansBlue).shotsFired;
    d.camera().UnitActionButtonShootStarted();
    d.field->game().Seconds(2.0);
    d.camera().UnitActionButtonShootStoped();
    const std::int64_t fired = d.world().battleStats->Of(FactionName::humansBlue).shotsFired - before;
    // One at the press, then one every 0.095 s (every sixth frame); unheld fire would give half.
    EXPECT_NEAR(double(fired), 21.0, 1.0);
    // One more second without the button must not add a single shot.
    d.field->game().Seconds(1.0);
    EXPECT_EQ(d.world().battleStats->Of(FactionName::humansBlue).shotsFired - before, fired);
}

TEST(UnitControl, TakingASecondUnitReleasesTheFirst) {
    Driven d(BasicUnit::UnitName::humanPistol, FactionName::humansBlue);
    std::vector<BasicUnit*> placed;
    BattleSetup::Army army{FactionName::humansBlue, BasicUnit::UnitName::humanPistol, 1, kX + 5, kZ + 5};
    ASSERT_FALSE(BattleSetup::PlaceArmy(d.world(), army, &placed).has_value());
    // This is the map position the camera returns to. Taking the second unit mustn't overwrite it,
    // or the way back would end at the view of the first unit.
    const Vector3 saved = d.world().systemConfig->lastCameraPos;
    d.camera().SetControlledUnitAndUnitCamera(*placed.front());
    EXPECT_FALSE(d.unit->underControl);
    EXPECT_TRUE(placed.front()->underControl);
    EXPECT_EQ(d.world().systemConfig->controlledUnit.get(), placed.front());
    EXPECT_EQ(d.world().systemConfig->lastCameraPos, saved) << "the way back still leads to the map view";
}

TEST(UnitControl, TheControlledUnitsDeathReturnsTheCameraToTheMap) {
    Driven d(BasicUnit::UnitName::humanPistol, FactionName::humansBlue);
    const Vector3 saved = d.world().systemConfig->lastCameraPos;
    GameObject* stick = d.camera().moveUnitJoystick;
    ASSERT_NE(stick, nullptr);
    EXPECT_TRUE(stick->activeSelf());
    const UnitControlRig* rig = d.field->game().scene().FindObjectOfType<UnitControlRig>();
    ASSERT_NE(rig, nullptr);
    ASSERT_FALSE(rig->toolPanels.empty());
    GameObject* strip = rig->toolPanels.front();
    EXPECT_EQ(strip->name, "ToolStrip");
    EXPECT_FALSE(strip->activeSelf()) << "the tool bar is away";
    // The extra 1000 makes sure that a single hit kills the unit. There is no attacker, hence the
    // null.
    d.unit->GetDamage(d.unit->hp + 1000.0f, nullptr, d.unit->transform().position());
    // The camera needs frames to fly back, so the checks below wait until it reports the map view.
    EXPECT_TRUE(
        d.runner().RunUntil([&d] { return d.camera().cameraState == CameraState::globalView; }, 2000));
    EXPECT_EQ(d.world().systemConfig->controlledUnit.get(), nullptr);
    EXPECT_LT(Vector3::Distance(d.world().cameraMovement->transform().position(), saved), 0.1f);
    EXPECT_FALSE(stick->activeSelf());
    EXPECT_FALSE(d.camera().unitActionButton->activeSelf());
    EXPECT_TRUE(strip->activeSelf()) << "the tool bar is back";
}

}  // namespace
}  // namespace regolith
