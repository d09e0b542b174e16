#include <gtest/gtest.h>

#include "core/GameConfig.h"
#include "godpowers/CameraRig.h"
#include "units/BasicUnit.h"

namespace regolith::test {
namespace {

// Counts the saves instead of writing a file, so a test can tell that a change asked to be stored
// without touching the disk.
class CountingConfig : public GameConfig {
public:
    void SaveGameConfigData() override { ++saves; }
    int saves = 0;
};

TEST(CameraController, RotationSpeedOfZeroBecomesTheSmallestAndIsSaved) {
    CountingConfig* config = nullptr;
    // The callback runs inside the rig's constructor and fills the captured pointer, which is why
    // config can be used straight after this statement.
    CameraRig rig(256, [&config](Scene& scene) {
        // Kept inactive: only the record and its save are wanted, not the start-up of the file.
        GameObject& object = scene.CreateGameObject("GameConfig");
        object.SetActive(false);
        config = &object.AddComponent<CountingConfig>();
        World::instance->gameConfig = config;
    });
    // Taken after the start-up, so that saves made while the rig was built do not count.
    const int before = config->saves;
    rig.controller->SetRotationSpeed(0.0f);
    EXPECT_EQ(rig.controller->rotationSpeed, CameraController::kSmallestRotationSpeed);
    EXPECT_EQ(config->gameConfigData.unitControlRotationSpeed, CameraController::kSmallestRotationSpeed);
    rig.controller->SetRotationSpeed(35.0f);
    EXPECT_EQ(rig.controller->rotationSpeed, 35.0f);
    EXPECT_EQ(config->gameConfigData.unitControlRotationSpeed, 35.0f);
    // One save for the zero that was raised to the smallest speed and one for 35.
    EXPECT_EQ(config->saves, before + 2);
}

TEST(CameraController, TheStartReadsTheSavedLookSpeedAndTheSettingsStepIt) {
    // A step is 4 and the result is kept between 4 and 60: 28 goes to 32 or 24, 58 + 4 = 62 stops
    // at 60, and 6 - 4 = 2 is raised to 4.
    struct Case {
        float saved;
        bool more;
        float after;
    } cases[] = {{28.0f, true, 32.0f}, {28.0f, false, 24.0f}, {58.0f, true, 60.0f}, {6.0f, false, 4.0f}};
    for (const Case& c : cases) {
        CountingConfig* config = nullptr;
        CameraRig rig(256, [&config, &c](Scene& scene) {
            GameObject& object = scene.CreateGameObject("GameConfig");
            object.SetActive(false);
            config = &object.AddComponent<CountingConfig>();
            // Must be set before the callback returns, since the controller reads the saved speed
            // once the rig starts.
            config->gameConfigData.unitControlRotationSpeed = c.saved;
            World::instance->gameConfig = config;
        });
        EXPECT_EQ(rig.controller->rotationSpeed, c.saved);
        c.more ? rig.controller->PlusRotationSpeed() : rig.controller->MinusRotationSpeed();
        EXPECT_EQ(rig.controller->rotationSpeed, c.after) << c.saved;
        EXPECT_EQ(config->gameConfigData.unitControlRotationSpeed, c.after);
    }
}

TEST(CameraController, EndOfAFlightSettlesOnlyTheFlyingStates) {
    CameraRig rig(256);
    struct Case {
        CameraState from;
        CameraState to;
    };
    // The two flying states settle on their targets; the two resting states must come out
    // unchanged, so ending a flight twice does no harm.
    for (const Case c : {Case{CameraState::moveToGlobalView, CameraState::globalView},
                         Case{CameraState::MoveToUnitView, CameraState::unitView},
                         Case{CameraState::globalView, CameraState::globalView},
                         Case{CameraState::unitView, CameraState::unitView}}) {
        rig.controller->cameraState = c.from;
        rig.controller->EndCameraMoveAction();
        EXPECT_EQ(rig.controller->cameraState, c.to);
    }
}

TEST(CameraController, FlyingBackToTheGlobalViewLandsOnTheSavedRigPosition) {
    CameraRig rig(256);
    SystemConfig& config = *rig.world->systemConfig;
    // The place the flight has to return to. The rig, its turn, its tilt and its zoom are all set
    // away from their targets below, so none of the later checks can pass without movement.
    config.lastCameraPos = {100.0f, 0.0f, 50.0f};
    rig.root().SetPosition({30.0f, 1.0f, 200.0f});
    rig.move->rotor->SetLocalRotation(Quaternion::Euler(0.0f, 70.0f, 0.0f));
    rig.move->tilter->SetLocalRotation(Quaternion::identity());
    rig.move->cam->transform().SetLocalPosition(Vector3::zero());
    rig.controller->cameraState = CameraState::moveToGlobalView;

    EXPECT_TRUE(
        rig.runner->RunUntil([&rig] { return rig.controller->cameraState == CameraState::globalView; }, 600));
    // The flight ends close to its targets and not exactly on them, hence the tolerances here and
    // below.
    EXPECT_LT(Vector3::Distance(rig.root().position(), config.lastCameraPos), 0.1f);
    EXPECT_NEAR(rig.camZ(), config.nullCameraPos.z, 0.2f);
    EXPECT_LT(Quaternion::Angle(rig.move->rotor->localRotation(), Quaternion::identity()), 1.0f);
    EXPECT_LT(Quaternion::Angle(rig.move->tilter->localRotation(), Quaternion::Euler(60.0f, 0.0f, 0.0f)),
              1.0f);
    EXPECT_EQ(rig.move->lodState, LodState::lod1) << "the flight switched the level as it zoomed out";
}

TEST(CameraController, FlyingIntoAUnitEndsInItsViewAndThenFollowsIt) {
    BasicUnit* unit = nullptr;
    GameObject* mainRig = nullptr;
    CameraRig rig(256, [&unit, &mainRig](Scene& scene) {
        // Kept inactive: only the unit's camera point and its model switch are wanted here.
        GameObject& object = scene.CreateGameObject("Unit");
        object.SetActive(false);
        object.transform().SetPosition({50.0f, 0.0f, 60.0f});
        object.transform().SetRotation(Quaternion::Euler(0.0f, 30.0f, 0.0f));
        unit = &object.AddComponent<BasicUnit>();
        unit->unitType = BasicUnit::UnitType::unit;
        unit->unitCam = &scene.CreateGameObject("UnitCam", &object.transform()).transform();
        // With the unit at (50, 0, 60) the camera point stands at (50, 1.5, 60), and it shares the
        // unit's 30 degree turn.
        unit->unitCam->SetLocalPosition({0.0f, 1.5f, 0.0f});
        mainRig = &scene.CreateGameObject("MainRig", &object.transform());
        unit->mainRig = mainRig;
    });
    // The unit is named before the first frame of the flight, because the flight takes its target
    // from here.
    rig.world->systemConfig->controlledUnit = unit;
    rig.controller->cameraState = CameraState::MoveToUnitView;

    EXPECT_TRUE(
        rig.runner->RunUntil([&rig] { return rig.controller->cameraState == CameraState::unitView; }, 900));
    EXPECT_LT(Vector3::Distance(rig.root().position(), unit->unitCam->position()), 0.01f);
    EXPECT_NEAR(rig.camZ(), 0.0f, 0.05f);
    // Compared in world space, because the unit's turn reaches the camera point through its
    // parent.
    EXPECT_LT(Quaternion::Angle(rig.move->rotor->rotation(), unit->unitCam->rotation()), 0.5f);
    EXPECT_FALSE(mainRig->activeSelf()) << "the unit took control on arrival";
    EXPECT_EQ(rig.move->lodState, LodState::lod0) << "flying in zoomed the detail up";

    // Moves the unit 20 units along x after arrival; the rig must come along without a new flight
    // being started.
    unit->transform().SetPosition({70.0f, 0.0f, 60.0f});
    rig.Frames(30);
    EXPECT_LT(Vector3::Distance(rig.root().position(), unit->unitCam->position()), 0.01f);
}

}  // namespace
}  // namespace regolith::test
