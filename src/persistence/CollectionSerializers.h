#pragma once

#include <cstddef>

#include "persistence/ISerializerComponent.h"

namespace regolith {

// Element counts of lists, sets and queues: unsigned 16-bit below 65 535; from there on the marker
// 0xFFFF followed by the true count as signed 32-bit (a 256-node map has 65 536 nodes).
void WriteElementCount(ByteWriter& out, std::size_t count);
std::size_t ReadElementCount(ByteReader& in, const TypeInfo& type);

// Arrays of any rank: null byte, rank, lengths, lower bounds, elements with the last index fastest.
class ArraySerializer : public ISerializerComponent {
public:
    bool Serialize(Serializer& serializer, const TypeInfo& type, const void* value, ByteWriter& out) override;
    bool DeSerialize(Serializer& serializer, const TypeInfo& type, ByteReader& in, void* value) override;
};

// Lists: null byte, element count, every element nested (primitive ones too).
class ListSerializer : public ISerializerComponent {
public:
    bool Serialize(Serializer& serializer, const TypeInfo& type, const void* value, ByteWriter& out) override;
    bool DeSerialize(Serializer& serializer, const TypeInfo& type, ByteReader& in, void* value) override;
};

// Sets and queues: null byte, element count, then one length-prefixed block of the elements in
// enumeration order (raw if primitive, otherwise nested).
class HashSetSerializer : public ISerializerComponent {
public:
    bool Serialize(Serializer& serializer, const TypeInfo& type, const void* value, ByteWriter& out) override;
    bool DeSerialize(Serializer& serializer, const TypeInfo& type, ByteReader& in, void* value) override;
};

class QueueSerializer : public ISerializerComponent {
public:
    bool Serialize(Serializer& serializer, const TypeInfo& type, const void* value, ByteWriter& out) override;
    bool DeSerialize(Serializer& serializer, const TypeInfo& type, ByteReader& in, void* value) override;
};

// Dictionaries: null byte, entry count, then the keys and the values as two nested arrays.
class DictionarySerializer : public ISerializerComponent {
public:
    bool Serialize(Serializer& serializer, const TypeInfo& type, const void* value, ByteWriter& out) override;
    bool DeSerialize(Serializer& serializer, const TypeInfo& type, ByteReader& in, void* value) override;
};

}  // namespace regolith
