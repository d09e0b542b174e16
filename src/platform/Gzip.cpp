#include "platform/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace regolith {

namespace {

// windowBits 15 + 16: a gzip wrapper rather than zlib's own.
constexpr int kGzipWindow = 15 + 16;
constexpr std::size_t kReadChunk = 128;
constexpr std::size_t kMaxFeed = std::numeric_limits<uInt>::max();

std::string ZlibError(const z_stream& z, int code) {
    if (z.msg != nullptr) {
        return z.msg;
    }
    switch (code) {
        case Z_MEM_ERROR:
            return "out of memory";
        case Z_STREAM_ERROR:
            return "stream error";
        case Z_DATA_ERROR:
            return "invalid data";
        case Z_BUF_ERROR:
            return "no progress possible";
        default:
            return "error " + std::to_string(code);
    }
}

}  // namespace

std::vector<std::uint8_t> GzipCompress(std::span<const std::uint8_t> data) {
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return {};
    }
    std::vector<std::uint8_t> out;
    out.reserve(deflateBound(&z, uLong(std::min<std::size_t>(data.size(), kMaxFeed))) + 32);
    std::size_t fed = 0;
    std::array<std::uint8_t, 16384> buffer{};
    int flush = Z_NO_FLUSH;
    int rc = Z_OK;
    do {
        if (z.avail_in == 0 && fed < data.size()) {
            const std::size_t n = std::min(kMaxFeed, data.size() - fed);
            z.next_in = const_cast<Bytef*>(data.data() + fed);
            z.avail_in = uInt(n);
            fed += n;
        }
        flush = fed == data.size() ? Z_FINISH : Z_NO_FLUSH;
        z.next_out = buffer.data();
        z.avail_out = uInt(buffer.size());
        rc = deflate(&z, flush);
        out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - z.avail_out));
    } while (rc != Z_STREAM_END && rc != Z_STREAM_ERROR);
    deflateEnd(&z);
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
    z_stream z{};
    if (inflateInit2(&z, kGzipWindow) != Z_OK) {
        error = "cannot start the gzip decompressor";
        return false;
    }
    std::size_t fed = 0;
    std::array<std::uint8_t, kReadChunk> chunk{};
    bool ok = false;
    for (;;) {
        if (z.avail_in == 0 && fed < data.size()) {
            const std::size_t n = std::min(kMaxFeed, data.size() - fed);
            z.next_in = const_cast<Bytef*>(data.data() + fed);
            z.avail_in = uInt(n);
            fed += n;
        }
        z.next_out = chunk.data();
        z.avail_out = uInt(chunk.size());
        const int rc = inflate(&z, Z_NO_FLUSH);
        const std::size_t produced = chunk.size() - z.avail_out;
        if (out.size() + produced > maxOutput) {
            error = "gzip stream expands beyond " + std::to_string(maxOutput) + " bytes";
            break;
        }
        out.insert(out.end(), chunk.data(), chunk.data() + produced);
        if (rc == Z_STREAM_END) {
            if (z.avail_in != 0 || fed < data.size()) {
                error = "unexpected bytes after the end of the gzip stream";
            } else {
                ok = true;
            }
            break;
        }
        if (rc == Z_BUF_ERROR || (rc == Z_OK && produced == 0 && z.avail_in == 0 && fed == data.size())) {
            // All input consumed and the stream has not ended.
            error = "gzip stream is truncated";
            break;
        }
        if (rc != Z_OK) {
            error = "invalid gzip stream: " + ZlibError(z, rc);
            break;
        }
    }
    inflateEnd(&z);
    if (!ok) {
        out.clear();
    }
    return ok;
}

}  // namespace regolith
