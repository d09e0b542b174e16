/*
 * Checks the left and right gains that AudioHearing::Place gives a sound, from a focus point, a
 * camera position and the camera's right direction. The gain pairs are mostly reduced to one
 * loudness figure, so distance can be tested apart from panning. Place takes the position, a blend
 * from flat to placed, a reach and a limit distance, in that order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/AudioHearing.h"

namespace regolith::test {
namespace {

// Centred on (100, 0, 100) with the camera 40 nodes away and the map's x to the right.
AudioHearing Default() {
    return AudioHearing::Around({100.0f, 0.0f, 100.0f}, {100.0f, 34.6f, 80.0f}, Vector3::right());
}

// Root of the summed squares, the total power of both sides, so it stays constant when equal-power
// panning moves a sound sideways.
float Loudness(StereoGain g) {
    return std::sqrt(g.left * g.left + g.right * g.right);
}

TEST(AudioHearingTest, APlacedSoundFallsWithDistanceAndIsSilentFromItsLimit) {
    const AudioHearing ears = Default();
    const float distances[] = {0.0f, 5.0f, 50.0f, 90.0f, 200.0f};
    // Starts above sqrt(2), the loudness of a gain of 1 on both sides, so the first comparison
    // passes.
    float before = 2.0f;
    for (const float d : distances) {
        const float now = Loudness(ears.Place({100.0f, 0.0f, 100.0f + d}, 1.0f, 1.0f, 500.0f));
        EXPECT_LT(now, before) << d;
        before = now;
    }
    const float near = Loudness(ears.Place({100.0f, 0.0f, 105.0f}, 1.0f, 1.0f, 500.0f));
    EXPECT_GT(near, 0.95f);
    // A shot beyond a screen's width is quiet: under a sixth of one under the view.
    EXPECT_LT(Loudness(ears.Place({190.0f, 0.0f, 100.0f}, 1.0f, 1.0f, 500.0f)), near / 6.0f);
    // 501 nodes from the focus with a limit of 500: the gain must be exactly zero, not merely
    // small.
    EXPECT_EQ(Loudness(ears.Place({100.0f, 0.0f, 601.0f}, 1.0f, 1.0f, 500.0f)), 0.0f);
    // A sound that carries 80 nodes further is still heard across a 512 map (above -32 dB).
    EXPECT_GT(Loudness(ears.Place({100.0f, 0.0f, 612.0f}, 1.0f, 80.0f, 2000.0f)), 0.025f);
}

TEST(AudioHearingTest, ASoundIsPannedByItsBearingInTheViewWithEqualPower) {
    struct Case {
        const char* what;
        Vector3 cameraRight;
        Vector3 offset;
        int side;  // -1 left, 0 centre, 1 right
    };
    const Case cases[] = {
        {"left of the view", Vector3::right(), {-30.0f, 0.0f, 0.0f}, -1},
        {"right of the view", Vector3::right(), {30.0f, 0.0f, 5.0f}, 1},
        {"straight ahead", Vector3::right(), {0.0f, 0.0f, 60.0f}, 0},
        {"view turned: map's -z is right", {0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, -30.0f}, 1},
        {"view turned: map's +x is ahead", {0.0f, 0.0f, -1.0f}, {30.0f, 0.0f, 0.0f}, 0},
    };
    const Vector3 focus{100.0f, 0.0f, 100.0f};
    for (const Case& c : cases) {
        // The camera hangs straight above the focus, so its position gives no heading; left and
        // right can only come from cameraRight.
        const AudioHearing ears =
            AudioHearing::Around(focus, focus + Vector3{0.0f, 40.0f, 0.0f}, c.cameraRight);
        const StereoGain g = ears.Place(focus + c.offset, 1.0f, 1.0f, 500.0f);
        // Same distance from the focus, but along +z. In the turned views that lies to the side,
        // which is fine because only the total power is compared.
        const StereoGain centred =
            ears.Place(focus + Vector3{0.0f, 0.0f, c.offset.magnitude()}, 1.0f, 1.0f, 500.0f);
        if (c.side == 0) {
            EXPECT_NEAR(g.left, g.right, 1e-5f) << c.what;
        } else {
            EXPECT_GT(c.side < 0 ? g.left : g.right, 2.0f * (c.side < 0 ? g.right : g.left)) << c.what;
        }
        // Panning moves the sound, it does not make it louder or quieter.
        EXPECT_NEAR(Loudness(g), Loudness(centred), 1e-5f) << c.what;
    }
}

TEST(AudioHearingTest, FlatSoundsKeepTheirLevelAndBlendsMixBoth) {
    const AudioHearing ears = Default();
    const Vector3 far{400.0f, 0.0f, 100.0f};
    const StereoGain flat = ears.Place(far, 0.0f, 1.0f, 500.0f);
    EXPECT_EQ(flat.left, 1.0f);
    EXPECT_EQ(flat.right, 1.0f);
    const StereoGain placed = ears.Place(far, 1.0f, 1.0f, 500.0f);
    const StereoGain half = ears.Place(far, 0.5f, 1.0f, 500.0f);
    // The blend is linear on each side: half of the flat gain 1 plus half of the placed gain, so a
    // placed 0.02 would give 0.51.
    EXPECT_NEAR(half.left, 0.5f + 0.5f * placed.left, 1e-6f);
    EXPECT_NEAR(half.right, 0.5f + 0.5f * placed.right, 1e-6f);
}

TEST(AudioHearingTest, AHigherCameraHearsWiderAndANearSoundStaysLoud) {
    const Vector3 focus{100.0f, 0.0f, 100.0f};
    // Height is used both upwards and backwards, so the camera looks down at 45 degrees from
    // height * sqrt(2) away: about 14 nodes for 10 and 141 for 100.
    const auto at = [&focus](float height, float distance) {
        const AudioHearing ears =
            AudioHearing::Around(focus, focus + Vector3{0.0f, height, -height}, Vector3::right());
        return Loudness(ears.Place(focus + Vector3{0.0f, 0.0f, distance}, 1.0f, 1.0f, 500.0f));
    };
    EXPECT_GT(at(100.0f, 60.0f), 2.0f * at(10.0f, 60.0f));
    // Height 0 puts the camera on the focus itself, where a zero viewing distance must still give
    // a usable gain.
    for (const float height : {0.0f, 10.0f, 40.0f, 100.0f}) {
        EXPECT_GT(at(height, 4.0f), 0.75f) << height;
    }
}

}  // namespace
}  // namespace regolith::test
