/*
 * Keeps each object's place in a tree as local values and derives world values on demand by
 * recursing up parent_ to the root, so moving a parent moves its descendants with nothing to
 * update. World setters go the other way and store what the parent's inverse gives. SetParent
 * changes both sides of a link, parent_ and the parent's children_, which must agree because
 * sibling order and path lookup read the list while the conversions read the pointer. It also
 * tells the scene and the object about the move.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <string_view>

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace regolith {

namespace {

// A zero divisor gives 0, not infinity or NaN: an axis scaled to 0 has lost its coordinate, and
// the inverse conversions need a finite value.
float SafeDiv(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

Vector3 SafeDiv(Vector3 a, Vector3 b) {
    return {SafeDiv(a.x, b.x), SafeDiv(a.y, b.y), SafeDiv(a.z, b.z)};
}

}  // namespace

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 worldPosition) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion worldRotation) {
    // World rotation is parent * local, so the parent's inverse goes on the left. Normalizing
    // removes the rounding error of the product.
    localRotation_ = parent_ != nullptr
                         ? Quaternion::Normalize(Quaternion::Inverse(parent_->rotation()) * worldRotation)
                         : worldRotation;
}

Vector3 Transform::lossyScale() const {
    return parent_ != nullptr ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

bool Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) {
        return true;
    }
    if (newParent != nullptr) {
        // A parent below this object would close a loop, and the recursions up the chain would not
        // end.
        if (newParent == this || newParent->IsChildOf(*this) ||
            &newParent->gameObject().scene() != &gameObject().scene()) {
            return false;
        }
    }
    // Read before the link changes, since these getters go through parent_.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    if (parent_ != nullptr) {
        parent_->DetachChild(this);
    }
    parent_ = newParent;
    if (parent_ != nullptr) {
        // A new child becomes the last sibling.
        parent_->children_.push_back(this);
        if (parent_->gameObject().dead_) {
            gameObject().scene().childOfDead_ = true;
        }
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // A world scale of 6 under a parent scale of 2 is stored as 3. Where the parent's scale is
        // 0 the stored scale becomes 0.
        localScale_ = parent_ != nullptr ? SafeDiv(worldScale, parent_->lossyScale()) : worldScale;
    }
    // Both calls come last, so code they reach sees the new parent and the final local values.
    gameObject().RefreshActiveInHierarchy();
    gameObject().scene().AwakeTree(gameObject());
    return true;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return *t;
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& list = parent_->children_;
    return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    // The index counts the list without this object: in A, B, C, moving A to 1 gives B, A, C.
    // Clamping makes -5 the first place and 99 the last.
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, this);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

// Walks down one name at a time. The first child with a matching name is taken without going back
// to a later namesake. An empty path gives null, and "Body/" gives the same result as "Body".
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->gameObject().name == part) {
                next = child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerDeg, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulerDeg);
    if (relativeTo == Space::Self) {
        // A local turn multiplies on the right and needs no parent. A world turn multiplies the
        // world rotation on the left, and SetRotation converts it back.
        localRotation_ = Quaternion::Normalize(localRotation_ * q);
    } else {
        SetRotation(Quaternion::Normalize(q * rotation()));
    }
}

void Transform::Rotate(Vector3 axis, float angleDeg, Space relativeTo) {
    const Quaternion q = Quaternion::AngleAxis(angleDeg, axis);
    if (relativeTo == Space::Self) {
        localRotation_ = Quaternion::Normalize(localRotation_ * q);
    } else {
        SetRotation(Quaternion::Normalize(q * rotation()));
    }
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    const Vector3 dir = worldTarget - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays.
    if (dir.sqrMagnitude() < 1e-12f) {
        return;
    }
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    // Scale, rotate, then move: with scale 2, no rotation and position (5,0,0), the point (1,0,0)
    // becomes (7,0,0) in the parent's space.
    const Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, localPoint) + localPosition_;
    return parent_ != nullptr ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    // Undoes TransformPoint from the outside in: ancestors first, then own position, rotation and
    // scale. (7,0,0) above goes back to (2,0,0), then (1,0,0).
    const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
    return SafeDiv(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const {
    return Quaternion::Inverse(rotation()) * worldDirection;
}

Vector3 Transform::TransformVector(Vector3 localVector) const {
    const Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, localVector);
    return parent_ != nullptr ? parent_->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(Vector3 worldVector) const {
    const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformVector(worldVector) : worldVector;
    return SafeDiv(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    // The parent's matrix stands on the left so that the local one applies first, as in
    // TransformPoint.
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
}

void Transform::DetachChild(Transform* child) {
    // Leaves the child's parent_ alone; the caller has to set it.
    std::erase(children_, child);
}

}  // namespace regolith
