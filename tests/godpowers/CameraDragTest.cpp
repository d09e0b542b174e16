/*
 * Plays touches and mouse input into a camera rig frame by frame and checks how dragging moves it
 * over the ground. The first sample of a drag stores the ground point under the finger, and later
 * samples pull the rig so that this point comes back under it. Letting go clears the stored point,
 * so tests release the input between drags. Limits of the map, presses on a button and the tool in
 * hand each restrict this movement.
 */
#include <gtest/gtest.h>

#include "content/InterfaceBuilder.h"
#include "godpowers/CameraRig.h"
#include "godpowers/GodFinger.h"

namespace regolith::test {
namespace {

// Comes to 0.28, the share of the remaining ground distance covered in one frame.
constexpr float kGain = 0.04f * 7.0f;  // smoot * mobileMoveSpeed
constexpr Vector2 kCentre{640.0f, 360.0f};

TEST(CameraDrag, MovesByTheGroundDifferenceAndGlidesUntilTheAnchorIsUnderTheFinger) {
    CameraRig rig(256);
    const Vector3 start = rig.root().position();
    const Vector2 to{740.0f, 420.0f};

    rig.Hold({CameraRig::At(0, kCentre, {}, TouchPhase::Began)});
    rig.Frames(1);
    EXPECT_EQ(rig.root().position(), start) << "the first sample only anchors the drag";
    const Vector3 anchor = rig.Ground(kCentre);

    // Measured before the frame runs, because the rig's movement also shifts the ground point seen
    // under the finger.
    const Vector3 hit = rig.Ground(to);
    rig.Hold({CameraRig::At(0, to, to - kCentre)});
    rig.Frames(1);
    const Vector3 moved = rig.root().position();
    // The rig moves against the finger: if the ground point under it lies 10 units further along
    // x, the rig goes 2.8 units back.
    EXPECT_NEAR(moved.x, start.x - (hit.x - anchor.x) * kGain, 1e-3f);
    EXPECT_NEAR(moved.z, start.z - (hit.z - anchor.z) * kGain, 1e-3f);
    EXPECT_EQ(moved.y, 0.0f);

    // The finger is held still meanwhile. With 28% of the gap closed per frame, 72% is left each
    // time, so 240 frames bring it to practically nothing.
    rig.Frames(240);
    const Vector3 under = rig.Ground(to);
    EXPECT_NEAR(under.x, anchor.x, 0.01f);
    EXPECT_NEAR(under.z, anchor.z, 0.01f);

    // Lifting the finger drops the anchor: a new touch anchors again without moving.
    rig.Hold({});
    rig.Frames(1);
    EXPECT_TRUE(rig.move->scanOldRay);
    const Vector3 rest = rig.root().position();
    rig.Hold({CameraRig::At(0, {200.0f, 100.0f}, {}, TouchPhase::Began)});
    rig.Frames(1);
    EXPECT_EQ(rig.root().position(), rest);
}

TEST(CameraDrag, TheRigStaysInsideTheLimitsOfEveryMapSize) {
    for (int size : {128, 256, 384, 512}) {
        SCOPED_TRACE(size);
        CameraRig rig(size);
        const float s = float(size);
        // The halves are whole numbers: a map of 128 starts the rig at x 64, z 32.
        EXPECT_EQ(rig.root().position(), Vector3(float(size / 2), 0.0f, float(size / 4)));
        struct Case {
            Vector3 place;
            Vector2 fingerTo;  // from the screen centre; the rig moves the other way
            bool alongX;
            float limit;
        };
        // Each case starts 3 units inside one edge and drags towards it. The limits differ by
        // side: 5 from either edge in x, 10 from the near edge in z, and the full map size at the
        // far one.
        const Case cases[] = {
            {{8.0f, 0.0f, s / 2}, {1200.0f, 360.0f}, true, 5.0f},
            {{s - 8.0f, 0.0f, s / 2}, {80.0f, 360.0f}, true, s - 5.0f},
            {{s / 2, 0.0f, 13.0f}, {640.0f, 700.0f}, false, 10.0f},
            {{s / 2, 0.0f, s - 3.0f}, {640.0f, 20.0f}, false, s},
        };
        for (const Case& c : cases) {
            rig.root().SetPosition(c.place);
            rig.Hold({CameraRig::At(0, kCentre, {}, TouchPhase::Began)});
            rig.Frames(1);
            rig.Hold({CameraRig::At(0, c.fingerTo, c.fingerTo - kCentre)});
            rig.Frames(120);
            // Released between the cases, so the next touch stores a new ground point and does not
            // pull towards the old one.
            rig.Hold({});
            rig.Frames(1);
            const Vector3 p = rig.root().position();
            EXPECT_FLOAT_EQ(c.alongX ? p.x : p.z, c.limit);
            EXPECT_GE(p.x, 5.0f);
            EXPECT_LE(p.x, s - 5.0f);
            EXPECT_GE(p.z, 10.0f);
            EXPECT_LE(p.z, s);
            EXPECT_EQ(p.y, 0.0f);
        }
    }
}

TEST(CameraDrag, ADragThatStartsOnAButtonDoesNotMoveTheCamera) {
    CameraRig rig(256, [](Scene& scene) {
        InterfaceBuilder(scene).AddButton("Button", {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f}, [] {});
    });
    const Vector3 start = rig.root().position();
    // The finger leaves the button while still down; what counts is where the touch began, so the
    // camera must stay put.
    const Vector2 offButton{1100.0f, 150.0f};

    rig.Hold({CameraRig::At(0, kCentre, {}, TouchPhase::Began)});
    rig.Frames(1);
    EXPECT_TRUE(rig.ui->fingerDown);
    rig.Hold({CameraRig::At(0, offButton, offButton - kCentre)});
    rig.Frames(30);
    EXPECT_EQ(rig.root().position(), start);
    rig.Hold({CameraRig::At(0, offButton, {}, TouchPhase::Ended)});
    rig.Frames(1);
    rig.Hold({});
    rig.Frames(1);
    EXPECT_FALSE(rig.ui->fingerDown);

    // The same movement started on the map drags.
    const Vector2 onMap{1100.0f, 600.0f};
    rig.Hold({CameraRig::At(0, onMap, {}, TouchPhase::Began)});
    rig.Frames(1);
    rig.Hold({CameraRig::At(0, offButton, offButton - onMap)});
    rig.Frames(30);
    EXPECT_NE(rig.root().position(), start);
}

TEST(CameraDrag, ThePointerDragsWithThePrimaryButtonUnlessAUnitToolHoldsItAndWithTheMiddleAlways) {
    using State = GodFinger::FingerState;
    // Button 0 is the primary one and 2 the middle one; only the primary one gives way to the unit
    // tool.
    struct Case {
        int button;
        State finger;
        bool drags;
    } cases[] = {{0, State::empty, true},
                 {0, State::unitSpawn, false},
                 {2, State::unitSpawn, true},
                 {2, State::empty, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "button " << c.button << ", finger " << static_cast<int>(c.finger));
        GodFinger* finger = nullptr;
        CameraRig rig(256, [&finger](Scene& scene) {
            finger = &scene.CreateGameObject("GodFinger").AddComponent<GodFinger>();
            // Registered during setup so that the camera code can find the tool state through the
            // world.
            World::instance->godFinger = finger;
        });
        finger->fingerState = c.finger;
        const Vector3 start = rig.root().position();
        rig.Edit([&c](InputState& s) {
            s.mousePosition = kCentre;
            s.mouseButtons[std::size_t(c.button)] = true;
        });
        rig.Frames(1);
        // The flag drops once the press has stored its ground point, so it stays raised for a
        // press that may not drag.
        EXPECT_EQ(rig.move->editorScanOldRay, !c.drags);
        rig.Edit([](InputState& s) { s.mousePosition = {300.0f, 360.0f}; });
        rig.Frames(60);
        // The pointer goes 340 pixels left, which pushes the rig towards larger x; a margin of one
        // unit separates a real drag from standing still.
        EXPECT_EQ(rig.root().position().x > start.x + 1.0f, c.drags)
            << "pointer moved left, the view follows it";
        rig.Edit([&c](InputState& s) { s.mouseButtons[std::size_t(c.button)] = false; });
        rig.Frames(1);
        // Releasing must reset the stored point in all cases, or the next press would drag from a
        // stale place.
        EXPECT_TRUE(rig.move->editorScanOldRay);
        EXPECT_EQ(rig.move->editorOldRayPos, Vector3::zero());
    }
}

}  // namespace
}  // namespace regolith::test
