#pragma once

#include "core/GameConfig.h"

namespace regolith {

class Scene;
class World;

// Creates the hub and the controllers of a scene, linked into the hub. The engine starts
// objects made before the first frame in creation order, so this creation order is the
// start-up order: each controller may read in its start step what the earlier ones made.
World& AddControllersInStartOrder(Scene& scene, GameConfig::SceneName sceneName);

}  // namespace regolith
