/*
 * Plays mixed voices by pushing stereo float blocks onto SDL's audio queue: Open must succeed
 * first, otherwise Render returns at once and the game stays silent.
 */
#include "platform/sdl/SdlAudio.h"

#include <algorithm>

namespace regolith {

namespace {
constexpr int kChannels = 2;
// At most this much sound waits in the queue; more would lag behind the picture.
constexpr float kMaxQueuedSeconds = 0.15f;
}  // namespace

SdlAudio::~SdlAudio() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
}

bool SdlAudio::Open() {
    SDL_AudioSpec want{};
    want.freq = sampleRate_;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        return false;
    }
    sampleRate_ = have.freq;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::Render(std::span<const MixVoice> voices, float seconds) {
    if (device_ == 0 || seconds <= 0.0f) {
        return;
    }
    // A long frame is cut to the queue limit: 0.5 s at 48000 Hz mixes 0.15 s, which is 7200 frames
    // or 14400 floats.
    const auto frames = std::size_t(std::min(seconds, kMaxQueuedSeconds) * float(sampleRate_));
    buffer_.assign(frames * kChannels, 0.0f);
    mixer_.Mix(buffer_, kChannels, sampleRate_, voices);
    const auto queued = SDL_GetQueuedAudioSize(device_);
    // Queued bytes become seconds here; 57600 bytes at 48000 Hz are 0.15 s, so the new block is
    // dropped.
    if (float(queued) / float(sizeof(float) * kChannels * std::size_t(sampleRate_)) < kMaxQueuedSeconds) {
        SDL_QueueAudio(device_, buffer_.data(), Uint32(buffer_.size() * sizeof(float)));
    }
}

}  // namespace regolith
