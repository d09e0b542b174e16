#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace regolith {

// Sound in memory: interleaved float PCM in [-1, 1]. The game synthesises its clips at start-up.
class AudioClip {
public:
    // A channel count below 1 is taken as 1 and a rate below 1 as 1; a trailing partial frame is
    // dropped so that every frame has all its channels.
    AudioClip(std::string clipName, std::vector<float> samples, int frequency, int channels = 1);

    std::string name;

    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Sample frames (one value per channel each).
    int samples() const { return int(data_.size()) / channels_; }
    // Seconds at pitch 1.
    float length() const { return float(samples()) / float(frequency_); }
    std::span<const float> data() const { return data_; }
    // Root mean square of every sample: how loud the clip is, so that a mix can rank a nuke above
    // a pistol shot played at the same volume.
    float rms() const { return rms_; }

private:
    std::vector<float> data_;
    float rms_ = 0.0f;
    int frequency_;
    int channels_;
};

// A clip as a RIFF/WAVE file of 16-bit PCM at the clip's rate and channel count; samples beyond
// [-1, 1] are clamped.
std::vector<std::uint8_t> EncodeWav16(const AudioClip& clip);

}  // namespace regolith
