#pragma once

#include <functional>

#include "platform/Quaternion.h"
#include "platform/Tween.h"
#include "platform/Vector.h"

namespace regolith {

class Transform;
class CanvasGroup;
class Graphic;
class Component;
class GameObject;

// Tweens of scene objects. Each starts from the value the target has when the tween starts
// (after any delay) and reaches `to` after `duration` seconds of the scene's frames.
// Default ease: Ease::OutQuad. A tween whose target's object is destroyed stops silently.
namespace Tweens {

Tween Move(Transform& target, Vector3 to, float duration);
Tween LocalMove(Transform& target, Vector3 to, float duration);
Tween LocalMoveX(Transform& target, float to, float duration);
Tween LocalMoveY(Transform& target, float to, float duration);
Tween LocalMoveZ(Transform& target, float to, float duration);
// Spherical interpolation along the shorter arc.
Tween Rotate(Transform& target, Quaternion to, float duration);
Tween LocalRotate(Transform& target, Quaternion to, float duration);
Tween Scale(Transform& target, Vector3 to, float duration);
Tween Fade(CanvasGroup& target, float toAlpha, float duration);
// The alpha of an Image's or Text's colour.
Tween Fade(Graphic& target, float toAlpha, float duration);
// Any float the caller can read and write; `owner` bounds its life, `target` names it for Kill.
Tween Float(const GameObject& owner, const void* target, std::function<float()> get,
            std::function<void(float)> set, float to, float duration);

// Kills every tween of the target (a Transform, CanvasGroup, Graphic, or the target passed to
// Float); returns how many were running.
int Kill(const Component& target, bool complete = false);
int Kill(const GameObject& owner, const void* target, bool complete = false);

}  // namespace Tweens

}  // namespace regolith
