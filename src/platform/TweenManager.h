#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Tween.h"

namespace regolith {

class GameObject;

// The running tweens of one scene, advanced once per frame by the scene.
class TweenManager {
public:
    // Applies eased progress in [0, 1] (back and elastic curves overshoot); made when the tween
    // starts (after its delay), so that it reads its start value then.
    using Applier = std::function<void(float)>;
    using StartFn = std::function<Applier()>;

    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // `target` identifies what is animated (for Kill of a target); `owner` is the object whose
    // destruction ends the tween silently.
    Tween Add(const void* target, const GameObject* owner, float duration, StartFn start);

    void Advance(float deltaTime, float unscaledDeltaTime);
    // Kills every tween of the target; returns how many.
    int KillTarget(const void* target, bool complete = false);
    // Silent end of every tween whose owner the test finds destroyed: no end value, no callback.
    void ForgetOwners(const std::function<bool(const GameObject*)>& isGone);
    void KillAll();
    std::size_t activeCount() const;

private:
    friend class Tween;
    struct State;

    State* Find(std::uint64_t id) const;
    void Complete(State& s);
    void Compact();

    std::vector<std::unique_ptr<State>> tweens_;  // in creation order, so ids ascend
    std::uint64_t nextId_ = 1;
    bool advancing_ = false;
    // Handles reach the manager through this; it expires with the manager.
    std::shared_ptr<TweenManager*> self_;
};

}  // namespace regolith
