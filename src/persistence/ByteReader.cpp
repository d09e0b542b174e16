/*
 * Decodes the binary format from a borrowed span, moving m_Pos forward past the values it returns.
 * Compound values are built from the fixed-size reads, while strings and byte arrays go through
 * ReadBytesView, which checks the bounds before anything is copied. Callers must ask for values in
 * the order they were written; Read picks the matching method from a TypeInfo. An exception can
 * leave m_Pos partway through a compound value, so the position is no longer a value boundary
 * after one.
 */
#include "persistence/ByteReader.h"

#include "persistence/SerializationError.h"
#include "persistence/Utf8.h"

namespace regolith {

namespace {

// Grown by doubling, shared by the readers of one thread.
thread_local std::vector<std::uint8_t> s_StringReaderBuffer(ByteReader::k_InitialStringBufferSize);

}  // namespace

void ByteReader::FailByte() const {
    throw SerializationError("ByteReader:ReadByte out of range:" + ToString());
}

std::string ByteReader::ToString() const {
    return "Buffer sz:" + std::to_string(m_buf.size()) + " pos:" + std::to_string(m_Pos);
}

// Four 32-bit parts, 16 bytes in all, in the order ByteWriter puts them.
Decimal ByteReader::ReadDecimal() {
    Decimal d;
    d.lo = ReadInt32();
    d.mid = ReadInt32();
    d.hi = ReadInt32();
    d.flags = ReadInt32();
    return d;
}

// The signed length in front carries three cases: -1 is no text, 0 is empty text, and 1 to 65534
// is the number of UTF-8 bytes that follow. Other lengths throw with only the length consumed.
std::optional<std::string> ByteReader::ReadString() {
    std::int32_t n = ReadInt32();
    if (n == -1) {
        return std::nullopt;
    }
    if (n == 0) {
        return std::string();
    }
    if (n > maxStringLength - 1) {
        throw SerializationError("ReadString() too long: " + std::to_string(n) +
                                 "! Maximal length: " + std::to_string(maxStringLength));
    }
    if (n < 0) {
        throw SerializationError("ByteReader ReadBytes " + std::to_string(n));
    }
    std::size_t count = static_cast<std::size_t>(n);
    // Doubling takes 1024 to 4096 for 3000 bytes; the length limit above keeps the scratch at
    // 65536 or less.
    while (count > s_StringReaderBuffer.size()) {
        s_StringReaderBuffer.resize(s_StringReaderBuffer.size() * 2);
    }
    // Throws when the text is cut short, before the copy could touch missing bytes.
    std::span<const std::uint8_t> bytes = ReadBytesView(n);
    std::memcpy(s_StringReaderBuffer.data(), bytes.data(), count);
    return Utf8::Decode({s_StringReaderBuffer.data(), count});
}

Vector2 ByteReader::ReadVector2() {
    float x = ReadSingle();
    float y = ReadSingle();
    return {x, y};
}

Vector3 ByteReader::ReadVector3() {
    float x = ReadSingle();
    float y = ReadSingle();
    float z = ReadSingle();
    return {x, y, z};
}

Vector4 ByteReader::ReadVector4() {
    float x = ReadSingle();
    float y = ReadSingle();
    float z = ReadSingle();
    float w = ReadSingle();
    return {x, y, z, w};
}

Color ByteReader::ReadColor() {
    float r = ReadSingle();
    float g = ReadSingle();
    float b = ReadSingle();
    float a = ReadSingle();
    return {r, g, b, a};
}

Color32 ByteReader::ReadColor32() {
    std::uint8_t r = ReadByte();
    std::uint8_t g = ReadByte();
    std::uint8_t b = ReadByte();
    std::uint8_t a = ReadByte();
    return {r, g, b, a};
}

Quaternion ByteReader::ReadQuaternion() {
    float x = ReadSingle();
    float y = ReadSingle();
    float z = ReadSingle();
    float w = ReadSingle();
    return {x, y, z, w};
}

Rect ByteReader::ReadRect() {
    Rect r;
    r.x = ReadSingle();
    r.y = ReadSingle();
    r.width = ReadSingle();
    r.height = ReadSingle();
    return r;
}

Plane ByteReader::ReadPlane() {
    Plane p;
    p.normal = ReadVector3();
    p.distance = ReadSingle();
    return p;
}

Ray ByteReader::ReadRay() {
    Ray r;
    r.origin = ReadVector3();
    r.direction = ReadVector3();
    return r;
}

Matrix4x4 ByteReader::ReadMatrix4x4() {
    Matrix4x4 m;
    // Listing the cells fixes the stream order to row by row, whatever order Matrix4x4 declares
    // its members in.
    float* cells[16] = {&m.m00, &m.m01, &m.m02, &m.m03, &m.m10, &m.m11, &m.m12, &m.m13,
                        &m.m20, &m.m21, &m.m22, &m.m23, &m.m30, &m.m31, &m.m32, &m.m33};
    for (float* cell : cells) {
        *cell = ReadSingle();
    }
    return m;
}

// The value pointer must lead to an object of exactly the type its case casts to, since nothing
// checks it. A type that is not primitive consumes nothing, just as ByteWriter::Write(type, value)
// emits nothing for it, so the values after it stay aligned.
void ByteReader::Read(const TypeInfo& type, void* value) {
    if (!type.IsPrimitive()) {
        // Without a reset function the target keeps its old contents.
        if (type.reset != nullptr) {
            type.reset(value);
        }
        return;
    }
    switch (type.primitive) {
        case EPrimitiveType::BYTE:
            *static_cast<std::uint8_t*>(value) = ReadByte();
            return;
        case EPrimitiveType::BOOL:
            *static_cast<bool*>(value) = ReadBoolean();
            return;
        case EPrimitiveType::INT16:
            *static_cast<std::int16_t*>(value) = ReadInt16();
            return;
        case EPrimitiveType::INT32:
            *static_cast<std::int32_t*>(value) = ReadInt32();
            return;
        case EPrimitiveType::INT64:
            *static_cast<std::int64_t*>(value) = ReadInt64();
            return;
        case EPrimitiveType::UINT16:
            *static_cast<std::uint16_t*>(value) = ReadUInt16();
            return;
        case EPrimitiveType::UINT32:
            *static_cast<std::uint32_t*>(value) = ReadUInt32();
            return;
        case EPrimitiveType::UINT64:
            *static_cast<std::uint64_t*>(value) = ReadUInt64();
            return;
        case EPrimitiveType::FLOAT:
            *static_cast<float*>(value) = ReadSingle();
            return;
        case EPrimitiveType::DOUBLE:
            *static_cast<double*>(value) = ReadDouble();
            return;
        case EPrimitiveType::DECIMAL:
            *static_cast<Decimal*>(value) = ReadDecimal();
            return;
        case EPrimitiveType::CHAR:
            *static_cast<char16_t*>(value) = ReadChar();
            return;
        case EPrimitiveType::COLOR:
            *static_cast<Color*>(value) = ReadColor();
            return;
        case EPrimitiveType::COLOR32:
            *static_cast<Color32*>(value) = ReadColor32();
            return;
        case EPrimitiveType::VECTOR2:
            *static_cast<Vector2*>(value) = ReadVector2();
            return;
        case EPrimitiveType::VECTOR3:
            *static_cast<Vector3*>(value) = ReadVector3();
            return;
        case EPrimitiveType::VECTOR4:
            *static_cast<Vector4*>(value) = ReadVector4();
            return;
        case EPrimitiveType::QUATERNION:
            *static_cast<Quaternion*>(value) = ReadQuaternion();
            return;
        case EPrimitiveType::MATRIX4X4:
            *static_cast<Matrix4x4*>(value) = ReadMatrix4x4();
            return;
        case EPrimitiveType::PLANE:
            *static_cast<Plane*>(value) = ReadPlane();
            return;
        case EPrimitiveType::RAY:
            *static_cast<Ray*>(value) = ReadRay();
            return;
        case EPrimitiveType::RECT:
            *static_cast<Rect*>(value) = ReadRect();
            return;
        case EPrimitiveType::STRING: {
            std::optional<std::string> text = ReadString();
            // The flag tells which object value points to, an optional or a plain string; a plain
            // string takes a null text as empty.
            if (type.nullableReference) {
                *static_cast<std::optional<std::string>*>(value) = std::move(text);
            } else {
                *static_cast<std::string*>(value) = text ? std::move(*text) : std::string();
            }
            return;
        }
    }
}

// Moves m_Pos only after both checks pass. The view points into the caller's data and is valid no
// longer than that data.
std::span<const std::uint8_t> ByteReader::ReadBytesView(std::int32_t count) {
    // Has to come before the casts, which would turn -1 into a huge count.
    if (count < 0) {
        throw SerializationError("ByteReader ReadBytes " + std::to_string(count));
    }
    if (static_cast<std::uint64_t>(m_Pos) + static_cast<std::uint64_t>(count) > m_buf.size()) {
        throw SerializationError("ByteReader:ReadBytes out of range: (" + std::to_string(count) + ") " +
                                 ToString());
    }
    std::span<const std::uint8_t> bytes = m_buf.subspan(m_Pos, static_cast<std::size_t>(count));
    m_Pos += static_cast<std::uint32_t>(count);
    return bytes;
}

// Copies the view, so the result may outlive the data.
std::vector<std::uint8_t> ByteReader::ReadBytes(std::int32_t count) {
    auto bytes = ReadBytesView(count);
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> ByteReader::ReadBytesAndSize() {
    auto bytes = ReadBytesAndSizeView();
    return {bytes.begin(), bytes.end()};
}

// Lowest byte first: 0x40, 0x42, 0x0F gives 0x0F4240, which is 1000000. The count may be at most
// 8, or the shift would reach 64 bits.
std::uint64_t ByteReader::GetLow(int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) {
        // Widened before the shift; a byte would promote to int, too narrow for the shifts of the
        // longer forms.
        value |= std::uint64_t(ReadByte()) << (8 * i);
    }
    return value;
}

// The first byte chooses the form. Bytes 243, 248 give 240 + 2 * 256 + 248 = 1000; bytes 249, 10,
// 152 give 2288 + 256 * 10 + 152 = 5000.
std::uint32_t ByteReader::ReadPackedUInt32() {
    std::uint8_t a0 = ReadByte();
    if (a0 <= 240) {
        return a0;
    }
    if (a0 <= 248) {
        std::uint8_t a1 = ReadByte();
        return 240u + (a0 - 241u) * 256u + a1;
    }
    if (a0 == 249) {
        std::uint8_t a1 = ReadByte();
        std::uint8_t a2 = ReadByte();
        return 2288u + 256u * a1 + a2;
    }
    if (a0 == 250) {
        return static_cast<std::uint32_t>(GetLow(3));
    }
    // WritePackedUInt32 emits no first byte above 251, and 251 means four bytes.
    return static_cast<std::uint32_t>(GetLow(4));
}

std::uint64_t ByteReader::ReadPackedUInt64() {
    std::uint8_t a0 = ReadByte();
    if (a0 <= 250) {
        // The forms up to 3 bytes are shared with the 32-bit reader.
        if (a0 <= 240) {
            return a0;
        }
        if (a0 <= 248) {
            std::uint8_t a1 = ReadByte();
            return 240u + (a0 - 241u) * 256u + a1;
        }
        if (a0 == 249) {
            std::uint8_t a1 = ReadByte();
            std::uint8_t a2 = ReadByte();
            return 2288u + 256u * a1 + a2;
        }
        return GetLow(3);
    }
    // First bytes 251 to 255 stand for 4 to 8 bytes: 252 followed by 0, 0, 0, 0, 1 gives
    // 4294967296.
    return GetLow(a0 - 247);
}

}  // namespace regolith
