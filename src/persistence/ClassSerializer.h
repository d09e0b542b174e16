#pragma once

#include "persistence/ClassInfo.h"
#include "persistence/ISerializerComponent.h"

namespace regolith {

// Records: a null byte, the inheritance indices that lead from the top-most serializable class down
// to the value's own class, then per level (top-most first) its field count and, per field, the id
// and the value (raw if primitive, otherwise nested).
//
// On reading, a stored id the class does not know stops the read with an error: primitive values
// carry no length, so nothing behind it could be told apart from garbage.
class ClassSerializer : public ISerializerComponent {
public:
    // Levels of one class chain; deeper chains are refused.
    static constexpr int kMaxLevels = 32;

    bool Serialize(Serializer& serializer, const TypeInfo& type, const void* value, ByteWriter& out) override;
    bool DeSerialize(Serializer& serializer, const TypeInfo& type, ByteReader& in, void* value) override;

private:
    static void WriteLevel(Serializer& serializer, const ClassInfo& cls, const void* object, ByteWriter& out);
    static void ReadLevel(Serializer& serializer, const ClassInfo& cls, void* object, ByteReader& in);
};

}  // namespace regolith
