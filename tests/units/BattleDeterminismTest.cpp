#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "presentation/WorldHash.h"
#include "support/BattleField.h"

namespace regolith::test {
namespace {

std::string Hex(std::uint64_t value) {
    char text[19];
    std::snprintf(text, sizeof(text), "0x%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Seed 5 on a 128 map, two armies placed after the first frame, then 60 s of game time.
std::uint64_t BattleHash(std::uint64_t seed) {
    BattleField::Options options;
    options.seed = seed;
    options.mapSize = 128;
    BattleField field(options);
    const auto problem = field.Place(BattleField::PinnedArmies());
    EXPECT_FALSE(problem.has_value()) << problem.value_or("");
    field.game().Seconds(60.0);
    return WorldHash::Compute(field.world());
}

// The pinned battle: a change of any rule that moves a unit, a shot or a death by one step shows
// here. A change made on purpose re-pins the constant and says why in its commit.
TEST(BattleDeterminismTest, PinnedBattleOnA128MapGivesTheSameWorldAfterAMinute) {
    constexpr std::uint64_t kPinned = 0x4cd33d9076e438b7ull;
    const std::uint64_t hash = BattleHash(5);
    EXPECT_EQ(Hex(hash), Hex(kPinned));
}

TEST(BattleDeterminismTest, AnotherSeedGivesAnotherBattle) {
    EXPECT_NE(BattleHash(5), BattleHash(6));
}

}  // namespace
}  // namespace regolith::test
