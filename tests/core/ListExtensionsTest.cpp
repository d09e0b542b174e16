/*
 * Checks the list and geometry helpers: shuffling, random picks, swaps, distances and a point at a
 * given distance along a line. The random ones are mostly tested by setting a seed, letting the
 * helper draw, then setting the seed again to replay the same draws. A test must therefore set the
 * seed before the first draw it compares, and the fixture clears it afterwards so that the next
 * test does not inherit the sequence.
 */
#include "core/ListExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "platform/RandomSeed.h"

namespace regolith {
namespace {

class ListExtensionsTest : public ::testing::Test {
protected:
    void TearDown() override { RandomSeed::Clear(); }
};

TEST_F(ListExtensionsTest, EmptyAndSingleLists) {
    std::vector<int> empty;
    ListExtensions::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(ListExtensions::GetRandom(empty), nullptr);

    std::vector<int> one{42};
    for (int i = 0; i < 20; ++i) {
        ListExtensions::Shuffle(one);
        ASSERT_EQ(one, std::vector<int>{42});
        const int* picked = ListExtensions::GetRandom(one);
        ASSERT_NE(picked, nullptr);
        EXPECT_EQ(picked, &one[0]);
    }
}

// Shuffle draws exactly for i = 0 .. count / 2, each partner from [i, count): replaying the same
// draws by hand must give the same list and leave the generator at the same place.
TEST_F(ListExtensionsTest, ShuffleDrawsOnlyTheFirstHalfPlusOne) {
    for (const int count : {2, 3, 4, 5, 6, 9}) {
        for (const std::uint64_t seed : {1ull, 7ull, 123456789ull}) {
            std::vector<int> list(static_cast<std::size_t>(count));
            std::iota(list.begin(), list.end(), 0);
            std::vector<int> expected = list;

            RandomSeed::Set(seed);
            ListExtensions::Shuffle(list);
            // One more draw shows how far the generator has advanced; a shuffle that drew too
            // often or too seldom would most likely get a different number.
            const int nextAfterShuffle = ListExtensions::rnd().Next(0, 1 << 30);

            RandomSeed::Set(seed);
            // With count 5 this draws for i = 0, 1 and 2, so 3 and 4 move only as partners. With
            // count 2 the second draw comes from [1, 2) and can only be 1, yet it is still part of
            // the sequence.
            for (int i = 0; i <= count / 2; ++i) {
                const int j = ListExtensions::rnd().Next(i, count);
                std::swap(expected[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(j)]);
            }
            const int nextAfterReplay = ListExtensions::rnd().Next(0, 1 << 30);

            EXPECT_EQ(list, expected) << "count " << count << " seed " << seed;
            EXPECT_EQ(nextAfterShuffle, nextAfterReplay) << "count " << count << " seed " << seed;
        }
    }
}

TEST_F(ListExtensionsTest, SeededDrawsReplayExactly) {
    std::vector<int> pool(50);
    std::iota(pool.begin(), pool.end(), 0);
    auto run = [&pool] {
        std::vector<int> picks;
        // Shuffle works on a copy, so both runs start from the same order and pick from the same
        // unshuffled pool.
        std::vector<int> list = pool;
        ListExtensions::Shuffle(list);
        picks.insert(picks.end(), list.begin(), list.end());
        for (int i = 0; i < 30; ++i) {
            picks.push_back(*ListExtensions::GetRandom(pool));
        }
        return picks;
    };
    RandomSeed::Set(2024);
    const auto first = run();
    RandomSeed::Set(2024);
    EXPECT_EQ(run(), first);
}

TEST_F(ListExtensionsTest, GetRandomCoversEveryIndex) {
    RandomSeed::Set(5);
    std::vector<int> list{10, 11, 12, 13};
    std::vector<int> hits(list.size(), 0);
    for (int i = 0; i < 400; ++i) {
        // The pointer minus the start of the data is the index picked. The fixed seed makes the
        // 400 draws, about 100 per element, the same on each run.
        ++hits[static_cast<std::size_t>(ListExtensions::GetRandom(list) - list.data())];
    }
    for (const int h : hits) {
        EXPECT_GT(h, 0);
    }
}

TEST(ListExtensionsSwap, SwapsAndIgnoresIndicesOutside) {
    std::vector<int> list{1, 2, 3};
    ListExtensions::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    // The valid indices are 0 to 2, so one bad index of the two is enough to leave the list as it
    // is.
    ListExtensions::Swap(list, -1, 2);
    ListExtensions::Swap(list, 0, 3);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
}

TEST(ListExtensionsGeometry, Dist) {
    EXPECT_FLOAT_EQ(ListExtensions::Dist(0, 0, 3, 4), 5.0f);
    EXPECT_FLOAT_EQ(ListExtensions::Dist(-1, 2, -1, 2), 0.0f);
}

// dist is measured from (x1, y1) towards (x2, y2); convertNegative makes a negative ratio k
// positive before it is used.
struct NewPointCase {
    const char* what;
    float x1, y1, x2, y2, dist;
    bool convertNegative;
    float wantX, wantY;
};

void PrintTo(const NewPointCase& c, std::ostream* os) {
    *os << c.what;
}

class GetNewPointTest : public ::testing::TestWithParam<NewPointCase> {};

TEST_P(GetNewPointTest, GivesThePointOnTheLine) {
    const NewPointCase& c = GetParam();
    const Vector2 p = ListExtensions::GetNewPoint(c.x1, c.y1, c.x2, c.y2, c.dist, c.convertNegative);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.what;
    EXPECT_NEAR(p.x, c.wantX, 1e-4f) << c.what;
    EXPECT_NEAR(p.y, c.wantY, 1e-4f) << c.what;
}

// With d the distance between the points, k = dist / (d - dist) and the result is (p1 + k * p2) /
// (1 + k). For dist 4 and d 10, k is 4 / 6 and x is 6.67 / 1.67 = 4.
INSTANTIATE_TEST_SUITE_P(Cases, GetNewPointTest,
                         ::testing::Values(
                             // d = 10 along x.
                             NewPointCase{"inside the segment", 0, 0, 10, 0, 4, false, 4, 0},
                             NewPointCase{"inside, flag irrelevant", 0, 0, 10, 0, 4, true, 4, 0},
                             NewPointCase{"d - pDist = 0 gives the second point", 0, 0, 10, 0, 10, false, 10,
                                          0},
                             NewPointCase{"d - pDist = 0 diagonal", 1, 1, 4, 5, 5, true, 4, 5},
                             // pDist 15 > d: k = 15 / -5 = -3, beyond the second point at distance 15.
                             NewPointCase{"negative k kept", 0, 0, 10, 0, 15, false, 15, 0},
                             // Mirrored k = 3: (0 + 3 * 10) / 4 = 7.5.
                             NewPointCase{"negative k converted", 0, 0, 10, 0, 15, true, 7.5f, 0},
                             // k = -2 / 12: behind the first point.
                             NewPointCase{"negative distance kept", 0, 0, 10, 0, -2, false, -2, 0},
                             NewPointCase{"zero distance is the first point", 3, 4, 10, 0, 0, false, 3, 4},
                             // Coinciding points: no direction, and the ratio would divide by zero.
                             NewPointCase{"coinciding points", 2, 3, 2, 3, 5, false, 2, 3},
                             NewPointCase{"coinciding points converted", 2, 3, 2, 3, 5, true, 2, 3}));

}  // namespace
}  // namespace regolith
