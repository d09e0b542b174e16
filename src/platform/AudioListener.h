#pragma once

#include <vector>

#include "platform/AudioBackend.h"
#include "platform/AudioHearing.h"
#include "platform/Component.h"
#include "platform/WeakRef.h"

namespace regolith {

class AudioMixerGroup;

// The ears of a scene (on its camera). Each frame it hands the voices of every playing AudioSource
// of its scene to the backend, placed as heard from `focus`; without a backend nothing is heard and
// playback still advances.
class AudioListener : public Component {
public:
    AudioBackend* backend = nullptr;
    // Bus of every source that names none of its own, so sounds of objects made from templates
    // follow the effects volume without each template knowing the mixer. Null: straight out.
    AudioMixerGroup* defaultOutput = nullptr;
    // The point heard from (the spot the camera looks at); the listener's own place when unset.
    // The distance from the listener to it widens the hearing.
    WeakRef<GameObject> focus;

    AudioHearing hearing() const;
    void Update() override;

private:
    std::vector<AudioVoice> voices_;
    std::vector<MixVoice> mix_;
};

}  // namespace regolith
