#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace regolith {

// One complete single-member gzip stream (RFC 1952), made with libdeflate at its fastest level.
std::vector<std::uint8_t> GzipCompress(std::span<const std::uint8_t> data);

// Output beyond this is refused: a hostile stream must not allocate without bound.
inline constexpr std::size_t kGzipMaxOutput = std::size_t(1) << 30;

// Reads a gzip stream to its end, in one piece into a buffer of the size its trailer names.
// False, with an error text, for an invalid or truncated stream, a trailing CRC or length
// mismatch, trailing bytes, or output above maxOutput.
bool GzipDecompress(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out, std::string& error,
                    std::size_t maxOutput = kGzipMaxOutput);

}  // namespace regolith
