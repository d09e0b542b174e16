/*
 * Pins down the conventions and edge cases of the maths types with values that can be worked out
 * by hand. Rotations come first, then vectors, scalar helpers, matrices, noise, and colours with
 * gradients. Most checks allow a small tolerance because the results go through float
 * trigonometry. Rotations are compared with ExpectSameRotation where several quaternions or angle
 * triples can describe the same turn.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlatformTestSupport.h"
#include "platform/Color.h"
#include "platform/Gradient.h"
#include "platform/Mathf.h"
#include "platform/Matrix4x4.h"
#include "platform/Quaternion.h"

namespace regolith::test {
namespace {

// One vector turned by one rotation; `name` shows up in the trace of a failing case.
struct RotationCase {
    const char* name;
    Quaternion rotation;
    Vector3 input;
    Vector3 expected;
};

// Hand-worked: left-handed, y up, z forward; positive yaw turns forward towards right,
// positive pitch turns forward down, positive roll turns up towards left.
TEST(MathConventions, RotationsOfTheAxesMatchHandWorkedValues) {
    // The last row has no unit axis as input: half a turn about y negates x and z and keeps y, so
    // (1, 2, 3) becomes (-1, 2, -3).
    const RotationCase cases[] = {
        {"yaw 90: forward -> right", Quaternion::Euler(0, 90, 0), Vector3::forward(), Vector3::right()},
        {"yaw 90: right -> back", Quaternion::Euler(0, 90, 0), Vector3::right(), Vector3::back()},
        {"yaw -90: forward -> left", Quaternion::Euler(0, -90, 0), Vector3::forward(), Vector3::left()},
        {"pitch 90: forward -> down", Quaternion::Euler(90, 0, 0), Vector3::forward(), Vector3::down()},
        {"pitch 90: up -> forward", Quaternion::Euler(90, 0, 0), Vector3::up(), Vector3::forward()},
        {"roll 90: up -> left", Quaternion::Euler(0, 0, 90), Vector3::up(), Vector3::left()},
        {"roll 90: right -> up", Quaternion::Euler(0, 0, 90), Vector3::right(), Vector3::up()},
        // Z first, then X, then Y: roll takes right to up, pitch takes up to forward, yaw takes
        // forward to right.
        {"order Z, X, Y", Quaternion::Euler(90, 90, 90), Vector3::right(), Vector3::right()},
        // Z then X on forward: roll leaves it, pitch 90 points it down, yaw leaves down.
        {"order: forward", Quaternion::Euler(90, 90, 90), Vector3::forward(), Vector3::down()},
        {"axis angle about y", Quaternion::AngleAxis(90, Vector3::up()), Vector3::forward(),
         Vector3::right()},
        {"yaw 180", Quaternion::Euler(0, 180, 0), Vector3{1, 2, 3}, Vector3{-1, 2, -3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(c.rotation * c.input, c.expected);
    }
}

TEST(MathConventions, EulerAnglesComposeZThenXThenY) {
    // In a product the right factor acts first, so roll stands on the right and yaw on the left.
    const Quaternion composed =
        Quaternion::Euler(0, 30, 0) * Quaternion::Euler(20, 0, 0) * Quaternion::Euler(0, 0, 10);
    ExpectSameRotation(Quaternion::Euler(20, 30, 10), composed);
}

TEST(MathConventions, EulerAnglesReadBackInTheRangeZeroTo360) {
    // Several triples can name the same rotation, for example a yaw of -40 and one of 320. The
    // loop therefore rebuilds a rotation from the angles it read and compares that, not the
    // numbers.
    const Vector3 cases[] = {{0, 0, 0},    {10, 20, 30},   {-10, 0, 0}, {0, 270, 0},
                             {45, 135, 5}, {80, -40, 170}, {0, 0, -90}};
    for (const Vector3& e : cases) {
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 back = q.eulerAngles();
        EXPECT_GE(back.x, 0.0f);
        EXPECT_LT(back.x, 360.0f);
        ExpectSameRotation(Quaternion::Euler(back), q);
    }
    // A pitch of -10 reads back as 350. Angles in degrees carry a larger rounding error than unit
    // vectors, hence the wider tolerance.
    ExpectNear(Quaternion::Euler(-10, 0, 0).eulerAngles(), {350, 0, 0}, 1e-3f);
    ExpectNear(Quaternion::Euler(10, 20, 30).eulerAngles(), {10, 20, 30}, 1e-3f);
    // Looking straight down keeps the heading in y.
    const Vector3 down = Quaternion::Euler(90, 40, 0).eulerAngles();
    // At a pitch of 90 yaw and roll turn about the same axis, so the single angles are not unique
    // and only the rotation is compared.
    ExpectSameRotation(Quaternion::Euler(down), Quaternion::Euler(90, 40, 0));
}

TEST(MathConventions, LookRotationPointsForwardAlongTheDirection) {
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0));
    ExpectSameRotation(Quaternion::LookRotation(Vector3::back()), Quaternion::Euler(0, 180, 0));
    ExpectSameRotation(Quaternion::LookRotation(Vector3::down()), Quaternion::Euler(90, 0, 0));
    // Normalized because it is compared with a rotated unit vector, whose length stays 1.
    const Vector3 dir = Vector3{1, -1, 2}.normalized();
    const Quaternion q = Quaternion::LookRotation(dir);
    ExpectNear(q * Vector3::forward(), dir);
    // Up stays as close to world up as the direction allows: no roll.
    EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-5f);
    // A zero vector has no direction to look along; the result is the identity and not a rotation
    // full of NaN.
    ExpectSameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // Straight up with the default up still faces up.
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
}

TEST(MathConventions, InterpolationAngleInverseAndRotateTowards) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    // Lerp and Slerp agree halfway by symmetry. At other fractions they differ slightly, so 0.5 is
    // the value at which both can be held to the same angle.
    ExpectSameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b);  // clamped
    const Quaternion l = Quaternion::Lerp(a, Quaternion::Euler(10, 70, 0), 0.3f);
    // A plain blend of two different unit quaternions is shorter than 1, so this shows that Lerp
    // normalizes its result.
    EXPECT_NEAR(Quaternion::Dot(l, l), 1.0f, 1e-5f);
    // The shorter arc: 350 degrees of yaw is 10 the other way.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Euler(0, 350, 0)), 10.0f, 1e-2f);
    // Half of the short way, -10 degrees, is -5. Going the long way round would end at 175.
    ExpectSameRotation(Quaternion::Slerp(a, Quaternion::Euler(0, 350, 0), 0.5f), Quaternion::Euler(0, -5, 0));
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 30, 0));
    // The step of 200 is larger than the 90 degrees left, so the turn stops at the target and does
    // not overshoot.
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 200.0f), b);
    ExpectSameRotation(Quaternion::Inverse(b) * b, a);
    ExpectNear(Quaternion::Inverse(b) * Vector3::right(), Vector3::forward());
    ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::forward()) * Vector3::up(),
               Vector3::forward());
    // For opposite vectors the cross product is zero and any axis at right angles will do. Only
    // the turned vector is checked, not the axis chosen.
    ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::down()) * Vector3::up(), Vector3::down());
}

TEST(MathVector, OperationsOnHandWorkedValues) {
    // The difference is (3, 4, 0), so the length is 5; the dot product below is 4 - 10 + 18 = 12.
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 2, 3}, {4, 6, 3}), 5.0f);
    EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12.0f);
    // Cross follows the left-handed axes: right x up = forward.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    ExpectNear(Vector3{3, 0, 4}.normalized(), {0.6f, 0, 0.8f});
    // A vector this short counts as having no direction and gives zero, although dividing by its
    // length would give (1, 0, 0).
    EXPECT_EQ(Vector3(1e-7f, 0, 0).normalized(), Vector3::zero());
    EXPECT_FLOAT_EQ(Vector3(3, 0, 4).magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector3(3, 0, 4).sqrMagnitude(), 25.0f);
    ExpectNear(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 0.25f), {2.5f, 5, 7.5f});
    // Lerp holds t at 1 and stays at the end point, while LerpUnclamped below goes on to 15.
    ExpectNear(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 1.5f), {10, 0, 0});
    ExpectNear(Vector3::LerpUnclamped({0, 0, 0}, {10, 0, 0}, 1.5f), {15, 0, 0});
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    // The target is only 1 away, so a step of 3 lands on it and not beyond.
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0});
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f, 1e-4f);
    // The sign follows the axis passed last: about up, a turn from forward to right is positive,
    // the same sense as positive yaw.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-4f);
    ExpectNear(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::up()), {1, 0, 3});
    // Takes away twice the part along the normal: (1, -1, 0) - 2 * (-1) * (0, 1, 0) = (1, 1, 0).
    ExpectNear(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0});
    EXPECT_FLOAT_EQ(Vector2::Distance({0, 0}, {3, 4}), 5.0f);
}

struct ScalarCase {
    const char* name;
    float actual;
    float expected;
};

TEST(MathScalar, HelpersOnHandWorkedValues) {
    // Some rows worked out: Repeat(-1, 3) adds one whole length and gives 2, where a plain
    // remainder would be -1. PingPong(4, 3) climbs to 3 and comes back to 2. DeltaAngle(1080, 90)
    // is -990 plus three full turns, so 90. LerpAngle goes 10 of the 20 degrees from 350 and
    // returns 360 without wrapping to 0. Halves round to the even neighbour, so -2.5 becomes -2.
    const ScalarCase cases[] = {
        {"Clamp low", Mathf::Clamp(-1.0f, 0.0f, 2.0f), 0.0f},
        {"Clamp high", Mathf::Clamp(5.0f, 0.0f, 2.0f), 2.0f},
        {"Lerp clamps t", Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f},
        {"Lerp", Mathf::Lerp(2.0f, 4.0f, 0.25f), 2.5f},
        {"InverseLerp", Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f},
        {"MoveTowards", Mathf::MoveTowards(1.0f, 5.0f, 1.5f), 2.5f},
        {"MoveTowards arrives", Mathf::MoveTowards(1.0f, 2.0f, 1.5f), 2.0f},
        {"MoveTowards down", Mathf::MoveTowards(1.0f, -5.0f, 2.0f), -1.0f},
        {"Repeat", Mathf::Repeat(7.5f, 3.0f), 1.5f},
        {"Repeat negative", Mathf::Repeat(-1.0f, 3.0f), 2.0f},
        {"PingPong", Mathf::PingPong(4.0f, 3.0f), 2.0f},
        {"DeltaAngle wraps", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle back", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle 180", Mathf::DeltaAngle(0.0f, 180.0f), 180.0f},
        {"DeltaAngle far", Mathf::DeltaAngle(1080.0f, 90.0f), 90.0f},
        {"LerpAngle short way", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"Sign of zero", Mathf::Sign(0.0f), 1.0f},
        {"Sign negative", Mathf::Sign(-3.0f), -1.0f},
        {"Deg2Rad", 180.0f * Mathf::Deg2Rad, Mathf::PI},
        {"Round half to even (2.5)", Mathf::Round(2.5f), 2.0f},
        {"Round half to even (3.5)", Mathf::Round(3.5f), 4.0f},
        {"RoundToInt -2.5", float(Mathf::RoundToInt(-2.5f)), -2.0f},
        {"FloorToInt negative", float(Mathf::FloorToInt(-0.5f)), -1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.actual, c.expected, 1e-5f) << c.name;
    }
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
}

TEST(MathMatrix, TrsInverseAndPointTransforms) {
    const Matrix4x4 m = Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Scale first, then rotate, then move.
    ExpectNear(m.MultiplyPoint3x4({0, 0, 1}), {12, 0, 0});
    // A direction is scaled and turned but not moved, so the 10 in x is missing here.
    ExpectNear(m.MultiplyVector({0, 0, 1}), {2, 0, 0});
    // Runs the first result backwards: minus 10 in x, a yaw of -90, then half the size gives (0,
    // 0, 1) again.
    ExpectNear(m.inverse().MultiplyPoint3x4({12, 0, 0}), {0, 0, 1});
    const Matrix4x4 product = m * m.inverse();
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(product.Get(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
        }
    }
    // The determinant is the change in volume, 2 * 2 * 2 = 8; turning and moving add nothing to
    // it.
    EXPECT_NEAR(m.determinant(), 8.0f, 1e-4f);
    // A scale of 0 in one axis flattens space and cannot be undone, so the inverse is a
    // default-constructed matrix and not one with infinities.
    EXPECT_EQ(Matrix4x4::Scale({0, 1, 1}).inverse(), Matrix4x4{});
    const Matrix4x4 composed =
        Matrix4x4::Translate({1, 2, 3}) * Matrix4x4::Rotate(Quaternion::Euler(90, 0, 0));
    // The right factor acts first: a pitch of 90 takes (0, 0, 1) to (0, -1, 0), and the move by
    // (1, 2, 3) makes it (1, 1, 3).
    ExpectNear(composed.MultiplyPoint({0, 0, 1}), {1, 1, 3});
}

TEST(MathNoise, PerlinStaysInUnitRangeIsContinuousAndRepeatable) {
    float lo = 1.0f, hi = 0.0f;
    double sum = 0.0;
    int n = 0;
    // The uneven steps land at changing places between the whole numbers, where gradient noise
    // varies; at whole coordinates alone it would look constant. The range covers negative
    // coordinates too.
    for (float y = -20.0f; y < 20.0f; y += 0.173f) {
        for (float x = -20.0f; x < 20.0f; x += 0.137f) {
            const float v = Mathf::PerlinNoise(x, y);
            // ASSERT rather than EXPECT, so a fault stops at the first of many thousand samples
            // and does not report each one.
            ASSERT_GE(v, 0.0f);
            ASSERT_LE(v, 1.0f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            sum += v;
            ++n;
            // Continuity: a step of 0.001 moves the value by little.
            ASSERT_LT(std::fabs(Mathf::PerlinNoise(x + 0.001f, y) - v), 0.01f);
        }
    }
    // A function stuck near one value would pass the range and continuity checks, so the samples
    // must also spread widely and average about one half.
    EXPECT_LT(lo, 0.25f);
    EXPECT_GT(hi, 0.75f);
    EXPECT_NEAR(sum / n, 0.5, 0.05);
    EXPECT_EQ(Mathf::PerlinNoise(3.7f, 1.2f), Mathf::PerlinNoise(3.7f, 1.2f));
    // The two coordinates are not interchangeable: swapping them gives another value.
    EXPECT_NE(Mathf::PerlinNoise(3.7f, 1.2f), Mathf::PerlinNoise(1.2f, 3.7f));
}

TEST(MathColor, LerpBytesAndGradient) {
    const Color c = Color::Lerp(Color::black(), Color::white(), 0.5f);
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    // 0.5 * 255 = 127.5 is rounded up to 128, and an alpha of 2 is held at 255.
    EXPECT_EQ(Color32::FromColor({1.0f, 0.5f, 0.0f, 2.0f}), (Color32{255, 128, 0, 255}));
    EXPECT_EQ(Color::clear(), (Color{0, 0, 0, 0}));

    Gradient g;
    // The colour keys are given in reverse order of time on purpose for this check: red at 0 and
    // blue at 1. Alpha has keys of its own, 1 at time 0 and 0 at time 1.
    g.SetKeys({{Color::blue(), 1.0f}, {Color::red(), 0.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    const Color mid = g.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);
    // Outside the range of the keys the nearest end key holds: opaque red before 0 and, below,
    // transparent blue after 1.
    EXPECT_EQ(g.Evaluate(-1.0f), (Color{1, 0, 0, 1}));
    EXPECT_EQ(g.Evaluate(2.0f), (Color{0, 0, 1, 0}));
    g.mode = GradientMode::Fixed;
    // In Fixed mode nothing is blended. Between two keys the later one applies, so 0.5 already
    // gives the colour and alpha of time 1.
    EXPECT_EQ(g.Evaluate(0.5f), (Color{0, 0, 1, 0}));
    // A gradient without any keys set evaluates to white.
    EXPECT_EQ(Gradient{}.Evaluate(0.3f), Color::white());
}

}  // namespace
}  // namespace regolith::test
