#include "content/StartUpOrder.h"

#include "core/BlindsController.h"
#include "core/GodSkillsSettings.h"
#include "core/ObjectsSettings.h"
#include "core/SystemConfig.h"
#include "core/WeaponsSettings.h"
#include "core/World.h"
#include "platform/Scene.h"

namespace regolith {

namespace {

template <class T>
T& AddController(Scene& scene, const char* name) {
    return scene.CreateGameObject(name).AddComponent<T>();
}

}  // namespace

World& AddControllersInStartOrder(Scene& scene, GameConfig::SceneName sceneName) {
    const bool withMap = sceneName == GameConfig::SceneName::gameScene;

    // 1. The hub: its creation sets World::instance for every object after it.
    World& world = AddController<World>(scene, "World");

    // 2. The configuration record (and, with the factions, the UnitController).
    world.gameConfig = &AddController<GameConfig>(scene, "GameConfig");
    world.gameConfig->sceneName = sceneName;

    if (withMap) {
        // 3. SaveLoadController, 4. TilesController, 5. PathFinding, 6. ChunkController:
        //    each joins here, one line apiece, in exactly this order.

        // 7. The rest need nothing from each other at start.
        world.objectSettings = &AddController<ObjectsSettings>(scene, "ObjectsSettings");
        world.weaponsSettings = &AddController<WeaponsSettings>(scene, "WeaponsSettings");
        world.godSkillsSettings = &AddController<GodSkillsSettings>(scene, "GodSkillsSettings");
        world.systemConfig = &AddController<SystemConfig>(scene, "SystemConfig");
    }
    world.blindsController = &AddController<BlindsController>(scene, "BlindsController");
    return world;
}

}  // namespace regolith
