#pragma once

#include <cstddef>
#include <optional>
#include <typeindex>
#include <unordered_map>

#include "persistence/EPrimitiveType.h"

namespace regolith {

// Which C++ types are written in a raw primitive form. Texts have two spellings: std::string (never
// null) and std::optional<std::string> (the null text). The signed 8-bit integer is not in the set.
class PrimitiveTypeMatcher {
public:
    static std::optional<EPrimitiveType> Find(std::type_index type);
    static bool IsPrimitive(std::type_index type) { return Find(type).has_value(); }
    // Bytes of the raw form; texts: the 4 bytes of their count (the least they take).
    static std::size_t FixedSize(EPrimitiveType kind);
    // The name the kind has in error texts.
    static const char* Name(EPrimitiveType kind);

private:
    static const std::unordered_map<std::type_index, EPrimitiveType>& TypeHashSet();
};

}  // namespace regolith
