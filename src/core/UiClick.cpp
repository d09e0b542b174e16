#include "core/UiClick.h"

#include "core/World.h"

namespace regolith {

void PlayUiClick(const World& world) {
    // SoundLibrary joins the hub with the sound work; an empty link plays nothing.
    if (world.soundLibrary == nullptr) {
        return;
    }
}

}  // namespace regolith
