#pragma once

#include "persistence/ISerializerComponent.h"

namespace regolith {

// Primitive kinds in their raw form, without a null byte.
class PrimitiveSerializer : public ISerializerComponent {
public:
    bool Serialize(Serializer& serializer, const TypeInfo& type, const void* value, ByteWriter& out) override;
    bool DeSerialize(Serializer& serializer, const TypeInfo& type, ByteReader& in, void* value) override;
};

// std::optional of a value kind: a null byte, then the value raw if primitive, otherwise nested.
class NullAbleSerializer : public ISerializerComponent {
public:
    bool Serialize(Serializer& serializer, const TypeInfo& type, const void* value, ByteWriter& out) override;
    bool DeSerialize(Serializer& serializer, const TypeInfo& type, ByteReader& in, void* value) override;
};

// Enumerations as their underlying integer; any stored value converts back.
class EnumSerializer : public ISerializerComponent {
public:
    bool Serialize(Serializer& serializer, const TypeInfo& type, const void* value, ByteWriter& out) override;
    bool DeSerialize(Serializer& serializer, const TypeInfo& type, ByteReader& in, void* value) override;
};

}  // namespace regolith
