/*
 * Reads fuzz bytes as a save record, runs the slot checks on it, then encodes and decodes the
 * record and compares the two answers. Byte 0 of an input picks the layers and the rest is the
 * record. The macro at the end wires this into a fuzz target: the entry point and the yes/no
 * reader both run ReadAndCheck, and the seeds come from the sample.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "FuzzHarness.h"
#include "persistence/SaveSlotFiles.h"

// A save record target: whatever the serializer reads must also go through the slot checks
// without a crash, and the checks must answer the same for the record written again.
namespace regolith::fuzz {

template <class T>
bool ReadAndCheck(const std::uint8_t* data, std::size_t size) {
    // The code below takes data[0] and data + 1, so it relies on this call turning away an empty
    // input.
    if (!DeserializeOne<T>(data, size)) {
        return false;
    }
    std::vector<std::uint8_t> bytes(data + 1, data + size);
    Serializer serializer;
    serializer.SetReportSink([](const std::string&) {});
    const std::uint8_t layers = data[0];
    // DeserializeOne answers only yes or no, so the bytes are read a second time to get the record
    // itself.
    auto read = serializer.DeSerialize<T>(&bytes, (layers & kCompressed) != 0, (layers & kScrambled) != 0,
                                          SerializerSettings::kDefaultPassword);
    if (!read.ok() || read.value == nullptr) {
        Fail("a record read once does not read twice", read.error);
    }
    // An empty text means the record passed. A refused record must fail to decode with exactly
    // this text, and an accepted one must decode.
    const std::string why = SaveSlotFiles::Validate(*read.value);
    auto file = SaveSlotFiles::Encode(*read.value);
    if (!file.ok()) {
        Fail("a record read cannot be encoded", file.error);
    }
    std::string again;
    if constexpr (std::is_same_v<T, SaveSlot>) {
        auto decoded = SaveSlotFiles::DecodeSlot(file.value);
        again = decoded.ok() ? std::string() : decoded.error;
    } else {
        auto decoded = SaveSlotFiles::DecodeSlotName(file.value);
        again = decoded.ok() ? std::string() : decoded.error;
    }
    if (again != why) {
        Fail("the checks changed their answer after a round trip", why + " / " + again);
    }
    return true;
}

}  // namespace regolith::fuzz

// Defines functions with external linkage, so use it once per program.
#define REGOLITH_SAVES_FUZZ_TARGET(Record, sample)                                      \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        ::regolith::fuzz::ReadAndCheck<Record>(data, size);                             \
        return 0;                                                                       \
    }                                                                                   \
    bool RegolithFuzzReads(const std::uint8_t* data, std::size_t size) {                \
        return ::regolith::fuzz::ReadAndCheck<Record>(data, size);                      \
    }                                                                                   \
    std::vector<::regolith::fuzz::Seed> RegolithFuzzSeeds() {                           \
        return ::regolith::fuzz::MakeSeeds<Record>(sample);                             \
    }
