/*
 * Holds bone weights, colliders and meshes as structs of public fields with defaults and
 * member-wise equality. Each collider inherits a block of common fields, which the serializers
 * handle through a reference to the base before the shape's own fields. Byte order is set in the
 * serializers, field by field, and not by the order of members here.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "persistence/Array.h"
#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Matrix4x4.h"
#include "platform/Vector.h"

namespace regolith {

// Plain data of the engine objects the serializer knows how to store: exactly the fields their byte
// forms carry. Engine components are copied into and out of these.

struct BoneWeight {
    std::int32_t boneIndex0 = 0;
    std::int32_t boneIndex1 = 0;
    std::int32_t boneIndex2 = 0;
    std::int32_t boneIndex3 = 0;
    float weight0 = 0;
    float weight1 = 0;
    float weight2 = 0;
    float weight3 = 0;
    // Floats compare exactly: a NaN weight makes a value unequal to itself, while 0.0 equals -0.0.
    friend bool operator==(const BoneWeight&, const BoneWeight&) = default;
};

// Fields every 3D collider stores first.
struct ColliderCommon {
    float contactOffset = 0.01f;
    bool enabled = true;
    bool isTrigger = false;
    friend bool operator==(const ColliderCommon&, const ColliderCommon&) = default;
};

struct BoxColliderData : ColliderCommon {
    Vector3 center;
    Vector3 size{1, 1, 1};
    // A defaulted comparison includes the base, so boxes that differ only in isTrigger are
    // unequal.
    friend bool operator==(const BoxColliderData&, const BoxColliderData&) = default;
};

struct SphereColliderData : ColliderCommon {
    Vector3 center;
    float radius = 0.5f;
    friend bool operator==(const SphereColliderData&, const SphereColliderData&) = default;
};

struct CapsuleColliderData : ColliderCommon {
    Vector3 center;
    std::int32_t direction = 1;  // 0 = x, 1 = y, 2 = z
    float height = 2;
    float radius = 0.5f;
    friend bool operator==(const CapsuleColliderData&, const CapsuleColliderData&) = default;
};

struct MeshColliderData : ColliderCommon {
    bool convex = false;
    bool inflateMesh = false;
    float skinWidth = 0.01f;
    friend bool operator==(const MeshColliderData&, const MeshColliderData&) = default;
};

// Fields every 2D collider stores first.
struct Collider2DCommon {
    // Separate from ColliderCommon because the fields differ: density and offset instead of a
    // contact offset.
    bool enabled = true;
    float density = 1;
    bool isTrigger = false;
    Vector2 offset;
    friend bool operator==(const Collider2DCommon&, const Collider2DCommon&) = default;
};

struct BoxCollider2DData : Collider2DCommon {
    bool autoTiling = false;
    float edgeRadius = 0;
    Vector2 size{1, 1};
    friend bool operator==(const BoxCollider2DData&, const BoxCollider2DData&) = default;
};

struct EdgeCollider2DData : Collider2DCommon {
    float edgeRadius = 0;
    Array<Vector2> points;
    friend bool operator==(const EdgeCollider2DData&, const EdgeCollider2DData&) = default;
};

struct CapsuleCollider2DData : Collider2DCommon {
    // Not the 3D capsule's numbering: 1 is horizontal here but the y axis there.
    std::int32_t direction = 0;  // 0 = vertical, 1 = horizontal
    Vector2 size{0.5f, 1};
    friend bool operator==(const CapsuleCollider2DData&, const CapsuleCollider2DData&) = default;
};

struct CircleCollider2DData : Collider2DCommon {
    float radius = 0.5f;
    friend bool operator==(const CircleCollider2DData&, const CircleCollider2DData&) = default;
};

struct PolygonCollider2DData : Collider2DCommon {
    bool autoTiling = false;
    // A number of its own; the struct does not tie it to the length of `points`.
    std::int32_t pathCount = 1;
    Array<Vector2> points;
    friend bool operator==(const PolygonCollider2DData&, const PolygonCollider2DData&) = default;
};

struct SubMeshData {
    Array<std::int32_t> indices;
    std::uint8_t topology = 0;  // 0 = triangles
    Array<std::int32_t> triangles;
    friend bool operator==(const SubMeshData&, const SubMeshData&) = default;
};

struct MeshData {
    Array<Matrix4x4> bindposes;
    Array<BoneWeight> boneWeights;
    // Stored rather than worked out from `vertices`, so code that changes those must set it too.
    Bounds bounds;
    Array<Vector3> vertices;
    Array<Vector3> normals;
    // Independent of `colors32`: filling one does not update the other.
    Array<Color> colors;
    Array<Color32> colors32;
    Array<Vector2> uv;
    Array<Vector2> uv2;
    Array<Vector2> uv3;
    Array<Vector2> uv4;
    // Unlike the arrays around it, this is written by the mesh serializer itself, as a count and
    // then each element.
    std::vector<SubMeshData> subMeshes;
    Array<Vector4> tangents;
    friend bool operator==(const MeshData&, const MeshData&) = default;
};

}  // namespace regolith
