#pragma once

namespace regolith {

class World;

// The interface click every button plays through the hub's SoundLibrary.
void PlayUiClick(const World& world);

}  // namespace regolith
