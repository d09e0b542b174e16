/*
 * Runs timed animations: Add stores a record and returns a handle holding only an id and a weak
 * link, and Advance moves the records forward once per call. A record waits out its delay, calls
 * its start function to obtain the applier, then feeds it eased progress until Complete ends it.
 * Handle calls look the record up again by id, so a finished tween is simply not found. Ending a
 * tween only marks it dead; Compact erases it, and does so only outside an Advance pass, because
 * callbacks may add or kill tweens while the list is being walked.
 */
#include "platform/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/Debug.h"

namespace regolith {

// Held by unique_ptr, so a record keeps its address when a callback adds tweens and the vector
// reallocates.
struct TweenManager::State {
    std::uint64_t id = 0;
    const void* target = nullptr;
    const GameObject* owner = nullptr;
    float duration = 0.0f;
    float delayLeft = 0.0f;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    std::function<void()> onComplete;
    StartFn start;
    Applier apply;
    // Seconds run since the delay ended; on endless loops it is wrapped to stay below two
    // durations.
    double elapsed = 0.0;
    bool started = false;
    bool dead = false;

    // Eased progress at `loop` (0-based) and local time fraction t.
    float Value(std::int64_t loop, float t) const {
        // A backwards loop mirrors the curve: at t = 0.25 it takes the ease at 0.75, so it ends at
        // the progress of 0.
        const bool backwards = loopType == LoopType::Yoyo && (loop % 2) != 0;
        return EaseValue(ease, backwards ? 1.0f - t : t);
    }
};

namespace {

// Logs what the callback throws instead of passing it on, so that a failing start or OnComplete
// cannot break off an Advance pass and leave advancing_ set.
void RunCallback(const std::function<void()>& f, const char* what) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(std::string(what) + ": " + e.what());
    } catch (...) {
        Debug::LogException(std::string(what) + ": unknown exception");
    }
}

}  // namespace

TweenManager::TweenManager() : self_(std::make_shared<TweenManager*>(this)) {}

// Defined here because destroying the list needs the complete State.
TweenManager::~TweenManager() = default;

Tween TweenManager::Add(const void* target, const GameObject* owner, float duration, StartFn start) {
    auto s = std::make_unique<State>();
    s->id = nextId_++;
    s->target = target;
    s->owner = owner;
    // Negative, NaN and infinite durations become 0, which Advance treats as landing at once.
    s->duration = std::isfinite(duration) && duration > 0.0f ? duration : 0.0f;
    s->start = std::move(start);
    const std::uint64_t id = s->id;
    tweens_.push_back(std::move(s));
    return Tween(self_, id);
}

// The binary search relies on ids ascending: Add appends growing ids and Compact keeps the order.
TweenManager::State* TweenManager::Find(std::uint64_t id) const {
    auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                               [](const std::unique_ptr<State>& s, std::uint64_t v) { return s->id < v; });
    if (it == tweens_.end() || (*it)->id != id || (*it)->dead) {
        return nullptr;
    }
    return it->get();
}

// The callback is moved to a local and nothing reads s after it runs: outside a pass, a kill
// inside the callback can compact the list and free this record. Being dead already, the tween
// cannot be completed a second time through its handle.
void TweenManager::Complete(State& s) {
    s.dead = true;
    std::function<void()> callback = std::move(s.onComplete);
    s.apply = nullptr;
    s.start = nullptr;
    if (callback) {
        RunCallback(callback, "tween OnComplete");
    }
}

void TweenManager::Advance(float deltaTime, float unscaledDeltaTime) {
    advancing_ = true;
    // Tweens added by callbacks during this pass first move next frame.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        State* s = tweens_[i].get();
        if (s->dead) {
            continue;
        }
        float d = s->unscaled ? unscaledDeltaTime : deltaTime;
        if (s->delayLeft > 0.0f) {
            s->delayLeft -= d;
            if (s->delayLeft > 0.0f) {
                continue;
            }
            // Time beyond the delay counts towards the tween: with 0.25 s left and a 0.5 s frame,
            // delayLeft becomes -0.25 and the tween runs 0.25 s in this frame.
            d = -s->delayLeft;
            s->delayLeft = 0.0f;
        }
        if (!s->started) {
            // Set before the call, so a start that throws is not retried; the tween then runs its
            // time without an applier and still completes.
            s->started = true;
            if (s->start) {
                RunCallback([s] { s->apply = s->start(); }, "tween start");
            }
        }
        s->elapsed += double(d);
        if (s->duration <= 0.0f) {
            // A zero-length tween lands at once; an endless one would never end, so it lands too.
            if (s->apply) {
                s->apply(s->Value(std::max(0, s->loops - 1), 1.0f));
            }
            Complete(*s);
            continue;
        }
        const double dur = double(s->duration);
        if (s->loops < 0) {
            // Keep the clock small so that float precision holds on endless loops (parity kept).
            const double period = 2.0 * dur;
            if (s->elapsed >= period) {
                // Two durations make a full Yoyo cycle: with duration 2, elapsed 9 becomes 1, and
                // loop 4 becomes loop 0, both forward.
                s->elapsed = std::fmod(s->elapsed, period);
            }
            const auto loop = std::int64_t(s->elapsed / dur);
            if (s->apply) {
                s->apply(s->Value(loop, float((s->elapsed - double(loop) * dur) / dur)));
            }
            continue;
        }
        const double total = dur * double(s->loops);
        // Lands exactly on t = 1 however far the frame overshot. A Yoyo with an even loop count
        // ends on a backwards loop, back at its start value.
        if (s->elapsed >= total) {
            if (s->apply) {
                s->apply(s->Value(s->loops - 1, 1.0f));
            }
            Complete(*s);
            continue;
        }
        // With duration 2 and 3 loops, elapsed 4.5 gives loop 2 and t = 0.25.
        const auto loop = std::int64_t(s->elapsed / dur);
        if (s->apply) {
            s->apply(s->Value(loop, float((s->elapsed - double(loop) * dur) / dur)));
        }
    }
    advancing_ = false;
    Compact();
}

int TweenManager::KillTarget(const void* target, bool complete) {
    // Ids first: a kill compacts the list, and completion callbacks may add to it.
    std::vector<std::uint64_t> ids;
    for (const auto& s : tweens_) {
        if (!s->dead && s->target == target) {
            ids.push_back(s->id);
        }
    }
    int killed = 0;
    for (std::uint64_t id : ids) {
        Tween handle(self_, id);
        // An earlier tween's OnComplete may have ended this one already; it is then not counted.
        if (handle.IsActive()) {
            handle.Kill(complete);
            ++killed;
        }
    }
    return killed;
}

void TweenManager::ForgetOwners(const std::function<bool(const GameObject*)>& isGone) {
    bool any = false;
    for (auto& s : tweens_) {
        if (!s->dead && s->owner != nullptr && isGone(s->owner)) {
            s->dead = true;
            // Dropping the functions releases their captures now, even if a pass delays the erase.
            s->apply = nullptr;
            s->start = nullptr;
            s->onComplete = nullptr;
            any = true;
        }
    }
    if (any) {
        Compact();
    }
}

void TweenManager::KillAll() {
    for (auto& s : tweens_) {
        s->dead = true;
    }
    Compact();
}

std::size_t TweenManager::activeCount() const {
    return std::size_t(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->dead; }));
}

void TweenManager::Compact() {
    if (!advancing_) {
        std::erase_if(tweens_, [](const std::unique_ptr<State>& s) { return s->dead; });
    }
}

TweenManager* Tween::manager() const {
    auto p = manager_.lock();
    return p ? *p : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenManager* m = manager()) {
        if (auto* s = m->Find(id_)) {
            s->ease = ease;
        }
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenManager* m = manager()) {
        if (auto* s = m->Find(id_)) {
            // Zero loops count as one, and all negative counts become -1.
            s->loops = loops < 0 ? -1 : std::max(1, loops);
            s->loopType = type;
        }
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenManager* m = manager()) {
        // Replaces the remaining delay, and has no effect once the start value has been read.
        if (auto* s = m->Find(id_); s != nullptr && !s->started) {
            s->delayLeft = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
        }
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenManager* m = manager()) {
        if (auto* s = m->Find(id_)) {
            s->onComplete = std::move(callback);
        }
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (TweenManager* m = manager()) {
        if (auto* s = m->Find(id_)) {
            s->unscaled = unscaled;
        }
    }
    return *this;
}

bool Tween::IsActive() const {
    TweenManager* m = manager();
    return m != nullptr && m->Find(id_) != nullptr;
}

void Tween::Kill(bool complete) {
    TweenManager* m = manager();
    if (m == nullptr) {
        return;
    }
    TweenManager::State* s = m->Find(id_);
    if (s == nullptr) {
        return;
    }
    if (!complete) {
        s->dead = true;
        s->apply = nullptr;
        s->start = nullptr;
        s->onComplete = nullptr;
        m->Compact();
        return;
    }
    // A tween killed during its delay has no applier yet, so it must start here to reach its end
    // value.
    if (!s->started) {
        s->started = true;
        if (s->start) {
            RunCallback([s] { s->apply = s->start(); }, "tween start");
        }
    }
    if (s->apply) {
        // Endless loops end where the current loop would.
        const std::int64_t loop =
            s->loops < 0 ? (s->duration > 0.0f ? std::int64_t(s->elapsed / double(s->duration)) : 0)
                         : s->loops - 1;
        s->apply(s->Value(loop, 1.0f));
    }
    m->Complete(*s);
    m->Compact();
}

}  // namespace regolith
