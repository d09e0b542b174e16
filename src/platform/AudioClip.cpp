#include "platform/AudioClip.h"

#include <algorithm>

namespace regolith {

AudioClip::AudioClip(std::string clipName, std::vector<float> samples, int frequency, int channels)
    : name(std::move(clipName)),
      data_(std::move(samples)),
      frequency_(std::max(frequency, 1)),
      channels_(std::max(channels, 1)) {
    data_.resize(data_.size() - data_.size() % std::size_t(channels_));
}

}  // namespace regolith
