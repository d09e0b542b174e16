/*
 * Plays sounds at chosen spots around the camera's focus in a headless game and measures how loud
 * they arrive in the left and right channels. The fixture makes its own HeadlessAudio the
 * listener's backend, so a test starts a capture, plays, runs frames and then reads the samples
 * back. Loudness is judged mostly by ratios between recordings or channels, which keeps the checks
 * independent of the clips' own levels. Speakers are destroyed or stopped between recordings, so
 * that one sound does not run on into the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/BattleSetup.h"
#include "core/SystemConfig.h"
#include "core/World.h"
#include "godpowers/CameraController.h"
#include "godpowers/CameraMovement.h"
#include "map/NeutralSpawner.h"
#include "platform/AudioClip.h"
#include "platform/AudioHearing.h"
#include "platform/AudioListener.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessAudio.h"
#include "presentation/SoundLibrary.h"
#include "support/HeadlessGame.h"
#include "units/BasicUnit.h"

namespace regolith {
namespace {

// The game scene after its first frame, its listener recording, and speakers placed around the
// spot the camera looks at.
class SpatialSoundTest : public ::testing::Test {
protected:
    SpatialSoundTest() {
        game.Frames(1);
        library = game.world().soundLibrary;
        rig = game.world().cameraMovement;
        ears = game.scene().FindObjectOfType<AudioListener>();
        // From here on the mix lands in `out`, the recorder that Rms and the tests read.
        ears->backend = &out;
        // Only the sounds a test plays are heard: no music, no animals coming out of their burrows.
        library->mixer->SetFloat("MusicVol", AudioMixer::kMinDb);
        for (NeutralSpawner* burrow : game.scene().FindObjectsOfType<NeutralSpawner>()) {
            burrow->gameObject().SetActive(false);
        }
    }

    // The rig stands at the looked-at spot; the camera itself hangs off it at the zoom distance.
    Vector3 Focus() const { return rig->transform().position(); }
    Vector3 Right() const { return ears->hearing().right; }
    // The cross product with up is level however steeply the camera looks down: right (1, 0, 0)
    // and up (0, 1, 0) give (0, 0, 1).
    Vector3 Ahead() const { return Vector3::Cross(Right(), Vector3::up()); }

    // The scene owns the speaker. A caller that records again destroys its object or stops it
    // first.
    AudioSource& Speaker(Vector3 at) {
        GameObject& o = game.scene().CreateGameObject("Speaker");
        o.transform().SetPosition(at);
        AudioSource& s = o.AddComponent<AudioSource>();
        // Fully positional: at 0 the place of the speaker would not matter to the mix.
        s.spatialBlend = 1.0f;
        return s;
    }

    // Root mean square of one channel (0 left, 1 right) of what was recorded.
    double Rms(int channel) const {
        const std::vector<float>& sound = out.captured();
        double sum = 0.0;
        // Samples of the channels are interleaved, so with two channels channel 1 reads indices 1,
        // 3, 5 and so on.
        for (std::size_t i = std::size_t(channel); i < sound.size(); i += HeadlessAudio::kChannels) {
            sum += double(sound[i]) * double(sound[i]);
        }
        // An empty recording gives 0/0, a NaN, and a comparison with it fails instead of passing
        // unnoticed.
        return std::sqrt(sum / double(sound.size() / HeadlessAudio::kChannels));
    }
    // Joins both channels into one loudness, so panning alone does not read as quieter: 0.3 and
    // 0.4 give 0.5.
    double Rms() const { return std::hypot(Rms(0), Rms(1)); }

    // One shot at `at`, recorded for half a second.
    double ShotHeardFrom(Vector3 at) {
        AudioSource& s = Speaker(at);
        out.StartCapture();
        s.PlayOneShot(library->humanShotGunShotSound);
        game.Frames(30);
        // Destroyed before the next shot, or its tail would be recorded with that one.
        game.scene().Destroy(s.gameObject());
        return Rms();
    }

    HeadlessGame game{HeadlessGame::kGame};
    HeadlessAudio out;
    SoundLibrary* library = nullptr;
    CameraMovement* rig = nullptr;
    AudioListener* ears = nullptr;
};

TEST_F(SpatialSoundTest, AShotFartherFromTheViewIsHeardQuieter) {
    ASSERT_NE(ears->focus.get(), nullptr);
    const double near = ShotHeardFrom(Focus() + Ahead() * 5.0f);
    const double middle = ShotHeardFrom(Focus() + Ahead() * 50.0f);
    const double far = ShotHeardFrom(Focus() + Ahead() * 200.0f);
    EXPECT_GT(near, 0.0);
    // Ten times the distance must cost more than half the level, and four times more again over
    // three quarters of the rest: above 8 to 1 from near to far, yet not down to silence.
    EXPECT_GT(near, 2.0 * middle);
    EXPECT_GT(middle, 4.0 * far);
    EXPECT_GT(far, 0.0);
}

TEST_F(SpatialSoundTest, AShotOnOneSideOfTheViewIsLouderOnThatSide) {
    for (const float side : {-1.0f, 1.0f}) {
        AudioSource& s = Speaker(Focus() + Right() * (25.0f * side) + Ahead() * 10.0f);
        out.StartCapture();
        s.PlayOneShot(library->humanShotGunShotSound);
        game.Frames(30);
        game.scene().Destroy(s.gameObject());
        const double left = Rms(0);
        const double right = Rms(1);
        // For side -1 the left channel must be over three times the right, for side 1 the reverse.
        EXPECT_GT(side < 0.0f ? left : right, 3.0 * (side < 0.0f ? right : left)) << side;
    }
}

TEST_F(SpatialSoundTest, ZoomingOutKeepsAShotUnderTheViewAudibleAndWidensWhatIsHeard) {
    Transform& camera = rig->cam->transform();
    const double nearAtStart = ShotHeardFrom(Focus() + Right() * 4.0f);
    const double farAtStart = ShotHeardFrom(Focus() + Ahead() * 60.0f);
    // The camera sits behind the rig on its local z axis, so the most negative value is the
    // farthest out. The frame after it lets the game react, and the assertion proves the zoom was
    // not pulled back.
    camera.SetLocalPosition({0.0f, 0.0f, -rig->maxZoom});
    game.Frames(1);
    ASSERT_NEAR(camera.localPosition().z, -rig->maxZoom, 1e-3f);
    EXPECT_GT(ShotHeardFrom(Focus() + Right() * 4.0f), 0.8 * nearAtStart);
    EXPECT_GT(ShotHeardFrom(Focus() + Ahead() * 60.0f), 2.0 * farAtStart);
}

TEST_F(SpatialSoundTest, DrivingAUnitHearsFromItsHead) {
    std::vector<BasicUnit*> placed;
    ASSERT_FALSE(BattleSetup::PlaceArmy(
        game.world(), {FactionName::humansBlue, BasicUnit::UnitName::humanPistol, 1, 40, 40}, &placed));
    ASSERT_EQ(placed.size(), 1u);
    BasicUnit& unit = *placed[0];
    ASSERT_NE(unit.unitCam, nullptr);
    // The unit is set before the state, because the move to the unit's view needs a unit to go to.
    // The controller then reaches unitView by itself.
    game.world().systemConfig->controlledUnit = &unit;
    game.world().cameraController->cameraState = CameraState::MoveToUnitView;
    ASSERT_TRUE(game.runner().RunUntil(
        [this] { return game.world().cameraController->cameraState == CameraState::unitView; }, 900));
    // The view arrives before it has finished turning to the unit's.
    game.Frames(40);
    const AudioHearing heard = ears->hearing();
    EXPECT_LT(Vector3::Distance(heard.position, unit.unitCam->position()), 0.25f);
    EXPECT_LT(heard.radius, AudioHearing::kBaseRadius + 0.5f);
    // Placed by the unit camera's own right, not the rig's, so the check fails if the ears still
    // follow the old view.
    AudioSource& s = Speaker(unit.unitCam->position() + unit.unitCam->right() * 6.0f);
    out.StartCapture();
    s.PlayOneShot(library->humanShotGunShotSound);
    game.Frames(30);
    EXPECT_GT(Rms(1), 3.0 * Rms(0)) << "a shot at the driver's right ear";
}

TEST_F(SpatialSoundTest, ANukeBesideTheViewDominatesFiveHundredRiflesFarAway) {
    const std::vector<const AudioClip*> guns{
        library->humanBeretaShotSound,      library->humanDesertEagleShotSound,
        library->humanSniperShotSound,      library->humanShotGunShotSound,
        library->alienLaserPistolShotSound, library->alienLaserRifleShotSound,
        library->alienRailGunShotSound,     library->alienBlaserShotSound,
        library->zombiePoisonShotSound,     library->mutantTankShootShotSound,
    };
    std::vector<AudioSource*> rifles;
    for (int i = 0; i < 500; ++i) {
        // 500 steps of 0.0125 radians end at 6.24, just short of a full turn, so the rifles ring
        // the focus; distances cycle from 180 to 240.
        const float angle = 0.0125f * float(i);
        const float distance = 180.0f + float(i % 7) * 10.0f;
        rifles.push_back(&Speaker(Focus() + Right() * (std::cos(angle) * distance) +
                                  Ahead() * (std::sin(angle) * distance)));
    }
    // Records one second with the same frame count whatever the flags, so that the recordings can
    // be compared sample by sample.
    const auto record = [&](bool nuke, bool riflesFire) {
        AudioSource& blast = Speaker(Focus() + Right() * 3.0f);
        out.StartCapture();
        if (nuke) {
            blast.PlayOneShot(library->nukeImpactSound);
        }
        for (int frame = 0; frame < 60; ++frame) {
            // Every rifle fires every tenth of a second, a sixth of them each frame, through the
            // weapons' own throttle, with guns of several kinds.
            for (std::size_t i = std::size_t(frame % 6); riflesFire && i < rifles.size(); i += 6) {
                library->MakeBulletSoundWithCheck(rifles[i], guns[i % guns.size()]);
            }
            game.Frames(1);
        }
        // The rifles outlive the recording, so their voices are cut here to keep them out of the
        // next one.
        for (AudioSource* r : rifles) {
            r->Stop();
        }
        game.scene().Destroy(blast.gameObject());
        return out.captured();
    };
    const std::vector<float> nukeAlone = record(true, false);
    const std::vector<float> both = record(true, true);
    const std::vector<float> riflesAlone = record(false, true);
    ASSERT_EQ(both.size(), nukeAlone.size());
    // `dot / sqrt(nn * bb)` compares the shape of two recordings regardless of volume, 1 being
    // identical. With nn = 1 and unrelated rifles of energy 0.1, bb is 1.1 and the result 0.953,
    // just above the limit.
    double dot = 0.0, nn = 0.0, bb = 0.0, rr = 0.0;
    for (std::size_t i = 0; i < both.size(); ++i) {
        dot += double(both[i]) * double(nukeAlone[i]);
        nn += double(nukeAlone[i]) * double(nukeAlone[i]);
        bb += double(both[i]) * double(both[i]);
        rr += double(riflesAlone[i]) * double(riflesAlone[i]);
    }
    EXPECT_GT(rr, 0.0);  // the rifles are heard on their own
    EXPECT_LT(rr, nn / 10.0);
    // What the mix holds is the nuke: the two recordings nearly coincide.
    EXPECT_GT(dot / std::sqrt(nn * bb), 0.95);
}

}  // namespace
}  // namespace regolith
