#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "persistence/SerializerResult.h"

namespace regolith {

// The gzip layer around every persisted file.
//
// Built on the engine layer's gzip (platform/Gzip.h), which wraps zlib: zlib is Debian's standard,
// already a dependency of the toolchain, and its gzip wrapper (windowBits 31) gives RFC 1952
// single-member streams that any other gzip reader takes; libdeflate has no streaming decompressor
// with bounded output, which a reader of untrusted files needs.
class CompressionHelper {
public:
    // The largest content a stream may inflate to. The biggest save (a 512 map) holds about 35 MB;
    // anything far beyond is a hostile stream, refused before it exhausts memory.
    static constexpr std::size_t kMaxDecompressedSize = std::size_t(256) << 20;

    // One complete gzip stream holding `data`, default compression level. Null data: "_Data is null!".
    static SerializerResult<std::vector<std::uint8_t>> Compress(const std::vector<std::uint8_t>* data);
    // The bytes the gzip stream holds, read to its end.
    static SerializerResult<std::vector<std::uint8_t>> DeCompress(const std::vector<std::uint8_t>* data,
                                                                  std::size_t maxSize = kMaxDecompressedSize);
};

}  // namespace regolith
