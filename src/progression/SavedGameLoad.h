#pragma once

namespace regolith {

class Scene;
class World;

// Both load lists end the same way: the configuration asks the next game scene to restore the
// chosen slot, and the blind closes over the change of scene.
void LoadSavedGameThroughBlind(World& world, Scene& scene);

}  // namespace regolith
