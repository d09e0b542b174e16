/*
 * Builds the run-time description of a C++ type from compile-time traits. TypeOf keeps one static
 * result per instantiation, and MakeTypeInfo fills it: value operations first, then the primitive
 * lookup, then a single branch chosen by the traits. The operations are captureless lambdas that
 * cast void* back to T, so they must be given storage of exactly the described type. Containers
 * and wrappers call TypeOf for their inner types and keep pointers to those statics. Records go
 * through FillRecordOps, which gives the three kinds of holder the same object and prepare
 * operations.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "persistence/Array.h"
#include "persistence/ClassDescription.h"
#include "persistence/EngineTypes.h"
#include "persistence/FieldContext.h"
#include "persistence/PrimitiveTypeMatcher.h"
#include "persistence/SerializationError.h"
#include "persistence/TypeInfo.h"

namespace regolith {

namespace detail {

// These traits match the exact template only, and a const type would miss them, which is why
// TypeOf strips top-level qualifiers before the traits are used.
template <class T>
struct OptionalOf : std::false_type {};
template <class T>
struct OptionalOf<std::optional<T>> : std::true_type {
    using type = T;
};

template <class T>
struct UniquePtrOf : std::false_type {};
// Matches the default deleter only; a unique_ptr with a custom deleter is not recognised as a
// record holder.
template <class T>
struct UniquePtrOf<std::unique_ptr<T>> : std::true_type {
    using type = T;
};

template <class T>
struct VectorOf : std::false_type {};
template <class T, class A>
struct VectorOf<std::vector<T, A>> : std::true_type {
    using type = T;
};

template <class T>
struct ArrayOf : std::false_type {};
template <class T, std::size_t R>
struct ArrayOf<Array<T, R>> : std::true_type {
    using type = T;
    static constexpr std::size_t rank = R;
};

// The primary template inherits a member named type from std::false_type. MakeTypeInfo depends on
// that when it names both SetOf<T>::type and QueueOf<T>::type inside one conditional_t.
template <class T>
struct SetOf : std::false_type {};
template <class T, class C, class A>
struct SetOf<std::set<T, C, A>> : std::true_type {
    using type = T;
};

template <class T>
struct QueueOf : std::false_type {};
template <class T, class C>
struct QueueOf<std::queue<T, C>> : std::true_type {
    using type = T;
};

template <class T>
struct MapOf : std::false_type {};
template <class K, class V, class C, class A>
struct MapOf<std::map<K, V, C, A>> : std::true_type {
    using key = K;
    using mapped = V;
};

// Compares exact types, so a class derived from one of these yields None.
template <class T>
constexpr EngineShape ShapeOf() {
    if constexpr (std::is_same_v<T, BoneWeight>) {
        return EngineShape::BoneWeight;
    } else if constexpr (std::is_same_v<T, Bounds>) {
        return EngineShape::Bounds;
    } else if constexpr (std::is_same_v<T, BoxColliderData>) {
        return EngineShape::BoxCollider;
    } else if constexpr (std::is_same_v<T, SphereColliderData>) {
        return EngineShape::SphereCollider;
    } else if constexpr (std::is_same_v<T, CapsuleColliderData>) {
        return EngineShape::CapsuleCollider;
    } else if constexpr (std::is_same_v<T, MeshColliderData>) {
        return EngineShape::MeshCollider;
    } else if constexpr (std::is_same_v<T, BoxCollider2DData>) {
        return EngineShape::BoxCollider2D;
    } else if constexpr (std::is_same_v<T, EdgeCollider2DData>) {
        return EngineShape::EdgeCollider2D;
    } else if constexpr (std::is_same_v<T, CapsuleCollider2DData>) {
        return EngineShape::CapsuleCollider2D;
    } else if constexpr (std::is_same_v<T, CircleCollider2DData>) {
        return EngineShape::CircleCollider2D;
    } else if constexpr (std::is_same_v<T, PolygonCollider2DData>) {
        return EngineShape::PolygonCollider2D;
    } else {
        return EngineShape::None;
    }
}

// The switch has no default label, so compilers that check enum switches can report a shape added
// without a name.
constexpr const char* ShapeName(EngineShape shape) {
    switch (shape) {
        case EngineShape::BoneWeight:
            return "BoneWeight";
        case EngineShape::Bounds:
            return "Bounds";
        case EngineShape::BoxCollider:
            return "BoxCollider";
        case EngineShape::SphereCollider:
            return "SphereCollider";
        case EngineShape::CapsuleCollider:
            return "CapsuleCollider";
        case EngineShape::MeshCollider:
            return "MeshCollider";
        case EngineShape::BoxCollider2D:
            return "BoxCollider2D";
        case EngineShape::EdgeCollider2D:
            return "EdgeCollider2D";
        case EngineShape::CapsuleCollider2D:
            return "CapsuleCollider2D";
        case EngineShape::CircleCollider2D:
            return "CircleCollider2D";
        case EngineShape::PolygonCollider2D:
            return "PolygonCollider2D";
        case EngineShape::None:
            break;
    }
    return "";
}

// Kinds that, like class references, can be null in the format; std::optional of them is their
// nullable spelling rather than a Nullable wrapper.
template <class T>
constexpr bool IsReferenceLike() {
    // BoneWeight and Bounds are shapes but plain values, so they are excluded below and their
    // std::optional becomes a Nullable wrapper.
    constexpr EngineShape shape = ShapeOf<T>();
    return std::is_same_v<T, std::string> || DescribedClass<T> ||
           (shape != EngineShape::None && shape != EngineShape::BoneWeight && shape != EngineShape::Bounds) ||
           ArrayOf<T>::value || VectorOf<T>::value || std::is_same_v<T, MeshData> || SetOf<T>::value ||
           QueueOf<T>::value || MapOf<T>::value;
}

// A type that is abstract or lacks a default constructor keeps create, destroy and reset null.
// Boxed calls create without testing it, so such a type must not be boxed. A type that cannot be
// move-assigned loses only reset.
template <class T>
void FillValueOps(TypeInfo& t) {
    t.cppType = typeid(T);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        // make_unique value-initialises, so a plain number starts at zero. Ownership passes to the
        // caller, who must give the pointer back to the destroy of the same TypeInfo.
        t.create = []() -> void* { return std::make_unique<T>().release(); };
        t.destroy = [](void* p) { std::unique_ptr<T> owned(static_cast<T*>(p)); };
        if constexpr (std::is_move_assignable_v<T>) {
            t.reset = [](void* p) { *static_cast<T*>(p) = T{}; };
        }
    }
}

// Gives read access to the elements of a std::queue without popping or copying them. The standard
// adapter keeps its container in the protected member c, which only a derived class may name; the
// resulting member pointer belongs to the base, so it applies to an ordinary queue.
template <class Q>
const typename Q::container_type& QueueContainer(const Q& queue) {
    struct Access : Q {
        static const typename Q::container_type& Get(const Q& q) { return q.*(&Access::c); }
    };
    return Access::Get(queue);
}

[[noreturn]] void ThrowNotStorable(const ClassInfo& lowest, const std::string& declared);
[[noreturn]] void ThrowCannotCreate(const ClassInfo& lowest);
[[noreturn]] void ThrowUnknownRuntimeClass(const std::string& base, const std::type_info& runtime);

// The three ways to hold a record R: by value, std::optional<R>, std::unique_ptr<R>.
template <class R, class Holder>
void FillRecordOps(TypeInfo& t) {
    t.kind = TypeKind::Record;
    t.name = ClassNameOf(typeid(R));
    // Stores the function without calling it, so this description can be built before the class
    // description is needed, even when the class refers to itself through its fields.
    t.declaredClass = &ClassOf<R>;
    if constexpr (std::is_same_v<Holder, R>) {
        // A record held by value is never null, and its run-time class is always the declared one.
        t.object = [](const void* holder, const ClassInfo** cls) -> const void* {
            *cls = &ClassOf<R>();
            return holder;
        };
        t.prepare = [](void* holder, const ClassInfo& lowest) -> void* {
            // Demands the exact class, because storage for an R has no room for a derived object.
            if (lowest.CppType() != typeid(R)) {
                ThrowNotStorable(lowest, ClassNameOf(typeid(R)));
            }
            // Starts from a fresh object so that nothing from the previous value survives the
            // read. A class that cannot be default-constructed or move-assigned keeps its present
            // contents.
            if constexpr (std::is_default_constructible_v<R> && std::is_move_assignable_v<R>) {
                *static_cast<R*>(holder) = R{};
            }
            return holder;
        };
    } else if constexpr (OptionalOf<Holder>::value) {
        t.nullableReference = true;
        t.setNull = [](void* holder) { static_cast<Holder*>(holder)->reset(); };
        t.object = [](const void* holder, const ClassInfo** cls) -> const void* {
            const auto& opt = *static_cast<const Holder*>(holder);
            *cls = &ClassOf<R>();
            return opt ? &*opt : nullptr;
        };
        t.prepare = [](void* holder, const ClassInfo& lowest) -> void* {
            if (lowest.CppType() != typeid(R)) {
                ThrowNotStorable(lowest, ClassNameOf(typeid(R)));
            }
            // emplace destroys any earlier object and constructs a new one in the same storage.
            return &static_cast<Holder*>(holder)->emplace();
        };
    } else {
        t.nullableReference = true;
        t.setNull = [](void* holder) { static_cast<Holder*>(holder)->reset(); };
        t.object = [](const void* holder, const ClassInfo** cls) -> const void* {
            const R* p = static_cast<const Holder*>(holder)->get();
            // A null holder returns before the class pointer is written, so callers must test the
            // returned address before they use the class.
            if (p == nullptr) {
                return nullptr;
            }
            // typeid sees the dynamic type only for polymorphic classes; for others the declared
            // class is all that can be known.
            if constexpr (std::is_polymorphic_v<R>) {
                const std::type_info& runtime = typeid(*p);
                if (runtime != typeid(R)) {
                    // A derived class has to be known to FieldContext; otherwise writing stops
                    // with an error instead of silently saving only the base part.
                    const ClassInfo* found = FieldContext::Instance().Find(runtime);
                    if (found == nullptr) {
                        ThrowUnknownRuntimeClass(ClassNameOf(typeid(R)), runtime);
                    }
                    *cls = found;
                    // With multiple inheritance the R part may not lie at the start of the object.
                    // The cast yields the address of the whole object, which is the one that fits
                    // the class found.
                    return dynamic_cast<const void*>(p);
                }
            }
            *cls = &ClassOf<R>();
            return p;
        };
        t.prepare = [](void* holder, const ClassInfo& lowest) -> void* {
            if (!lowest.CanCreate()) {
                ThrowCannotCreate(lowest);
            }
            // The new object stays owned by this local until every check has passed. A failure
            // therefore frees it and leaves the holder's old object in place.
            ClassInfo::Owned created = lowest.Create();
            void* asDeclared = lowest.UpcastTo(created.get(), typeid(R));
            if (asDeclared == nullptr) {
                ThrowNotStorable(lowest, ClassNameOf(typeid(R)));
            }
            // Two addresses are in play: the holder takes the R pointer, while the caller gets the
            // most-derived one to fill in. The holder later deletes through R, so storing derived
            // classes requires a virtual destructor in R.
            void* mostDerived = created.release();
            static_cast<Holder*>(holder)->reset(static_cast<R*>(asDeclared));
            return mostDerived;
        };
    }
}

template <class T>
TypeInfo MakeTypeInfo() {
    TypeInfo t;
    FillValueOps<T>(t);
    // The matcher is asked before the branches, so a type it knows is primitive even if a trait
    // below would also match.
    if (auto primitive = PrimitiveTypeMatcher::Find(typeid(T))) {
        t.kind = TypeKind::Primitive;
        t.primitive = *primitive;
        t.name = PrimitiveTypeMatcher::Name(*primitive);
        if constexpr (OptionalOf<T>::value) {
            // Only the flag is set. The operations for reaching or replacing the inner value stay
            // null, so a primitive must not be handled through them.
            t.nullableReference = true;
        }
        return t;
    }
    if constexpr (OptionalOf<T>::value) {
        using U = typename OptionalOf<T>::type;
        // An optional record is described by object and prepare; inner, hasValue, value and
        // emplace stay null for it.
        if constexpr (DescribedClass<U>) {
            FillRecordOps<U, T>(t);
        } else {
            const TypeInfo& u = TypeOf<U>();
            t.inner = &u;
            t.hasValue = [](const void* p) { return static_cast<const T*>(p)->has_value(); };
            // The first star reaches the optional and the second its content, unchecked, so
            // hasValue must have answered true before.
            t.value = [](const void* p) -> const void* { return &**static_cast<const T*>(p); };
            t.emplace = [](void* p) -> void* { return &static_cast<T*>(p)->emplace(); };
            t.setNull = [](void* p) { static_cast<T*>(p)->reset(); };
            if constexpr (IsReferenceLike<U>()) {
                t.nullableReference = true;
                // Only kind, shape and name are copied. Element access and the other container
                // operations exist on inner alone, so callers have to step through Referent or
                // ReferentForRead first.
                t.kind = u.kind;
                t.shape = u.shape;
                t.name = u.name;
            } else {
                t.kind = TypeKind::Nullable;
                t.name = "Nullable<" + u.name + ">";
            }
        }
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        t.kind = TypeKind::Enum;
        t.name = ClassNameOf(typeid(T));
        // EnumSerializer picks the width it reads and writes from this size.
        t.enumSize = sizeof(U);
        t.enumSigned = std::is_signed_v<U>;
    } else if constexpr (DescribedClass<T>) {
        FillRecordOps<T, T>(t);
    } else if constexpr (UniquePtrOf<T>::value && DescribedClass<typename UniquePtrOf<T>::type>) {
        FillRecordOps<typename UniquePtrOf<T>::type, T>(t);
    } else if constexpr (ShapeOf<T>() != EngineShape::None) {
        constexpr EngineShape shape = ShapeOf<T>();
        t.shape = shape;
        t.name = ShapeName(shape);
        if constexpr (shape == EngineShape::BoneWeight || shape == EngineShape::Bounds) {
            t.kind = TypeKind::EngineValue;
        } else if constexpr (shape == EngineShape::BoxCollider || shape == EngineShape::SphereCollider ||
                             shape == EngineShape::CapsuleCollider || shape == EngineShape::MeshCollider) {
            t.kind = TypeKind::Collider;
        } else {
            t.kind = TypeKind::Collider2D;
        }
    } else if constexpr (std::is_same_v<T, MeshData>) {
        t.kind = TypeKind::Mesh;
        t.name = "Mesh";
    } else if constexpr (ArrayOf<T>::value) {
        using E = typename ArrayOf<T>::type;
        constexpr std::size_t rank = ArrayOf<T>::rank;
        t.kind = TypeKind::Array;
        t.element = &TypeOf<E>();
        t.rank = rank;
        // The name has one comma fewer than the rank: an element Foo gives "Foo[]" at rank 1 and
        // "Foo[,,]" at rank 3.
        t.name = t.element->name + "[" + std::string(rank - 1, ',') + "]";
        t.size = [](const void* p) { return static_cast<const T*>(p)->elements.size(); };
        // The index is flat across all dimensions and is not checked against the size.
        t.at = [](const void* p, std::size_t i) -> const void* {
            return &static_cast<const T*>(p)->elements[i];
        };
        // The address points into a vector and may become invalid at the next append, unless
        // enough room was reserved.
        t.append = [](void* p) -> void* { return &static_cast<T*>(p)->elements.emplace_back(); };
        t.clear = [](void* p) { static_cast<T*>(p)->elements.clear(); };
        t.reserve = [](void* p, std::size_t n) { static_cast<T*>(p)->elements.reserve(n); };
        // Both output buffers must have room for rank entries.
        t.getShape = [](const void* p, std::int32_t* lengths, std::int32_t* lowerBounds) {
            const T& a = *static_cast<const T*>(p);
            for (std::size_t d = 0; d < rank; ++d) {
                lengths[d] = a.lengths[d];
                lowerBounds[d] = a.lowerBounds[d];
            }
        };
        // Records the shape only; the elements are neither added nor removed, so the caller must
        // append as many as the lengths call for.
        t.setShape = [](void* p, const std::int32_t* lengths, const std::int32_t* lowerBounds) {
            T& a = *static_cast<T*>(p);
            for (std::size_t d = 0; d < rank; ++d) {
                a.lengths[d] = lengths[d];
                a.lowerBounds[d] = lowerBounds[d];
            }
        };
    } else if constexpr (VectorOf<T>::value) {
        using E = typename VectorOf<T>::type;
        // std::vector<bool> packs its values into bits, so at and append would have no address to
        // return.
        static_assert(!std::is_same_v<E, bool>, "std::vector<bool> has no element storage");
        t.kind = TypeKind::List;
        t.element = &TypeOf<E>();
        t.name = "List<" + t.element->name + ">";
        t.size = [](const void* p) { return static_cast<const T*>(p)->size(); };
        t.at = [](const void* p, std::size_t i) -> const void* { return &(*static_cast<const T*>(p))[i]; };
        t.append = [](void* p) -> void* { return &static_cast<T*>(p)->emplace_back(); };
        t.clear = [](void* p) { static_cast<T*>(p)->clear(); };
        t.reserve = [](void* p, std::size_t n) { static_cast<T*>(p)->reserve(n); };
    } else if constexpr (SetOf<T>::value || QueueOf<T>::value) {
        using E = std::conditional_t<SetOf<T>::value, typename SetOf<T>::type, typename QueueOf<T>::type>;
        t.element = &TypeOf<E>();
        t.size = [](const void* p) -> std::size_t { return static_cast<const T*>(p)->size(); };
        if constexpr (SetOf<T>::value) {
            t.kind = TypeKind::HashSet;
            t.name = "HashSet<" + t.element->name + ">";
            t.clear = [](void* p) { static_cast<T*>(p)->clear(); };
            t.forEach = [](const void* p, void (*visit)(const void*, void*), void* context) {
                for (const E& e : *static_cast<const T*>(p)) {
                    visit(&e, context);
                }
            };
            // An element equal to one already in the set is dropped without notice.
            t.insert = [](void* p, void* e) { static_cast<T*>(p)->insert(std::move(*static_cast<E*>(e))); };
        } else {
            t.kind = TypeKind::Queue;
            t.name = "Queue<" + t.element->name + ">";
            // std::queue has no clear function, so an empty queue is assigned instead.
            t.clear = [](void* p) { *static_cast<T*>(p) = T{}; };
            t.forEach = [](const void* p, void (*visit)(const void*, void*), void* context) {
                // Visits from front to back, so inserting the elements in the same order rebuilds
                // the queue.
                for (const E& e : QueueContainer(*static_cast<const T*>(p))) {
                    visit(&e, context);
                }
            };
            t.insert = [](void* p, void* e) { static_cast<T*>(p)->push(std::move(*static_cast<E*>(e))); };
        }
    } else if constexpr (MapOf<T>::value) {
        using K = typename MapOf<T>::key;
        using V = typename MapOf<T>::mapped;
        using KeyArray = Array<K>;
        using ValueArray = Array<V>;
        t.kind = TypeKind::Dictionary;
        t.keyArray = &TypeOf<KeyArray>();
        t.valueArray = &TypeOf<ValueArray>();
        t.name = "Dictionary<" + t.keyArray->element->name + "," + t.valueArray->element->name + ">";
        t.size = [](const void* p) -> std::size_t { return static_cast<const T*>(p)->size(); };
        t.clear = [](void* p) { static_cast<T*>(p)->clear(); };
        t.toArrays = [](const void* p, void* keys, void* values) {
            const T& map = *static_cast<const T*>(p);
            std::vector<K> k;
            std::vector<V> v;
            k.reserve(map.size());
            v.reserve(map.size());
            // Key and value are added in the same step, so equal indexes in the two arrays belong
            // together. Both are copied and the map stays unchanged, which requires copyable
            // types.
            for (const auto& [key, value] : map) {
                k.push_back(key);
                v.push_back(value);
            }
            *static_cast<KeyArray*>(keys) = KeyArray(std::move(k));
            *static_cast<ValueArray*>(values) = ValueArray(std::move(v));
        };
        // Adds to whatever the map holds, so it must be emptied first or old keys count as
        // repeated. The values must be at least as many as the keys, since the loop follows the
        // key count. With keys 5, 7, 5 and an empty map it stops at index 2, answers false and
        // leaves two entries. Elements already visited have been moved from.
        t.fromArrays = [](void* p, void* keys, void* values) {
            T& map = *static_cast<T*>(p);
            auto& k = static_cast<KeyArray*>(keys)->elements;
            auto& v = static_cast<ValueArray*>(values)->elements;
            for (std::size_t i = 0; i < k.size(); ++i) {
                if (!map.emplace(std::move(k[i]), std::move(v[i])).second) {
                    return false;
                }
            }
            return true;
        };
    } else {
        // Types with no built-in handling keep the kind Other. std::int8_t is normally signed
        // char, whose demangled name would differ from the one used here.
        t.name = std::is_same_v<T, std::int8_t> ? std::string("SByte") : ClassNameOf(typeid(T));
    }
    return t;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    // C++ initialises this once, even with several threads. Re-entering it for the same type
    // during that time is undefined, so a chain of element types must not lead back to itself.
    // TypeOf<const X> and TypeOf<X> have separate statics; compare cppType, not addresses.
    static const TypeInfo info = detail::MakeTypeInfo<std::remove_cv_t<T>>();
    return info;
}

}  // namespace regolith
