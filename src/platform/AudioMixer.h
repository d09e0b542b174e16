#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace regolith {

class AudioMixer;

// A bus of a mixer. Its gain is its own volume times every ancestor's.
class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string groupName, AudioMixerGroup* parent)
        : name(std::move(groupName)), mixer_(&mixer), parent_(parent) {}

    const std::string name;
    AudioMixer& audioMixer() const { return *mixer_; }
    AudioMixerGroup* parent() const { return parent_; }

    // Own volume in decibels (0 dB by default), set directly or through an exposed parameter.
    float volumeDb() const { return volumeDb_; }
    void SetVolumeDb(float dB) { volumeDb_ = dB; }
    // Linear gain of this group and its ancestors.
    float gain() const;

private:
    AudioMixer* mixer_;
    AudioMixerGroup* parent_;
    float volumeDb_ = 0.0f;
};

// Groups in a tree under "Master", and named float parameters bound to a group's volume in dB.
class AudioMixer {
public:
    explicit AudioMixer(std::string mixerName = "Mixer");
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    std::string name;

    AudioMixerGroup& master() const { return *groups_.front(); }
    // A new group under `parent` (master when null).
    AudioMixerGroup& AddGroup(std::string groupName, AudioMixerGroup* parent = nullptr);
    // First group of that name, or null.
    AudioMixerGroup* FindGroup(std::string_view groupName) const;

    // Makes the group's volume settable by name; replaces an earlier binding of the name.
    void ExposeParameter(std::string parameter, AudioMixerGroup& group);
    // False (and nothing changes) for a name not exposed. Values are clamped to [-80, 20] dB;
    // -80 dB is silence.
    bool SetFloat(std::string_view parameter, float dB);
    // False (value untouched) for a name not exposed.
    bool GetFloat(std::string_view parameter, float& dB) const;
    bool ClearFloat(std::string_view parameter);

    static constexpr float kMinDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;
    // 10^(dB/20); exactly 0 at kMinDb or below.
    static float DbToGain(float dB);

    // A mixer with "Music" and "Effects" groups under master, their volumes exposed as the two
    // given parameter names.
    static std::unique_ptr<AudioMixer> CreateMusicAndEffects(std::string musicParameter,
                                                             std::string effectsParameter);

private:
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, AudioMixerGroup*, std::less<>> exposed_;
};

}  // namespace regolith
