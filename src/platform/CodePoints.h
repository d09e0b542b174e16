#pragma once

#include <cstddef>
#include <string_view>

namespace regolith {

// Next code point of UTF-8 text at `i` (advanced past it); malformed bytes give U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& i);

}  // namespace regolith
