#pragma once

#include <cstdint>
#include <optional>

namespace regolith {

// An independent generator instance (the list helpers' generator). Made without a seed, it follows
// RandomSeed: seeded from the operating system, or replaying exactly when RandomSeed is set.
class SystemRandom {
public:
    SystemRandom();
    explicit SystemRandom(std::uint64_t seed);

    // Uniform in [0, 2^31 - 1).
    int Next();
    // Uniform in [0, max); 0 for max <= 0.
    int Next(int max);
    // Uniform in [min, max); min when max <= min.
    int Next(int min, int max);
    // Uniform in [0, 1).
    double NextDouble();

private:
    std::uint64_t NextBits();
    void SyncWithSeedSetting();

    std::uint64_t state_[2] = {0, 0};
    bool followsSetting_ = false;
    std::uint64_t generation_ = 0;
};

}  // namespace regolith
