#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "persistence/Decimal.h"
#include "persistence/TypeInfo.h"
#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Matrix4x4.h"
#include "platform/Quaternion.h"
#include "platform/Vector.h"

namespace regolith {

// Takes back, in order, the values a ByteWriter wrote. Reads over the caller's bytes without
// copying them; the bytes must outlive the reader. Every read past the end throws
// SerializationError with the texts the format's readers share; nothing is allocated from a length
// before the bytes behind it are known to be there.
class ByteReader {
public:
    static constexpr std::int32_t maxStringLength = 65535;
    static constexpr std::int32_t maxByteLength = 2147483647;
    static constexpr std::size_t k_InitialStringBufferSize = 1024;

    ByteReader() = default;
    explicit ByteReader(std::span<const std::uint8_t> data) : m_buf(data) {}

    std::uint32_t Position() const { return m_Pos; }
    std::uint32_t Length() const { return static_cast<std::uint32_t>(m_buf.size()); }
    std::uint32_t Remaining() const { return Length() - m_Pos; }
    void SeekZero() { m_Pos = 0; }
    void Replace(std::span<const std::uint8_t> data) {
        m_buf = data;
        m_Pos = 0;
    }

    std::uint8_t ReadByte() {
        if (m_Pos >= m_buf.size()) {
            FailByte();
        }
        return m_buf[m_Pos++];
    }
    std::int8_t ReadSByte() { return static_cast<std::int8_t>(ReadByte()); }
    // Only the byte 1 is true.
    bool ReadBoolean() { return ReadByte() == 1; }
    std::int16_t ReadInt16() { return Get<std::int16_t>(); }
    std::uint16_t ReadUInt16() { return Get<std::uint16_t>(); }
    std::int32_t ReadInt32() { return Get<std::int32_t>(); }
    std::uint32_t ReadUInt32() { return Get<std::uint32_t>(); }
    std::int64_t ReadInt64() { return Get<std::int64_t>(); }
    std::uint64_t ReadUInt64() { return Get<std::uint64_t>(); }
    float ReadSingle() { return std::bit_cast<float>(Get<std::uint32_t>()); }
    double ReadDouble() { return std::bit_cast<double>(Get<std::uint64_t>()); }
    Decimal ReadDecimal();
    char16_t ReadChar() { return static_cast<char16_t>(ReadByte()); }
    // The null text comes back empty.
    std::optional<std::string> ReadString();
    Vector2 ReadVector2();
    Vector3 ReadVector3();
    Vector4 ReadVector4();
    Color ReadColor();
    Color32 ReadColor32();
    Quaternion ReadQuaternion();
    Rect ReadRect();
    Plane ReadPlane();
    Ray ReadRay();
    Matrix4x4 ReadMatrix4x4();

    // The run-time counterpart of ByteWriter::Write(type, value): other kinds consume nothing and
    // leave the default value.
    void Read(const TypeInfo& type, void* value);

    std::vector<std::uint8_t> ReadBytes(std::int32_t count);
    // A signed 32-bit count, then that many bytes; 0 gives an empty array.
    std::vector<std::uint8_t> ReadBytesAndSize();
    // As ReadBytes / ReadBytesAndSize, but a view into the data instead of a copy.
    std::span<const std::uint8_t> ReadBytesView(std::int32_t count);
    std::span<const std::uint8_t> ReadBytesAndSizeView() { return ReadBytesView(ReadInt32()); }

    std::uint32_t ReadPackedUInt32();
    std::uint64_t ReadPackedUInt64();

    std::string ToString() const;

private:
    // Fixed-size values fail like a byte-by-byte read: on the first missing byte, position at the end.
    const std::uint8_t* Take(std::uint32_t count) {
        if (m_buf.size() - m_Pos < count) {
            m_Pos = static_cast<std::uint32_t>(m_buf.size());
            FailByte();
        }
        const std::uint8_t* at = m_buf.data() + m_Pos;
        m_Pos += count;
        return at;
    }
    template <class T>
    T Get() {
        const std::uint8_t* at = Take(sizeof(T));
        if constexpr (std::endian::native == std::endian::little) {
            T value;
            std::memcpy(&value, at, sizeof(T));
            return value;
        } else {
            std::make_unsigned_t<T> bits = 0;
            for (std::size_t i = 0; i < sizeof(T); ++i) {
                bits |= static_cast<std::make_unsigned_t<T>>(at[i]) << (8 * i);
            }
            return static_cast<T>(bits);
        }
    }
    std::uint64_t GetLow(int count);
    [[noreturn]] void FailByte() const;

    std::span<const std::uint8_t> m_buf;
    std::uint32_t m_Pos = 0;
};

}  // namespace regolith
