#pragma once

#include <SDL.h>

#include <vector>

#include "platform/AudioBackend.h"
#include "platform/VoiceMixer.h"

namespace regolith {

// Sound output through an SDL audio device (stereo float). Each frame's voices are mixed, limited and queued;
// the queue is kept short so sound follows the picture.
class SdlAudio : public AudioBackend {
public:
    SdlAudio() = default;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    // False when no device can be opened; the game then runs silent.
    bool Open();
    void Render(std::span<const MixVoice> voices, float seconds) override;

private:
    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 48000;
    std::vector<float> buffer_;
    VoiceMixer mixer_;
};

}  // namespace regolith
