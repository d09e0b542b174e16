#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Ease.h"

namespace regolith {

class TweenManager;

enum class LoopType {
    Restart,  // each loop runs from the start value again
    Yoyo,     // every other loop runs backwards
};

// Handle of a running tween, made by the functions of Tweens.h. Copyable; calls on a handle
// whose tween has finished or been killed, or whose scene is gone, do nothing: a stored handle
// never dangles.
// Settings apply to a tween that has not finished yet; set them right after creating it.
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    // loops = -1 runs forever; 1 (the default) plays once.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // Runs when the last loop ends, or on Kill(true).
    Tween& OnComplete(std::function<void()> callback);
    // Advance with unscaled frame time (ignores Time::timeScale).
    Tween& SetUnscaled(bool unscaled = true);

    // Stops the tween; with complete = true it first jumps to its end value and runs OnComplete.
    void Kill(bool complete = false);
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    std::uint64_t id() const { return id_; }

private:
    friend class TweenManager;
    Tween(std::weak_ptr<TweenManager*> manager, std::uint64_t id) : manager_(std::move(manager)), id_(id) {}
    TweenManager* manager() const;

    std::weak_ptr<TweenManager*> manager_;
    std::uint64_t id_ = 0;
};

}  // namespace regolith
