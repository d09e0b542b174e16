#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace regolith {

// UTF-8 as the file format wants it: well-formed, no byte-order mark. A malformed sequence stands
// for one U+FFFD per maximal ill-formed subpart, as every conforming decoder reads it.
class Utf8 {
public:
    // Writes the well-formed encoding of `text` into `out` as far as it fits; answers its full length.
    static std::size_t Encode(std::string_view text, std::span<std::uint8_t> out);
    // Length of the text in UTF-16 code units.
    static std::size_t Utf16Length(std::string_view text);
    static std::string Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace regolith
