/*
 * Gives scene code one place to find its controllers, as plain pointers that start out null. Awake
 * publishes the object through the static instance, Start sets up logging and keeps the device
 * from sleeping, and OnDestroy withdraws the object again. Code that copies instance, as
 * SystemConfig::Start does, must therefore run after Awake. Users test a link before following it,
 * as PlayUiClick does with soundLibrary.
 */
#pragma once

#include "platform/Component.h"

namespace regolith {

// Forward declarations are enough because the class holds just pointers. A source file that calls
// through a link must include that controller's own header, as UiClick.cpp does for SoundLibrary.
class BattleStats;
class BattleTimeline;
class BlindsController;
class BonusController;
class ButtonController;
class CameraController;
class CameraMovement;
class ChunkController;
class DashboardWindowsController;
class DebugController;
class FixedTouchField;
class GameConfig;
class GodFinger;
class GodSkillsSettings;
class LODController;
class LeaveGuard;
class LearningController;
class LocalizedTextManager;
class MapController;
class MapObjectController;
class ObjectsController;
class ObjectsSettings;
class PathFinding;
class PrefubController;
class PricesSettings;
class SaveLoadController;
class ShopController;
class ShopPrefubController;
class ShopStatsController;
class ShopWindowsController;
class SoundLibrary;
class StoryController;
class SystemConfig;
class TilesController;
class TimeController;
class UI;
class UIController;
class UnitController;
class VFXController;
class WeaponsSettings;
class WindowsController;

// The hub of a scene: every controller reaches the others through World::instance. The scene
// builder fills the links; a scene without a controller leaves its link empty, and only
// GameConfig writes one (unitController).
class World : public Component {
public:
    // The hub of the current scene; set when the hub is created.
    static inline World* instance = nullptr;

    // World does not own what these links point to: its OnDestroy clears instance and deletes none
    // of them.
    SoundLibrary* soundLibrary = nullptr;
    GameConfig* gameConfig = nullptr;
    ObjectsSettings* objectSettings = nullptr;
    WeaponsSettings* weaponsSettings = nullptr;
    BlindsController* blindsController = nullptr;
    UIController* uiController = nullptr;
    LocalizedTextManager* localizedTextManager = nullptr;
    LODController* lodController = nullptr;
    UnitController* unitController = nullptr;
    UI* uiChecker = nullptr;
    MapController* mapController = nullptr;
    PathFinding* pathFinding = nullptr;
    TilesController* tilesController = nullptr;
    CameraController* cameraController = nullptr;
    CameraMovement* cameraMovement = nullptr;
    ObjectsController* objectsController = nullptr;
    // The pool getters of ObjectsController read their templates through this link; while it is
    // null they can reuse free members but create no new ones.
    PrefubController* prefubController = nullptr;
    ButtonController* buttonsController = nullptr;
    GodFinger* godFinger = nullptr;
    ChunkController* chunkController = nullptr;
    SystemConfig* systemConfig = nullptr;
    GodSkillsSettings* godSkillsSettings = nullptr;
    WindowsController* windowsController = nullptr;
    MapObjectController* mapObjectController = nullptr;
    VFXController* vFXController = nullptr;
    SaveLoadController* saveLoadController = nullptr;
    LearningController* learningController = nullptr;
    StoryController* storyController = nullptr;
    DebugController* debugController = nullptr;
    FixedTouchField* fixedTouchField = nullptr;
    DashboardWindowsController* dashboardWindowsController = nullptr;
    ShopController* shopController = nullptr;
    ShopPrefubController* shopPrefubController = nullptr;
    ShopStatsController* shopStatsController = nullptr;
    PricesSettings* pricesSettings = nullptr;
    ShopWindowsController* shopWindowsController = nullptr;
    BonusController* bonusController = nullptr;
    // Totals of the battle for the tools; not part of the game's own state.
    BattleStats* battleStats = nullptr;
    BattleTimeline* battleTimeline = nullptr;
    TimeController* timeController = nullptr;
    LeaveGuard* leaveGuard = nullptr;

    // Replaces an earlier instance without a check, so the hub that wakes last wins.
    void Awake() override;
    void Start() override;
    // Clears instance only if it still points here, so a newer hub that has already woken stays
    // published.
    void OnDestroy() override;
};

}  // namespace regolith
