// The biggest file the game writes: the node list of a 512 map, 262 144 records of 20 fields,
// serialized and read back with and without the gzip and scrambling layers, next to the cost of
// those layers alone on the same bytes.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "persistence/CompressionHelper.h"
#include "persistence/SecurityHelper.h"
#include "persistence/Serializable.h"
#include "persistence/Serializer.h"
#include "persistence/SerializerSettings.h"
#include "platform/Vector.h"

namespace regolith {
namespace {

// Builds one large slot in memory, then times writing it, reading it back and running single
// layers over its bytes. Slot() holds the shared input, the DescribeClass overloads list the
// fields to serialize, and Bytes() turns the slot into a buffer for the benchmarks that start from
// finished bytes. One bool goes from the BM_ wrappers through Serialize and DeSerialize to the
// serializer and switches gzip and scrambling together, so a serializer call never has just one of
// them on. Setup is done before the state loop, outside the measured time.
enum class Kind : std::int32_t { None = 0, Stone = 1, Building = 2, Wall = 3, Flag = 4 };

struct BenchNode {
    std::int32_t x = 0;
    std::int32_t z = 0;
    Kind t = Kind::None;
    std::int32_t mo = 0;
    Kind mot = Kind::None;
    Kind s = Kind::None;
    Kind bt = Kind::None;
    std::int32_t bsId = 0;
    std::int32_t id = 0;
    std::int32_t ownerFlagId = 0;
    Kind ct = Kind::None;
    std::int32_t stoneSize = 0;
    Kind wallType = Kind::None;
    Kind turretType = Kind::None;
    bool canSetSpawnerOrFlagSave = false;
    bool dangerZoneSave = false;
    bool stoneNodeSave = false;
    std::vector<std::int32_t> basesConfigs;
    std::vector<Vector3> basesConfigsCenters;
    std::int32_t pixelId = 0;
};

// The numbers run from 0 to 19 in declaration order, each used once. A field added to BenchNode
// needs its own line here with an unused number.
void DescribeClass(ClassDescription<BenchNode>& c) {
    c.SerializeAbleClass();
    c.SerializeAbleField(0, &BenchNode::x);
    c.SerializeAbleField(1, &BenchNode::z);
    c.SerializeAbleField(2, &BenchNode::t);
    c.SerializeAbleField(3, &BenchNode::mo);
    c.SerializeAbleField(4, &BenchNode::mot);
    c.SerializeAbleField(5, &BenchNode::s);
    c.SerializeAbleField(6, &BenchNode::bt);
    c.SerializeAbleField(7, &BenchNode::bsId);
    c.SerializeAbleField(8, &BenchNode::id);
    c.SerializeAbleField(9, &BenchNode::ownerFlagId);
    c.SerializeAbleField(10, &BenchNode::ct);
    c.SerializeAbleField(11, &BenchNode::stoneSize);
    c.SerializeAbleField(12, &BenchNode::wallType);
    c.SerializeAbleField(13, &BenchNode::turretType);
    c.SerializeAbleField(14, &BenchNode::canSetSpawnerOrFlagSave);
    c.SerializeAbleField(15, &BenchNode::dangerZoneSave);
    c.SerializeAbleField(16, &BenchNode::stoneNodeSave);
    c.SerializeAbleField(17, &BenchNode::basesConfigs);
    c.SerializeAbleField(18, &BenchNode::basesConfigsCenters);
    c.SerializeAbleField(19, &BenchNode::pixelId);
}

struct BenchSlot {
    std::string save_slotName = "12.24-18:05";
    // Repeats kSide as a literal of its own, so another map size has to be set in both places.
    std::int32_t mapSize = 512;
    std::vector<BenchNode> save_nodeForSave;
};

void DescribeClass(ClassDescription<BenchSlot>& c) {
    c.SerializeAbleClass();
    c.SerializeAbleField(0, &BenchSlot::save_slotName);
    c.SerializeAbleField(1, &BenchSlot::mapSize);
    c.SerializeAbleField(2, &BenchSlot::save_nodeForSave);
}

constexpr int kSide = 512;

// The lambda runs on the first call only. Later calls return the same const object, so the
// benchmarks share identical data and fill it once.
const BenchSlot& Slot() {
    static const BenchSlot slot = [] {
        BenchSlot s;
        s.save_nodeForSave.resize(std::size_t(kSide) * kSide);
        for (int i = 0; i < kSide * kSide; ++i) {
            BenchNode& n = s.save_nodeForSave[std::size_t(i)];
            // Nodes go row by row: i = 513 gives x = 1 and z = 1.
            n.x = i % kSide;
            n.z = i / kSide;
            n.pixelId = i;
            // Five nodes in a row take all five Kind values: i = 0 to 4 gives 0, 2, 4, 1, 3.
            n.t = static_cast<Kind>((i * 7) % 5);
            n.canSetSpawnerOrFlagSave = (i % 3) == 0;
            if (i % 17 == 0) {
                n.mo = 1;
                n.mot = Kind::Stone;
                n.stoneSize = i % 4;
            }
            // Holds for 64 nodes, the only ones whose vectors are not empty. It must stay below
            // the block above: both apply when i is a multiple of 69 683, and there Flag replaces
            // Stone in mot while mo and stoneSize keep their values.
            if (i % 4099 == 0) {
                n.mot = Kind::Flag;
                n.id = i;
                n.basesConfigs = {1, 2, 3};
                n.basesConfigsCenters = {{1, 0, 1}, {2, 0, 2}, {3, 0, 3}};
            }
        }
        return s;
    }();
    return slot;
}

std::vector<std::uint8_t> Bytes(bool layers) {
    Serializer serializer;
    auto r = serializer.Serialize(&Slot(), layers, layers, SerializerSettings::kDefaultPassword);
    return r.value;
}

void Serialize(benchmark::State& state, bool layers) {
    const BenchSlot& slot = Slot();
    // Made once before the loop, so building the string is not timed.
    const std::string key(SerializerSettings::kDefaultPassword);
    Serializer serializer;
    std::size_t size = 0;
    for (auto _ : state) {
        auto r = serializer.Serialize(&slot, layers, layers, key);
        if (!r.ok()) {
            // SkipWithError marks the run as failed but does not leave a range-for loop; the break
            // does.
            state.SkipWithError(r.error.c_str());
            break;
        }
        size = r.value.size();
        benchmark::DoNotOptimize(r.value.data());
    }
    state.counters["file_bytes"] = double(size);
    // Counts the plain size in both modes, so the rates with and without the layers can be
    // compared. This extra serialization comes after the loop and is not timed.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Bytes(false).size()));
}

void DeSerialize(benchmark::State& state, bool layers) {
    const std::vector<std::uint8_t> file = Bytes(layers);
    const std::string key(SerializerSettings::kDefaultPassword);
    Serializer serializer;
    for (auto _ : state) {
        // Each round gets its own copy, so nothing done to the buffer during a load reaches file
        // or the next round. The pause keeps the copying out of the result.
        state.PauseTiming();
        std::vector<std::uint8_t> copy = file;
        state.ResumeTiming();
        auto r = serializer.DeSerialize<BenchSlot>(&copy, layers, layers, key);
        if (!r.ok() || r.value->save_nodeForSave.size() != std::size_t(kSide) * kSide) {
            state.SkipWithError(r.error.c_str());
            break;
        }
        // The timer is still running when r and copy are destroyed at the end of the body, so
        // their teardown is part of the measured time.
        benchmark::DoNotOptimize(r.value.get());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Bytes(false).size()));
}

void BM_Serialize(benchmark::State& state) {
    Serialize(state, false);
}
void BM_SerializeGzipScramble(benchmark::State& state) {
    Serialize(state, true);
}
void BM_DeSerialize(benchmark::State& state) {
    DeSerialize(state, false);
}
void BM_DeSerializeGzipScramble(benchmark::State& state) {
    DeSerialize(state, true);
}

// The layers alone, on the same serialized bytes.
void BM_GzipCompressOnly(benchmark::State& state) {
    const std::vector<std::uint8_t> plain = Bytes(false);
    for (auto _ : state) {
        auto r = CompressionHelper::Compress(&plain);
        benchmark::DoNotOptimize(r.value.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(plain.size()));
}

void BM_GzipDecompressOnly(benchmark::State& state) {
    const std::vector<std::uint8_t> plain = Bytes(false);
    const std::vector<std::uint8_t> packed = CompressionHelper::Compress(&plain).value;
    for (auto _ : state) {
        auto r = CompressionHelper::DeCompress(&packed);
        benchmark::DoNotOptimize(r.value.data());
    }
    // Rated by unpacked size, as in the compress benchmark, so both rates refer to the same bytes.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(plain.size()));
}

void BM_ScrambleOnly(benchmark::State& state) {
    std::vector<std::uint8_t> packed = Bytes(true);
    for (auto _ : state) {
        // The same buffer goes in every round with no reset, so no copy is timed. It starts as the
        // output of the layered run, not as the plain bytes.
        SecurityHelper::Encrypt(&packed, SerializerSettings::kDefaultPassword);
        benchmark::DoNotOptimize(packed.data());
    }
}

BENCHMARK(BM_Serialize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SerializeGzipScramble)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeSerialize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeSerializeGzipScramble)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GzipCompressOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GzipDecompressOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrambleOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace regolith

BENCHMARK_MAIN();
