#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace regolith {

// Growable byte storage with one position for writing (or reading). Its length is its capacity:
// the storage always holds Length() bytes, of which the first Position() are written.
class Buffer {
public:
    static constexpr std::uint32_t k_InitialSize = 64;
    static constexpr float k_GrowthFactor = 1.5f;
    static constexpr std::uint32_t k_BufferSizeWarning = 134217728;
    static constexpr std::uint32_t k_MaxLength = 2147483647;

    Buffer() : m_Buffer(k_InitialSize) {}
    // Uses the array as storage; position 0.
    explicit Buffer(std::vector<std::uint8_t> storage) : m_Buffer(std::move(storage)) {}

    std::uint32_t Position() const { return m_Pos; }
    std::uint32_t Length() const { return static_cast<std::uint32_t>(m_Buffer.size()); }

    void WriteByte(std::uint8_t value) { *Reserve(1) = value; }
    void WriteByte2(std::uint8_t value0, std::uint8_t value1);
    void WriteByte4(std::uint8_t value0, std::uint8_t value1, std::uint8_t value2, std::uint8_t value3);
    void WriteByte8(std::uint8_t value0, std::uint8_t value1, std::uint8_t value2, std::uint8_t value3,
                    std::uint8_t value4, std::uint8_t value5, std::uint8_t value6, std::uint8_t value7);
    // Copies the first `count` bytes of `source`; a count beyond the source fails.
    void WriteBytes(std::span<const std::uint8_t> source, std::uint32_t count);
    // Copies to storage[targetOffset ...]; the position moves forward to the end of the copy, never back.
    void WriteBytesAtOffset(std::span<const std::uint8_t> source, std::uint32_t targetOffset,
                            std::uint32_t count);

    std::uint8_t ReadByte();
    void ReadBytes(std::span<std::uint8_t> destination, std::uint32_t count);

    std::span<const std::uint8_t> AsArraySegment() const { return {m_Buffer.data(), m_Pos}; }
    const std::vector<std::uint8_t>& Storage() const { return m_Buffer; }
    void SeekZero() { m_Pos = 0; }
    void Replace(std::vector<std::uint8_t> array);
    // Hands over the written bytes without a copy; the buffer is left empty.
    std::vector<std::uint8_t> TakeWritten();
    std::string ToString() const;

    // Makes room for `count` more bytes, moves the position past them and answers where they start.
    std::uint8_t* Reserve(std::uint32_t count) {
        WriteCheckForSpace(count);
        std::uint8_t* at = m_Buffer.data() + m_Pos;
        m_Pos += count;
        return at;
    }
    // Overwrites bytes already written (length fields filled in after their block).
    std::uint8_t* At(std::uint32_t offset) { return m_Buffer.data() + offset; }

    // The capacity after growing from `capacity` until `needed` bytes fit with one byte to spare.
    static std::uint64_t GrownCapacity(std::uint64_t capacity, std::uint64_t needed);

private:
    // Grows as soon as a write would fill the storage exactly, so the last byte stays unwritten.
    void WriteCheckForSpace(std::uint64_t count) {
        if (m_Pos + count < m_Buffer.size()) {
            return;
        }
        Grow(m_Pos + count);
    }
    void Grow(std::uint64_t needed);

    std::vector<std::uint8_t> m_Buffer;
    std::uint32_t m_Pos = 0;
};

}  // namespace regolith
