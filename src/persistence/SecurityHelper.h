#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace regolith {

// The keyed byte scrambler around every persisted file. It works in place and is its own inverse.
// Only up to about a thousand evenly spaced bytes are touched whatever the length, so it costs
// nothing next to the gzip layer; it keeps casual editors out, nothing more.
class SecurityHelper {
public:
    using Key = std::array<std::uint8_t, 4>;

    static bool Cryption(std::span<std::uint8_t> data, const Key& key);
    // False, and nothing changed, for an empty key.
    static bool Cryption(std::span<std::uint8_t> data, std::string_view key);
    // The integer's four bytes, low byte first.
    static bool Cryption(std::span<std::uint8_t> data, std::int32_t key);

    // False for null data; otherwise the matching Cryption.
    static bool Encrypt(std::vector<std::uint8_t>* data, std::string_view key);
    static bool Encrypt(std::vector<std::uint8_t>* data, std::int32_t key);
    static bool Decrypt(std::vector<std::uint8_t>* data, std::string_view key);
    static bool Decrypt(std::vector<std::uint8_t>* data, std::int32_t key);

    // Bytes at positions 0, s, 2s, ... are changed: s = 10^max(0, digits(n) - 3).
    static std::size_t Stride(std::size_t length);
    // Of the key's UTF-8 bytes k (length L), k[p], k[2p], k[3p], k[4p] with p = (L - 1) / 4.
    static Key KeyFromText(std::string_view key);
};

}  // namespace regolith
