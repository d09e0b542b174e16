#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/Buffer.h"
#include "persistence/Decimal.h"
#include "persistence/TypeInfo.h"
#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Matrix4x4.h"
#include "platform/Quaternion.h"
#include "platform/Vector.h"

namespace regolith {

// Appends tag-free little-endian values to a growing buffer. The reader must ask for the same kinds
// in the same order. Failures throw SerializationError (see SerializationError.h). Not for use by two
// threads at once: texts go through a scratch array shared by all writers of the thread.
class ByteWriter {
public:
    static constexpr std::int32_t maxStringLength = 65535;
    static constexpr std::int32_t maxByteLength = 2147483647;

    ByteWriter() = default;
    // Writes over the caller's array from index 0; replaced by a larger one when it must grow.
    explicit ByteWriter(std::vector<std::uint8_t> array) : m_Buffer(std::move(array)) {}

    std::uint32_t Position() const { return m_Buffer.Position(); }
    // Exactly the bytes written.
    std::vector<std::uint8_t> ToArray() const;
    // The same bytes without the copy, for a writer that is done: it is left empty.
    std::vector<std::uint8_t> TakeArray() { return m_Buffer.TakeWritten(); }
    // The storage itself, unused capacity included.
    const std::vector<std::uint8_t>& AsArray() const { return m_Buffer.Storage(); }
    std::span<const std::uint8_t> AsArraySegment() const { return m_Buffer.AsArraySegment(); }
    Buffer& buffer() { return m_Buffer; }

    void Write(std::uint8_t value) { m_Buffer.WriteByte(value); }
    void Write(std::int8_t value) { m_Buffer.WriteByte(static_cast<std::uint8_t>(value)); }
    void Write(bool value) { m_Buffer.WriteByte(value ? 1 : 0); }
    void Write(std::int16_t value) { Put(value); }
    void Write(std::int32_t value) { Put(value); }
    void Write(std::int64_t value) { Put(value); }
    void Write(std::uint16_t value) { Put(value); }
    void Write(std::uint32_t value) { Put(value); }
    void Write(std::uint64_t value) { Put(value); }
    void Write(float value) { Put(std::bit_cast<std::uint32_t>(value)); }
    void Write(double value) { Put(std::bit_cast<std::uint64_t>(value)); }
    void Write(const Decimal& value);
    // Only the low 8 bits of the character code are kept.
    void Write(char16_t value) { m_Buffer.WriteByte(static_cast<std::uint8_t>(value & 0xFF)); }
    void Write(const Color& value);
    void Write(const Color32& value);
    void Write(const Vector2& value);
    void Write(const Vector3& value);
    void Write(const Vector4& value);
    void Write(const Quaternion& value);
    void Write(const Matrix4x4& value);
    void Write(const Plane& value);
    void Write(const Ray& value);
    void Write(const Rect& value);
    // Texts: a signed 32-bit byte count (-1 for the null text), then the UTF-8 bytes.
    void Write(std::string_view value);
    void Write(const std::string& value) { Write(std::string_view(value)); }
    void Write(const char* value);  // null: the null text
    void Write(const std::optional<std::string>& value);
    void WriteNullString() { Write(std::int32_t(-1)); }

    // A value whose kind is known at run time: primitive kinds in their raw form, others nothing.
    void Write(const TypeInfo& type, const void* value);

    // Raw bytes, no prefix.
    void Write(std::span<const std::uint8_t> source, std::uint32_t count) {
        m_Buffer.WriteBytes(source, count);
    }
    void Write(std::span<const std::uint8_t> source, std::uint32_t offset, std::uint32_t count) {
        m_Buffer.WriteBytesAtOffset(source, offset, count);
    }
    // A signed 32-bit count, then that many bytes of source; an empty source or a 0 count writes 0 alone.
    void WriteBytesAndSize(std::span<const std::uint8_t> source, std::int32_t count);
    void WriteBytesFull(std::span<const std::uint8_t> source);

    void WritePackedUInt32(std::uint32_t value);
    void WritePackedUInt64(std::uint64_t value);

    // A signed 32-bit length filled in by EndBlock with the bytes written after it.
    std::uint32_t BeginBlock();
    void EndBlock(std::uint32_t mark);

private:
    template <class T>
    void Put(T value) {
        std::uint8_t* at = m_Buffer.Reserve(sizeof(T));
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(at, &value, sizeof(T));
        } else {
            using U = std::make_unsigned_t<T>;
            U bits = static_cast<U>(value);
            for (std::size_t i = 0; i < sizeof(T); ++i) {
                at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
            }
        }
    }
    void PutLow(std::uint64_t value, int count);

    Buffer m_Buffer;
};

}  // namespace regolith
