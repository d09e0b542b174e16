/*
 * Appends values to m_Buffer in the byte layout that ByteReader takes back. Compound types break
 * down into their fields, so the order of those calls is the format and has to change together
 * with the reader. Text and byte arrays carry a signed length in front, packed integers take more
 * bytes as the value grows, and a block gets its length afterwards, when EndBlock fills the gap
 * BeginBlock left.
 */
#include "persistence/ByteWriter.h"

#include <optional>

#include "persistence/SerializationError.h"
#include "persistence/Utf8.h"

namespace regolith {

namespace {

// One scratch array per thread instead of a fresh array per text.
thread_local std::vector<std::uint8_t> s_StringWriteBuffer(ByteWriter::maxStringLength);

}  // namespace

// Copies the written bytes and leaves the buffer as it is, so writing can go on.
std::vector<std::uint8_t> ByteWriter::ToArray() const {
    auto segment = m_Buffer.AsArraySegment();
    return {segment.begin(), segment.end()};
}

void ByteWriter::Write(const Decimal& value) {
    Put(value.lo);
    Put(value.mid);
    Put(value.hi);
    Put(value.flags);
}

void ByteWriter::Write(const Color& value) {
    Write(value.r);
    Write(value.g);
    Write(value.b);
    Write(value.a);
}

void ByteWriter::Write(const Color32& value) {
    m_Buffer.WriteByte4(value.r, value.g, value.b, value.a);
}

void ByteWriter::Write(const Vector2& value) {
    Write(value.x);
    Write(value.y);
}

void ByteWriter::Write(const Vector3& value) {
    Write(value.x);
    Write(value.y);
    Write(value.z);
}

void ByteWriter::Write(const Vector4& value) {
    Write(value.x);
    Write(value.y);
    Write(value.z);
    Write(value.w);
}

void ByteWriter::Write(const Quaternion& value) {
    Write(value.x);
    Write(value.y);
    Write(value.z);
    Write(value.w);
}

void ByteWriter::Write(const Matrix4x4& value) {
    const float row0[4] = {value.m00, value.m01, value.m02, value.m03};
    const float row1[4] = {value.m10, value.m11, value.m12, value.m13};
    const float row2[4] = {value.m20, value.m21, value.m22, value.m23};
    const float row3[4] = {value.m30, value.m31, value.m32, value.m33};
    for (const float* row : {row0, row1, row2, row3}) {
        for (int c = 0; c < 4; ++c) {
            Write(row[c]);
        }
    }
}

void ByteWriter::Write(const Plane& value) {
    Write(value.normal);
    Write(value.distance);
}

void ByteWriter::Write(const Ray& value) {
    Write(value.origin);
    Write(value.direction);
}

void ByteWriter::Write(const Rect& value) {
    Write(value.x);
    Write(value.y);
    Write(value.width);
    Write(value.height);
}

// The text is encoded into the thread's scratch first, because its byte count must go in front of
// it: a single é is written as length 2, then 0xC3 and 0xA9.
void ByteWriter::Write(std::string_view value) {
    std::size_t n = Utf8::Encode(value, s_StringWriteBuffer);
    // The scratch holds maxStringLength bytes, and a count that reaches this size is refused, so
    // at most maxStringLength - 1 bytes are written. The throw comes before any output.
    if (n >= static_cast<std::size_t>(maxStringLength)) {
        throw SerializationError("Serialize(string) too long: " + std::to_string(Utf8::Utf16Length(value)) +
                                 "! Maximal length: " + std::to_string(maxStringLength));
    }
    Write(static_cast<std::int32_t>(n));
    m_Buffer.WriteBytes(s_StringWriteBuffer, static_cast<std::uint32_t>(n));
}

void ByteWriter::Write(const char* value) {
    // A string_view may not be built from a null char pointer, so null is sorted out first.
    if (value == nullptr) {
        WriteNullString();
    } else {
        Write(std::string_view(value));
    }
}

void ByteWriter::Write(const std::optional<std::string>& value) {
    if (value) {
        Write(std::string_view(*value));
    } else {
        WriteNullString();
    }
}

// The value pointer must lead to the very type its case casts to. For types that are not primitive
// nothing is written and no error is raised; ByteReader::Read consumes nothing for them either.
void ByteWriter::Write(const TypeInfo& type, const void* value) {
    if (!type.IsPrimitive()) {
        return;
    }
    switch (type.primitive) {
        case EPrimitiveType::BYTE:
            return Write(*static_cast<const std::uint8_t*>(value));
        case EPrimitiveType::BOOL:
            return Write(*static_cast<const bool*>(value));
        case EPrimitiveType::INT16:
            return Write(*static_cast<const std::int16_t*>(value));
        case EPrimitiveType::INT32:
            return Write(*static_cast<const std::int32_t*>(value));
        case EPrimitiveType::INT64:
            return Write(*static_cast<const std::int64_t*>(value));
        case EPrimitiveType::UINT16:
            return Write(*static_cast<const std::uint16_t*>(value));
        case EPrimitiveType::UINT32:
            return Write(*static_cast<const std::uint32_t*>(value));
        case EPrimitiveType::UINT64:
            return Write(*static_cast<const std::uint64_t*>(value));
        case EPrimitiveType::FLOAT:
            return Write(*static_cast<const float*>(value));
        case EPrimitiveType::DOUBLE:
            return Write(*static_cast<const double*>(value));
        case EPrimitiveType::DECIMAL:
            return Write(*static_cast<const Decimal*>(value));
        case EPrimitiveType::CHAR:
            return Write(*static_cast<const char16_t*>(value));
        case EPrimitiveType::COLOR:
            return Write(*static_cast<const Color*>(value));
        case EPrimitiveType::COLOR32:
            return Write(*static_cast<const Color32*>(value));
        case EPrimitiveType::VECTOR2:
            return Write(*static_cast<const Vector2*>(value));
        case EPrimitiveType::VECTOR3:
            return Write(*static_cast<const Vector3*>(value));
        case EPrimitiveType::VECTOR4:
            return Write(*static_cast<const Vector4*>(value));
        case EPrimitiveType::QUATERNION:
            return Write(*static_cast<const Quaternion*>(value));
        case EPrimitiveType::MATRIX4X4:
            return Write(*static_cast<const Matrix4x4*>(value));
        case EPrimitiveType::PLANE:
            return Write(*static_cast<const Plane*>(value));
        case EPrimitiveType::RAY:
            return Write(*static_cast<const Ray*>(value));
        case EPrimitiveType::RECT:
            return Write(*static_cast<const Rect*>(value));
        case EPrimitiveType::STRING:
            // Has to agree with the same test in ByteReader::Read: the flag decides whether value
            // is an optional or a plain string.
            if (type.nullableReference) {
                return Write(*static_cast<const std::optional<std::string>*>(value));
            }
            return Write(std::string_view(*static_cast<const std::string*>(value)));
    }
}

// An empty source or a zero count writes just the length 0, whatever the other one is. A count
// above the size of a filled source is refused by WriteBytes.
void ByteWriter::WriteBytesAndSize(std::span<const std::uint8_t> source, std::int32_t count) {
    if (source.empty() || count == 0) {
        Write(std::int32_t(0));
        return;
    }
    if (count < 0) {
        throw SerializationError("");
    }
    Write(count);
    m_Buffer.WriteBytes(source, static_cast<std::uint32_t>(count));
}

void ByteWriter::WriteBytesFull(std::span<const std::uint8_t> source) {
    // The length field is a signed 32-bit number, so the size is bounded before it is narrowed.
    if (source.size() > static_cast<std::size_t>(maxByteLength)) {
        throw SerializationError("");
    }
    Write(static_cast<std::int32_t>(source.size()));
    m_Buffer.WriteBytes(source, static_cast<std::uint32_t>(source.size()));
}

// Lowest byte first, the order GetLow reads: 1000000 with count 3 gives 0x40, 0x42, 0x0F. Higher
// bytes are dropped, so the caller picks a count that holds the value.
void ByteWriter::PutLow(std::uint64_t value, int count) {
    std::uint8_t* at = m_Buffer.Reserve(static_cast<std::uint32_t>(count));
    for (int i = 0; i < count; ++i) {
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// Widening keeps the value, so the result takes at most five bytes with a first byte of 251 or
// less, which ReadPackedUInt32 understands.
void ByteWriter::WritePackedUInt32(std::uint32_t value) {
    WritePackedUInt64(value);
}

// Tests run from the smallest range up, so the shortest form wins. 1000 is 760 past 240, which
// gives 241 + 2 = 243 and then 248; 5000 is 2712 past 2288, which gives 249, 10, 152.
void ByteWriter::WritePackedUInt64(std::uint64_t value) {
    if (value <= 240) {
        m_Buffer.WriteByte(static_cast<std::uint8_t>(value));
    } else if (value <= 2287) {
        m_Buffer.WriteByte2(static_cast<std::uint8_t>(241 + (value - 240) / 256),
                            static_cast<std::uint8_t>((value - 240) % 256));
    } else if (value <= 67823) {
        m_Buffer.WriteByte(249);
        m_Buffer.WriteByte2(static_cast<std::uint8_t>((value - 2288) / 256),
                            static_cast<std::uint8_t>((value - 2288) % 256));
    } else if (value <= 0xFFFFFF) {
        // From here on the first byte is the count of following bytes plus 247, which
        // ReadPackedUInt64 relies on.
        m_Buffer.WriteByte(250);
        PutLow(value, 3);
    } else if (value <= 0xFFFFFFFFull) {
        m_Buffer.WriteByte(251);
        PutLow(value, 4);
    } else if (value <= 0xFFFFFFFFFFull) {
        m_Buffer.WriteByte(252);
        PutLow(value, 5);
    } else if (value <= 0xFFFFFFFFFFFFull) {
        m_Buffer.WriteByte(253);
        PutLow(value, 6);
    } else if (value <= 0xFFFFFFFFFFFFFFull) {
        m_Buffer.WriteByte(254);
        PutLow(value, 7);
    } else {
        m_Buffer.WriteByte(255);
        PutLow(value, 8);
    }
}

// Returns an offset, not a pointer, since writes inside the block can move the storage. The four
// skipped bytes hold no valid length until EndBlock gets this mark.
std::uint32_t ByteWriter::BeginBlock() {
    m_Buffer.Reserve(4);
    return m_Buffer.Position();
}

// A block begun at position 10 has mark 14; ending it at 34 stores length 20 in bytes 10 to 13.
// The length leaves out its own four bytes but includes blocks nested inside. The mark must come
// from BeginBlock on the same writer, or mark - 4 would hit other data.
void ByteWriter::EndBlock(std::uint32_t mark) {
    std::uint32_t length = m_Buffer.Position() - mark;
    if (length > static_cast<std::uint32_t>(maxByteLength)) {
        throw SerializationError("");
    }
    std::uint8_t* at = m_Buffer.At(mark - 4);
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<std::uint8_t>(length >> (8 * i));
    }
}

}  // namespace regolith
