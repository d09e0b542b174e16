/*
 * Picks the clip an animator plays from its parameters and moves its clock forward, calling the
 * clip's events as the clock passes them. Setters that affect the choice only store a value and
 * raise choiceDirty_; the next Advance runs Choose, which may call Enter, then steps clipTime_ and
 * hands time windows to FireEvents. Callbacks may call back into the animator, so Enter bumps
 * entries_, and the loops compare it to stop as soon as the clip was switched. AnimatorRunner
 * drives hidden animators through the same Advance.
 */
#include "platform/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace regolith {

namespace {

// A huge frame on a short looping clip fires the events of at most this many cycles.
constexpr int kMaxCyclesPerAdvance = 64;

}  // namespace

AnimationClip* Animator::Find(std::string_view clipName) {
    for (AnimationClip& c : clips_) {
        if (c.name == clipName) {
            return &c;
        }
    }
    return nullptr;
}

const AnimationClip* Animator::Find(std::string_view clipName) const {
    return const_cast<Animator*>(this)->Find(clipName);
}

void Animator::AddClip(AnimationClip clip) {
    if (defaultClip_.empty()) {
        defaultClip_ = clip.name;
    }
    choiceDirty_ = true;
    // Replacing in place keeps the slot, so currentIndex_ stays right and a clip that is playing
    // keeps its clock.
    if (AnimationClip* existing = Find(clip.name)) {
        *existing = std::move(clip);
    } else {
        // Enter accepts a name that has no clip yet, such as a default set early, and leaves
        // currentIndex_ at kNoClip. The clip arriving now takes the slot at the old size, so the
        // index is linked here, before the move empties clip.name.
        if (clip.name == current_) {
            currentIndex_ = clips_.size();
        }
        clips_.push_back(std::move(clip));
    }
}

void Animator::SetDefaultClip(std::string_view clipName) {
    defaultClip_ = std::string(clipName);
    choiceDirty_ = true;
}

bool Animator::AddEvent(std::string_view clipName, float time, std::function<void()> callback) {
    AnimationClip* clip = Find(clipName);
    if (clip == nullptr) {
        return false;
    }
    clip->events.push_back({time, std::move(callback)});
    return true;
}

bool Animator::HasClip(std::string_view clipName) const {
    return Find(clipName) != nullptr;
}

void Animator::BindBool(std::string_view parameter, std::string_view clipName) {
    boolStates_.emplace_back(std::string(parameter), std::string(clipName));
    choiceDirty_ = true;
}

void Animator::BindTrigger(std::string_view parameter, std::string_view clipName) {
    triggerStates_.emplace_back(std::string(parameter), std::string(clipName));
    choiceDirty_ = true;
}

// Writing the same value again leaves choiceDirty_ alone, so code may set a bool every frame
// without forcing a new choice.
void Animator::SetBool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    if (it == bools_.end()) {
        bools_.emplace(std::string(name), value);
    } else if (it->second != value) {
        it->second = value;
    } else {
        return;
    }
    choiceDirty_ = true;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

// Does not raise choiceDirty_, because Choose never reads the floats.
void Animator::SetFloat(std::string_view name, float value) {
    floats_.insert_or_assign(std::string(name), value);
}

float Animator::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    triggers_.insert_or_assign(std::string(name), true);
    choiceDirty_ = true;
}

void Animator::ResetTrigger(std::string_view name) {
    triggers_.insert_or_assign(std::string(name), false);
    choiceDirty_ = true;
}

bool Animator::GetTrigger(std::string_view name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

void Animator::Play(std::string_view clipName, float normalizedTime) {
    const AnimationClip* clip = Find(clipName);
    if (clip == nullptr) {
        return;
    }
    // The normalised time becomes seconds: 0.5 on a 2 second clip starts at 1.0. Enter clears
    // holding_, so the hold has to be set after it.
    Enter(clip->name, std::clamp(normalizedTime, 0.0f, 1.0f) * clip->length);
    holding_ = true;
}

// Restarts the state even when the same clip is entered again. An unknown name leaves kNoClip,
// which makes Advance return before it touches the clock.
void Animator::Enter(const std::string& clipName, float time) {
    current_ = clipName;
    currentIndex_ = kNoClip;
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].name == clipName) {
            currentIndex_ = i;
            break;
        }
    }
    clipTime_ = time;
    ++entries_;
    finished_ = false;
    holding_ = false;
    choiceDirty_ = true;
}

void Animator::Choose() {
    // Nothing that decides the clip changed since the last choice.
    if (!choiceDirty_) {
        return;
    }
    // Cleared first because Enter raises it again, which makes the next advance check the choice
    // once more.
    choiceDirty_ = false;
    // Triggers come before the hold test, so a new one interrupts a held clip. The first match in
    // binding order wins and the others stay pending, as does a trigger whose clip does not exist.
    for (const auto& [parameter, clipName] : triggerStates_) {
        auto it = triggers_.find(parameter);
        if (it != triggers_.end() && it->second && Find(clipName) != nullptr) {
            it->second = false;
            Enter(clipName, 0.0f);
            holding_ = true;
            return;
        }
    }
    // A looping clip sets finished_ at its first wrap, so it is held for one cycle only.
    if (holding_ && !finished_ && currentIndex_ != kNoClip) {
        // Looked at again once the held clip ends.
        choiceDirty_ = true;
        return;
    }
    std::string want = defaultClip_;
    for (const auto& [parameter, clipName] : boolStates_) {
        if (GetBool(parameter) && Find(clipName) != nullptr) {
            want = clipName;
            break;
        }
    }
    // When the wanted clip is already current it is not restarted; only the hold is dropped.
    if (want != current_) {
        Enter(want, 0.0f);
    }
    holding_ = false;
}

void Animator::FireEvents(std::size_t clipIndex, float from, float to, bool includeEnd) {
    if (clipIndex >= clips_.size() || clips_[clipIndex].events.empty()) {
        return;
    }
    const AnimationClip* clip = &clips_[clipIndex];
    // Copied first: a callback may change this animator's clips.
    std::vector<AnimationClip::Event> due;
    for (const AnimationClip::Event& e : clip->events) {
        if (e.time >= from && (e.time < to || (includeEnd && e.time <= to))) {
            due.push_back(e);
        }
    }
    // Stable, so events at the same time fire in the order they were added.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    const std::uint64_t entered = entries_;
    for (const AnimationClip::Event& e : due) {
        if (entries_ != entered) {
            return;  // an earlier callback switched clips
        }
        if (e.callback) {
            e.callback();
        }
    }
}

void Animator::Advance(float dt) {
    if (clips_.empty()) {
        return;
    }
    Choose();
    const float step = dt * speed;
    // The index test also catches kNoClip, the largest size_t. The negated comparison rejects
    // zero, negative and NaN steps alike.
    if (currentIndex_ >= clips_.size() || !(step > 0.0f)) {
        return;
    }
    // By index and value: an event callback may change the clip list.
    const std::size_t name = currentIndex_;
    const AnimationClip* found = &clips_[name];
    const float length = found->length;
    const bool loop = found->loop;
    constexpr float kAll = std::numeric_limits<float>::infinity();
    // Without a length there is no clock to run, so all events fire once per entry. finished_ is
    // written before them because a callback may enter a clip, and the reset done there must
    // stand.
    if (length <= 0.0f) {
        if (!finished_) {
            finished_ = true;
            choiceDirty_ = true;
            FireEvents(name, -kAll, kAll, true);
        }
        return;
    }
    // A callback that switches clips ends this advance: the new clip starts from its own time.
    const std::uint64_t entered = entries_;
    float from = clipTime_;
    float to = from + step;
    if (loop) {
        int cycles = 0;
        // With length 1, a step of 0.5 from 0.75 fires the window 0.75 to 1, wraps to 0.25 and
        // then fires 0 to 0.25 below.
        while (to >= length) {
            clipTime_ = length;
            if (++cycles <= kMaxCyclesPerAdvance) {
                FireEvents(name, from, length, false);
                if (entries_ != entered) {
                    return;
                }
            }
            // Past the cap, fmod drops the remaining whole cycles at once. With length 1 and a
            // step of 100.5 from 0, 64 cycles fire and leave 36.5; the next pass turns that into
            // 0.5 and ends the loop.
            to = cycles > kMaxCyclesPerAdvance ? std::fmod(to - length, length) : to - length;
            from = 0.0f;
            finished_ = true;
            choiceDirty_ = true;
        }
        clipTime_ = to;
        FireEvents(name, from, to, false);
    } else if (!finished_) {
        // Clock and finished_ are settled before the events fire, so callbacks read the new time
        // and a clip they enter is not overwritten afterwards.
        clipTime_ = std::min(to, length);
        finished_ = to >= length;
        choiceDirty_ = choiceDirty_ || finished_;
        FireEvents(name, from, clipTime_, finished_);
    }
}

void Animator::Update() {
    Advance(Time::deltaTime());
}

void Animator::KeepRunningFrom(GameObject& host) {
    cullingMode = AnimatorCullingMode::alwaysAnimate;
    AnimatorRunner* runner = host.GetComponent<AnimatorRunner>();
    if (runner == nullptr) {
        runner = &host.AddComponent<AnimatorRunner>();
    }
    runner->Add(*this);
}

// A second entry for the same animator would advance it twice in a frame.
void AnimatorRunner::Add(Animator& animator) {
    for (const WeakRef<Animator>& a : animators_) {
        if (a.get() == &animator) {
            return;
        }
    }
    animators_.emplace_back(animator);
}

void AnimatorRunner::Update() {
    std::erase_if(animators_, [](const WeakRef<Animator>& a) { return !a; });
    // By index, and looked up anew each time, because event callbacks may add to this list or
    // destroy another animator.
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i].get();
        if (a != nullptr && a->enabled && a->cullingMode == AnimatorCullingMode::alwaysAnimate &&
            !a->gameObject().activeInHierarchy()) {
            a->Advance(Time::deltaTime());
        }
    }
}

}  // namespace regolith
