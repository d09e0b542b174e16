#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "persistence/EPrimitiveType.h"

namespace regolith {

class ClassInfo;

// The families the serializer components tell apart.
enum class TypeKind : std::uint8_t {
    Other,      // nothing built in handles it; a registered component may
    Primitive,  // written raw by the byte layer: numbers, vectors, colours, texts
    Nullable,   // std::optional of a value kind
    Enum,
    Record,       // a described class: by value, std::optional or std::unique_ptr (class chains)
    EngineValue,  // BoneWeight, Bounds
    Collider,
    Collider2D,
    Array,  // regolith::Array of any rank
    List,   // std::vector
    Mesh,
    HashSet,     // std::set
    Queue,       // std::queue
    Dictionary,  // std::map
};

enum class EngineShape : std::uint8_t {
    None,
    BoneWeight,
    Bounds,
    BoxCollider,
    SphereCollider,
    CapsuleCollider,
    MeshCollider,
    BoxCollider2D,
    EdgeCollider2D,
    CapsuleCollider2D,
    CircleCollider2D,
    PolygonCollider2D,
};

// Run-time description of one C++ type, made once per type by TypeOf<T>(). Values travel as
// pointers to storage of that type; the operations below are the only way the components touch
// them. Operations that do not apply to the kind are null.
struct TypeInfo {
    std::string name;
    std::type_index cppType = typeid(void);
    TypeKind kind = TypeKind::Other;
    EPrimitiveType primitive = EPrimitiveType::BYTE;  // Primitive only
    EngineShape shape = EngineShape::None;
    std::uint8_t enumSize = 0;  // Enum: bytes of the underlying integer
    bool enumSigned = false;

    void* (*create)() = nullptr;  // a new default value, released with destroy
    void (*destroy)(void*) = nullptr;
    void (*reset)(void*) = nullptr;  // assigns the default value

    // Reference-like kinds (texts, lists, arrays, sets, queues, dictionaries, colliders, meshes)
    // spelled std::optional<T> can be null; `inner` is T. Also the wrapped type of Nullable.
    bool nullableReference = false;
    const TypeInfo* inner = nullptr;
    bool (*hasValue)(const void*) = nullptr;
    const void* (*value)(const void*) = nullptr;
    void* (*emplace)(void*) = nullptr;  // holds a default value now; answers where
    void (*setNull)(void*) = nullptr;

    // Record: the declared class and the three ways to hold one.
    const ClassInfo& (*declaredClass)() = nullptr;
    // The object held and its run-time class; null for a null reference.
    const void* (*object)(const void* holder, const ClassInfo** runtimeClass) = nullptr;
    // Puts a new object of class `lowest` into the holder; answers its most-derived address.
    void* (*prepare)(void* holder, const ClassInfo& lowest) = nullptr;

    // List and Array: the element type and sequence access.
    const TypeInfo* element = nullptr;
    std::size_t rank = 0;
    std::size_t (*size)(const void*) = nullptr;
    const void* (*at)(const void*, std::size_t) = nullptr;
    void* (*append)(void*) = nullptr;  // a new default element at the end
    void (*clear)(void*) = nullptr;
    void (*reserve)(void*, std::size_t) = nullptr;
    void (*getShape)(const void*, std::int32_t* lengths, std::int32_t* lowerBounds) = nullptr;
    void (*setShape)(void*, const std::int32_t* lengths, const std::int32_t* lowerBounds) = nullptr;

    // HashSet and Queue (and size, clear, element above).
    void (*forEach)(const void*, void (*visit)(const void* element, void* context), void* context) = nullptr;
    void (*insert)(void* container, void* element) = nullptr;  // moves from element

    // Dictionary: keys and values travel as two arrays.
    const TypeInfo* keyArray = nullptr;
    const TypeInfo* valueArray = nullptr;
    void (*toArrays)(const void* map, void* keys, void* values) = nullptr;
    bool (*fromArrays)(void* map, void* keys, void* values) = nullptr;  // false on a repeated key

    bool IsPrimitive() const { return kind == TypeKind::Primitive; }
};

template <class T>
const TypeInfo& TypeOf();

// The object a reference-like value refers to (null for an empty std::optional) and its own type.
inline const void* Referent(const TypeInfo& type, const void* value, const TypeInfo*& actual) {
    if (type.nullableReference) {
        actual = type.inner;
        return type.hasValue(value) ? type.value(value) : nullptr;
    }
    actual = &type;
    return value;
}

// Makes the reference-like value non-null and answers the storage to read into.
inline void* ReferentForRead(const TypeInfo& type, void* value, const TypeInfo*& actual) {
    if (type.nullableReference) {
        actual = type.inner;
        return type.emplace(value);
    }
    actual = &type;
    return value;
}

// A null read into a type that cannot be null leaves its default value.
inline void SetNullOrDefault(const TypeInfo& type, void* value) {
    if (type.nullableReference) {
        type.setNull(value);
    } else if (type.reset != nullptr) {
        type.reset(value);
    }
}

// An owned value of a run-time type.
class Boxed {
public:
    Boxed() = default;
    explicit Boxed(const TypeInfo& type) : type_(&type), value_(type.create(), type.destroy) {}

    const TypeInfo* type() const { return type_; }
    void* get() { return value_.get(); }
    const void* get() const { return value_.get(); }
    explicit operator bool() const { return value_ != nullptr; }

    // The value as a T, or null when it holds another type.
    template <class T>
    T* As() {
        return type_ != nullptr && type_->cppType == typeid(T) ? static_cast<T*>(value_.get()) : nullptr;
    }

private:
    static void NoDelete(void*) {}

    const TypeInfo* type_ = nullptr;
    std::unique_ptr<void, void (*)(void*)> value_{nullptr, &Boxed::NoDelete};
};

// Names for error texts: the class name without namespaces or enclosing classes.
std::string ClassNameOf(const std::type_info& type);

}  // namespace regolith
