#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/WeakRef.h"

namespace regolith {

// A named animation clip: its length, looping, and timed events (a callback at a clip time).
struct AnimationClip {
    struct Event {
        float time = 0.0f;
        std::function<void()> callback;
    };

    std::string name;
    float length = 1.0f;
    bool loop = true;
    std::vector<Event> events;
};

// Picks the clip to play from its parameters and advances it each frame (scaled time times
// `speed`), firing each clip event once every time playback passes its time.
//
// States bind a clip to a parameter: the first bound bool (in binding order) that is true selects
// its clip, else the default clip plays. A set trigger bound to a clip plays that clip once (from
// the start) and is consumed; when a non-looping clip ends the bool choice resumes. Entering a clip
// starts it from time 0. Pose output belongs to the drawing backend; this keeps the timing.
enum class AnimatorCullingMode : std::int32_t {
    // Stops while its object is hidden.
    cullCompletely = 0,
    // Keeps its clock and its events running while its object is hidden (see KeepRunningFrom).
    alwaysAnimate = 1,
};

class Animator : public Component {
public:
    float speed = 1.0f;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::cullCompletely;

    // Keeps this animator running from an object that stays shown (the unit around a model that
    // level of detail hides), so that its events still fire out of sight. Sets alwaysAnimate.
    void KeepRunningFrom(GameObject& host);

    // Adds or replaces a clip. The first clip added is the default until SetDefaultClip.
    void AddClip(AnimationClip clip);
    void SetDefaultClip(std::string_view clipName);
    // Adds an event to a clip; false when the clip does not exist.
    bool AddEvent(std::string_view clipName, float time, std::function<void()> callback);
    bool HasClip(std::string_view clipName) const;

    void BindBool(std::string_view parameter, std::string_view clipName);
    void BindTrigger(std::string_view parameter, std::string_view clipName);

    void SetBool(std::string_view name, bool value);
    // False for a parameter never set.
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;

    // Jumps to a clip at a normalised time in [0, 1]; unknown names are ignored.
    void Play(std::string_view clipName, float normalizedTime = 0.0f);

    // Name of the clip playing (empty without clips) and its time in seconds.
    const std::string& currentClip() const { return current_; }
    float clipTime() const { return clipTime_; }

    // Advances by dt seconds (Update calls it with the frame time).
    void Advance(float dt);
    void Update() override;

private:
    AnimationClip* Find(std::string_view clipName);
    const AnimationClip* Find(std::string_view clipName) const;
    // Applies the parameter choice: a pending bound trigger, or the bool/default choice.
    void Choose();
    void Enter(const std::string& clipName, float time);
    void FireEvents(std::size_t clipIndex, float from, float to, bool includeEnd);

    std::vector<AnimationClip> clips_;
    std::string defaultClip_;
    std::vector<std::pair<std::string, std::string>> boolStates_;
    std::vector<std::pair<std::string, std::string>> triggerStates_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, bool, std::less<>> triggers_;
    static constexpr std::size_t kNoClip = static_cast<std::size_t>(-1);
    std::string current_;
    // Index of current_ in clips_; clips are never removed, so it stays valid.
    std::size_t currentIndex_ = kNoClip;
    // A parameter, binding or clip changed, or a clip ended: the next advance chooses again.
    bool choiceDirty_ = true;
    float clipTime_ = 0.0f;
    // The clip playing was entered through a trigger and holds until it ends.
    bool holding_ = false;
    bool finished_ = false;
    // Counts clip entries, so an advance notices an event that switched clips.
    std::uint64_t entries_ = 0;
};

// Sits on a shown object and advances the always-animating animators whose own objects are
// hidden; a shown animator advances itself, so none advances twice in a frame.
class AnimatorRunner : public Component {
public:
    void Add(Animator& animator);
    void Update() override;
    std::size_t count() const { return animators_.size(); }

private:
    std::vector<WeakRef<Animator>> animators_;
};

}  // namespace regolith
