#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "persistence/SecurityHelper.h"
#include "persistence/Serializer.h"
#include "persistence/SerializerSettings.h"
#include "platform/Debug.h"

// The file-reader fuzz targets of persistence. One input is one layer byte (bit 0: the file is
// gzip-compressed, bit 1: it is scrambled with the default password) followed by the file's bytes.
//
// A target for a record type is one file in targets/:
//
//     // fuzz-libs: regolith_game
//     #include "FuzzHarness.h"
//     #include "core/GameConfig.h"
//     REGOLITH_PERSISTENCE_FUZZ_TARGET(regolith::GameConfig::GameConfigData)
//
// The optional first line names the libraries the record lives in. Each target builds a libFuzzer
// program (clang only) and, with any compiler, a replay test that runs the committed corpus in
// corpus/<file name>/ and the seeds made here.
namespace regolith::fuzz {

inline constexpr std::uint8_t kCompressed = 1;
inline constexpr std::uint8_t kScrambled = 2;

struct Seed {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

[[noreturn]] inline void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "persistence fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}

// Reads one input; true when it held a record. Hostile bytes must give an error, never a crash;
// whatever reads must write again, and what that writes must read back to the same bytes.
template <class T>
bool DeserializeOne(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Debug::SetConsoleEcho(false);
        return true;
    }();
    (void)quiet;
    if (size == 0) {
        return false;
    }
    const std::uint8_t layers = data[0];
    std::vector<std::uint8_t> bytes(data + 1, data + size);
    const std::string password(SerializerSettings::kDefaultPassword);
    Serializer serializer;
    serializer.SetReportSink([](const std::string&) {});
    auto read =
        serializer.DeSerialize<T>(&bytes, (layers & kCompressed) != 0, (layers & kScrambled) != 0, password);
    if (!read.ok() || read.value == nullptr) {
        return false;
    }
    auto written = serializer.Serialize(read.value.get(), false, false, "");
    if (!written.ok()) {
        Fail("a value that was read cannot be written", written.error);
    }
    std::vector<std::uint8_t> copy = written.value;
    auto again = serializer.DeSerialize<T>(&copy, false, false, "");
    if (!again.ok() || again.value == nullptr) {
        Fail("written bytes do not read back", again.error);
    }
    auto rewritten = serializer.Serialize(again.value.get(), false, false, "");
    if (!rewritten.ok() || rewritten.value != written.value) {
        Fail("a second round trip changed the bytes", rewritten.error);
    }
    return true;
}

inline std::vector<std::uint8_t> WithLayers(std::uint8_t layers, const std::vector<std::uint8_t>& file) {
    std::vector<std::uint8_t> input;
    input.reserve(file.size() + 1);
    input.push_back(layers);
    input.insert(input.end(), file.begin(), file.end());
    return input;
}

// Valid files of the sample in both layer settings, then hostile variants of them: cut off,
// lengths and counts turned huge or negative, garbage behind the layers.
template <class T>
std::vector<Seed> MakeSeeds(const T& sample) {
    std::vector<Seed> seeds;
    Serializer serializer;
    const std::string password(SerializerSettings::kDefaultPassword);
    auto plain = serializer.Serialize(&sample, false, false, "");
    auto layered = serializer.Serialize(&sample, true, true, password);
    if (!plain.ok() || !layered.ok()) {
        Fail("the sample cannot be written", plain.ok() ? layered.error : plain.error);
    }
    const std::vector<std::uint8_t>& bytes = plain.value;
    seeds.push_back({"valid-plain", WithLayers(0, bytes)});
    seeds.push_back({"valid-layers", WithLayers(kCompressed | kScrambled, layered.value)});
    seeds.push_back({"cut-in-half", WithLayers(0, {bytes.begin(), bytes.begin() + bytes.size() / 2})});
    seeds.push_back({"cut-last-byte", WithLayers(0, {bytes.begin(), bytes.end() - 1})});
    const std::uint8_t huge[4] = {0xFF, 0xFF, 0xFF, 0x7F};
    const std::uint8_t negative[4] = {0xFE, 0xFF, 0xFF, 0xFF};
    for (std::size_t at = 3; at + 4 <= bytes.size() && seeds.size() < 12; at += 7) {
        for (const std::uint8_t* pattern : {huge, negative}) {
            std::vector<std::uint8_t> patched = bytes;
            for (int i = 0; i < 4; ++i) {
                patched[at + i] = pattern[i];
            }
            seeds.push_back({(pattern == huge ? "huge-at-" : "negative-at-") + std::to_string(at),
                             WithLayers(0, patched)});
        }
    }
    std::vector<std::uint8_t> tampered = layered.value;
    tampered[tampered.size() / 2] ^= 0x5A;
    seeds.push_back({"layers-tampered", WithLayers(kCompressed | kScrambled, tampered)});
    seeds.push_back({"layers-not-gzip", WithLayers(kCompressed | kScrambled, bytes)});
    return seeds;
}

}  // namespace regolith::fuzz

// Defines the fuzz entry for a record type and its seeds (from the record's constructor values).
#define REGOLITH_PERSISTENCE_FUZZ_TARGET(Record) \
    REGOLITH_PERSISTENCE_FUZZ_TARGET_WITH_SAMPLE(Record, Record{})

// As above, seeded from a sample value of the record.
#define REGOLITH_PERSISTENCE_FUZZ_TARGET_WITH_SAMPLE(Record, sample)                    \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        ::regolith::fuzz::DeserializeOne<Record>(data, size);                           \
        return 0;                                                                       \
    }                                                                                   \
    bool RegolithFuzzReads(const std::uint8_t* data, std::size_t size) {                \
        return ::regolith::fuzz::DeserializeOne<Record>(data, size);                    \
    }                                                                                   \
    std::vector<::regolith::fuzz::Seed> RegolithFuzzSeeds() {                           \
        return ::regolith::fuzz::MakeSeeds<Record>(sample);                             \
    }
