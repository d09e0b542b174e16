#pragma once

#include "persistence/ISerializerComponent.h"

namespace regolith {

// Bone weights and bounding boxes: a null byte, then their numbers.
class EngineValueSerializer : public ISerializerComponent {
public:
    bool Serialize(Serializer& serializer, const TypeInfo& type, const void* value, ByteWriter& out) override;
    bool DeSerialize(Serializer& serializer, const TypeInfo& type, ByteReader& in, void* value) override;
};

// Box, sphere, capsule and mesh colliders: a null byte, the common fields, then the shape's own.
class ColliderSerializer : public ISerializerComponent {
public:
    bool Serialize(Serializer& serializer, const TypeInfo& type, const void* value, ByteWriter& out) override;
    bool DeSerialize(Serializer& serializer, const TypeInfo& type, ByteReader& in, void* value) override;
};

// Box, edge, capsule, circle and polygon 2D colliders, likewise.
class Collider2DSerializer : public ISerializerComponent {
public:
    bool Serialize(Serializer& serializer, const TypeInfo& type, const void* value, ByteWriter& out) override;
    bool DeSerialize(Serializer& serializer, const TypeInfo& type, ByteReader& in, void* value) override;
};

// Meshes: a null byte, then every array nested, the sub-meshes and the tangents.
class MeshSerializer : public ISerializerComponent {
public:
    bool Serialize(Serializer& serializer, const TypeInfo& type, const void* value, ByteWriter& out) override;
    bool DeSerialize(Serializer& serializer, const TypeInfo& type, ByteReader& in, void* value) override;
};

}  // namespace regolith
