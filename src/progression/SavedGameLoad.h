#pragma once

#include <memory>

#include "persistence/SaveSlot.h"
#include "persistence/SerializerResult.h"

namespace regolith {

class Scene;
class World;

// Both load lists end the same way: the configuration asks the next game scene to restore the
// chosen slot, and the blind closes over the change of scene.
void LoadSavedGameThroughBlind(World& world, Scene& scene);

// The record of a slot (0 to 5 or the autosave, read as the game reads its own files: a damaged one is kept
// aside) or of a ready-made map (11 to 16), checked against what this scene can restore.
SerializerResult<std::unique_ptr<SaveSlot>> ReadNumberedSlot(const World& world, int number);

}  // namespace regolith
