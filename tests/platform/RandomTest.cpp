/*
 * Checks that one process-wide seed setting makes both random generators repeatable, and that
 * their ranges treat the end points as expected. DrawSome records a fixed interleaving of draws
 * from the static Random and from two SystemRandom objects, so whole runs can be compared as one
 * value. The fixture clears the seed after each test so that it does not leak into the next.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/Random.h"
#include "platform/RandomSeed.h"
#include "platform/SystemRandom.h"

namespace regolith::test {
namespace {

struct Draws {
    std::vector<float> floats;
    std::vector<int> ints;
    std::vector<int> listInts;
    std::vector<double> listDoubles;
    // Compares the four lists element by element without tolerance, so a replay has to match
    // exactly.
    friend bool operator==(const Draws&, const Draws&) = default;
};

Draws DrawSome(SystemRandom& early) {
    Draws d;
    // Constructed after the caller has set the seed, while the one passed in existed before it;
    // both must follow the setting.
    SystemRandom late;
    for (int i = 0; i < 50; ++i) {
        d.floats.push_back(Random::Range(-5.0f, 5.0f));
        d.ints.push_back(Random::Range(0, 1000));
        d.listInts.push_back(early.Next(0, 1000));
        d.listInts.push_back(late.Next(1000));
        d.listDoubles.push_back(late.NextDouble());
    }
    return d;
}

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { RandomSeed::Clear(); }
};

TEST_F(RandomTest, OneSeedSettingReplaysBothGeneratorsExactly) {
    SystemRandom madeBeforeTheSeed;
    RandomSeed::Set(1234);
    const Draws first = DrawSome(madeBeforeTheSeed);
    // Setting the same value again must rewind the streams, including that of the older generator,
    // which has already made 50 draws.
    RandomSeed::Set(1234);
    const Draws second = DrawSome(madeBeforeTheSeed);
    EXPECT_EQ(first, second);
    RandomSeed::Set(1235);
    EXPECT_NE(DrawSome(madeBeforeTheSeed), first);
    // The two generators are independent streams, not copies of each other.
    EXPECT_NE(std::vector<int>(first.ints.begin(), first.ints.begin() + 10),
              std::vector<int>(first.listInts.begin(), first.listInts.begin() + 10));
}

TEST_F(RandomTest, UnseededRunsDiffer) {
    RandomSeed::Clear();
    SystemRandom a;
    SystemRandom b;
    std::vector<int> da, db;
    for (int i = 0; i < 20; ++i) {
        da.push_back(a.Next());
        db.push_back(b.Next());
    }
    EXPECT_NE(da, db);
}

TEST_F(RandomTest, FloatRangesIncludeBothEndsAndIntRangesExcludeTheUpperEnd) {
    // A fixed seed makes the 20000 draws the same on every run, so the checks on how near they
    // come to the ends cannot fail now and then.
    RandomSeed::Set(99);
    float lo = 1e9f, hi = -1e9f;
    std::set<int> ints, reversed, list;
    SystemRandom sr;
    for (int i = 0; i < 20000; ++i) {
        const float f = Random::Range(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 3.0f);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        ints.insert(Random::Range(0, 3));
        // The first argument stays included and the second excluded when they are reversed, giving
        // 1 to 3 instead of 0 to 2.
        reversed.insert(Random::Range(3, 0));
        list.insert(sr.Next(-2, 2));
        const double d = sr.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        ASSERT_LT(sr.Next(7), 7);
        const Vector2 p = Random::insideUnitCircle();
        ASSERT_LE(p.sqrMagnitude(), 1.0f);
    }
    EXPECT_LT(lo, 2.001f);
    EXPECT_GT(hi, 2.999f);
    EXPECT_EQ(ints, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(reversed, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(list, (std::set<int>{-2, -1, 0, 1}));
    // Equal ends leave an empty range for integers; the shared end is returned instead.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
    EXPECT_EQ(sr.Next(5, 5), 5);
    EXPECT_EQ(sr.Next(0), 0);
    EXPECT_EQ(sr.Next(0, 1), 0);
}

TEST_F(RandomTest, AnExplicitSeedIgnoresTheSetting) {
    SystemRandom a(5), b(5);
    // Set after construction, where a generator without its own seed would pick it up.
    RandomSeed::Set(1);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a.Next(), b.Next());
    }
}

}  // namespace
}  // namespace regolith::test
