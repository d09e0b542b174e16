#include "platform/Gzip.h"

#include <libdeflate.h>

#include <cstring>
#include <memory>

namespace regolith {

namespace {

// Measured on the slot of a 512 world at war (bench/saves, 27 MB before gzip): zlib at its default
// level takes 350 ms, libdeflate 148 ms at level 6 and 49 ms at level 1 for a file 14 % larger
// (1.56 MB). The save runs on the frame thread, so the frame it stalls decides.
constexpr int kLevel = 1;
// Header and trailer of a gzip member: no stream is shorter.
constexpr std::size_t kMinStream = 18;
// Deflate never expands more than about 1032 to 1; a trailer claiming more lies.
constexpr std::uint64_t kMaxRatio = 1032;

struct CompressorFree {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};
struct DecompressorFree {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

}  // namespace

std::vector<std::uint8_t> GzipCompress(std::span<const std::uint8_t> data) {
    std::unique_ptr<libdeflate_compressor, CompressorFree> c(libdeflate_alloc_compressor(kLevel));
    if (c == nullptr) {
        return {};
    }
    std::vector<std::uint8_t> out(libdeflate_gzip_compress_bound(c.get(), data.size()));
    const std::size_t size = libdeflate_gzip_compress(c.get(), data.data(), data.size(), out.data(), out.size());
    out.resize(size);
    return out;
}

bool GzipDecompress(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out, std::string& error,
                    std::size_t maxOutput) {
    out.clear();
    error.clear();
    if (data.empty()) {
        error = "gzip stream is empty";
        return false;
    }
    if (data.size() < kMinStream) {
        error = "gzip stream is truncated";
        return false;
    }
    // The whole content goes into one buffer of the size the trailer names, so the trailer bounds
    // the allocation; a lying trailer makes the stream fail, never the buffer overflow.
    std::uint32_t declared = 0;
    std::memcpy(&declared, data.data() + data.size() - 4, 4);
    if (declared > maxOutput) {
        error = "gzip stream expands beyond " + std::to_string(maxOutput) + " bytes";
        return false;
    }
    if (declared > static_cast<std::uint64_t>(data.size()) * kMaxRatio) {
        error = "invalid gzip stream: its length does not match its data";
        return false;
    }
    std::unique_ptr<libdeflate_decompressor, DecompressorFree> d(libdeflate_alloc_decompressor());
    if (d == nullptr) {
        error = "cannot start the gzip decompressor";
        return false;
    }
    out.resize(declared);
    std::size_t usedIn = 0;
    std::size_t produced = 0;
    const libdeflate_result rc = libdeflate_gzip_decompress_ex(d.get(), data.data(), data.size(), out.data(),
                                                               out.size(), &usedIn, &produced);
    if (rc == LIBDEFLATE_SUCCESS && produced == declared && usedIn == data.size()) {
        return true;
    }
    if (rc == LIBDEFLATE_SUCCESS && produced == declared) {
        error = "unexpected bytes after the end of the gzip stream";
    } else if (rc == LIBDEFLATE_INSUFFICIENT_SPACE || rc == LIBDEFLATE_SUCCESS) {
        error = "invalid gzip stream: its length does not match its data";
    } else if (rc == LIBDEFLATE_SHORT_OUTPUT) {
        error = "gzip stream is truncated";
    } else {
        error = "invalid gzip stream: bad data or checksum";
    }
    out.clear();
    return false;
}

}  // namespace regolith
