#pragma once

#include <stdexcept>
#include <string>

namespace regolith {

// How persistence reports failures.
//
// Inside this layer (byte writer and reader, serializer components, field tables) a failure throws
// SerializationError carrying the exact text the player-facing reports use; each level of nesting
// prefixes its "Could not serialize ... Error: " text on the way up. The public entry points of
// Serializer, CompressionHelper and SecurityHelper catch everything and hand back a SerializerResult
// (or false), so no exception ever reaches game code or the frame loop. ByteWriter and ByteReader
// throw: they are building blocks for code inside this layer and for custom serializer components.
class SerializationError : public std::runtime_error {
public:
    explicit SerializationError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace regolith
