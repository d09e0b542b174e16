#include "platform/headless/HeadlessAudio.h"

namespace regolith {

void HeadlessAudio::Render(std::span<const MixVoice> voices, Vector3 /*listenerPosition*/, float seconds) {
    renderedSeconds_ += double(seconds);
    lastVoiceCount_ = voices.size();
    if (!voices.empty()) {
        ++framesWithSound_;
    }
}

}  // namespace regolith
