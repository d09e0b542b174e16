#pragma once

#include <cstdint>
#include <optional>

namespace regolith {

// The one setting that makes every generator replay: the programs' --seed. Without it the
// generators are seeded from the operating system.
class RandomSeed {
public:
    // Reseeds the engine generator (Random) and every SystemRandom made without an explicit seed.
    static void Set(std::uint64_t seed);
    // Back to operating-system seeding for generators made from now on.
    static void Clear();
    static std::optional<std::uint64_t> Get();
    // Increases at every Set or Clear; default-seeded SystemRandoms reseed when it moves.
    static std::uint64_t generation();
    // With a seed set: the seed of the next generator stream (the n-th stream since Set gets the
    // same seed on every run). Without: a fresh operating-system seed.
    static std::uint64_t NextStreamSeed();
};

}  // namespace regolith
