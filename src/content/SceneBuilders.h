#pragma once

namespace regolith {

class Scene;
class SceneManager;

// The main menu: new-game settings and the way into the game.
void BuildDashboardScene(Scene& scene);
// The map and everything on it.
void BuildGameScene(Scene& scene);
// The dashboard at build index 0, the game scene at index 1 and the shop at index 2.
void RegisterScenes(SceneManager& scenes);

}  // namespace regolith
