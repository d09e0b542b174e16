/*
 * Builds tweens from a getter, a setter and a mixing function, and hands them to the TweenManager
 * of the target's scene. Nothing is read or written at the call itself: the manager runs the
 * getter when the tween starts, and the setter at each step after that. The component's address
 * serves as the kill target, and its GameObject as the owner that bounds the tween's life.
 */
#include "platform/Tweens.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Mathf.h"
#include "platform/Scene.h"
#include "platform/Transform.h"

namespace regolith {

namespace Tweens {

namespace {

TweenManager& ManagerOf(const Component& c) {
    return c.gameObject().scene().tweens();
}

template <class Get, class Set, class Value, class Mix>
Tween Make(const Component& target, float duration, Get get, Set set, Value to, Mix mix) {
    // The getters and setters passed in hold the component by reference, so the tween must not
    // outlive it; the owner given here is what ForgetOwner matches.
    return ManagerOf(target).Add(&target, &target.gameObject(), duration, [get, set, to, mix]() {
        // Read inside the start function, so a tween queued behind a delay begins from wherever
        // the target is by then.
        const Value from = get();
        return TweenManager::Applier([set, from, to, mix](float e) { set(mix(from, to, e)); });
    });
}

// Unclamped, so that back and elastic eases can pass the goal and return.
Vector3 MixVector(Vector3 a, Vector3 b, float e) {
    return Vector3::LerpUnclamped(a, b, e);
}
float MixFloat(float a, float b, float e) {
    return a + (b - a) * e;
}
// Alpha stays in 0..1 even when the ease overshoots: from 0 to 1 at e = 1.1 gives 1, where
// MixFloat would give 1.1.
float MixAlpha(float a, float b, float e) {
    return Mathf::Clamp01(a + (b - a) * e);
}

float& Axis(Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

Tween LocalAxis(Transform& t, int axis, float to, float duration) {
    return Make(
        t, duration,
        [&t, axis] {
            Vector3 p = t.localPosition();
            return Axis(p, axis);
        },
        [&t, axis](float v) {
            // The position is read afresh at each step and one axis replaced, so tweens on X and Y
            // of the same transform can run together without undoing each other.
            Vector3 p = t.localPosition();
            Axis(p, axis) = v;
            t.SetLocalPosition(p);
        },
        to, MixFloat);
}

}  // namespace

Tween Move(Transform& t, Vector3 to, float duration) {
    // Start and goal are world positions, and SetPosition converts with the parent's current
    // placement at each step, so the path holds in world space even if the parent moves. LocalMove
    // follows the parent instead.
    return Make(
        t, duration, [&t] { return t.position(); }, [&t](Vector3 v) { t.SetPosition(v); }, to, MixVector);
}

Tween LocalMove(Transform& t, Vector3 to, float duration) {
    return Make(
        t, duration, [&t] { return t.localPosition(); }, [&t](Vector3 v) { t.SetLocalPosition(v); }, to,
        MixVector);
}

Tween LocalMoveX(Transform& t, float to, float duration) {
    return LocalAxis(t, 0, to, duration);
}
Tween LocalMoveY(Transform& t, float to, float duration) {
    return LocalAxis(t, 1, to, duration);
}
Tween LocalMoveZ(Transform& t, float to, float duration) {
    return LocalAxis(t, 2, to, duration);
}

Tween Rotate(Transform& t, Quaternion to, float duration) {
    return Make(
        t, duration, [&t] { return t.rotation(); }, [&t](Quaternion q) { t.SetRotation(q); }, to,
        [](Quaternion a, Quaternion b, float e) { return Quaternion::SlerpUnclamped(a, b, e); });
}

Tween LocalRotate(Transform& t, Quaternion to, float duration) {
    return Make(
        t, duration, [&t] { return t.localRotation(); }, [&t](Quaternion q) { t.SetLocalRotation(q); }, to,
        [](Quaternion a, Quaternion b, float e) { return Quaternion::SlerpUnclamped(a, b, e); });
}

Tween Scale(Transform& t, Vector3 to, float duration) {
    return Make(
        t, duration, [&t] { return t.localScale(); }, [&t](Vector3 v) { t.SetLocalScale(v); }, to, MixVector);
}

Tween Fade(CanvasGroup& g, float toAlpha, float duration) {
    return Make(
        g, duration, [&g] { return g.alpha; }, [&g](float a) { g.alpha = a; }, toAlpha, MixAlpha);
}

Tween Fade(Graphic& g, float toAlpha, float duration) {
    return Make(
        g, duration, [&g] { return g.color.a; }, [&g](float a) { g.color.a = a; }, toAlpha, MixAlpha);
}

Tween Float(const GameObject& owner, const void* target, std::function<float()> get,
            std::function<void(float)> set, float to, float duration) {
    // The target is just compared as an address, so Kill needs the same pointer. An empty getter
    // starts from 0; with an empty setter the tween still runs its time and completes. The value
    // is not clamped.
    return owner.scene().tweens().Add(target, &owner, duration, [get, set, to]() {
        const float from = get ? get() : 0.0f;
        return TweenManager::Applier([set, from, to](float e) {
            if (set) {
                set(from + (to - from) * e);
            }
        });
    });
}

int Kill(const Component& target, bool complete) {
    // Make also takes the address through a Component reference, so both pointers are equal
    // whatever the derived type.
    return ManagerOf(target).KillTarget(&target, complete);
}

int Kill(const GameObject& owner, const void* target, bool complete) {
    return owner.scene().tweens().KillTarget(target, complete);
}

}  // namespace Tweens

}  // namespace regolith
