/*
 * Holds the growth, copying and reading code of a byte store whose single m_Pos serves both writes
 * and reads. Writes ask for room first, which may send them through Grow and GrownCapacity, then
 * copy and advance m_Pos. Growth replaces the storage, so a pointer from Reserve or At may dangle
 * after a later write. To read back what was written, the position has to be reset first.
 */
#include "persistence/Buffer.h"

#include <cmath>
#include <cstring>

#include "persistence/SerializationError.h"
#include "platform/Debug.h"

namespace regolith {

namespace {

// The product is taken in 32-bit float on purpose: other readers of the format grow the same way.
std::uint64_t GrowOnce(std::uint64_t capacity) {
    float grown = static_cast<float>(capacity) * Buffer::k_GrowthFactor;
    // Rounding up keeps a small capacity moving: 1 becomes 1.5 and then 2, where truncation would
    // stay at 1 forever.
    return static_cast<std::uint64_t>(std::ceil(grown));
}

}  // namespace

// Takes at least one step and goes on while needed is not below next: from 64, a need of 80 gives
// 96, but a need of 96 gives 144.
std::uint64_t Buffer::GrownCapacity(std::uint64_t capacity, std::uint64_t needed) {
    std::uint64_t next = GrowOnce(capacity);
    while (needed >= next) {
        next = GrowOnce(next);
        if (next > k_BufferSizeWarning) {
            Debug::LogWarning("Buffer size is " + std::to_string(next) + " bytes!");
        }
        // Ends the loop with an oversized result, which Grow turns into an exception.
        if (next > k_MaxLength) {
            break;
        }
    }
    return next;
}

void Buffer::Grow(std::uint64_t needed) {
    // An empty storage, as TakeWritten leaves it, counts as 1, since multiplying 0 would never
    // grow.
    std::uint64_t next = GrownCapacity(m_Buffer.empty() ? 1 : m_Buffer.size(), needed);
    if (next > k_MaxLength || needed >= next) {
        throw SerializationError("Buffer cannot grow beyond " + std::to_string(k_MaxLength) + " bytes!");
    }
    // Exactly the new capacity; the old bytes are copied once and only the new tail is zeroed.
    std::vector<std::uint8_t> storage;
    storage.reserve(next);
    storage.assign(m_Buffer.begin(), m_Buffer.end());
    storage.resize(next);
    m_Buffer.swap(storage);
}

void Buffer::WriteByte2(std::uint8_t value0, std::uint8_t value1) {
    std::uint8_t* at = Reserve(2);
    at[0] = value0;
    at[1] = value1;
}

void Buffer::WriteByte4(std::uint8_t value0, std::uint8_t value1, std::uint8_t value2, std::uint8_t value3) {
    std::uint8_t* at = Reserve(4);
    at[0] = value0;
    at[1] = value1;
    at[2] = value2;
    at[3] = value3;
}

void Buffer::WriteByte8(std::uint8_t value0, std::uint8_t value1, std::uint8_t value2, std::uint8_t value3,
                        std::uint8_t value4, std::uint8_t value5, std::uint8_t value6, std::uint8_t value7) {
    std::uint8_t* at = Reserve(8);
    at[0] = value0;
    at[1] = value1;
    at[2] = value2;
    at[3] = value3;
    at[4] = value4;
    at[5] = value5;
    at[6] = value6;
    at[7] = value7;
}

void Buffer::WriteBytes(std::span<const std::uint8_t> source, std::uint32_t count) {
    // Checked before any growth, so a refused call leaves storage and position as they were.
    if (count > source.size()) {
        throw SerializationError("");
    }
    WriteCheckForSpace(count);
    // memcpy must not get a null pointer even for zero bytes, and an empty span may hold one.
    if (count > 0) {
        std::memcpy(m_Buffer.data() + m_Pos, source.data(), count);
    }
    m_Pos += count;
}

void Buffer::WriteBytesAtOffset(std::span<const std::uint8_t> source, std::uint32_t targetOffset,
                                std::uint32_t count) {
    if (count > source.size()) {
        throw SerializationError("");
    }
    // Summed in 64 bits, so a high targetOffset cannot wrap round to a small end.
    std::uint64_t end = std::uint64_t(targetOffset) + count;
    WriteCheckForSpace(end);
    if (count > 0) {
        std::memcpy(m_Buffer.data() + targetOffset, source.data(), count);
    }
    if (end > m_Pos) {
        m_Pos = static_cast<std::uint32_t>(end);
    }
}

std::uint8_t Buffer::ReadByte() {
    if (m_Pos >= m_Buffer.size()) {
        throw SerializationError("ByteReader:ReadByte out of range:" + ToString());
    }
    return m_Buffer[m_Pos++];
}

void Buffer::ReadBytes(std::span<std::uint8_t> destination, std::uint32_t count) {
    if (std::uint64_t(m_Pos) + count > m_Buffer.size()) {
        throw SerializationError("ByteReader:ReadBytes out of range: (" + std::to_string(count) + ") " +
                                 ToString());
    }
    if (count > destination.size()) {
        throw SerializationError("");
    }
    if (count > 0) {
        std::memcpy(destination.data(), m_Buffer.data() + m_Pos, count);
    }
    m_Pos += count;
}

// Shrinking to m_Pos keeps the allocation, which then moves to the caller.
std::vector<std::uint8_t> Buffer::TakeWritten() {
    m_Buffer.resize(m_Pos);
    m_Pos = 0;
    return std::move(m_Buffer);
}

void Buffer::Replace(std::vector<std::uint8_t> array) {
    m_Buffer = std::move(array);
    m_Pos = 0;
}

std::string Buffer::ToString() const {
    return "Buffer sz:" + std::to_string(m_Buffer.size()) + " pos:" + std::to_string(m_Pos);
}

}  // namespace regolith
