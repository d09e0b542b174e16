/*
 * Checks zooming and turning of the camera by feeding pinches, wheel notches and two-finger twists
 * into a test rig. The camera sits at a negative z on its own axis, so a larger z means closer,
 * and the bounds are minZoom and maxZoom with the sign reversed. Twists and quarter turns act on
 * the rotor instead. Touches that stay held repeat their movement in each frame, so the number of
 * frames run decides how far a gesture goes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "godpowers/CameraRig.h"
#include "platform/Mathf.h"

namespace regolith::test {
namespace {

// Two fingers on a horizontal line, `gap` pixels apart, that moved by `spread` apart this frame.
std::vector<Touch> Pinch(float gap, float spread, float dy = 0.0f) {
    // The positions are those after the movement: with a gap of 400 and a spread of 36 the fingers
    // were 364 apart before. A negative spread brings them together.
    const float half = gap / 2.0f;
    return {CameraRig::At(0, {640.0f - half, 360.0f}, {-spread / 2.0f, dy}),
            CameraRig::At(1, {640.0f + half, 360.0f}, {spread / 2.0f, dy})};
}

// The angle may be given as 357 where -3 is meant, so callers pass it through DeltaAngle before
// comparing.
float Yaw(const Transform& t) {
    return t.localEulerAngles().y;
}

TEST(CameraZoom, OnePinchFrameMovesTheCameraAlongItsAxisByTheSpread) {
    CameraRig rig(256);
    rig.Hold(Pinch(400.0f, 36.0f));
    rig.Frames(1);
    // d = 364 - 400 = -36 pixels; the camera moves forward (closer) by 36 / 720 * 1080 * 0.04 * 1.3.
    EXPECT_NEAR(rig.camZ(), CameraRig::kStartZ + 36.0f / 720.0f * 1080.0f * 0.04f * 1.3f, 1e-4f);
    EXPECT_EQ(rig.move->cam->transform().localPosition().x, 0.0f);
    EXPECT_EQ(rig.move->cam->transform().localPosition().y, 0.0f);
}

TEST(CameraZoom, PinchAndWheelStopAtTheBoundsOfTheMapSize) {
    struct Case {
        int mapSize;
        float farthest;
    };
    for (const Case c : {Case{128, -80.0f}, Case{256, -170.0f}, Case{512, -330.0f}}) {
        SCOPED_TRACE(c.mapSize);
        CameraRig rig(c.mapSize);
        // maxZoom is kept as a positive distance, while the camera's z is its negative.
        EXPECT_EQ(rig.move->maxZoom, -c.farthest);
        rig.Hold(Pinch(400.0f, 60.0f));
        // More frames than the way needs, so the camera runs into the bound and has to stop
        // exactly on it.
        rig.Frames(60);
        EXPECT_EQ(rig.camZ(), -10.0f) << "fingers apart zoom in no closer than minZoom";
        rig.Hold(Pinch(400.0f, -60.0f));
        rig.Frames(200);
        EXPECT_EQ(rig.camZ(), c.farthest);
        rig.Hold({});
        rig.Frames(1);

        // From -41 whole wheel steps of 4 overshoot both limits.
        rig.move->cam->transform().SetLocalPosition({0.0f, 0.0f, -41.0f});
        for (int i = 0; i < 200; ++i) {
            // The notch is set again before each frame, which makes every pass of the loop one
            // wheel step.
            rig.Edit([](InputState& s) { s.mouseScrollDelta = {0.0f, 1.0f}; });
            rig.Frames(1);
        }
        EXPECT_EQ(rig.camZ(), -10.0f);
        rig.move->cam->transform().SetLocalPosition({0.0f, 0.0f, -41.0f});
        for (int i = 0; i < 200; ++i) {
            rig.Edit([](InputState& s) { s.mouseScrollDelta = {0.0f, -1.0f}; });
            rig.Frames(1);
        }
        EXPECT_EQ(rig.camZ(), c.farthest);
    }
}

TEST(CameraZoom, TheGroundUnderTheCursorOrThePinchCentreStaysPut) {
    struct Case {
        const char* name;
        float startZ;
        Vector2 at;
        float wheel;   // notches, or 0 for a pinch
        float spread;  // pixels the fingers moved apart
        int settleFrames;
    } cases[] = {
        {"wheel in at the top left", -40.0f, {200.0f, 560.0f}, 1.0f, 0.0f, 1},
        {"wheel out at the bottom right", -40.0f, {1100.0f, 120.0f}, -1.0f, 0.0f, 1},
        {"wheel in to the nearest band, then the tilt", -15.0f, {300.0f, 200.0f}, 1.0f, 0.0f, 90},
        {"fingers apart off the centre", -40.0f, {900.0f, 420.0f}, 0.0f, 40.0f, 1},
        {"fingers together low on the screen", -60.0f, {350.0f, 150.0f}, 0.0f, -40.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraRig rig(256);
        rig.move->cam->transform().SetLocalPosition({0.0f, 0.0f, c.startZ});
        // Brings the view into line with the new height, and the frames after it let the tilt come
        // to rest. Otherwise a tilt still under way would shift the ground point measured next.
        rig.move->MiniMapSwitch(c.startZ);
        rig.Frames(120);
        const Vector3 before = rig.Ground(c.at);
        if (c.wheel != 0.0f) {
            rig.Edit([&c](InputState& s) {
                s.mousePosition = c.at;
                s.mouseScrollDelta = {0.0f, c.wheel};
            });
            rig.Frames(1);
        } else {
            // The fingers lie 100 pixels to either side of the point, so the centre of the pinch
            // is the point itself.
            rig.Hold({CameraRig::At(0, c.at - Vector2(100.0f, 0.0f), {-c.spread / 2.0f, 0.0f}),
                      CameraRig::At(1, c.at + Vector2(100.0f, 0.0f), {c.spread / 2.0f, 0.0f})});
            rig.Frames(1);
            // Lifted after one frame, so the pinch is not repeated while the view settles.
            rig.Hold({});
        }
        // Makes sure a zoom took place; a camera that never moved would keep the ground point too.
        EXPECT_NE(rig.camZ(), c.startZ);
        // The case that enters the nearest band gets 90 frames, because the tilt goes on changing
        // after the zoom and the point must hold through that as well.
        rig.Frames(c.settleFrames);
        const Vector3 after = rig.Ground(c.at);
        EXPECT_NEAR(after.x, before.x, 0.05f);
        EXPECT_NEAR(after.z, before.z, 0.05f);
    }
}

TEST(CameraZoom, AHandfulOfWheelNotchesCrossTheWholeZoomOfTheBiggestMap) {
    CameraRig rig(512);
    rig.move->cam->transform().SetLocalPosition({0.0f, 0.0f, -rig.move->minZoom});
    int notches = 0;
    // The cap of 100 ends the loop if the wheel has no effect, and the checks below then fail
    // instead of hanging.
    while (rig.camZ() > -rig.move->maxZoom && notches < 100) {
        rig.Edit([](InputState& s) { s.mouseScrollDelta = {0.0f, -1.0f}; });
        rig.Frames(1);
        ++notches;
    }
    EXPECT_EQ(rig.camZ(), -330.0f);
    // The way from 10 to 330 is a factor of 33; steps that grow with the distance cover it in a
    // few notches.
    EXPECT_GE(notches, 5);
    EXPECT_LE(notches, 8);
    // And as many back, each step in proportion to the height.
    const float far = rig.camZ();
    rig.Edit([](InputState& s) { s.mouseScrollDelta = {0.0f, 1.0f}; });
    rig.Frames(1);
    // Zooming in divides by the same factor that zooming out multiplies by, so one notch each way
    // leads back to the same height.
    EXPECT_NEAR(rig.camZ(), far / (1.0f + rig.move->editorZoomSpeed * CameraMovement::kWheelShare), 1e-3f);
}

TEST(CameraZoom, NoZoomWhenTurnedOffOrWhenBothFingersMoveTooFarVertically) {
    CameraRig rig(256);
    rig.move->TurnZoomOff();
    rig.Hold(Pinch(400.0f, 60.0f));
    rig.Frames(5);
    EXPECT_EQ(rig.camZ(), CameraRig::kStartZ);

    rig.move->TurnZoomOn();
    // Turning is switched off so that the vertical movement is judged by the zoom's limit alone.
    rig.move->rotate = false;
    rig.move->maxMovementY = 10.0f;
    rig.Hold(Pinch(400.0f, 60.0f, 10.0f));
    rig.Frames(5);
    EXPECT_EQ(rig.camZ(), CameraRig::kStartZ) << "a vertical delta equal to the limit is not inside it";
    // One pixel below the limit of 10 the pinch counts again.
    rig.Hold(Pinch(400.0f, 60.0f, 9.0f));
    rig.Frames(1);
    EXPECT_GT(rig.camZ(), CameraRig::kStartZ);
}

TEST(CameraTwist, LeftUpRightDownTurnsOneWayAndTheMirrorTheOther) {
    CameraRig rig(256);
    rig.move->zoom = false;
    // Both fingers' vertical movements add up: 18 / 720 * 1080 = 27, times 0.04 and 2.4 gives
    // 2.592 degrees per frame.
    const float amount = (12.0f + 6.0f) / 720.0f * 1080.0f * 0.04f * 2.4f;
    // Finger 0 is the right one: which finger is left goes by x, not by order.
    rig.Hold({CameraRig::At(0, {900.0f, 300.0f}, {0.0f, -6.0f}),
              CameraRig::At(1, {300.0f, 300.0f}, {0.0f, 12.0f})});
    rig.Frames(1);
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, Yaw(*rig.move->rotor)), -amount, 1e-3f);
    rig.Hold({CameraRig::At(0, {900.0f, 300.0f}, {0.0f, 6.0f}),
              CameraRig::At(1, {300.0f, 300.0f}, {0.0f, -12.0f})});
    // Two frames, because the first only undoes the turn made before: -2.592, then 0, then +2.592.
    rig.Frames(2);
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, Yaw(*rig.move->rotor)), amount, 1e-3f);

    const Quaternion before = rig.move->rotor->localRotation();
    // Both fingers have the same x, so neither is the left one and the direction of a twist is
    // undefined.
    rig.Hold({CameraRig::At(0, {500.0f, 200.0f}, {0.0f, 6.0f}),
              CameraRig::At(1, {500.0f, 500.0f}, {0.0f, -12.0f})});
    rig.Frames(3);
    EXPECT_EQ(rig.move->rotor->localRotation(), before) << "fingers one above the other do not turn";
}

TEST(CameraTurn, NinetyDegreeTurnsToggleTheViewAndIgnoreASecondTapWhileTurning) {
    CameraRig rig(256);
    rig.move->RotateLeft();
    EXPECT_TRUE(rig.move->onRotate);
    EXPECT_EQ(rig.move->cameraView, CameraView::side);
    rig.Frames(10);
    // Both calls come in the middle of the turn and must change neither the target nor the view; a
    // view toggled twice would look right, but the angle checked below would not.
    rig.move->RotateLeft();
    rig.move->RotateRight();
    EXPECT_EQ(rig.move->cameraView, CameraView::side);
    // Ten frames of the turn have already run, so a full turn time from here is enough to finish
    // it.
    rig.runner->RunSeconds(CameraMovement::kTurnSeconds);
    EXPECT_FALSE(rig.move->onRotate);
    EXPECT_LT(Quaternion::Angle(rig.move->rotor->localRotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f)),
              0.01f);

    rig.move->RotateRight();
    // The second call meets a turn that has just begun and is dropped, so the rig goes from 90
    // back to 0 and not on to -90.
    rig.move->RotateRight();
    EXPECT_EQ(rig.move->cameraView, CameraView::front);
    rig.runner->RunSeconds(CameraMovement::kTurnSeconds + 0.05);
    EXPECT_FALSE(rig.move->onRotate);
    EXPECT_LT(Quaternion::Angle(rig.move->rotor->localRotation(), Quaternion::identity()), 0.01f);
    rig.move->RotateRight();
    rig.runner->RunSeconds(CameraMovement::kTurnSeconds + 0.05);
    EXPECT_LT(Quaternion::Angle(rig.move->rotor->localRotation(), Quaternion::Euler(0.0f, -90.0f, 0.0f)),
              0.01f);
    // The view switches with each accepted turn, so +90 and -90 both count as side and 0 as front.
    EXPECT_EQ(rig.move->cameraView, CameraView::side);
}

}  // namespace
}  // namespace regolith::test
