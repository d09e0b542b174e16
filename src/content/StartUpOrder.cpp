#include "content/StartUpOrder.h"

#include "content/CombatEffectTemplates.h"
#include "content/MapObjectTemplates.h"
#include "content/SoundContent.h"
#include "content/UnitTemplates.h"
#include "core/BlindsController.h"
#include "core/GodSkillsSettings.h"
#include "core/ObjectsController.h"
#include "core/ObjectsSettings.h"
#include "core/SystemConfig.h"
#include "core/WeaponsSettings.h"
#include "core/World.h"
#include "godpowers/CameraController.h"
#include "godpowers/CameraMovement.h"
#include "godpowers/UI.h"
#include "map/ChunkController.h"
#include "map/MapController.h"
#include "map/MapObjectController.h"
#include "map/PathFinding.h"
#include "map/PrefubController.h"
#include "map/TilesController.h"
#include "platform/AudioListener.h"
#include "platform/Camera.h"
#include "platform/Quaternion.h"
#include "platform/Scene.h"
#include "presentation/AnalyticsInit.h"
#include "presentation/BattleStats.h"
#include "presentation/BattleTimeline.h"
#include "presentation/DebugController.h"
#include "presentation/LODController.h"
#include "presentation/LocalizedTextManager.h"
#include "presentation/TimeController.h"
#include "presentation/VFXController.h"
#include "progression/SaveLoadController.h"

namespace regolith {

namespace {

template <class T>
T& AddController(Scene& scene, const char* name) {
    return scene.CreateGameObject(name).AddComponent<T>();
}

// Root on the ground, rotor, tilter pitched 60 degrees, camera 40 behind the pivot.
CameraMovement& AddCameraRig(Scene& scene) {
    GameObject& root = scene.CreateGameObject("CameraRig");
    CameraMovement& rig = root.AddComponent<CameraMovement>();
    rig.rotor = &scene.CreateGameObject("Rotor", &root.transform()).transform();
    rig.tilter = &scene.CreateGameObject("Tilter", rig.rotor).transform();
    rig.tilter->SetLocalRotation(Quaternion::Euler(60.0f, 0.0f, 0.0f));
    GameObject& camera = scene.CreateGameObject("RigCamera", rig.tilter);
    camera.transform().SetLocalPosition({0.0f, 0.0f, -40.0f});
    rig.cam = &camera.AddComponent<Camera>();
    // Heard from the spot the view is centred on (the driven unit's head in unit control), so
    // zooming out does not mute the battle under the view.
    camera.AddComponent<AudioListener>().focus = root;
    rig.zoom = true;
    rig.rotate = true;
    return rig;
}

}  // namespace

World& AddControllersInStartOrder(Scene& scene, GameConfig::SceneName sceneName) {
    const bool withMap = sceneName == GameConfig::SceneName::gameScene;

    // Steps 1-2. The hub: its creation sets World::instance for every object after it.
    World& world = AddController<World>(scene, "World");

    // Step 3. The configuration record, then the UnitController with the factions.
    world.gameConfig = &AddController<GameConfig>(scene, "GameConfig");
    world.gameConfig->sceneName = sceneName;

    if (withMap) {
        // Steps 4-7 in exactly this order: SaveLoadController (it joins first, with the save
        // slots), TilesController, PathFinding (grid, new map, rooms), ChunkController.
        world.saveLoadController = &AddController<SaveLoadController>(scene, "SaveLoadController");
        world.tilesController = &AddController<TilesController>(scene, "TilesController");
        world.pathFinding = &AddController<PathFinding>(scene, "PathFinding");
        world.chunkController = &AddController<ChunkController>(scene, "ChunkController");
    }

    // Step 8, the texts first: the labels and every caller after this ask for them, in the language
    // the record holds.
    world.localizedTextManager = &AddController<LocalizedTextManager>(scene, "LocalizedTextManager");

    if (withMap) {
        // The rest need nothing from each other at start.
        world.mapController = &AddController<MapController>(scene, "MapController");
        world.objectSettings = &AddController<ObjectsSettings>(scene, "ObjectsSettings");
        world.weaponsSettings = &AddController<WeaponsSettings>(scene, "WeaponsSettings");
        world.godSkillsSettings = &AddController<GodSkillsSettings>(scene, "GodSkillsSettings");
        world.systemConfig = &AddController<SystemConfig>(scene, "SystemConfig");
        world.prefubController = &AddController<PrefubController>(scene, "PrefubController");
        world.mapObjectController = &AddController<MapObjectController>(scene, "MapObjectController");
        MapObjectTemplates& mapObjectTemplates =
            AddController<MapObjectTemplates>(scene, "MapObjectTemplates");
        mapObjectTemplates.WireInto(*world.prefubController);
        mapObjectTemplates.WireInto(*world.mapController);
        world.objectsController = &AddController<ObjectsController>(scene, "ObjectsController");
        UnitTemplates& unitTemplates = AddController<UnitTemplates>(scene, "UnitTemplates");
        unitTemplates.WireInto(*world.objectsController);
        unitTemplates.WireInto(*world.prefubController);
        CombatEffectTemplates& combatEffects =
            AddController<CombatEffectTemplates>(scene, "CombatEffectTemplates");
        combatEffects.WireInto(*world.prefubController);
        // The interface check runs before the camera in every frame; the camera reads it.
        world.uiChecker = &AddController<UI>(scene, "UI");
        world.lodController = &AddController<LODController>(scene, "LODController");
        world.vFXController = &AddController<VFXController>(scene, "VFXController");
        world.battleStats = &AddController<BattleStats>(scene, "BattleStats");
        world.battleTimeline = &AddController<BattleTimeline>(scene, "BattleTimeline");
        world.timeController = &AddController<TimeController>(scene, "TimeController");
        world.debugController = &AddController<DebugController>(scene, "DebugController");
        mapObjectTemplates.WireInto(*world.vFXController);
        combatEffects.WireInto(*world.vFXController);
        world.cameraMovement = &AddCameraRig(scene);
        world.cameraController = &AddController<CameraController>(scene, "CameraController");
    }
    // With the rest, not among the fixed steps; its start still follows the configuration's, so
    // it finds the saved volume steps already read.
    world.soundLibrary = &AddSoundLibrary(scene);
    world.blindsController = &AddController<BlindsController>(scene, "BlindsController");
    AddMusicAndListeners(scene, *world.soundLibrary);
    AddController<AnalyticsInit>(scene, "AnalyticsInit");
    return world;
}

}  // namespace regolith
