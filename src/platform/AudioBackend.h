#pragma once

#include <cstddef>
#include <span>

#include "platform/AudioSource.h"

namespace regolith {

// A voice as the output sees it: what plays, and its gain on each side as the listener placed it.
struct MixVoice {
    // Volume already includes the source and bus gains.
    AudioVoice voice;
    float left = 1.0f;
    float right = 1.0f;
};

// The sound output of a backend. Each frame the listener hands it every sounding voice and the
// real seconds the frame covers; the backend renders that span of each voice (starting at its
// cursor) to its device.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Render(std::span<const MixVoice> voices, float seconds) = 0;
};

// Sums the voices into an interleaved buffer of `channels` at `sampleRate` (mono clips go to every
// channel, others map channel by channel), each voice from its cursor at its pitch, with linear
// interpolation; values are added to what `out` holds. The first channel takes a voice's left
// gain, the second its right; a mono output, and channels past two, the mean of both.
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

}  // namespace regolith
