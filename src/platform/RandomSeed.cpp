/*
 * Keeps the process-wide seed setting and derives generator seeds from it. Set and Clear both bump
 * the generation, restart the stream count and reseed Random; NextStreamSeed then numbers the
 * streams in the order they are asked for, so a replay needs the same order of requests.
 */
#include "platform/RandomSeed.h"

#include <random>

#include "platform/Random.h"
#include "platform/RandomBits.h"

namespace regolith {

namespace {

struct SeedState {
    std::optional<std::uint64_t> seed;
    std::uint64_t generation = 1;
    std::uint64_t streams = 0;
};

SeedState& State() {
    static SeedState state;
    return state;
}

std::uint64_t OsSeed() {
    std::random_device device;
    return (std::uint64_t(device()) << 32) ^ device();
}

// Stream 0 is the engine generator; SystemRandom instances take 1, 2, ...
std::uint64_t Derive(std::uint64_t seed, std::uint64_t stream) {
    // The + 1 keeps stream 0 from reducing to the bare seed.
    std::uint64_t x = seed ^ (0xD1B54A32D192ED03ull * (stream + 1));
    return RandomBits::SplitMix(x);
}

}  // namespace

void RandomSeed::Set(std::uint64_t seed) {
    SeedState& s = State();
    s.seed = seed;
    ++s.generation;
    s.streams = 0;
    // Takes stream 0, so the first NextStreamSeed afterwards gets stream 1.
    Random::InitState(Derive(seed, s.streams++));
}

void RandomSeed::Clear() {
    SeedState& s = State();
    s.seed.reset();
    ++s.generation;
    s.streams = 0;
    Random::InitState(OsSeed());
}

std::optional<std::uint64_t> RandomSeed::Get() {
    return State().seed;
}

std::uint64_t RandomSeed::generation() {
    return State().generation;
}

std::uint64_t RandomSeed::NextStreamSeed() {
    SeedState& s = State();
    if (!s.seed) {
        return OsSeed();
    }
    return Derive(*s.seed, s.streams++);
}

}  // namespace regolith
