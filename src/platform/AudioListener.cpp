#include "platform/AudioListener.h"

#include <vector>

#include "platform/AudioBackend.h"
#include "platform/AudioMixer.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace regolith {

void AudioListener::Update() {
    if (backend == nullptr) {
        return;
    }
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
        for (AudioVoice v : source->voices()) {
            v.volume *= busGain;
            mix.push_back({v, source->transform().position(), source->spatialBlend});
        }
    }
    backend->Render(mix, transform().position(), Time::unscaledDeltaTime());
}

}  // namespace regolith
