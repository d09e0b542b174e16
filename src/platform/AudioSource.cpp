/*
 * Keeps the playback position of one main voice and of a list of overlapping one-shots, and hands
 * out copies of them for mixing. Play and PlayOneShot start voices at cursor 0, Update moves them
 * on by unscaled frame time and drops the ended ones, and AppendVoices copies them out with the
 * current gain and pitch. The paused flag covers both kinds of voice: it stops their progress and
 * their output, and Play, PlayOneShot and Stop clear it.
 */
#include "platform/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/Time.h"

namespace regolith {

namespace {

// Moves a voice on; false when it has ended.
bool AdvanceVoice(AudioVoice& v, double seconds) {
    if (v.clip == nullptr) {
        return false;
    }
    const double length = double(v.clip->length());
    v.cursor += seconds * double(std::max(v.pitch, 0.0f));
    if (v.cursor < length) {
        return true;
    }
    if (v.loop && length > 0.0) {
        // The remainder, not a reset to 0, keeps the loop in time: a cursor of 7.5 in a 3 second
        // clip goes on at 1.5.
        v.cursor = std::fmod(v.cursor, length);
        return true;
    }
    return false;
}

}  // namespace

void AudioSource::Play() {
    paused_ = false;
    main_ = {};
    if (clip == nullptr) {
        return;
    }
    main_.clip = clip;
    main_.loop = loop;
}

void AudioSource::Stop() {
    main_ = {};
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::PlayOneShot(const AudioClip* oneShotClip, float volumeScale) {
    if (oneShotClip == nullptr) {
        return;
    }
    paused_ = false;
    AudioVoice v;
    v.clip = oneShotClip;
    v.volume = std::max(volumeScale, 0.0f);
    oneShots_.push_back(v);
}

float AudioSource::effectiveGain() const {
    if (mute) {
        return 0.0f;
    }
    const float bus = outputAudioMixerGroup != nullptr ? outputAudioMixerGroup->gain() : 1.0f;
    // Only the source's own volume is clamped, so a bus gain above 1 can still lift the result
    // over 1.
    return std::clamp(volume, 0.0f, 1.0f) * bus;
}

std::vector<AudioVoice> AudioSource::voices() const {
    std::vector<AudioVoice> out;
    AppendVoices(out);
    return out;
}

void AudioSource::AppendVoices(std::vector<AudioVoice>& out) const {
    if (paused_) {
        return;
    }
    const float gain = effectiveGain();
    // Pitch and loop are read live, so changes made while playing take effect at once.
    if (main_.clip != nullptr) {
        AudioVoice v = main_;
        v.volume = gain;
        v.pitch = pitch;
        v.loop = loop;
        out.push_back(v);
    }
    for (AudioVoice v : oneShots_) {
        v.volume *= gain;
        v.pitch = pitch;
        out.push_back(v);
    }
}

void AudioSource::Advance(float dt) {
    // The negated comparison also refuses a NaN step, which would otherwise stay in the cursors.
    if (paused_ || !(dt > 0.0f)) {
        return;
    }
    if (main_.clip != nullptr) {
        main_.pitch = pitch;
        main_.loop = loop;
        if (!AdvanceVoice(main_, double(dt))) {
            main_ = {};
        }
    }
    for (AudioVoice& v : oneShots_) {
        v.pitch = pitch;
    }
    std::erase_if(oneShots_, [dt](AudioVoice& v) { return !AdvanceVoice(v, double(dt)); });
}

void AudioSource::Awake() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::Update() {
    Advance(Time::unscaledDeltaTime());
}

}  // namespace regolith
