#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Vector.h"

namespace regolith {

class AudioClip;
class AudioMixerGroup;

// One sound being played: a clip, where playback is, and how loud and fast.
struct AudioVoice {
    const AudioClip* clip = nullptr;
    // Seconds into the clip.
    double cursor = 0.0;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
};

// A player of clips on an object. `Play` plays `clip` on the main voice (restarting it);
// `PlayOneShot` adds an overlapping voice that ends with its clip and is not cut off by a later
// Play. Stop ends every voice. Playback runs on real (unscaled) time times the pitch.
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    float volume = 1.0f;
    // Speed and pitch factor; negative values are taken as 0 (no progress).
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    // 0 = flat (interface, music), 1 = fully positioned in the world.
    float spatialBlend = 0.0f;
    // Nodes a positioned sound carries beyond what the listener hears of any sound: big sounds
    // (a nuke) are given more, so they stay audible across the map.
    float minDistance = 1.0f;
    // Nodes from which a positioned sound is not heard at all.
    float maxDistance = 500.0f;
    // Bus the sound goes through (null: straight to the output).
    AudioMixerGroup* outputAudioMixerGroup = nullptr;

    void Play();
    // Ends the main voice and every one-shot.
    void Stop();
    void Pause() { paused_ = true; }
    void UnPause() { paused_ = false; }
    // An overlapping play of `oneShotClip` at volume * volumeScale; null is ignored.
    void PlayOneShot(const AudioClip* oneShotClip, float volumeScale = 1.0f);

    // Any voice sounding (a paused source counts as not playing).
    bool isPlaying() const { return !paused_ && (main_.clip != nullptr || !oneShots_.empty()); }
    // Seconds into the main voice's clip.
    float time() const { return float(main_.clip != nullptr ? main_.cursor : 0.0); }

    // Voices sounding now with their effective volume (source volume, bus gain, mute).
    std::vector<AudioVoice> voices() const;
    // The same voices added to `out`, which a caller can reuse from frame to frame.
    void AppendVoices(std::vector<AudioVoice>& out) const;
    float effectiveGain() const;

    // Advances playback by dt real seconds; voices past their clip's end finish (loops wrap).
    void Advance(float dt);
    void Awake() override;
    void Update() override;

private:
    AudioVoice main_;
    std::vector<AudioVoice> oneShots_;
    bool paused_ = false;
};

}  // namespace regolith
