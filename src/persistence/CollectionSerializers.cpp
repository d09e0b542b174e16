/*
 * Stores arrays, lists, sets, queues and dictionaries through the function pointers of their
 * TypeInfo, without knowing the C++ container types. Each Serialize returns false for a foreign
 * kind, writes a lone 1 for null, and otherwise writes 0 and the content; each DeSerialize mirrors
 * this and clears the container before filling it. Elements go back through the Serializer, which
 * lets collections nest. The layouts differ: arrays store a shape and then their elements, lists
 * nest each element, sets and queues put all elements in one length-prefixed block, and
 * dictionaries become a key array and a value array.
 */
#include "persistence/CollectionSerializers.h"

#include <algorithm>
#include <array>

#include "persistence/PrimitiveTypeMatcher.h"
#include "persistence/Serializer.h"

namespace regolith {

namespace {

constexpr std::size_t kNestedMinimum = 4;  // a nested element is at least its length

// The fewest bytes one element can take, to bound counts by the data behind them.
std::size_t MinimumElementSize(const TypeInfo& element) {
    // The result is used as a divisor, so it has to be above zero.
    return element.IsPrimitive() ? PrimitiveTypeMatcher::FixedSize(element.primitive) : kNestedMinimum;
}

// Never reserve more elements than the remaining bytes could hold.
std::size_t Plausible(std::size_t count, const ByteReader& in, std::size_t minimum) {
    // With a stored count of 1000000, 40 bytes left and a minimum of 4, this gives 10. Only the
    // reservation is limited; the caller's loop still runs for the full count.
    return std::min(count, static_cast<std::size_t>(in.Remaining()) / minimum);
}

// Carries the caller's state through forEach, which takes a plain function and an untyped pointer.
// It owns nothing, and its pointers need to stay valid only during that call.
struct SetWriteContext {
    Serializer* serializer;
    const TypeInfo* element;
    ByteWriter* out;
};

void WriteSetElement(const void* element, void* context) {
    auto* c = static_cast<SetWriteContext*>(context);
    c->serializer->WriteElement(*c->element, element, *c->out);
}

// Shared by sets and queues; kind is the one the calling component handles. Three elements of 4
// raw bytes take 19 bytes: the null byte, a 2-byte count, a 4-byte block length of 12, and the 12
// bytes themselves.
bool WriteSetOrQueue(TypeKind kind, Serializer& serializer, const TypeInfo& type, const void* value,
                     ByteWriter& out) {
    if (type.kind != kind) {
        return false;
    }
    // Referent gives the container behind the value, or null, and sets actual to the type whose
    // functions work on it. From here on actual is used for access, not the declared type.
    const TypeInfo* actual = nullptr;
    const void* container = Referent(type, value, actual);
    if (container == nullptr) {
        out.Write(std::uint8_t(1));
        return true;
    }
    out.Write(std::uint8_t(0));
    WriteElementCount(out, actual->size(container));
    // The byte length of the elements is unknown until they are written, so its place is kept here
    // and EndBlock fills it in.
    std::uint32_t block = out.BeginBlock();
    SetWriteContext context{&serializer, actual->element, &out};
    actual->forEach(container, &WriteSetElement, &context);
    out.EndBlock(block);
    return true;
}

bool ReadSetOrQueue(TypeKind kind, Serializer& serializer, const TypeInfo& type, ByteReader& in,
                    void* value) {
    if (type.kind != kind) {
        return false;
    }
    if (in.ReadByte() == 1) {
        SetNullOrDefault(type, value);
        return true;
    }
    const TypeInfo* actual = nullptr;
    void* container = ReferentForRead(type, value, actual);
    // Earlier content is dropped first, so old elements do not mix with the stored ones.
    actual->clear(container);
    std::size_t count = ReadElementCount(in, *actual);
    // Elements are read from the block alone, so they cannot run into the data behind it, and
    // bytes left over in the block do not shift what the outer reader reads next.
    ByteReader block(in.ReadBytesAndSizeView());
    const TypeInfo& element = *actual->element;
    // Checked ahead of the loop, so it also applies when the stored count is 0.
    if (element.create == nullptr) {
        throw SerializationError("Cannot create an instance of " + element.name);
    }
    for (std::size_t i = 0; i < count; ++i) {
        // An element is read completely before it is inserted, because a set places it by its
        // value. A new item for each pass keeps remains of the previous element out. The final
        // size of the container is not compared with count.
        Boxed item(element);
        serializer.ReadElement(element, block, item.get());
        actual->insert(container, item.get());
    }
    return true;
}

}  // namespace

// 0xFFFF serves as the mark for a wide count, so the short form ends at 65534. A count of 65534
// takes two bytes, FE FF; 65535 takes six, FF FF followed by FF FF 00 00.
void WriteElementCount(ByteWriter& out, std::size_t count) {
    if (count < 0xFFFF) {
        out.Write(static_cast<std::uint16_t>(count));
        return;
    }
    // Above this limit the cast to a signed 32-bit value would not keep the count.
    if (count > static_cast<std::size_t>(ByteWriter::maxByteLength)) {
        throw SerializationError("Too many elements: " + std::to_string(count));
    }
    out.Write(std::uint16_t(0xFFFF));
    out.Write(static_cast<std::int32_t>(count));
}

// Counterpart of WriteElementCount; type only supplies the name for the error text.
std::size_t ReadElementCount(ByteReader& in, const TypeInfo& type) {
    std::uint16_t count = in.ReadUInt16();
    if (count != 0xFFFF) {
        return count;
    }
    std::int32_t wide = in.ReadInt32();
    // Refused before the cast, which would turn a negative number into a huge unsigned one.
    if (wide < 0) {
        throw SerializationError(type.name + " has a negative element count: " + std::to_string(wide));
    }
    return static_cast<std::size_t>(wide);
}

// The shape comes ahead of the elements: rank, all lengths, then all lower bounds, as 32-bit
// values. For a 2 by 3 array that is 21 bytes including the null byte, followed by 6 elements in
// flat index order.
bool ArraySerializer::Serialize(Serializer& serializer, const TypeInfo& type, const void* value,
                                ByteWriter& out) {
    if (type.kind != TypeKind::Array) {
        return false;
    }
    const TypeInfo* actual = nullptr;
    const void* array = Referent(type, value, actual);
    if (array == nullptr) {
        out.Write(std::uint8_t(1));
        return true;
    }
    const std::size_t rank = actual->rank;
    std::array<std::int32_t, 32> lengths{};
    std::array<std::int32_t, 32> lowerBounds{};
    // This has to come before getShape, which fills the two fixed arrays with the values of each
    // dimension.
    if (rank > lengths.size()) {
        throw SerializationError("Rank of " + type.name + " is above 32");
    }
    actual->getShape(array, lengths.data(), lowerBounds.data());
    std::size_t total = 1;
    for (std::size_t d = 0; d < rank; ++d) {
        if (lengths[d] < 0) {
            throw SerializationError(type.name + " has a negative length");
        }
        total *= static_cast<std::size_t>(lengths[d]);
    }
    const std::size_t size = actual->size(array);
    // No separate element count is stored; the reader multiplies the lengths instead. A mismatch
    // would make it read too few or too many elements and misplace everything after them.
    if (total != size) {
        throw SerializationError(type.name + " holds " + std::to_string(size) +
                                 " elements but its lengths make " + std::to_string(total));
    }
    out.Write(std::uint8_t(0));
    out.Write(static_cast<std::int32_t>(rank));
    for (std::size_t d = 0; d < rank; ++d) {
        out.Write(lengths[d]);
    }
    for (std::size_t d = 0; d < rank; ++d) {
        out.Write(lowerBounds[d]);
    }
    const TypeInfo& element = *actual->element;
    for (std::size_t i = 0; i < size; ++i) {
        serializer.WriteElement(element, actual->at(array, i), out);
    }
    return true;
}

bool ArraySerializer::DeSerialize(Serializer& serializer, const TypeInfo& type, ByteReader& in, void* value) {
    if (type.kind != TypeKind::Array) {
        return false;
    }
    if (in.ReadByte() == 1) {
        SetNullOrDefault(type, value);
        return true;
    }
    const TypeInfo* actual = nullptr;
    void* array = ReferentForRead(type, value, actual);
    const std::size_t rank = actual->rank;
    std::int32_t storedRank = in.ReadInt32();
    // The container type fixes the rank, and the loops below use it to read the shape, so a
    // different stored rank would put lengths, bounds and elements out of step.
    if (storedRank < 0 || static_cast<std::size_t>(storedRank) != rank) {
        throw SerializationError("Stored rank " + std::to_string(storedRank) + " does not match " +
                                 type.name);
    }
    std::array<std::int32_t, 32> lengths{};
    std::array<std::int32_t, 32> lowerBounds{};
    const TypeInfo& element = *actual->element;
    // The bound depends on the element type, since WriteElement stores primitives raw and gives
    // only other elements a length.
    const std::size_t minimum = MinimumElementSize(element);
    std::size_t total = 1;
    for (std::size_t d = 0; d < rank; ++d) {
        lengths[d] = in.ReadInt32();
        if (lengths[d] < 0) {
            throw SerializationError(type.name + " has a negative length: " + std::to_string(lengths[d]));
        }
        // With 40 bytes left and a minimum of 4, a running product of 10 passes and 11 is refused.
        total *= static_cast<std::size_t>(lengths[d]);
        // Checked per dimension, so the product cannot overflow before it is refused.
        if (total > in.Remaining() / minimum) {
            throw SerializationError("ByteReader:ReadBytes out of range: (" +
                                     std::to_string(total * minimum) + ") " + in.ToString());
        }
    }
    for (std::size_t d = 0; d < rank; ++d) {
        lowerBounds[d] = in.ReadInt32();
    }
    actual->clear(array);
    actual->setShape(array, lengths.data(), lowerBounds.data());
    // The total has been held against the remaining data above, so it can be reserved in full,
    // without Plausible.
    actual->reserve(array, total);
    for (std::size_t i = 0; i < total; ++i) {
        // append returns the place of the new element, and the value is read straight into it. The
        // order is the flat one used by Serialize.
        serializer.ReadElement(element, in, actual->append(array));
    }
    return true;
}

bool ListSerializer::Serialize(Serializer& serializer, const TypeInfo& type, const void* value,
                               ByteWriter& out) {
    if (type.kind != TypeKind::List) {
        return false;
    }
    const TypeInfo* actual = nullptr;
    const void* list = Referent(type, value, actual);
    if (list == nullptr) {
        out.Write(std::uint8_t(1));
        return true;
    }
    out.Write(std::uint8_t(0));
    const std::size_t size = actual->size(list);
    WriteElementCount(out, size);
    const TypeInfo& element = *actual->element;
    for (std::size_t i = 0; i < size; ++i) {
        // Unlike in arrays, primitives are nested here too, which is why DeSerialize uses
        // kNestedMinimum whatever the element type.
        serializer.WriteNested(element, actual->at(list, i), out);
    }
    return true;
}

bool ListSerializer::DeSerialize(Serializer& serializer, const TypeInfo& type, ByteReader& in, void* value) {
    if (type.kind != TypeKind::List) {
        return false;
    }
    if (in.ReadByte() == 1) {
        SetNullOrDefault(type, value);
        return true;
    }
    const TypeInfo* actual = nullptr;
    void* list = ReferentForRead(type, value, actual);
    actual->clear(list);
    std::size_t count = ReadElementCount(in, *actual);
    actual->reserve(list, Plausible(count, in, kNestedMinimum));
    const TypeInfo& element = *actual->element;
    for (std::size_t i = 0; i < count; ++i) {
        // The address is used up before the next append, so it does not matter if the list moves
        // its storage while growing past the reserved size.
        serializer.ReadNested(element, in, actual->append(list));
    }
    return true;
}

// The stored form is the same as that of a queue; the data does not say which of the two it holds.
bool HashSetSerializer::Serialize(Serializer& serializer, const TypeInfo& type, const void* value,
                                  ByteWriter& out) {
    return WriteSetOrQueue(TypeKind::HashSet, serializer, type, value, out);
}

bool HashSetSerializer::DeSerialize(Serializer& serializer, const TypeInfo& type, ByteReader& in,
                                    void* value) {
    return ReadSetOrQueue(TypeKind::HashSet, serializer, type, in, value);
}

// Elements are stored in the order in which forEach visits them, and reading inserts them in that
// same order.
bool QueueSerializer::Serialize(Serializer& serializer, const TypeInfo& type, const void* value,
                                ByteWriter& out) {
    return WriteSetOrQueue(TypeKind::Queue, serializer, type, value, out);
}

bool QueueSerializer::DeSerialize(Serializer& serializer, const TypeInfo& type, ByteReader& in, void* value) {
    return ReadSetOrQueue(TypeKind::Queue, serializer, type, in, value);
}

bool DictionarySerializer::Serialize(Serializer& serializer, const TypeInfo& type, const void* value,
                                     ByteWriter& out) {
    if (type.kind != TypeKind::Dictionary) {
        return false;
    }
    const TypeInfo* actual = nullptr;
    const void* map = Referent(type, value, actual);
    if (map == nullptr) {
        out.Write(std::uint8_t(1));
        return true;
    }
    const std::size_t size = actual->size(map);
    // The entry count is always a full 32-bit value here, without the short form of
    // WriteElementCount.
    if (size > static_cast<std::size_t>(ByteWriter::maxByteLength)) {
        throw SerializationError("Too many entries: " + std::to_string(size));
    }
    // The entries are copied into two temporary arrays, where the key and the value of one entry
    // share an index. The Boxed objects hold those arrays until both have been written.
    Boxed keys(*actual->keyArray);
    Boxed values(*actual->valueArray);
    actual->toArrays(map, keys.get(), values.get());
    out.Write(std::uint8_t(0));
    out.Write(static_cast<std::int32_t>(size));
    serializer.WriteNested(*actual->keyArray, keys.get(), out);
    serializer.WriteNested(*actual->valueArray, values.get(), out);
    return true;
}

bool DictionarySerializer::DeSerialize(Serializer& serializer, const TypeInfo& type, ByteReader& in,
                                       void* value) {
    if (type.kind != TypeKind::Dictionary) {
        return false;
    }
    if (in.ReadByte() == 1) {
        SetNullOrDefault(type, value);
        return true;
    }
    const TypeInfo* actual = nullptr;
    void* map = ReferentForRead(type, value, actual);
    // The old entries are gone from here on, even if a later check refuses the data.
    actual->clear(map);
    std::int32_t count = in.ReadInt32();
    if (count < 0) {
        throw SerializationError(type.name + " has a negative entry count: " + std::to_string(count));
    }
    Boxed keys(*actual->keyArray);
    Boxed values(*actual->valueArray);
    serializer.ReadNested(*actual->keyArray, in, keys.get());
    serializer.ReadNested(*actual->valueArray, in, values.get());
    const std::size_t expected = static_cast<std::size_t>(count);
    // The entry count and both array sizes must agree, because keys and values are paired by index
    // and a shorter array would leave entries without a partner.
    if (actual->keyArray->size(keys.get()) != expected ||
        actual->valueArray->size(values.get()) != expected) {
        throw SerializationError(type.name + " stores " + std::to_string(count) +
                                 " entries but its key and value arrays differ");
    }
    // A false result is treated as a repeated key: such data is refused with an error instead of
    // being accepted with fewer entries.
    if (!actual->fromArrays(map, keys.get(), values.get())) {
        throw SerializationError("An item with the same key has already been added.");
    }
    return true;
}

}  // namespace regolith
