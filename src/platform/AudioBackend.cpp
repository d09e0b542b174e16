/*
 * Mixes voices into an interleaved float buffer and, as a separate step, scales the sum down to a
 * ceiling. Mixing adds without limiting, so the caller clears the buffer first unless its content
 * is to be kept, and runs the limiter once after the last voice. Voice cursors are read but not
 * moved, so advancing them between blocks is up to the caller.
 */
#include "platform/AudioBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/AudioClip.h"

namespace regolith {

void MixVoicesInto(std::span<float> out, int channels, int sampleRate, std::span<const MixVoice> voices) {
    if (channels < 1 || sampleRate < 1) {
        return;
    }
    const std::size_t frames = out.size() / std::size_t(channels);
    for (const MixVoice& mv : voices) {
        const AudioVoice& v = mv.voice;
        if (v.clip == nullptr || v.clip->samples() == 0 || v.volume <= 0.0f) {
            continue;
        }
        const AudioClip& clip = *v.clip;
        const auto data = clip.data();
        const int clipChannels = clip.channels();
        const double clipFrames = double(clip.samples());
        // Clip frames per output frame.
        const double step = double(clip.frequency()) / double(sampleRate) * double(std::max(v.pitch, 0.0f));
        // The cursor is in seconds of clip time: 0.5 at 44100 Hz starts at frame 22050.
        double pos = v.cursor * double(clip.frequency());
        const float mean = (mv.left + mv.right) * 0.5f;
        const auto channelGain = [&](int c) {
            return v.volume * (channels == 1 || c > 1 ? mean : c == 0 ? mv.left : mv.right);
        };
        for (std::size_t f = 0; f < frames; ++f) {
            if (pos >= clipFrames) {
                if (!v.loop) {
                    break;
                }
                // A remainder rather than one subtraction, because the position may be several
                // loops ahead: 2500 in a clip of 1000 frames becomes 500.
                pos = std::fmod(pos, clipFrames);
            }
            const auto i0 = std::size_t(pos);
            // The last frame has no successor: a loop blends it into frame 0, a one-shot repeats
            // it, and neither reads past the data.
            const std::size_t i1 = i0 + 1 < std::size_t(clipFrames) ? i0 + 1 : (v.loop ? 0 : i0);
            const float frac = float(pos - double(i0));
            for (int c = 0; c < channels; ++c) {
                const int src = clipChannels == 1 ? 0 : c % clipChannels;
                const float a = data[i0 * std::size_t(clipChannels) + std::size_t(src)];
                const float b = data[i1 * std::size_t(clipChannels) + std::size_t(src)];
                out[f * std::size_t(channels) + std::size_t(c)] += (a + (b - a) * frac) * channelGain(c);
            }
            pos += step;
        }
    }
}

void AudioLimiter::Process(std::span<float> buffer, int channels, int sampleRate) {
    if (channels < 1 || sampleRate < 1) {
        return;
    }
    // One-pole recovery towards unity gain over the release time.
    const float release = 1.0f - std::exp(-1.0f / (kReleaseSeconds * float(sampleRate)));
    const std::size_t frames = buffer.size() / std::size_t(channels);
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = buffer.data() + f * std::size_t(channels);
        float peak = 0.0f;
        for (int c = 0; c < channels; ++c) {
            peak = std::max(peak, std::abs(frame[c]));
        }
        // Recovery comes before the peak test, so the gain it has just raised is still checked
        // against this frame.
        gain_ += (1.0f - gain_) * release;
        // A peak of 1.9 at gain 1 drops the gain to 0.5 and comes out at 0.95. All channels share
        // the gain, which keeps the stereo balance.
        if (peak * gain_ > kCeiling) {
            gain_ = kCeiling / peak;
        }
        for (int c = 0; c < channels; ++c) {
            // Rounding of the division can leave a hair above the ceiling.
            frame[c] = std::clamp(frame[c] * gain_, -kCeiling, kCeiling);
        }
    }
}

}  // namespace regolith
