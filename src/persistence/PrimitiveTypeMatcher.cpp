/*
 * Maps a C++ type to its primitive kind, and a kind to its raw size and its printed name. One
 * table holds the type mapping: Find looks the type up there, and IsPrimitive is merely a test of
 * whether Find succeeded. FixedSize and Name are independent switches over the kind, so a new kind
 * needs a table entry as well as a case in both of them.
 */
#include "persistence/PrimitiveTypeMatcher.h"

#include <cstdint>
#include <string>

#include "persistence/Decimal.h"
#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Matrix4x4.h"
#include "platform/Quaternion.h"
#include "platform/Vector.h"

namespace regolith {

// The table is a function-local static, built on the first call and then shared by reference. That
// makes it usable from other static initialisers, whatever order they run in.
const std::unordered_map<std::type_index, EPrimitiveType>& PrimitiveTypeMatcher::TypeHashSet() {
    using E = EPrimitiveType;
    // Keys are exact types. An enumeration is not found through its underlying integer, and
    // char16_t is a different key from std::uint16_t. Both text spellings map to STRING, so the
    // kind alone does not tell whether a text may be null.
    static const std::unordered_map<std::type_index, EPrimitiveType> set = {
        {typeid(std::uint8_t), E::BYTE},
        {typeid(bool), E::BOOL},
        {typeid(std::int16_t), E::INT16},
        {typeid(std::int32_t), E::INT32},
        {typeid(std::int64_t), E::INT64},
        {typeid(std::uint16_t), E::UINT16},
        {typeid(std::uint32_t), E::UINT32},
        {typeid(std::uint64_t), E::UINT64},
        {typeid(float), E::FLOAT},
        {typeid(double), E::DOUBLE},
        {typeid(Decimal), E::DECIMAL},
        {typeid(char16_t), E::CHAR},
        {typeid(Color), E::COLOR},
        {typeid(Color32), E::COLOR32},
        {typeid(Vector2), E::VECTOR2},
        {typeid(Vector3), E::VECTOR3},
        {typeid(Vector4), E::VECTOR4},
        {typeid(Quaternion), E::QUATERNION},
        {typeid(Matrix4x4), E::MATRIX4X4},
        {typeid(Plane), E::PLANE},
        {typeid(Ray), E::RAY},
        {typeid(Rect), E::RECT},
        {typeid(std::string), E::STRING},
        {typeid(std::optional<std::string>), E::STRING},
    };
    return set;
}

// A type outside the table gives nullopt, an ordinary answer and not an error.
std::optional<EPrimitiveType> PrimitiveTypeMatcher::Find(std::type_index type) {
    const auto& set = TypeHashSet();
    auto it = set.find(type);
    if (it == set.end()) {
        return std::nullopt;
    }
    return it->second;
}

// These are sizes of the written form, not sizeof: STRING gives 4 however long the text is, so for
// texts the result is a lower bound.
std::size_t PrimitiveTypeMatcher::FixedSize(EPrimitiveType kind) {
    switch (kind) {
        case EPrimitiveType::BYTE:
        case EPrimitiveType::BOOL:
        case EPrimitiveType::CHAR:
            return 1;
        case EPrimitiveType::INT16:
        case EPrimitiveType::UINT16:
            return 2;
        case EPrimitiveType::INT32:
        case EPrimitiveType::UINT32:
        case EPrimitiveType::FLOAT:
        case EPrimitiveType::COLOR32:
        case EPrimitiveType::STRING:
            return 4;
        case EPrimitiveType::INT64:
        case EPrimitiveType::UINT64:
        case EPrimitiveType::DOUBLE:
        case EPrimitiveType::VECTOR2:
            return 8;
        case EPrimitiveType::VECTOR3:
            return 12;
        case EPrimitiveType::DECIMAL:
        case EPrimitiveType::COLOR:
        case EPrimitiveType::VECTOR4:
        case EPrimitiveType::QUATERNION:
        case EPrimitiveType::PLANE:
        case EPrimitiveType::RECT:
            return 16;
        case EPrimitiveType::RAY:
            return 24;
        case EPrimitiveType::MATRIX4X4:
            return 64;
    }
    // Reached only by a value that no case handles; the answer is then 1, not 0.
    return 1;
}

// The names do not all follow the enumerators: FLOAT gives Single and BOOL gives Boolean. The
// pointers refer to string literals, so they stay valid and must not be freed.
const char* PrimitiveTypeMatcher::Name(EPrimitiveType kind) {
    switch (kind) {
        case EPrimitiveType::BYTE:
            return "Byte";
        case EPrimitiveType::BOOL:
            return "Boolean";
        case EPrimitiveType::INT16:
            return "Int16";
        case EPrimitiveType::INT32:
            return "Int32";
        case EPrimitiveType::INT64:
            return "Int64";
        case EPrimitiveType::UINT16:
            return "UInt16";
        case EPrimitiveType::UINT32:
            return "UInt32";
        case EPrimitiveType::UINT64:
            return "UInt64";
        case EPrimitiveType::FLOAT:
            return "Single";
        case EPrimitiveType::DOUBLE:
            return "Double";
        case EPrimitiveType::DECIMAL:
            return "Decimal";
        case EPrimitiveType::CHAR:
            return "Char";
        case EPrimitiveType::COLOR:
            return "Color";
        case EPrimitiveType::COLOR32:
            return "Color32";
        case EPrimitiveType::VECTOR2:
            return "Vector2";
        case EPrimitiveType::VECTOR3:
            return "Vector3";
        case EPrimitiveType::VECTOR4:
            return "Vector4";
        case EPrimitiveType::QUATERNION:
            return "Quaternion";
        case EPrimitiveType::MATRIX4X4:
            return "Matrix4x4";
        case EPrimitiveType::PLANE:
            return "Plane";
        case EPrimitiveType::RAY:
            return "Ray";
        case EPrimitiveType::RECT:
            return "Rect";
        case EPrimitiveType::STRING:
            return "String";
    }
    return "?";
}

}  // namespace regolith
