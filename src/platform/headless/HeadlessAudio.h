#pragma once

#include <cstddef>
#include <vector>

#include "platform/AudioBackend.h"
#include "platform/VoiceMixer.h"

namespace regolith {

// Audio output of the headless backend: no device, but it keeps what it was asked to render so
// tests and tools can see that sound was produced, and on request records the mixed sound (stereo,
// through the same mixer as a device) for a test to measure or a tool to write out.
class HeadlessAudio : public AudioBackend {
public:
    static constexpr int kChannels = 2;

    void Render(std::span<const MixVoice> voices, float seconds) override;

    double renderedSeconds() const { return renderedSeconds_; }
    std::size_t lastVoiceCount() const { return lastVoiceCount_; }
    std::size_t framesWithSound() const { return framesWithSound_; }

    // Starts recording afresh at the given rate; every later Render appends its span.
    void StartCapture(int sampleRate = 22050);
    void StopCapture() { capturing_ = false; }
    bool capturing() const { return capturing_; }
    int captureRate() const { return captureRate_; }
    // Interleaved left and right.
    const std::vector<float>& captured() const { return captured_; }

private:
    double renderedSeconds_ = 0.0;
    std::size_t lastVoiceCount_ = 0;
    std::size_t framesWithSound_ = 0;

    bool capturing_ = false;
    int captureRate_ = 22050;
    // Sample frames owed by earlier spans, so frame times that are not whole samples add up.
    double owedFrames_ = 0.0;
    std::vector<float> captured_;
    VoiceMixer mixer_;
};

}  // namespace regolith
