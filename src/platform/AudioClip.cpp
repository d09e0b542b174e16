/*
 * Holds PCM samples trimmed to whole frames, with their loudness measured once at construction,
 * and encodes a clip as WAV bytes in memory.
 */
#include "platform/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace regolith {

AudioClip::AudioClip(std::string clipName, std::vector<float> samples, int frequency, int channels)
    : name(std::move(clipName)),
      data_(std::move(samples)),
      frequency_(std::max(frequency, 1)),
      channels_(std::max(channels, 1)) {
    // Uses the member, already raised to at least 1, so the remainder never divides by zero. Seven
    // samples in two channels become six.
    data_.resize(data_.size() - data_.size() % std::size_t(channels_));
    double sum = 0.0;
    for (const float v : data_) {
        sum += double(v) * double(v);
    }
    rms_ = data_.empty() ? 0.0f : float(std::sqrt(sum / double(data_.size())));
}

namespace {

// Writes the lowest byte first whatever the host's byte order, as RIFF requires.
void Put(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(std::uint8_t(v >> (8 * i)));
    }
}

void Tag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

}  // namespace

std::vector<std::uint8_t> EncodeWav16(const AudioClip& clip) {
    const auto data = clip.data();
    const auto channels = std::uint32_t(clip.channels());
    const auto rate = std::uint32_t(clip.frequency());
    const auto dataBytes = std::uint32_t(data.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    Tag(out, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 of header less 8 gives 36.
    Put(out, 36 + dataBytes, 4);
    Tag(out, "WAVE");
    Tag(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, channels, 2);
    Put(out, rate, 4);
    Put(out, rate * channels * 2, 4);
    Put(out, channels * 2, 2);
    Put(out, 16, 2);
    Tag(out, "data");
    Put(out, dataBytes, 4);
    for (const float s : data) {
        // NaN would pass through clamp and has no defined rounding, so it becomes silence.
        const float clamped = std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
        const auto v = std::int16_t(std::lround(clamped * 32767.0f));
        Put(out, std::uint16_t(v), 2);
    }
    return out;
}

}  // namespace regolith
