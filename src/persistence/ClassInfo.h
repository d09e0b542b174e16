#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "persistence/TypeInfo.h"

namespace regolith {

template <class T>
class ClassDescription;
class ClassInfo;

// The field table of a described class, built on first use (see FieldContext).
template <class T>
const ClassInfo& ClassOf();

// Where one persisted field lives inside an object of its class: a fixed offset for
// standard-layout classes, otherwise through the member pointer.
struct FieldAccess {
    alignas(std::max_align_t) unsigned char member[16] = {};
    void* (*address)(void* object, const unsigned char* member) = nullptr;
    std::ptrdiff_t offset = -1;
    const TypeInfo* type = nullptr;

    void* Address(void* object) const {
        return offset >= 0 ? static_cast<unsigned char*>(object) + offset : address(object, member);
    }
    const void* Address(const void* object) const { return Address(const_cast<void*>(object)); }
};

// What a record class declares about itself (see ClassDescription): whether it is a serializable
// level, its parent in the class chain, its persisted fields with ids and optional flags, and the
// indices under which it names its serializable subclasses. Built once per class by FieldContext.
class ClassInfo {
public:
    using Resolver = const ClassInfo& (*)();
    using Owned = std::unique_ptr<void, void (*)(void*)>;

    ClassInfo(std::string name, std::type_index type) : m_Name(std::move(name)), m_Type(type) {
        m_SlotOfId.fill(-1);
    }

    const std::string& Name() const { return m_Name; }
    std::type_index CppType() const { return m_Type; }
    bool IsSerializeAble() const { return m_SerializeAble; }
    // A fault in the class's own description (two fields with one id, ...); empty when sound.
    const std::string& DescriptionError() const { return m_Error; }

    Resolver ParentResolver() const { return m_Parent; }
    const ClassInfo* Parent() const { return m_Parent ? &m_Parent() : nullptr; }
    void* ToParent(void* object) const { return m_ToParent(object); }
    const void* ToParent(const void* object) const { return m_ToParent(const_cast<void*>(object)); }

    // The field table: three parallel arrays in declaration order.
    const std::vector<FieldAccess>& Fields() const { return m_Fields; }
    const std::vector<std::uint8_t>& Ids() const { return m_Ids; }
    const std::vector<std::uint8_t>& Optionals() const { return m_Optionals; }
    // Position of the field with this id in the table, or -1.
    int SlotOfId(std::uint8_t id) const { return m_SlotOfId[id]; }

    // The serializable subclass this class names with `index`, or null.
    const ClassInfo* Subclass(std::uint8_t index) const;
    // The index under which this class names `subclass`.
    std::optional<std::uint8_t> IndexOf(const ClassInfo& subclass) const;

    bool CanCreate() const { return m_Create != nullptr; }
    // A new object made with the class's own constructor; its most-derived address.
    Owned Create() const { return Owned(m_Create(), m_Destroy); }
    // The address of the `target` part of an object of this class, or null if it has none.
    void* UpcastTo(void* object, std::type_index target) const;
    // The class as a by-value record type.
    const TypeInfo& ValueType() const { return m_ValueType(); }

private:
    template <class T>
    friend class ClassDescription;
    friend class FieldContext;

    struct Inheritance {
        std::uint8_t index;
        Resolver subclass;
    };

    std::string m_Name;
    std::type_index m_Type;
    bool m_SerializeAble = false;
    std::string m_Error;
    Resolver m_Parent = nullptr;
    void* (*m_ToParent)(void*) = nullptr;
    std::vector<FieldAccess> m_Fields;
    std::vector<std::uint8_t> m_Ids;
    std::vector<std::uint8_t> m_Optionals;
    std::array<std::int16_t, 256> m_SlotOfId;
    std::vector<Inheritance> m_Inheritances;
    void* (*m_Create)() = nullptr;
    void (*m_Destroy)(void*) = nullptr;
    const TypeInfo& (*m_ValueType)() = nullptr;
};

}  // namespace regolith
