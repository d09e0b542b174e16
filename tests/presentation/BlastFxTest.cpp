/*
 * Instantiates skill impacts at the camera rig of a headless game and follows the BlastFx each one
 * creates: its parts, its size, the camera shake and its removal. GoOff places the impact, runs
 * one frame and looks the effect up by type, so an earlier effect has to be gone before the next
 * blast. The scene owns the effect, and the returned pointer dies with it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/World.h"
#include "godpowers/CameraMovement.h"
#include "map/PrefubController.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "presentation/BlastFx.h"
#include "support/HeadlessGame.h"

namespace regolith {
namespace {

class Blast : public ::testing::Test {
protected:
    void SetUp() override { game.Seconds(1.0); }

    // Sets off a skill's blast under the camera and returns its effect, made in the same frame.
    BlastFx* GoOff(const Template* impact) {
        // An ASSERT returns without a value and cannot be used in a function that returns a
        // pointer, so the failure is recorded here and null handed back for the caller to check.
        EXPECT_NE(impact, nullptr);
        if (impact == nullptr) {
            return nullptr;
        }
        const Vector3 at = game.world().cameraMovement->transform().position();
        game.scene().Instantiate(*impact, at, Quaternion::identity());
        game.Frames(1);
        return game.scene().FindObjectOfType<BlastFx>();
    }

    HeadlessGame game{HeadlessGame::kGame};
};

// A nuke flashes, sends a ring out, raises smoke and shakes the camera, which comes back to rest;
// the effect is gone once it has played.
TEST_F(Blast, ANukeFlashesRingsSmokesAndShakesTheCameraBackToRest) {
    CameraMovement& rig = *game.world().cameraMovement;
    ASSERT_NE(rig.tilter, nullptr);
    // Taken before the blast, as both the shake and the final return are measured from it.
    const Vector3 rest = rig.tilter->localPosition();
    BlastFx* fx = GoOff(game.world().prefubController->nukeRocketSkillImpactPrefub);
    ASSERT_NE(fx, nullptr);
    ASSERT_NE(fx->flash, nullptr);
    ASSERT_NE(fx->ring, nullptr);
    EXPECT_GE(fx->puffs.size(), 8u);
    EXPECT_TRUE(fx->flash->gameObject().activeSelf());
    EXPECT_GT(fx->flash->localScale().x, 1.0f);

    // Keeps the farthest distance from rest over the frames; a single sample might catch the
    // camera just passing through rest.
    float shaken = 0.0f;
    float ringBefore = fx->ring->localScale().x;
    bool ringGrows = true;
    for (int i = 0; i < 30; ++i) {
        game.Frames(1);
        shaken = std::max(shaken, (rig.tilter->localPosition() - rest).magnitude());
        // Once false it stays false, so one shrinking frame fails the check; a ring that holds its
        // size passes.
        ringGrows = ringGrows && fx->ring->localScale().x >= ringBefore;
        ringBefore = fx->ring->localScale().x;
    }
    EXPECT_GT(shaken, 0.1f) << "the camera shook";
    EXPECT_TRUE(ringGrows);
    EXPECT_FALSE(fx->flash->gameObject().activeSelf()) << "the flash is over in half a second";
    EXPECT_GT(fx->puffs.front()->localPosition().y, 1.0f) << "the smoke rises";

    // lifeTime is read before the frames run. Afterwards fx points to a destroyed effect, so only
    // the scene and the rig are used below.
    game.Seconds(fx->lifeTime);
    EXPECT_EQ(game.scene().FindObjectOfType<BlastFx>(), nullptr);
    EXPECT_EQ(rig.tilter->localPosition(), rest);
}

// Rockets and meteors get a smaller share of the same.
TEST_F(Blast, RocketsAndMeteorsBlastSmallerThanANuke) {
    const PrefubController& p = *game.world().prefubController;
    // Stays 0 if the nuke made no effect, and the comparison below then fails, since a size above
    // 0 cannot be under half of 0.
    float nukeSize = 0.0f;
    if (BlastFx* nuke = GoOff(p.nukeRocketSkillImpactPrefub)) {
        nukeSize = nuke->size;
        // Destroyed and given a frame, so the next lookup by type cannot find the nuke again.
        game.scene().Destroy(nuke->gameObject());
        game.Frames(1);
    }
    for (const Template* impact : {p.rocketSkillImpactPrefub, p.meteorSkillImpactPrefub}) {
        BlastFx* fx = GoOff(impact);
        ASSERT_NE(fx, nullptr);
        EXPECT_GT(fx->size, 0.0f);
        EXPECT_LT(fx->size, 0.5f * nukeSize);
        EXPECT_LT(fx->shake, 0.5f);
        game.scene().Destroy(fx->gameObject());
        game.Frames(1);
    }
}

}  // namespace
}  // namespace regolith
