#include "platform/AudioListener.h"

#include <vector>

#include "platform/AudioBackend.h"
#include "platform/AudioMixer.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace regolith {

AudioHearing AudioListener::hearing() const {
    const Vector3 ears = transform().position();
    const GameObject* point = focus.get();
    return AudioHearing::Around(point != nullptr ? point->transform().position() : ears, ears,
                                transform().right());
}

void AudioListener::Update() {
    if (backend == nullptr) {
        return;
    }
    const AudioHearing heard = hearing();
    // Kept between frames, and silent sources skipped before their voices are listed: a battle has
    // a source on every unit and nearly all of them are quiet in any one frame.
    std::vector<MixVoice>& mix = mix_;
    mix.clear();
    for (const AudioSource* source : scene().FindObjectsOfType<AudioSource>()) {
        if (!source->enabled || !source->isPlaying()) {
            continue;
        }
        const float busGain = source->outputAudioMixerGroup == nullptr && defaultOutput != nullptr
                                  ? defaultOutput->gain()
                                  : 1.0f;
        const StereoGain placed = source->spatialBlend > 0.0f
                                      ? heard.Place(source->transform().position(), source->spatialBlend,
                                                    source->minDistance, source->maxDistance)
                                      : StereoGain{};
        voices_.clear();
        source->AppendVoices(voices_);
        for (AudioVoice v : voices_) {
            v.volume *= busGain;
            mix.push_back({v, placed.left, placed.right});
        }
    }
    backend->Render(mix, Time::unscaledDeltaTime());
}

}  // namespace regolith
