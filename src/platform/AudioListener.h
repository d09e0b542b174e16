#pragma once

#include "platform/Component.h"

namespace regolith {

class AudioBackend;

// The ears of a scene (on its camera). Each frame it hands the voices of every playing AudioSource
// of its scene to the backend; without a backend nothing is heard and playback still advances.
class AudioListener : public Component {
public:
    AudioBackend* backend = nullptr;
    void Update() override;
};

}  // namespace regolith
