#pragma once

#include <cstddef>

#include "platform/AudioBackend.h"

namespace regolith {

// Audio output of the headless backend: mixes into nothing, but keeps what it was asked to render
// so tests and tools can see that sound was produced.
class HeadlessAudio : public AudioBackend {
public:
    void Render(std::span<const MixVoice> voices, Vector3 listenerPosition, float seconds) override;

    double renderedSeconds() const { return renderedSeconds_; }
    std::size_t lastVoiceCount() const { return lastVoiceCount_; }
    std::size_t framesWithSound() const { return framesWithSound_; }

private:
    double renderedSeconds_ = 0.0;
    std::size_t lastVoiceCount_ = 0;
    std::size_t framesWithSound_ = 0;
};

}  // namespace regolith
