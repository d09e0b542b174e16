/*
 * XORs four key bytes over evenly spaced positions of a buffer; text and integer keys are first
 * reduced to those four bytes. The positions follow from the length, so it must not change between
 * Encrypt and Decrypt.
 */
#include "persistence/SecurityHelper.h"

#include "persistence/Utf8.h"

namespace regolith {

// 12345 is divided twice, down to 123, which gives a stride of 100.
std::size_t SecurityHelper::Stride(std::size_t length) {
    std::size_t stride = 1;
    for (std::size_t n = length; n >= 1000; n /= 10) {
        stride *= 10;
    }
    return stride;
}

// The key must not be empty, or size() - 1 wraps around. Nine bytes give p = 2 and indexes 2, 4, 6
// and 8; fewer than five give p = 0 and the first byte four times.
SecurityHelper::Key SecurityHelper::KeyFromText(std::string_view key) {
    std::vector<std::uint8_t> bytes(Utf8::Encode(key, {}));
    Utf8::Encode(key, bytes);
    const std::size_t p = (bytes.size() - 1) / 4;
    return {bytes[p], bytes[2 * p], bytes[3 * p], bytes[4 * p]};
}

bool SecurityHelper::Cryption(std::span<std::uint8_t> data, const Key& key) {
    const std::size_t n = data.size();
    if (n == 0) {
        return true;
    }
    const std::size_t stride = Stride(n);
    std::size_t j = 0;
    // The key index counts changed bytes, not positions: at stride 100, position 300 uses key[3].
    for (std::size_t position = 0; position < n; position += stride, ++j) {
        data[position] ^= key[j % 4];
    }
    return true;
}

bool SecurityHelper::Cryption(std::span<std::uint8_t> data, std::string_view key) {
    if (key.empty()) {
        return false;
    }
    return Cryption(data, KeyFromText(key));
}

bool SecurityHelper::Cryption(std::span<std::uint8_t> data, std::int32_t key) {
    const auto bits = static_cast<std::uint32_t>(key);
    return Cryption(data, Key{static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                              static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)});
}

bool SecurityHelper::Encrypt(std::vector<std::uint8_t>* data, std::string_view key) {
    return data != nullptr && Cryption(*data, key);
}

bool SecurityHelper::Encrypt(std::vector<std::uint8_t>* data, std::int32_t key) {
    return data != nullptr && Cryption(*data, key);
}

bool SecurityHelper::Decrypt(std::vector<std::uint8_t>* data, std::string_view key) {
    return data != nullptr && Cryption(*data, key);
}

bool SecurityHelper::Decrypt(std::vector<std::uint8_t>* data, std::int32_t key) {
    return data != nullptr && Cryption(*data, key);
}

}  // namespace regolith
