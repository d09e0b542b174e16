#pragma once

#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Matrix4x4.h"
#include "platform/Quaternion.h"
#include "platform/Vector.h"

namespace regolith {

enum class Space { World, Self };

// Position, rotation and scale of a GameObject relative to its parent. Every GameObject has
// exactly one; it is created with the object and cannot be removed.
class Transform final : public Component {
public:
    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }

    Quaternion rotation() const;
    void SetRotation(Quaternion worldRotation);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { localRotation_ = q; }

    void SetPositionAndRotation(Vector3 worldPosition, Quaternion worldRotation) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    }

    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { localRotation_ = Quaternion::Euler(e); }

    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    // Product of the scales up the chain; exact only without rotated, non-uniform parents.
    Vector3 lossyScale() const;

    // worldPositionStays keeps world position, rotation and scale; otherwise the local values
    // are kept and the world ones change with the new parent. A parent in another scene, the
    // object itself or one of its descendants is refused (returns false).
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* parent() const { return parent_; }
    Transform& root();
    int childCount() const { return int(children_.size()); }
    Transform& GetChild(int index) const { return *children_.at(std::size_t(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform& ancestor) const;
    // The descendant at a path of child names ("Muzzle", "Body/Muzzle"), or null.
    Transform* Find(std::string_view path) const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    // Turns so that forward points along the given direction.
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    // Z, then X, then Y degrees, about local axes (Self) or world axes (World).
    void Rotate(Vector3 eulerDeg, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angleDeg, Space relativeTo = Space::Self);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) {
        LookAt(target.position(), worldUp);
    }

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    // Rotation only, no scale.
    Vector3 TransformDirection(Vector3 localDirection) const { return rotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;
    // Rotation and scale, no translation.
    Vector3 TransformVector(Vector3 localVector) const;
    Vector3 InverseTransformVector(Vector3 worldVector) const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

private:
    friend class GameObject;
    friend class Scene;

    void DetachChild(Transform* child);

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace regolith
