/*
 * Counts what it is asked to render and, while capturing, appends the mixed sound to a growing
 * buffer.
 */
#include "platform/headless/HeadlessAudio.h"

#include <algorithm>

namespace regolith {

void HeadlessAudio::Render(std::span<const MixVoice> voices, float seconds) {
    renderedSeconds_ += double(seconds);
    lastVoiceCount_ = voices.size();
    if (!voices.empty()) {
        ++framesWithSound_;
    }
    if (!capturing_ || !(seconds > 0.0f)) {
        return;
    }
    owedFrames_ += double(seconds) * double(captureRate_);
    // Only whole frames are mixed and the fraction is carried over: at 22050 Hz, a 1/60 s span is
    // 367.5 frames, so 367 come first and 368 next.
    const auto frames = std::size_t(owedFrames_);
    owedFrames_ -= double(frames);
    const std::size_t start = captured_.size();
    captured_.resize(start + frames * kChannels, 0.0f);
    mixer_.Mix(std::span<float>(captured_).subspan(start), kChannels, captureRate_, voices);
}

void HeadlessAudio::StartCapture(int sampleRate) {
    capturing_ = true;
    captureRate_ = std::max(sampleRate, 1);
    owedFrames_ = 0.0;
    captured_.clear();
    // A new mixer keeps the limiter state of an earlier recording out of this one.
    mixer_ = VoiceMixer{};
}

}  // namespace regolith
