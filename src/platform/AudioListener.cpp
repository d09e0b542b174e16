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
    std::vector<MixVoice> mix;
    for (const AudioSource* source : scene().FindObjectsOfType<AudioSource>()) {
        if (!source->enabled) {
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
