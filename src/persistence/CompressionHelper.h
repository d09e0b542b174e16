#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "persistence/SerializerResult.h"

namespace regolith {

// The gzip layer around every persisted file.
//
// Built on the engine layer's gzip (platform/Gzip.h), which wraps libdeflate: on the slot of a 512
// world it compresses several times faster than zlib and inflates in a quarter of the time of a
// chunked zlib reader (bench/saves). Its decompressor fills one buffer whose size the stream's
// trailer names, capped below by the limit here, so a hostile file cannot make it allocate more.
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
