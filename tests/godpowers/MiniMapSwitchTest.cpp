/*
 * Drives the camera's zoom switch with plain zoom values and with two-finger pinches, and checks
 * that the level of detail, the tilt state and the minimap change together. A test object with one
 * part per level makes the chosen detail readable as a number. The first test runs no frames and
 * looks only at what the call itself sets, the second lets the tilt it started play out, and the
 * third reaches the switch through touch input. Each zoom builds on the band left by the one
 * before, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <array>

#include "godpowers/CameraRig.h"
#include "presentation/LODItem.h"

namespace regolith::test {
namespace {

using GV = CameraGlobalViewState;

// One object with a part per level of detail.
struct Detailed {
    LODItem* item = nullptr;
    std::array<GameObject*, 4> parts{};

    void Build(Scene& scene) {
        GameObject& object = scene.CreateGameObject("Unit");
        item = &object.AddComponent<LODItem>();
        // The order here ties each index to its level number, which lets Shown() be compared with
        // int(LodState).
        std::vector<GameObject*>* levels[] = {&item->lod0, &item->lod1, &item->lod2, &item->lod3};
        for (int i = 0; i < 4; ++i) {
            parts[std::size_t(i)] = &scene.CreateGameObject("Part", &object.transform());
            levels[i]->push_back(parts[std::size_t(i)]);
        }
    }
    // Gives the index of the single active part, -1 when none is active and 99 when several are.
    // With parts 1 and 2 active, shown becomes 1 and then 99, so a plain index also proves that
    // the other three are hidden.
    int Shown() const {
        int shown = -1;
        for (int i = 0; i < 4; ++i) {
            if (parts[std::size_t(i)]->activeSelf()) {
                shown = shown == -1 ? i : 99;
            }
        }
        return shown;
    }
};

TEST(MiniMapSwitch, BandsSwitchDetailTiltAndMinimapInBothDirections) {
    Detailed unit;
    // The callback holds unit by reference; unit is declared first, so it outlives the rig.
    CameraRig rig(512, [&unit](Scene& scene) { unit.Build(scene); });
    EXPECT_EQ(unit.Shown(), 1) << "an object starts at the level of the camera's zoom (-40)";
    EXPECT_EQ(rig.move->lodState, LodState::lod1) << "the rig starts in the band of its zoom";

    struct Step {
        float zoom;
        LodState lod;
        bool minimap;
        GV tilt;
    };
    // The bands meet between -13 and -20, between -45 and -50, and between -75 and -80. A step
    // that stays in its band, such as -5 to -13, expects stopMoveView because no new tilt begins.
    const Step steps[] = {
        {-5.0f, LodState::lod0, false, GV::moveToClose},   {-13.0f, LodState::lod0, false, GV::stopMoveView},
        {-30.0f, LodState::lod1, false, GV::moveToMiddle}, {-45.0f, LodState::lod1, false, GV::stopMoveView},
        {-50.0f, LodState::lod2, false, GV::moveToMiddle}, {-75.0f, LodState::lod2, false, GV::stopMoveView},
        {-80.0f, LodState::lod3, true, GV::moveToMiniMap}, {-100.0f, LodState::lod3, true, GV::stopMoveView},
        {-74.0f, LodState::lod2, false, GV::moveToMiddle}, {-20.0f, LodState::lod1, false, GV::moveToMiddle},
        {-12.0f, LodState::lod0, false, GV::moveToClose},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.zoom);
        // Without this reset the moveToClose set at -5 would still stand at -13 and hide that
        // nothing was started there.
        rig.controller->SetStopMoveStateGlobalViewState();
        rig.move->MiniMapSwitch(s.zoom);
        EXPECT_EQ(rig.move->lodState, s.lod);
        EXPECT_EQ(rig.controller->cameraGlobalViewState, s.tilt);
        EXPECT_EQ(rig.move->miniMapActive, s.minimap);
        EXPECT_EQ(rig.minimap->enabled, s.minimap);
        EXPECT_EQ(unit.Shown(), int(s.lod));
        EXPECT_EQ(rig.lod->lodMode, int(s.lod) >= 2 ? LodMode::arrowview : LodMode::modelView);
    }

    // Within a band nothing is switched again: a part shown by hand stays shown.
    unit.parts[3]->SetActive(true);
    // The last step ended in lod0 and -2 lies there too. Applying the level again would hide part
    // 3.
    rig.move->MiniMapSwitch(-2.0f);
    EXPECT_TRUE(unit.parts[3]->activeSelf());
}

TEST(MiniMapSwitch, ZoomingOutPastTheMinimapBandTiltsStraightDownAndBackAgain) {
    for (bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "after a 90 degree turn" : "facing front");
        CameraRig rig(128);
        if (turned) {
            rig.move->RotateLeft();
            rig.runner->RunSeconds(1.0);
        }
        struct Case {
            float zoom;
            float pitch;
        };
        // Every zoom lies in another band than its predecessor, so every call has to start a tilt.
        // The jump from -30 to -80 passes over lod2.
        for (const Case c :
             {Case{-5.0f, 30.0f}, Case{-30.0f, 60.0f}, Case{-80.0f, 90.0f}, Case{-60.0f, 60.0f}}) {
            SCOPED_TRACE(c.zoom);
            rig.move->cam->transform().SetLocalPosition({0.0f, 0.0f, c.zoom});
            rig.move->MiniMapSwitch(c.zoom);
            EXPECT_NE(rig.controller->cameraGlobalViewState, GV::stopMoveView);
            const bool arrived = rig.runner->RunUntil(
                [&rig] { return rig.controller->cameraGlobalViewState == GV::stopMoveView; }, 600);
            EXPECT_TRUE(arrived);
            // The pitch is read in the tilter's local space, so the expected angles are the same
            // with and without the turn.
            EXPECT_LT(
                Quaternion::Angle(rig.move->tilter->localRotation(), Quaternion::Euler(c.pitch, 0.0f, 0.0f)),
                1.5f);
        }
    }
}

TEST(MiniMapSwitch, PinchingAcrossMinus75ShowsAndHidesTheMinimapOnASmallMap) {
    CameraRig rig(128);
    // The fingers are 400 apart. Opposite deltas of 5 widen the gap here, which zooms in; the
    // other pair narrows it and zooms out.
    const std::vector<Touch> apart = {CameraRig::At(0, {440.0f, 360.0f}, {-5.0f, 0.0f}),
                                      CameraRig::At(1, {840.0f, 360.0f}, {5.0f, 0.0f})};
    const std::vector<Touch> together = {CameraRig::At(0, {440.0f, 360.0f}, {5.0f, 0.0f}),
                                         CameraRig::At(1, {840.0f, 360.0f}, {-5.0f, 0.0f})};
    rig.Hold(together);
    rig.runner->RunUntil([&rig] { return rig.camZ() < -75.0f; }, 600);
    EXPECT_TRUE(rig.move->miniMapActive);
    EXPECT_EQ(rig.move->lodState, LodState::lod3);
    // The pinch goes on well past the switch, so stopping at -80 shows the far limit of the zoom.
    rig.Frames(600);
    EXPECT_EQ(rig.camZ(), -80.0f);
    EXPECT_LT(Quaternion::Angle(rig.move->tilter->localRotation(), Quaternion::Euler(90.0f, 0.0f, 0.0f)),
              1.5f);

    rig.Hold(apart);
    rig.runner->RunUntil([&rig] { return rig.camZ() > -75.0f; }, 600);
    rig.Hold({});
    rig.Frames(1);
    EXPECT_FALSE(rig.move->miniMapActive);
    EXPECT_FALSE(rig.minimap->enabled);
    EXPECT_EQ(rig.move->lodState, LodState::lod2);
}

}  // namespace
}  // namespace regolith::test
