/*
 * Stores a record as a path through its class chain followed by one field block per level, and
 * rebuilds it from that. Serialize climbs from the value's runtime class to collect the
 * serializable levels, then writes them in reverse, top-most first. DeSerialize finds the top-most
 * level from the declared type, follows the stored indices down, has the object prepared, and
 * climbs again to find the address of each level's part. Field values go back through the
 * Serializer, so records can nest.
 */
#include "persistence/ClassSerializer.h"

#include <bitset>

#include "persistence/Serializer.h"

namespace regolith {

namespace {

// A faulty description is only recorded while it is built; it surfaces here, when a level of that
// class is about to be stored or read.
void ThrowIfFaulty(const ClassInfo& cls) {
    if (!cls.DescriptionError().empty()) {
        throw SerializationError(cls.DescriptionError());
    }
}

}  // namespace

bool ClassSerializer::Serialize(Serializer& serializer, const TypeInfo& type, const void* value,
                                ByteWriter& out) {
    // False tells the caller that this component does not handle the type; out is untouched at
    // that point.
    if (type.kind != TypeKind::Record || !type.declaredClass().IsSerializeAble()) {
        return false;
    }
    const ClassInfo* runtimeClass = nullptr;
    const void* object = type.object(value, &runtimeClass);
    if (object == nullptr) {
        out.Write(std::uint8_t(1));
        return true;
    }

    // Levels from the value's own class upward, with the address of each level's part.
    const ClassInfo* levels[kMaxLevels];
    const void* parts[kMaxLevels];
    int count = 0;
    // A class that is not serializable adds no level, but its ToParent step is still needed to
    // reach the right address for the classes above it.
    for (const ClassInfo* cls = runtimeClass; cls != nullptr;) {
        if (cls->IsSerializeAble()) {
            if (count == kMaxLevels) {
                throw SerializationError("Class chain of " + runtimeClass->Name() + " is deeper than " +
                                         std::to_string(kMaxLevels) + " levels");
            }
            ThrowIfFaulty(*cls);
            levels[count] = cls;
            parts[count] = object;
            ++count;
        }
        // The parent link and its conversion are set together, so without a parent ToParent would
        // call a null function pointer.
        if (cls->ParentResolver() == nullptr) {
            break;
        }
        object = cls->ToParent(object);
        cls = cls->Parent();
    }

    if (count == 0) {
        throw SerializationError("Type: " + runtimeClass->Name() +
                                 " has no SerializeAbleClassAttribute on its chain");
    }
    std::uint8_t indices[kMaxLevels];
    // Each level must name the next serializable one below it, even when unserializable classes
    // lie between them. For a chain A, B, C with C the value's class, levels holds C, B, A: i = 2
    // puts A's index for B in indices[0], and i = 1 puts B's index for C in indices[1].
    for (int i = count - 1; i >= 1; --i) {
        auto index = levels[i]->IndexOf(*levels[i - 1]);
        if (!index) {
            throw SerializationError(
                "Base class: " + levels[i]->Name() +
                " has not set an ClassInheritanceAttribute for: " + levels[i - 1]->Name());
        }
        indices[count - 1 - i] = *index;
    }

    // The chain checks are finished before the first byte goes out, so a refused chain leaves out
    // unchanged.
    out.Write(std::uint8_t(0));
    out.Write(static_cast<std::uint8_t>(count - 1));
    for (int i = 0; i < count - 1; ++i) {
        out.Write(indices[i]);
    }
    for (int i = count - 1; i >= 0; --i) {
        WriteLevel(serializer, *levels[i], parts[i], out);
    }
    return true;
}

void ClassSerializer::WriteLevel(Serializer& serializer, const ClassInfo& cls, const void* object,
                                 ByteWriter& out) {
    const auto& fields = cls.Fields();
    const auto& ids = cls.Ids();
    // The count fits one byte because a description refuses more than 255 fields.
    out.Write(static_cast<std::uint8_t>(fields.size()));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        out.Write(ids[i]);
        const FieldAccess& field = fields[i];
        serializer.WriteElement(*field.type, field.Address(object), out);
    }
}

bool ClassSerializer::DeSerialize(Serializer& serializer, const TypeInfo& type, ByteReader& in, void* value) {
    if (type.kind != TypeKind::Record) {
        return false;
    }
    // Just the value 1 means null; other values are read as a record that follows.
    if (in.ReadByte() == 1) {
        SetNullOrDefault(type, value);
        return true;
    }
    const ClassInfo* top = nullptr;
    // The climb goes on to the end of the chain and keeps the last match, which is the level where
    // Serialize starts its path.
    for (const ClassInfo* cls = &type.declaredClass(); cls != nullptr; cls = cls->Parent()) {
        if (cls->IsSerializeAble()) {
            top = cls;
        }
    }
    if (top == nullptr) {
        throw SerializationError("Cannot deserialize " + type.name +
                                 " because the Type has not SerializeAbleClassAttribute!");
    }

    // Each stored index selects the next level down.
    const ClassInfo* levels[kMaxLevels];
    int count = 0;
    // The order is the reverse of Serialize: slot 0 is the top-most level and the last slot is the
    // object's own class. With top already in place, 31 indices fit and a 32nd is refused.
    levels[count++] = top;
    std::uint8_t indexCount = in.ReadByte();
    for (std::uint8_t i = 0; i < indexCount; ++i) {
        std::uint8_t index = in.ReadByte();
        const ClassInfo* next = levels[count - 1]->Subclass(index);
        if (next == nullptr) {
            throw SerializationError(
                "Base class: " + levels[count - 1]->Name() +
                " has not set an ClassInheritanceAttribute with index: " + std::to_string(index));
        }
        if (count == kMaxLevels) {
            throw SerializationError("Class chain of " + top->Name() + " is deeper than " +
                                     std::to_string(kMaxLevels) + " levels");
        }
        levels[count++] = next;
    }
    for (int i = 0; i < count; ++i) {
        ThrowIfFaulty(*levels[i]);
    }

    // The climb below treats this address as an object of the lowest level and derives the other
    // parts from it.
    void* object = type.prepare(value, *levels[count - 1]);
    void* parts[kMaxLevels];
    int pending = count - 1;
    // Matches are filled from the last slot backwards. With levels A, C and an unserializable B
    // between them, C fills slot 1, B is passed over and A fills slot 0.
    for (const ClassInfo* cls = levels[count - 1]; cls != nullptr && pending >= 0;) {
        if (cls == levels[pending]) {
            parts[pending--] = object;
        }
        if (cls->ParentResolver() == nullptr) {
            break;
        }
        object = cls->ToParent(object);
        cls = cls->Parent();
    }
    // Naming a subclass and naming a base are separate declarations. If a subclass does not lead
    // back to the level that named it, the climb ends with slots unfilled, and those must not be
    // used.
    if (pending >= 0) {
        throw SerializationError("Type: " + levels[count - 1]->Name() + " does not derive from " +
                                 levels[pending]->Name());
    }

    for (int i = 0; i < count; ++i) {
        // A level the data does not reach keeps its constructor values.
        if (i > 0 && in.Remaining() == 0) {
            break;
        }
        ReadLevel(serializer, *levels[i], parts[i], in);
    }
    return true;
}

void ClassSerializer::ReadLevel(Serializer& serializer, const ClassInfo& cls, void* object, ByteReader& in) {
    const auto& fields = cls.Fields();
    std::bitset<256> received;
    std::uint8_t entries = in.ReadByte();
    for (std::uint8_t i = 0; i < entries; ++i) {
        std::uint8_t id = in.ReadByte();
        // Fields are found by id and not by position, so the stored order need not match the
        // declared order.
        int slot = cls.SlotOfId(id);
        if (slot < 0) {
            serializer.Report(std::to_string(id) + " not found!");
            throw SerializationError("Type: " + cls.Name() +
                                     " has no field with serialize id: " + std::to_string(id));
        }
        const FieldAccess& field = fields[static_cast<std::size_t>(slot)];
        serializer.ReadElement(*field.type, in, field.Address(object));
        received.set(static_cast<std::size_t>(slot));
    }
    // Fields absent from the data are not assigned here and keep the value they had; they are
    // reported, and the optional flag changes only the text.
    for (std::size_t slot = 0; slot < fields.size(); ++slot) {
        if (received.test(slot)) {
            continue;
        }
        std::string id = std::to_string(cls.Ids()[slot]);
        serializer.Report(cls.Optionals()[slot] ? id + " is optional!"
                                                : id + " is not optional and not set!");
    }
}

}  // namespace regolith
