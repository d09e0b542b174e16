/*
 * Plays the clip through one null-checked path, so a missing source stays silent.
 */
#include "presentation/SoundMaker.h"

#include "platform/AudioSource.h"

namespace regolith {

void SoundMaker::Start() {
    MakeSound();
}

void SoundMaker::MakeSound() {
    if (source != nullptr) {
        source->PlayOneShot(soundClip);
    }
}

}  // namespace regolith
