/*
 * Cleans UTF-8 text while writing, measuring or reading it. Scan walks the bytes and passes
 * well-formed pieces or replacements to a callback. The three public functions differ only in that
 * callback, so they agree on how malformed input is treated.
 */
#include "persistence/Utf8.h"

#include <cstring>

namespace regolith {

namespace {

constexpr std::uint8_t kReplacement[3] = {0xEF, 0xBF, 0xBD};

// Calls emit(bytes, count, utf16Units) for each well-formed sequence or replacement of `in`.
template <class Emit>
void Scan(const std::uint8_t* in, std::size_t n, Emit&& emit) {
    std::size_t i = 0;
    while (i < n) {
        std::uint8_t b = in[i];
        if (b < 0x80) {
            // Runs of ASCII go out in one piece.
            std::size_t j = i + 1;
            while (j < n && in[j] < 0x80) {
                ++j;
            }
            emit(in + i, j - i, j - i);
            i = j;
            continue;
        }
        std::size_t length = 0;
        // Only the second byte has special limits. They exclude overlong forms after E0 and F0,
        // surrogates after ED, and values above U+10FFFF after F4.
        std::uint8_t low = 0x80;
        std::uint8_t high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b == 0xE0) {
            length = 3;
            low = 0xA0;
        } else if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) {
            length = 3;
        } else if (b == 0xED) {
            length = 3;
            high = 0x9F;
        } else if (b == 0xF0) {
            length = 4;
            low = 0x90;
        } else if (b >= 0xF1 && b <= 0xF3) {
            length = 4;
        } else if (b == 0xF4) {
            length = 4;
            high = 0x8F;
        }
        // Stray continuation bytes, C0, C1 and F5 upwards cannot start a sequence, so each is
        // replaced on its own.
        if (length == 0) {
            emit(kReplacement, 3, 1);
            ++i;
            continue;
        }
        std::size_t k = 1;
        for (; k < length; ++k) {
            if (i + k >= n) {
                break;
            }
            std::uint8_t c = in[i + k];
            std::uint8_t lo = k == 1 ? low : 0x80;
            std::uint8_t hi = k == 1 ? high : 0xBF;
            if (c < lo || c > hi) {
                break;
            }
        }
        if (k == length) {
            // A four-byte sequence lies above U+FFFF and takes a surrogate pair in UTF-16.
            emit(in + i, length, length == 4 ? 2 : 1);
        } else {
            emit(kReplacement, 3, 1);
        }
        // Skips only the accepted bytes. E2 82 41 stops at k = 2, gives one replacement, and 41 is
        // then read as a letter.
        i += k;
    }
}

const std::uint8_t* Bytes(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

}  // namespace

std::size_t Utf8::Encode(std::string_view text, std::span<std::uint8_t> out) {
    std::size_t written = 0;
    Scan(Bytes(text), text.size(), [&](const std::uint8_t* bytes, std::size_t count, std::size_t) {
        // Once a piece does not fit, written exceeds the buffer size and nothing later is copied.
        // With 4 bytes of room "hello" copies nothing and returns 5.
        if (written + count <= out.size()) {
            std::memcpy(out.data() + written, bytes, count);
        }
        written += count;
    });
    return written;
}

std::size_t Utf8::Utf16Length(std::string_view text) {
    std::size_t units = 0;
    Scan(Bytes(text), text.size(), [&](const std::uint8_t*, std::size_t, std::size_t u) { units += u; });
    return units;
}

std::string Utf8::Decode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Only an estimate: one bad byte grows to three.
    text.reserve(bytes.size());
    Scan(bytes.data(), bytes.size(), [&](const std::uint8_t* b, std::size_t count, std::size_t) {
        text.append(reinterpret_cast<const char*>(b), count);
    });
    return text;
}

}  // namespace regolith
