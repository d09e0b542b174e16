#include "core/UiClick.h"

#include "core/World.h"
#include "presentation/SoundLibrary.h"

namespace regolith {

void PlayUiClick(const World& world) {
    // A scene without a sound library stays silent.
    if (world.soundLibrary == nullptr) {
        return;
    }
    world.soundLibrary->MakeUiSoundOneShot2(world.soundLibrary->uiClickSound);
}

}  // namespace regolith
