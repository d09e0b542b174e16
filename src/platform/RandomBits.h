/*
 * Turns a 64-bit seed into a reproducible stream of 64-bit numbers. The caller owns the two-word
 * state, fills it through Seed and passes it to Next or Below, which advance it in place.
 */
#pragma once

#include <cstdint>

namespace regolith {

// The bit generator under Random and SystemRandom: xoroshiro128++, seeded through SplitMix64.
struct RandomBits {
    static std::uint64_t SplitMix(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    static void Seed(std::uint64_t (&s)[2], std::uint64_t seed) {
        s[0] = SplitMix(seed);
        s[1] = SplitMix(seed);
        // An all-zero state would yield zeros forever.
        if (s[0] == 0 && s[1] == 0) {
            s[1] = 1;
        }
    }
    static std::uint64_t Next(std::uint64_t (&s)[2]) {
        const std::uint64_t s0 = s[0];
        std::uint64_t s1 = s[1];
        const std::uint64_t result = Rotl(s0 + s1, 17) + s0;
        s1 ^= s0;
        s[0] = Rotl(s0, 49) ^ s1 ^ (s1 << 21);
        s[1] = Rotl(s1, 28);
        return result;
    }
    // Uniform in [0, bound) without modulo bias (Lemire's method); bound > 0.
    static std::uint64_t Below(std::uint64_t (&s)[2], std::uint64_t bound) {
        // Equals 2^64 mod bound, the number of low words to reject: for bound 6 that is 4, so low
        // words 0 to 3 draw again.
        const std::uint64_t threshold = (0 - bound) % bound;
        for (;;) {
            const unsigned __int128 m = (unsigned __int128)Next(s) * bound;
            if (std::uint64_t(m) >= threshold) {
                return std::uint64_t(m >> 64);
            }
        }
    }
    // k must lie in 1 to 63; at 0 the right shift by 64 would be undefined.
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
};

}  // namespace regolith
