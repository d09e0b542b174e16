/*
 * Draws integers and fractions from one two-word state advanced by RandomBits. An unseeded
 * instance compares its generation with RandomSeed's before drawing and takes a fresh stream seed
 * when they differ.
 */
#include "platform/SystemRandom.h"

#include "platform/RandomBits.h"
#include "platform/RandomSeed.h"

namespace regolith {

SystemRandom::SystemRandom() : followsSetting_(true), generation_(RandomSeed::generation()) {
    RandomBits::Seed(state_, RandomSeed::NextStreamSeed());
}

// followsSetting_ stays false here, so a change of the seed setting never disturbs this sequence.
SystemRandom::SystemRandom(std::uint64_t seed) {
    RandomBits::Seed(state_, seed);
}

void SystemRandom::SyncWithSeedSetting() {
    // A generator made before --seed (or before a test's reseed) follows the new setting.
    if (followsSetting_ && generation_ != RandomSeed::generation()) {
        generation_ = RandomSeed::generation();
        RandomBits::Seed(state_, RandomSeed::NextStreamSeed());
    }
}

std::uint64_t SystemRandom::NextBits() {
    SyncWithSeedSetting();
    return RandomBits::Next(state_);
}

int SystemRandom::Next() {
    SyncWithSeedSetting();
    return int(RandomBits::Below(state_, 0x7FFFFFFFull));
}

int SystemRandom::Next(int max) {
    return max <= 0 ? 0 : Next(0, max);
}

int SystemRandom::Next(int min, int max) {
    if (max <= min) {
        return min;
    }
    SyncWithSeedSetting();
    // The span is taken in 64 bits because max - min can reach 2^32 - 1, which overflows int.
    return int(std::int64_t(min) +
               std::int64_t(RandomBits::Below(state_, std::uint64_t(std::int64_t(max) - min))));
}

double SystemRandom::NextDouble() {
    // Keeps 53 bits, all a double holds exactly, and divides by 2^53, so the largest result is
    // just below 1.
    return double(NextBits() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace regolith
