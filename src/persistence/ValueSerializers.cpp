/*
 * Writes and reads primitives, nullable values and enums. Each component answers false, before
 * touching the stream, for a kind that is not its own. Each DeSerialize must consume exactly the
 * bytes its Serialize produced, so the two have to change together.
 */
#include "persistence/ValueSerializers.h"

#include <cstring>

#include "persistence/Serializer.h"

namespace regolith {

bool PrimitiveSerializer::Serialize(Serializer&, const TypeInfo& type, const void* value, ByteWriter& out) {
    if (!type.IsPrimitive()) {
        return false;
    }
    out.Write(type, value);
    return true;
}

bool PrimitiveSerializer::DeSerialize(Serializer&, const TypeInfo& type, ByteReader& in, void* value) {
    if (!type.IsPrimitive()) {
        return false;
    }
    in.Read(type, value);
    return true;
}

bool NullAbleSerializer::Serialize(Serializer& serializer, const TypeInfo& type, const void* value,
                                   ByteWriter& out) {
    if (type.kind != TypeKind::Nullable) {
        return false;
    }
    if (!type.hasValue(value)) {
        // The flag byte is 1 for null and 0 when a value follows.
        out.Write(std::uint8_t(1));
        return true;
    }
    out.Write(std::uint8_t(0));
    serializer.WriteElement(*type.inner, type.value(value), out);
    return true;
}

bool NullAbleSerializer::DeSerialize(Serializer& serializer, const TypeInfo& type, ByteReader& in,
                                     void* value) {
    if (type.kind != TypeKind::Nullable) {
        return false;
    }
    // Any byte other than 1 means that a value follows.
    if (in.ReadByte() == 1) {
        type.setNull(value);
        return true;
    }
    // emplace runs before the read, so the optional already holds a default value that is filled
    // in place.
    serializer.ReadElement(*type.inner, in, type.emplace(value));
    return true;
}

bool EnumSerializer::Serialize(Serializer&, const TypeInfo& type, const void* value, ByteWriter& out) {
    if (type.kind != TypeKind::Enum) {
        return false;
    }
    // Copying the bits into an unsigned integer of the same width makes the sign irrelevant: a
    // one-byte enum holding -1 is written as 255. The default case serves the eight-byte enums.
    switch (type.enumSize) {
        case 1: {
            std::uint8_t v;
            std::memcpy(&v, value, 1);
            out.Write(v);
            break;
        }
        case 2: {
            std::uint16_t v;
            std::memcpy(&v, value, 2);
            out.Write(v);
            break;
        }
        case 4: {
            std::uint32_t v;
            std::memcpy(&v, value, 4);
            out.Write(v);
            break;
        }
        default: {
            std::uint64_t v;
            std::memcpy(&v, value, 8);
            out.Write(v);
            break;
        }
    }
    return true;
}

bool EnumSerializer::DeSerialize(Serializer&, const TypeInfo& type, ByteReader& in, void* value) {
    if (type.kind != TypeKind::Enum) {
        return false;
    }
    // The width must match the one used for writing. It also equals the size of the enum's
    // storage, so the copy fills it exactly and a negative value returns with its bits intact.
    switch (type.enumSize) {
        case 1: {
            std::uint8_t v = in.ReadByte();
            std::memcpy(value, &v, 1);
            break;
        }
        case 2: {
            std::uint16_t v = in.ReadUInt16();
            std::memcpy(value, &v, 2);
            break;
        }
        case 4: {
            std::uint32_t v = in.ReadUInt32();
            std::memcpy(value, &v, 4);
            break;
        }
        default: {
            std::uint64_t v = in.ReadUInt64();
            std::memcpy(value, &v, 8);
            break;
        }
    }
    return true;
}

}  // namespace regolith
