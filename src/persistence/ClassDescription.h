#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "persistence/ClassInfo.h"
#include "persistence/TypeInfo.h"

namespace regolith {

// How a record class declares what the serializer stores of it. A record provides, in its own
// namespace, a function found by argument-dependent lookup:
//
//     struct UnitForSave {
//         std::int32_t x = 0;
//         std::int32_t z = 0;
//     };
//     inline void DescribeClass(ClassDescription<UnitForSave>& c) {
//         c.SerializeAbleClass();
//         c.SerializeAbleField(0, &UnitForSave::x);
//         c.SerializeAbleField(1, &UnitForSave::z);
//     }
//
// Fields are listed in declaration order, each class listing only its own. A record used as a
// field of another must have its DescribeClass declared before the other's. In a class chain the
// base names each serializable subclass with ClassInheritance<Sub>(index) and each subclass names
// its base with BaseClass<Base>(); declare those functions after all classes of the chain. A
// subclass that is no level of its own and that nothing names must be made known with
// ClassOf<Sub>() before one is written through a base pointer.
template <class T>
class ClassDescription {
public:
    explicit ClassDescription(ClassInfo& info) : m_Info(info) {}

    // SerializeAbleClassAttribute: the class is a level of its own (its subclasses are not, unless
    // they say so themselves).
    void SerializeAbleClass() { m_Info.m_SerializeAble = true; }

    template <class Base>
    void BaseClass() {
        static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>,
                      "BaseClass must be a base of T");
        static_assert(std::has_virtual_destructor_v<Base>,
                      "a base held through a pointer needs a virtual destructor");
        m_Info.m_Parent = &ClassOf<Base>;
        m_Info.m_ToParent = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
    }

    // ClassInheritanceAttribute: the serializable subclass `Sub` is number `index` under this class.
    template <class Sub>
    void ClassInheritance(std::uint8_t index) {
        static_assert(std::is_base_of_v<T, Sub> && !std::is_same_v<Sub, T>,
                      "ClassInheritance names a subclass");
        for (const auto& entry : m_Info.m_Inheritances) {
            if (entry.index == index) {
                Fault("Type: " + m_Info.Name() +
                      " already contains a ClassInheritanceAttribute with index: " + std::to_string(index));
                return;
            }
        }
        m_Info.m_Inheritances.push_back({index, &ClassOf<Sub>});
    }

    // SerializeAbleFieldAttribute.
    template <class F>
    void SerializeAbleField(std::uint8_t id, F T::*member) {
        Add(id, member, false);
    }
    // SerializeAbleFieldOptionalAttribute: stored like any field; only its absence reads differently.
    template <class F>
    void SerializeAbleFieldOptional(std::uint8_t id, F T::*member) {
        Add(id, member, true);
    }

private:
    void Fault(std::string text) {
        if (m_Info.m_Error.empty()) {
            m_Info.m_Error = std::move(text);
        }
    }

    template <class F>
    void Add(std::uint8_t id, F T::*member, bool optional) {
        if (m_Info.m_SlotOfId[id] >= 0) {
            Fault("Type: " + m_Info.Name() +
                  " already contains a field with serialize id: " + std::to_string(id));
            return;
        }
        if (m_Info.m_Fields.size() >= 255) {
            Fault("Type: " + m_Info.Name() + " has more than 255 serialize fields");
            return;
        }
        FieldAccess access;
        static_assert(sizeof(member) <= sizeof(access.member));
        std::memcpy(access.member, &member, sizeof(member));
        access.address = [](void* object, const unsigned char* stored) -> void* {
            F T::*field;
            std::memcpy(&field, stored, sizeof(field));
            return &(static_cast<T*>(object)->*field);
        };
        if constexpr (std::is_standard_layout_v<T> && std::is_default_constructible_v<T>) {
            // No virtual bases or functions: the field sits at the same offset in every object.
            T probe{};
            access.offset =
                reinterpret_cast<unsigned char*>(&(probe.*member)) - reinterpret_cast<unsigned char*>(&probe);
        }
        access.type = &TypeOf<F>();
        m_Info.m_SlotOfId[id] = static_cast<std::int16_t>(m_Info.m_Fields.size());
        m_Info.m_Fields.push_back(access);
        m_Info.m_Ids.push_back(id);
        m_Info.m_Optionals.push_back(optional ? 1 : 0);
    }

    ClassInfo& m_Info;
};

// A class that describes itself to the serializer.
template <class T>
concept DescribedClass = std::is_class_v<T> && requires(ClassDescription<T>& d) {
    DescribeClass(d);
};

}  // namespace regolith
