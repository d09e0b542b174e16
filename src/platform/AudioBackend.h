#pragma once

#include <cstddef>
#include <span>

#include "platform/AudioSource.h"
#include "platform/Vector.h"

namespace regolith {

// A voice as the output sees it: where it plays from and how loud.
struct MixVoice {
    AudioVoice voice;
    // Volume already includes the source and bus gains.
    Vector3 position;
    float spatialBlend = 0.0f;
};

// The sound output of a backend. Each frame the listener hands it every sounding voice and the
// real seconds the frame covers; the backend renders that span of each voice (starting at its
// cursor) to its device.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Render(std::span<const MixVoice> voices, Vector3 listenerPosition, float seconds) = 0;
};

// Sums the voices into an interleaved buffer of `channels` at `sampleRate` (mono clips go to every
// channel, others map channel by channel), each voice from its cursor at its pitch, with linear
// interpolation; values are added to what `out` holds. Flat mix: spatial attenuation is the caller's.
void MixVoicesInto(std::span<float> out, int channels, int sampleRate, std::span<const MixVoice> voices);

// Keeps a sum of many voices inside [-1, 1] without the crackle of hard clipping: the gain drops at
// once to hold a peak at the ceiling and recovers slowly (about a quarter second), so forty shots
// in one frame come out loud but clean. State carries from one block to the next.
class AudioLimiter {
public:
    static constexpr float kCeiling = 0.95f;
    static constexpr float kReleaseSeconds = 0.25f;

    // Interleaved frames of `channels`; every value ends within the ceiling.
    void Process(std::span<float> buffer, int channels, int sampleRate);
    float gain() const { return gain_; }

private:
    float gain_ = 1.0f;
};

// What a device hears: at most kMaxMixedVoices voices (the loudest), summed, then limited.
inline constexpr std::size_t kMaxMixedVoices = 32;
void MixDown(std::span<float> out, int channels, int sampleRate, std::span<const MixVoice> voices,
             AudioLimiter& limiter);

}  // namespace regolith
