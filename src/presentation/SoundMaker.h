#pragma once

#include "platform/Component.h"

namespace regolith {

class AudioClip;
class AudioSource;

// A one-shot sound on an effect object: plays its clip once at start, and again on demand.
class SoundMaker : public Component {
public:
    AudioSource* source = nullptr;
    const AudioClip* soundClip = nullptr;

    void Start() override;
    void MakeSound();
};

}  // namespace regolith
