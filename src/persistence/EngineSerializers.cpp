/*
 * Writes engine values, colliders and meshes as bytes and reads them back, with one component for
 * each TypeKind handled here. A method first tests type.kind and answers false before touching the
 * stream, which leaves the type to another component. Next comes a null byte, 1 for null and 0 for
 * a value, then the fields with no names or tags between them. A Serialize and its DeSerialize
 * must therefore agree on the order and width of every field. Simple fields go straight through
 * the byte classes, while arrays and a mesh's bounds nest through the serializer.
 */
#include "persistence/EngineSerializers.h"

#include <algorithm>

#include "persistence/EngineTypes.h"
#include "persistence/Serializer.h"

namespace regolith {

namespace {

// Bounds read back through the engine's setters, in the stored order: centre, extents, then max
// and min (each keeping the other corner), then size (keeping the centre).
void SetMinMax(Bounds& b, Vector3 min, Vector3 max) {
    // The extents must be set first, because the centre is worked out from them. Corners (0,0,0)
    // and (4,2,2) give extents (2,1,1) and centre (2,1,1). Both corners arrive by value, so a
    // caller may pass b.min() or b.max() of the box being changed.
    b.extents = (max - min) * 0.5f;
    b.center = min + b.extents;
}

// The base struct of the argument selects between this overload and the 2D one.
void WriteCommon(ByteWriter& out, const ColliderCommon& c) {
    out.Write(c.contactOffset);
    out.Write(c.enabled);
    out.Write(c.isTrigger);
}

// One statement per field keeps the reads in stored order. As arguments of a single function call
// they could be evaluated in any order.
void ReadCommon(ByteReader& in, ColliderCommon& c) {
    c.contactOffset = in.ReadSingle();
    c.enabled = in.ReadBoolean();
    c.isTrigger = in.ReadBoolean();
}

// Not the 3D order: the density sits between the two flags and the offset ends the block.
void WriteCommon(ByteWriter& out, const Collider2DCommon& c) {
    out.Write(c.enabled);
    out.Write(c.density);
    out.Write(c.isTrigger);
    out.Write(c.offset);
}

void ReadCommon(ByteReader& in, Collider2DCommon& c) {
    c.enabled = in.ReadBoolean();
    c.density = in.ReadSingle();
    c.isTrigger = in.ReadBoolean();
    c.offset = in.ReadVector2();
}

// Writes a null byte for the reference-like value; answers the object, or null once 1 is written.
const void* BeginWrite(const TypeInfo& type, const void* value, ByteWriter& out) {
    // Referent needs a place for a type, but nothing here uses it: the callers choose the layout
    // from the declared type's shape.
    const TypeInfo* actual = nullptr;
    const void* object = Referent(type, value, actual);
    out.Write(std::uint8_t(object == nullptr ? 1 : 0));
    return object;
}

// Reads the null byte; answers the storage to fill, or null after storing the null value.
void* BeginRead(const TypeInfo& type, void* value, ByteReader& in) {
    // No field bytes follow a null, so the caller has to stop reading when it gets null back.
    if (in.ReadByte() == 1) {
        SetNullOrDefault(type, value);
        return nullptr;
    }
    const TypeInfo* actual = nullptr;
    return ReferentForRead(type, value, actual);
}

}  // namespace

bool EngineValueSerializer::Serialize(Serializer&, const TypeInfo& type, const void* value, ByteWriter& out) {
    if (type.kind != TypeKind::EngineValue) {
        return false;
    }
    // The value is cast directly below, without Referent, so it is taken as present and the byte
    // is a constant 0.
    out.Write(std::uint8_t(0));
    // Any other shape of this kind is handled as Bounds, so a new one needs its own branch here
    // and in DeSerialize.
    if (type.shape == EngineShape::BoneWeight) {
        const auto& w = *static_cast<const BoneWeight*>(value);
        out.Write(w.boneIndex0);
        out.Write(w.boneIndex1);
        out.Write(w.boneIndex2);
        out.Write(w.boneIndex3);
        out.Write(w.weight0);
        out.Write(w.weight1);
        out.Write(w.weight2);
        out.Write(w.weight3);
    } else {
        const auto& b = *static_cast<const Bounds*>(value);
        // Centre and extents already fix the box; the other three vectors are derived but still
        // part of the form. Centre (1,1,1) with extents (1,1,1) also writes max (2,2,2), min
        // (0,0,0) and size (2,2,2).
        out.Write(b.center);
        out.Write(b.extents);
        out.Write(b.max());
        out.Write(b.min());
        out.Write(b.size());
    }
    return true;
}

bool EngineValueSerializer::DeSerialize(Serializer&, const TypeInfo& type, ByteReader& in, void* value) {
    if (type.kind != TypeKind::EngineValue) {
        return false;
    }
    // Serialize above always writes 0, yet a 1 is accepted here and handled like any other null.
    if (in.ReadByte() == 1) {
        SetNullOrDefault(type, value);
        return true;
    }
    if (type.shape == EngineShape::BoneWeight) {
        auto& w = *static_cast<BoneWeight*>(value);
        w.boneIndex0 = in.ReadInt32();
        w.boneIndex1 = in.ReadInt32();
        w.boneIndex2 = in.ReadInt32();
        w.boneIndex3 = in.ReadInt32();
        w.weight0 = in.ReadSingle();
        w.weight1 = in.ReadSingle();
        w.weight2 = in.ReadSingle();
        w.weight3 = in.ReadSingle();
    } else {
        auto& b = *static_cast<Bounds*>(value);
        // Both must be in place before the corner steps, since b.min() depends on them.
        b.center = in.ReadVector3();
        b.extents = in.ReadVector3();
        Vector3 max = in.ReadVector3();
        // For bytes that agree with each other, each step sets the same box again, apart from
        // float rounding. Where they disagree, the later field wins: a new max moves the centre as
        // well as the extents.
        SetMinMax(b, b.min(), max);
        Vector3 min = in.ReadVector3();
        SetMinMax(b, min, b.max());
        // Size is twice the extents, so (2,2,2) gives (1,1,1). The centre stays where the two
        // corners put it.
        b.extents = in.ReadVector3() * 0.5f;
    }
    return true;
}

bool ColliderSerializer::Serialize(Serializer&, const TypeInfo& type, const void* value, ByteWriter& out) {
    if (type.kind != TypeKind::Collider) {
        return false;
    }
    const void* object = BeginWrite(type, value, out);
    if (object == nullptr) {
        return true;
    }
    // The shape decides the cast, so it must match the struct behind the pointer. No shape tag is
    // written, which means the reader has to be given the same declared type.
    switch (type.shape) {
        case EngineShape::BoxCollider: {
            const auto& c = *static_cast<const BoxColliderData*>(object);
            WriteCommon(out, c);
            out.Write(c.center);
            out.Write(c.size);
            break;
        }
        case EngineShape::SphereCollider: {
            const auto& c = *static_cast<const SphereColliderData*>(object);
            WriteCommon(out, c);
            out.Write(c.center);
            out.Write(c.radius);
            break;
        }
        case EngineShape::CapsuleCollider: {
            const auto& c = *static_cast<const CapsuleColliderData*>(object);
            WriteCommon(out, c);
            out.Write(c.center);
            out.Write(c.direction);
            out.Write(c.height);
            out.Write(c.radius);
            break;
        }
        // Takes mesh colliders and also any shape without a case above, so a new 3D shape must get
        // its case in both switches.
        default: {
            const auto& c = *static_cast<const MeshColliderData*>(object);
            WriteCommon(out, c);
            out.Write(c.convex);
            out.Write(c.inflateMesh);
            out.Write(c.skinWidth);
            break;
        }
    }
    return true;
}

bool ColliderSerializer::DeSerialize(Serializer&, const TypeInfo& type, ByteReader& in, void* value) {
    if (type.kind != TypeKind::Collider) {
        return false;
    }
    void* object = BeginRead(type, value, in);
    if (object == nullptr) {
        // Still true: the null byte is consumed and the null stored. Answering false would claim
        // that the type was not handled and leave the stream one byte further on.
        return true;
    }
    switch (type.shape) {
        case EngineShape::BoxCollider: {
            auto& c = *static_cast<BoxColliderData*>(object);
            ReadCommon(in, c);
            c.center = in.ReadVector3();
            c.size = in.ReadVector3();
            break;
        }
        case EngineShape::SphereCollider: {
            auto& c = *static_cast<SphereColliderData*>(object);
            ReadCommon(in, c);
            c.center = in.ReadVector3();
            c.radius = in.ReadSingle();
            break;
        }
        case EngineShape::CapsuleCollider: {
            auto& c = *static_cast<CapsuleColliderData*>(object);
            ReadCommon(in, c);
            c.center = in.ReadVector3();
            c.direction = in.ReadInt32();
            c.height = in.ReadSingle();
            c.radius = in.ReadSingle();
            break;
        }
        default: {
            auto& c = *static_cast<MeshColliderData*>(object);
            ReadCommon(in, c);
            c.convex = in.ReadBoolean();
            c.inflateMesh = in.ReadBoolean();
            c.skinWidth = in.ReadSingle();
            break;
        }
    }
    return true;
}

bool Collider2DSerializer::Serialize(Serializer& serializer, const TypeInfo& type, const void* value,
                                     ByteWriter& out) {
    if (type.kind != TypeKind::Collider2D) {
        return false;
    }
    const void* object = BeginWrite(type, value, out);
    if (object == nullptr) {
        return true;
    }
    // The points of edge and polygon colliders go through the serializer, so their layout is that
    // of any other Array<Vector2> and is not decided here.
    const TypeInfo& points = TypeOf<Array<Vector2>>();
    switch (type.shape) {
        case EngineShape::BoxCollider2D: {
            const auto& c = *static_cast<const BoxCollider2DData*>(object);
            WriteCommon(out, c);
            out.Write(c.autoTiling);
            out.Write(c.edgeRadius);
            out.Write(c.size);
            break;
        }
        case EngineShape::EdgeCollider2D: {
            const auto& c = *static_cast<const EdgeCollider2DData*>(object);
            WriteCommon(out, c);
            out.Write(c.edgeRadius);
            serializer.WriteNested(points, &c.points, out);
            break;
        }
        case EngineShape::CapsuleCollider2D: {
            const auto& c = *static_cast<const CapsuleCollider2DData*>(object);
            WriteCommon(out, c);
            out.Write(c.direction);
            out.Write(c.size);
            break;
        }
        case EngineShape::CircleCollider2D: {
            const auto& c = *static_cast<const CircleCollider2DData*>(object);
            WriteCommon(out, c);
            out.Write(c.radius);
            break;
        }
        default: {
            const auto& c = *static_cast<const PolygonCollider2DData*>(object);
            WriteCommon(out, c);
            out.Write(c.autoTiling);
            out.Write(c.pathCount);
            serializer.WriteNested(points, &c.points, out);
            break;
        }
    }
    return true;
}

bool Collider2DSerializer::DeSerialize(Serializer& serializer, const TypeInfo& type, ByteReader& in,
                                       void* value) {
    if (type.kind != TypeKind::Collider2D) {
        return false;
    }
    void* object = BeginRead(type, value, in);
    if (object == nullptr) {
        return true;
    }
    const TypeInfo& points = TypeOf<Array<Vector2>>();
    switch (type.shape) {
        case EngineShape::BoxCollider2D: {
            auto& c = *static_cast<BoxCollider2DData*>(object);
            ReadCommon(in, c);
            c.autoTiling = in.ReadBoolean();
            c.edgeRadius = in.ReadSingle();
            c.size = in.ReadVector2();
            break;
        }
        case EngineShape::EdgeCollider2D: {
            auto& c = *static_cast<EdgeCollider2DData*>(object);
            ReadCommon(in, c);
            c.edgeRadius = in.ReadSingle();
            // Must name the same TypeInfo as the matching WriteNested, at the same place after the
            // edge radius.
            serializer.ReadNested(points, in, &c.points);
            break;
        }
        case EngineShape::CapsuleCollider2D: {
            auto& c = *static_cast<CapsuleCollider2DData*>(object);
            ReadCommon(in, c);
            c.direction = in.ReadInt32();
            c.size = in.ReadVector2();
            break;
        }
        case EngineShape::CircleCollider2D: {
            auto& c = *static_cast<CircleCollider2DData*>(object);
            ReadCommon(in, c);
            c.radius = in.ReadSingle();
            break;
        }
        default: {
            auto& c = *static_cast<PolygonCollider2DData*>(object);
            ReadCommon(in, c);
            c.autoTiling = in.ReadBoolean();
            c.pathCount = in.ReadInt32();
            serializer.ReadNested(points, in, &c.points);
            break;
        }
    }
    return true;
}

bool MeshSerializer::Serialize(Serializer& serializer, const TypeInfo& type, const void* value,
                               ByteWriter& out) {
    if (type.kind != TypeKind::Mesh) {
        return false;
    }
    const void* object = BeginWrite(type, value, out);
    if (object == nullptr) {
        return true;
    }
    const auto& m = *static_cast<const MeshData*>(object);
    const TypeInfo& v2 = TypeOf<Array<Vector2>>();
    const TypeInfo& v3 = TypeOf<Array<Vector3>>();
    const TypeInfo& ints = TypeOf<Array<std::int32_t>>();
    // Nothing in the bytes names these arrays, and several share a type. Swapping uv and uv2 on
    // one side only would still read without a type mismatch, but fill the wrong channels.
    serializer.WriteNested(TypeOf<Array<Matrix4x4>>(), &m.bindposes, out);
    serializer.WriteNested(TypeOf<Array<BoneWeight>>(), &m.boneWeights, out);
    serializer.WriteNested(TypeOf<Bounds>(), &m.bounds, out);
    serializer.WriteNested(v3, &m.vertices, out);
    serializer.WriteNested(v3, &m.normals, out);
    serializer.WriteNested(TypeOf<Array<Color>>(), &m.colors, out);
    serializer.WriteNested(TypeOf<Array<Color32>>(), &m.colors32, out);
    serializer.WriteNested(v2, &m.uv, out);
    serializer.WriteNested(v2, &m.uv2, out);
    serializer.WriteNested(v2, &m.uv3, out);
    serializer.WriteNested(v2, &m.uv4, out);
    // Checked before the cast, because the count goes out as a signed 32-bit number. The arrays
    // above are already in `out` by now, so a throw leaves a partial mesh behind in it.
    if (m.subMeshes.size() > static_cast<std::size_t>(ByteWriter::maxByteLength)) {
        throw SerializationError("Too many sub-meshes");
    }
    out.Write(static_cast<std::int32_t>(m.subMeshes.size()));
    for (const SubMeshData& sub : m.subMeshes) {
        serializer.WriteNested(ints, &sub.indices, out);
        out.Write(sub.topology);
        serializer.WriteNested(ints, &sub.triangles, out);
    }
    // Tangents come after the sub-meshes, apart from the other vertex arrays, and the reader
    // follows the same order.
    serializer.WriteNested(TypeOf<Array<Vector4>>(), &m.tangents, out);
    return true;
}

bool MeshSerializer::DeSerialize(Serializer& serializer, const TypeInfo& type, ByteReader& in, void* value) {
    if (type.kind != TypeKind::Mesh) {
        return false;
    }
    void* object = BeginRead(type, value, in);
    if (object == nullptr) {
        return true;
    }
    auto& m = *static_cast<MeshData*>(object);
    const TypeInfo& v2 = TypeOf<Array<Vector2>>();
    const TypeInfo& v3 = TypeOf<Array<Vector3>>();
    const TypeInfo& ints = TypeOf<Array<std::int32_t>>();
    serializer.ReadNested(TypeOf<Array<Matrix4x4>>(), in, &m.bindposes);
    serializer.ReadNested(TypeOf<Array<BoneWeight>>(), in, &m.boneWeights);
    serializer.ReadNested(TypeOf<Bounds>(), in, &m.bounds);
    serializer.ReadNested(v3, in, &m.vertices);
    serializer.ReadNested(v3, in, &m.normals);
    serializer.ReadNested(TypeOf<Array<Color>>(), in, &m.colors);
    serializer.ReadNested(TypeOf<Array<Color32>>(), in, &m.colors32);
    serializer.ReadNested(v2, in, &m.uv);
    serializer.ReadNested(v2, in, &m.uv2);
    serializer.ReadNested(v2, in, &m.uv3);
    serializer.ReadNested(v2, in, &m.uv4);
    std::int32_t subMeshCount = in.ReadInt32();
    // Must come before the cast to size_t, which would turn -1 into a huge number. The loop would
    // run zero times for it, and the mesh would pass as one without sub-meshes.
    if (subMeshCount < 0) {
        throw SerializationError("Mesh has a negative sub-mesh count: " + std::to_string(subMeshCount));
    }
    // The loop appends, so sub-meshes already in the object would otherwise stay in front of the
    // ones read.
    m.subMeshes.clear();
    // A sub-mesh takes at least two lengths and its topology byte.
    m.subMeshes.reserve(std::min<std::size_t>(static_cast<std::size_t>(subMeshCount), in.Remaining() / 9));
    // Runs to the stored count, not to the reserved room. A count of 1000 with 90 bytes left
    // reserves 90 / 9 = 10 entries, so a large count alone claims little memory.
    for (std::int32_t i = 0; i < subMeshCount; ++i) {
        // This reference holds only until the next emplace_back, which may move the vector's
        // storage.
        SubMeshData& sub = m.subMeshes.emplace_back();
        serializer.ReadNested(ints, in, &sub.indices);
        sub.topology = in.ReadByte();
        serializer.ReadNested(ints, in, &sub.triangles);
    }
    serializer.ReadNested(TypeOf<Array<Vector4>>(), in, &m.tangents);
    return true;
}

}  // namespace regolith
