#pragma once

#include "persistence/ByteReader.h"
#include "persistence/ByteWriter.h"
#include "persistence/TypeInfo.h"

namespace regolith {

class Serializer;

// One link of the serializer's chain. The first component that answers true for a declared type
// decides its form. Values are storage of the declared type (see TypeInfo). Failures throw
// SerializationError; the serializer prefixes the type on the way out.
class ISerializerComponent {
public:
    virtual ~ISerializerComponent() = default;

    // Appends the form of `value` to `out`; false when the component does not handle `type`.
    virtual bool Serialize(Serializer& serializer, const TypeInfo& type, const void* value,
                           ByteWriter& out) = 0;
    // Reads a value of `type` from `in` into `value`; false when the component does not handle `type`.
    virtual bool DeSerialize(Serializer& serializer, const TypeInfo& type, ByteReader& in, void* value) = 0;
};

}  // namespace regolith
