/*
 * Steps typing and shaking tweens frame by frame and checks the label text or the local position
 * they leave behind, then clicks through a dimmed overlay to see who gets the tap. The fixture's
 * scene holds both the objects and the running tweens, so nothing moves until Run ticks it. Frame
 * lengths are chosen to land on a letter or a jolt, which makes the expected values exact counts.
 * The shake tests seed the engine's Random first, so their jolts repeat from run to run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PlatformTestSupport.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CodePoints.h"
#include "platform/DimmedOverlay.h"
#include "platform/Image.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/ShakeTweens.h"
#include "platform/Text.h"
#include "platform/TextTweens.h"
#include "platform/Transform.h"
#include "platform/UIRaycast.h"

namespace regolith::test {
namespace {

// NextCodePoint moves i past the letter it reads, which is why the loop header advances only n.
// The npos result equals no expected count, so half a letter fails the comparison. An empty string
// counts 0, and a real U+FFFD in the text would count as broken too.
std::size_t CodePointCount(const std::string& s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) {
        if (NextCodePoint(s, i) == 0xFFFD) {
            return std::string::npos;  // a broken letter
        }
    }
    return n;
}

class TypeAndShakeTest : public EngineTest {
protected:
    void Run(int frames, float dt) {
        for (int i = 0; i < frames; ++i) {
            scene.Tick(dt);
        }
    }
    Scene scene{"tweens"};
};

TEST_F(TypeAndShakeTest, TypingARussianTextStopsOnWholeLettersAtAnEvenPace) {
    // Ten letters of two bytes each: a byte-counting typist would stop inside a letter.
    const std::string word = "Обучение!!";
    ASSERT_EQ(CodePointCount(word), 10u);
    Text& label = scene.CreateGameObject("label").AddComponent<Text>();
    label.text = "old";
    // A counter rather than a flag, so a second completion call would show.
    int done = 0;
    Tweens::TypeText(label, word, 1.0f).OnComplete([&] { ++done; });
    // Ten letters in one second make one letter per 0.1 s frame, so frame n must show n letters
    // and the tenth frame also completes the tween.
    const std::size_t expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (std::size_t letters : expected) {
        Run(1, 0.1f);
        ASSERT_EQ(CodePointCount(label.text), letters) << label.text;
        // Compares only as many bytes as the label holds: the label must be a prefix of the word,
        // not just have the right number of letters.
        EXPECT_EQ(word.compare(0, label.text.size(), label.text), 0);
    }
    EXPECT_EQ(label.text, word);
    EXPECT_EQ(done, 1);
    // Ten letters again: three frames at 0.07 s are 0.21 s of a second, two letters, the third not yet.
    Tweens::TypeText(label, "Ğüçlü şeyi", 1.0f);
    Run(3, 0.07f);
    EXPECT_EQ(label.text, "Ğü");
}

TEST_F(TypeAndShakeTest, TypingStartsFromEmptyAfterItsDelayAndStopsWithItsLabel) {
    GameObject& object = scene.CreateGameObject("label");
    Text& label = object.AddComponent<Text>();
    label.text = "kept until the typing starts";
    // Four letters in 0.4 s are 0.1 s a letter, counted from the end of the 0.2 s delay. At 0.1 s
    // the old text still stands; at 0.3 s typing has run for 0.1 s and shows one letter.
    Tweens::TypeText(label, "abcd", 0.4f).SetDelay(0.2f);
    Run(1, 0.1f);
    EXPECT_EQ(label.text, "kept until the typing starts");
    Run(2, 0.1f);
    EXPECT_EQ(label.text, "a");
    scene.Destroy(object);
    // These frames run well past 0.6 s, when the typing would have ended, with the label already
    // gone; no tween may be left active.
    Run(10, 0.1f);
    EXPECT_EQ(scene.tweens().activeCount(), 0u);
}

TEST_F(TypeAndShakeTest, AShakeJoltsWithinItsStrengthDiesDownAndEndsWhereItStarted) {
    Random::InitState(11);
    Transform& window = scene.CreateGameObject("window").transform();
    const Vector3 rest{100.0f, -60.0f, 0.0f};
    window.SetLocalPosition(rest);
    bool done = false;
    // One second, ten jolts, 4 units on x and y: sampled at every jolt.
    Tweens::ShakePosition(window, 1.0f, {4.0f, 4.0f, 0.0f}, 10, 90.0f, false, true).OnComplete([&] {
        done = true;
    });
    // Jolt 1 is stored in first and later ones overwrite last, so the final comparison is jolt 1
    // against jolt 9: 4.0 against about 0.44.
    float first = 0.0f, last = 0.0f, previousAngle = 0.0f;
    // Stops at nine because the tenth step brings the window home, where the offset is zero and
    // has no direction to measure.
    for (int i = 1; i <= 9; ++i) {
        Run(1, 0.1f);
        const Vector3 off = window.localPosition() - rest;
        const float reach = std::sqrt(off.x * off.x + off.y * off.y);
        EXPECT_EQ(off.z, 0.0f);
        // The n-th jolt reaches 4 * (10 - n) / 9 of the way: fading to nothing.
        EXPECT_NEAR(reach, 4.0f * float(10 - i) / 9.0f, 1e-3f) << "jolt " << i;
        // Angles lie between -180 and 180, so a plain difference can exceed half a turn. The
        // remainder below folds it: from 170 to -170 is 20 degrees, not 340.
        const float angle = std::atan2(off.y, off.x) * 180.0f / 3.14159265f;
        if (i > 1) {
            // Each jolt turns back: reversed, then off by at most 90 degrees.
            float turn = std::fabs(std::remainder(angle - previousAngle, 360.0f));
            EXPECT_GE(turn, 90.0f - 1e-2f) << "jolt " << i;
        }
        previousAngle = angle;
        (i == 1 ? first : last) = reach;
    }
    EXPECT_GT(first, last);
    Run(1, 0.1f);
    EXPECT_TRUE(done);
    ExpectNear(window.localPosition(), rest);
}

TEST_F(TypeAndShakeTest, ASnappedShakeWithoutFadeStaysOnWholeUnitsAtFullStrength) {
    Random::InitState(3);
    Transform& t = scene.CreateGameObject("t").transform();
    // Starting half a unit off the grid shows that snapping rounds the position itself, not the
    // offset from the start.
    t.SetLocalPosition({0.5f, 0.0f, 0.0f});
    Tweens::ShakePosition(t, 0.5f, {10.0f, 0.0f, 0.0f}, 10, 0.0f, true, false);
    float firstOffset = 0.0f;
    // Four frames reach 0.4 s of the 0.5 s shake, so the return to the start is not sampled.
    // Rounding moves a position by at most 0.5, so two opposite jolts can differ in length by up
    // to 1, hence the tolerance of 1.01.
    for (int i = 0; i < 4; ++i) {
        Run(1, 0.1f);
        const Vector3 p = t.localPosition();
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, 0.0f);
        const float offset = p.x - 0.5f;
        if (i == 0) {
            firstOffset = offset;
            EXPECT_GE(std::fabs(offset), 0.5f);
        } else {
            // No randomness: straight back and forth, every jolt as far as the first.
            EXPECT_NEAR(offset, i % 2 == 0 ? firstOffset : -firstOffset, 1.01f) << "jolt " << i;
        }
    }
}

// A seeded shake draws its jolts from a generator of its own: the engine's stays where it was, the
// same seed shakes the same way, and another seed another way.
TEST_F(TypeAndShakeTest, ASeededShakeLeavesTheEngineGeneratorAlone) {
    // Shakes a fresh object for one 0.1 s frame and returns where it went, so equal results mean
    // equal first jolts. The seed is ignored when seeded is false.
    const auto shake = [this](bool seeded, std::uint64_t seed) {
        Transform& t = scene.CreateGameObject("t").transform();
        if (seeded) {
            Tweens::ShakePosition(t, 0.5f, {3.0f, 3.0f, 0.0f}, 10, 90.0f, false, true, seed);
        } else {
            Tweens::ShakePosition(t, 0.5f, {3.0f, 3.0f, 0.0f}, 10, 90.0f, false, true);
        }
        Run(1, 0.1f);
        return t.localPosition();
    };
    Random::InitState(5);
    // The first value after seeding with 5. Seeding again and drawing gives the same number only
    // if nothing else drew in between.
    const float untouched = Random::value();
    Random::InitState(5);
    const Vector3 first = shake(true, 42);
    EXPECT_EQ(Random::value(), untouched);
    EXPECT_EQ(shake(true, 42), first);
    EXPECT_NE(shake(true, 43), first);
    Random::InitState(5);
    shake(false, 0);
    EXPECT_NE(Random::value(), untouched) << "the plain shake draws from the engine";
}

TEST_F(TypeAndShakeTest, TheOverlayTakesEveryTapWhileShownAndNoneWhenHidden) {
    GameObject& root = scene.CreateGameObject("Canvas");
    root.AddComponent<Canvas>();
    root.AddComponent<RectTransform>().SetStretch();
    GameObject& below = scene.CreateGameObject("below", &root.transform());
    auto& rect = below.AddComponent<RectTransform>();
    // Large enough to lie under both click points, the corner and the centre, so a tap the overlay
    // lets through is counted by this button.
    rect.sizeDelta = {4000.0f, 4000.0f};
    below.AddComponent<Image>();
    int belowClicks = 0, taps = 0;
    below.AddComponent<Button>().onClick.AddListener([&] { ++belowClicks; });
    DimmedOverlay& overlay =
        DimmedOverlay::Create(scene, root.transform(), "Overlay", Color(0.0f, 0.0f, 0.0f, 0.6f));
    overlay.onTap.AddListener([&] { ++taps; });
    // A label on the layer passes its taps to the layer.
    GameObject& label = scene.CreateGameObject("label", &overlay.transform());
    label.AddComponent<RectTransform>().sizeDelta = {300.0f, 100.0f};
    label.AddComponent<Text>();
    scene.Tick(0.02f);
    EXPECT_FALSE(overlay.IsShown());
    UIRaycast::Click(scene, {5.0f, 5.0f});
    EXPECT_EQ(belowClicks, 1);
    overlay.Show();
    // Two taps while shown, one near the corner and one at the centre: both go to the overlay and
    // the button's count stays at 1.
    UIRaycast::Click(scene, {5.0f, 5.0f});
    const Vector2 centre = rect.ScreenRect().center();
    UIRaycast::Click(scene, centre);
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(belowClicks, 1);
    overlay.Hide();
    UIRaycast::Click(scene, centre);
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(belowClicks, 2);
}

}  // namespace
}  // namespace regolith::test
