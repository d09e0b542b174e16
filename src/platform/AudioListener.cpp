#include "platform/AudioListener.h"

#include <vector>

#include "platform/AudioBackend.h"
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
        for (const AudioVoice& v : source->voices()) {
            mix.push_back({v, source->transform().position(), source->spatialBlend});
        }
    }
    backend->Render(mix, transform().position(), Time::unscaledDeltaTime());
}

}  // namespace regolith
