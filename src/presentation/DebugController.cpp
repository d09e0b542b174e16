/*
 * Developer switches, map overlays and a stress test behind one component. Awake subscribes
 * HandleLog to the log, and OnDestroy ends that. Update runs two independent jobs, the frame rate
 * reading and the stress timer, each only while its switch is on. A stress tick draws a number and
 * a random node for a unit, a skill and a wall in turn, and the three Stress methods turn the
 * number into a recipe and place it if the node allows.
 */
#include "presentation/DebugController.h"

#include <cstdio>

#include "core/GameConfig.h"
#include "core/ListExtensions.h"
#include "core/ObjectsController.h"
#include "core/World.h"
#include "godpowers/skills/BasicGodSkill.h"
#include "map/BasicMapObject.h"
#include "map/Chunk.h"
#include "map/Flag.h"
#include "map/MapController.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "map/PrefubController.h"
#include "map/StaticGrid.h"
#include "map/TilesController.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Tilemap.h"
#include "platform/Time.h"
#include "presentation/WindowsController.h"
#include "units/BasicUnit.h"
#include "units/Faction.h"
#include "units/UnitController.h"

namespace regolith {

namespace {

// Height above the ground at which the falling skills of the stress test are created.
constexpr float kFallHeight = 20.0f;

Quaternion RandomTurn() {
    return Quaternion::Euler(0.0f, static_cast<float>(Random::Range(0, 359)), 0.0f);
}

// Nodes are unit squares, and their y runs along world z: node (3, 7) has its centre at x 3.5, z
// 7.5.
Vector3 Centre(const Node& node, float height = 0.0f) {
    return Vector3(static_cast<float>(node.x) + 0.5f, height, static_cast<float>(node.y) + 0.5f);
}

bool NotWalkable(const Node& node) {
    return !node.walkable;
}

bool CannotSetItem(const Node& node) {
    return !node.canSetItem;
}

// A random faction of a race, or null when the race has none.
Faction* RandomFactionOf(UnitController& units, Race race) {
    // Any race other than aliens and humans ends up with the zombies list; the tables below reach
    // it with Race::mutants.
    std::vector<Faction*>& list = race == Race::aliens   ? units.factionAliensList
                                  : race == Race::humans ? units.factionHumansList
                                                         : units.factionZombiesList;
    Faction* const* faction = ListExtensions::GetRandom(list);
    return faction != nullptr ? *faction : nullptr;
}

}  // namespace

void DebugController::Awake() {
    world = World::instance;
    // The callback holds a bare pointer to this object, so the subscription must not outlive it;
    // OnDestroy ends it.
    subscription_ = Debug::Subscribe([this](const std::string& text, const std::string& where, LogType type) {
        HandleLog(text, where, type);
    });
}

void DebugController::OnDestroy() {
    subscription_.Unsubscribe();
    // The switch for debug lines is shared through Debug, so it is turned back off if this window
    // left it on.
    if (log) {
        Debug::SetDebugLinesShown(false);
    }
}

void DebugController::Update() {
    if (fps) {
        UpdateFps();
    }
    if (!debugSpawnStarted) {
        return;
    }
    testUnitSpawnTime -= Time::deltaTime();
    // Float frame steps add up a hair short of the period (12 steps of 1/60 leave about 1e-8 s).
    if (testUnitSpawnTime <= kStressTimeSlack) {
        // The timer restarts at the full period and any overshoot is dropped, so a long frame
        // causes one tick, not several.
        testUnitSpawnTime = testUnitSpawnTimeCONST;
        StressTick();
    }
}

void DebugController::UpdateFps() {
    // Unscaled time, so the reading does not change with the game's time scale.
    fpsTime_ += Time::unscaledDeltaTime();
    ++fpsFrames_;
    if (fpsTime_ < kFpsPeriod) {
        return;
    }
    if (fpsText != nullptr) {
        char line[48];
        // Both numbers are means over the period: 30 frames in 0.5 s read "60 FPS  16.7 ms". The
        // divisors cannot be zero here, as a frame has just been counted and at least kFpsPeriod
        // has passed.
        std::snprintf(line, sizeof(line), "%.0f FPS  %.1f ms", double(fpsFrames_) / double(fpsTime_),
                      1000.0 * double(fpsTime_) / double(fpsFrames_));
        fpsText->text = line;
    }
    fpsTime_ = 0.0f;
    fpsFrames_ = 0;
}

void DebugController::OpenDebugWindow() {
    ++i;
    if (i > maxClicks && world != nullptr && world->windowsController != nullptr) {
        world->windowsController->SwitchDebugWindow();
    }
}

// A missing image is skipped, so the switches work without their buttons.
void DebugController::ShowSwitch(Image* image, bool on) const {
    if (image != nullptr) {
        image->sprite = on ? onBtnSprite : offBtnSprite;
    }
}

void DebugController::SwitchQuickEngeneers() {
    quickEngeneers = !quickEngeneers;
    ShowSwitch(quickEngeneersButtonImage, quickEngeneers);
}

void DebugController::SwitchLogShow() {
    log = !log;
    // The developers' lines join the report file and the console while the log is shown.
    Debug::SetDebugLinesShown(log);
    ShowSwitch(logButtonImage, log);
    if (logObj != nullptr) {
        logObj->SetActive(log);
    }
}

void DebugController::SwitchFPSShow() {
    fps = !fps;
    ShowSwitch(fpsButtonImage, fps);
    if (fpsGO != nullptr) {
        fpsGO->SetActive(fps);
    }
    // Starts a fresh period, so the first reading does not mix in frames from before the display
    // was switched off.
    fpsTime_ = 0.0f;
    fpsFrames_ = 0;
}

void DebugController::SpawnDebugSwitch() {
    debugSpawnStarted = !debugSpawnStarted;
    ShowSwitch(debugSpawnButtonImage, debugSpawnStarted);
    // Reset on both turns of the switch, so the first tick always comes a full period after
    // switching on.
    testUnitSpawnTime = testUnitSpawnTimeCONST;
}

// Paints a snapshot: nodes that change later keep their colour until the overlay is shown again.
// Both overlays share walkableMap, so showing one paints over the other. The test is a plain
// function pointer, which is why NotWalkable and CannotSetItem are free functions.
void DebugController::ShowOverlay(bool (*blocked)(const Node&)) {
    if (world == nullptr || world->tilesController == nullptr || world->pathFinding == nullptr) {
        return;
    }
    TilesController& tiles = *world->tilesController;
    if (tiles.walkableMap == nullptr) {
        return;
    }
    tiles.walkableMap->gameObject().SetActive(true);
    // Green everywhere, then red where the mark is missing, in one pass.
    for (const Node* node : world->pathFinding->GetMapNodes()) {
        tiles.walkableMap->SetTile(Vector3Int(node->x, node->y, 0),
                                   blocked(*node) ? tiles.redTile : tiles.greenTile);
    }
}

void DebugController::ShowUnwalkable() {
    ShowOverlay(NotWalkable);
}

void DebugController::ShowCanSetItem() {
    ShowOverlay(CannotSetItem);
}

// Only hides the tilemap. Its tiles stay, and the next ShowOverlay paints over them.
void DebugController::ResetMaps() {
    if (world != nullptr && world->tilesController != nullptr &&
        world->tilesController->walkableMap != nullptr) {
        world->tilesController->walkableMap->gameObject().SetActive(false);
    }
}

void DebugController::AddNextLevelForBuild() {
    if (world == nullptr || world->objectsController == nullptr) {
        return;
    }
    for (Flag* flag : world->objectsController->flags) {
        if (flag != nullptr) {
            flag->NextLevelBuild();
        }
    }
}

// Takes the same path as a real error: while the log switch is on, it comes back through the
// subscription to HandleLog, which also pauses the game.
void DebugController::ForceError() {
    Debug::LogError(kForcedErrorText);
}

// Keeps errors and exceptions only, and only while the log is shown; what arrives before that is
// not caught up on later.
void DebugController::HandleLog(const std::string& text, const std::string& /*stackTrace*/, LogType type) {
    if (!log || !enabled || (type != LogType::Error && type != LogType::Exception)) {
        return;
    }
    // Each entry begins with its own line break, so the entries can simply be joined.
    myLogQueue.push_back("\n [" + std::string(LogTypeName(type)) + "] : " + text);
    while (myLogQueue.size() > kMaxLogEntries) {
        myLogQueue.pop_front();
    }
    // Rebuilt from the queue instead of appended to, because the oldest entry may just have left:
    // the 41st pushes out the first.
    myLog.clear();
    for (const std::string& entry : myLogQueue) {
        myLog += entry;
    }
    if (logText != nullptr) {
        logText->text = myLog;
    }
    if (world != nullptr && world->gameConfig != nullptr) {
        world->gameConfig->SetPause();
    }
}

// Null when there is no grid or it has no nodes; StressTick then counts the attempt as tried but
// not made.
Node* DebugController::RandomNode() const {
    if (world == nullptr || world->pathFinding == nullptr || world->pathFinding->pathfindingGrid == nullptr) {
        return nullptr;
    }
    const StaticGrid& grid = *world->pathFinding->pathfindingGrid;
    if (grid.width() <= 0 || grid.height() <= 0) {
        return nullptr;
    }
    const int x = Random::Range(0, grid.width());
    const int y = Random::Range(0, grid.height());
    return world->pathFinding->pathfindingGrid->GetNodeAt(x, y);
}

// Each attempt is counted before its outcome is known, so the tried counts include failures and
// the gap to the made counts shows how often nothing was placed. The three draw separate nodes,
// but a wall sees what the unit and skill before it did to the map.
void DebugController::StressTick() {
    // Each table draws its number from 0 to its last entry, both included, so every entry appears.
    ++stress.unitsTried;
    const int unit = Random::Range(0, 19);
    if (Node* node = RandomNode(); node != nullptr && StressUnit(unit, *node)) {
        ++stress.unitsMade;
    }
    ++stress.skillsTried;
    const int skill = Random::Range(0, 11);
    if (Node* node = RandomNode(); node != nullptr && StressSkill(skill, *node)) {
        ++stress.skillsMade;
    }
    ++stress.wallsTried;
    const int wall = Random::Range(0, 14);
    if (Node* node = RandomNode(); node != nullptr && StressWall(wall, *node)) {
        ++stress.wallsMade;
    }
}

// Numbers 1 to 18 pick a unit and 0 picks none. The node must be walkable, the recipe set, and the
// race must have a faction, otherwise nothing is made.
bool DebugController::StressUnit(int r, Node& node) {
    if (r <= 0 || r > 18 || !node.walkable || world == nullptr || world->prefubController == nullptr ||
        world->unitController == nullptr) {
        return false;
    }
    const PrefubController& p = *world->prefubController;
    struct Entry {
        // A pointer to member, so the table can be constant while the recipe itself is read from
        // the controller at each call.
        const Template* PrefubController::*recipe;
        Race race;
    };
    static constexpr Entry kUnits[18] = {
        {&PrefubController::alienRiflePrefub, Race::aliens},
        {&PrefubController::alienBazzookaPrefub, Race::aliens},
        {&PrefubController::alienBlasterPrefub, Race::aliens},
        {&PrefubController::alienRailGunPrefub, Race::aliens},
        {&PrefubController::alienEngineerPrefub, Race::aliens},
        {&PrefubController::humanSniperManPrefub, Race::humans},
        {&PrefubController::humanShootGunManPrefub, Race::humans},
        {&PrefubController::humanBazookaManPrefub, Race::humans},
        {&PrefubController::humanPistolManPrefub, Race::humans},
        {&PrefubController::humanEngneerPrefub, Race::humans},
        {&PrefubController::zombieScorpionPrefub, Race::mutants},
        {&PrefubController::zombieGigantPrefub, Race::mutants},
        {&PrefubController::zombieMouthPrefub, Race::mutants},
        {&PrefubController::zombieBombPrefub, Race::mutants},
        {&PrefubController::zombieEngeneerPrefub, Race::mutants},
        {&PrefubController::alienHoverTankPrefub, Race::aliens},
        {&PrefubController::humanTankPrefub, Race::humans},
        {&PrefubController::mutantTankPrefub, Race::mutants},
    };
    // The table starts at 0 and the numbers at 1: a draw of 18 reads entry 17, the mutant tank.
    const Entry& entry = kUnits[r - 1];
    const Template* recipe = p.*entry.recipe;
    Faction* faction = RandomFactionOf(*world->unitController, entry.race);
    if (recipe == nullptr || faction == nullptr) {
        return false;
    }
    GameObject& made = scene().Instantiate(*recipe, Centre(node), RandomTurn());
    BasicUnit* placed = made.GetComponent<BasicUnit>();
    if (placed == nullptr) {
        return false;
    }
    // The unit fights for the drawn faction, whatever side its recipe carries.
    placed->factionName = faction->assetSide;
    return true;
}

// The number sorts the skill into one of two groups, falling or laid on the floor, and the code
// after the switch places it. Case 4 belongs to neither and is placed on the spot. Numbers without
// a case, such as 0, place nothing.
bool DebugController::StressSkill(int r, Node& node) {
    if (world == nullptr || world->prefubController == nullptr) {
        return false;
    }
    const PrefubController& p = *world->prefubController;
    const Template* falling = nullptr;
    const Template* laid = nullptr;
    switch (r) {
        case 1:
            falling = p.rocketPrefub;
            break;
        case 2:
            falling = p.meteorPrefub;
            break;
        case 5:
            falling = p.nukePrefub;
            break;
        case 8:
            falling = p.pushRocketPrefub;
            break;
        case 10:
            falling = p.slurmBombPrefub;
            break;
        case 4:
            if (p.lightingPrefub == nullptr) {
                return false;
            }
            scene().Instantiate(*p.lightingPrefub, Centre(node), Quaternion::identity());
            return true;
        case 3:
            laid = p.dinamitePrefub;
            break;
        case 6:
            laid = p.fitilBombPrefub;
            break;
        case 7:
            laid = p.minePrefub;
            break;
        case 9:
            laid = p.slurmMinePrefub;
            break;
        default:
            return false;
    }
    // Falling skills ignore the marks of the node and may come down on closed ground too.
    if (falling != nullptr) {
        scene().Instantiate(*falling, Centre(node, kFallHeight), Quaternion::identity());
        return true;
    }
    // Every floor skill, the slime mine too, needs a node that takes an item.
    if (laid == nullptr || !node.canSetItem) {
        return false;
    }
    GameObject& made = scene().Instantiate(*laid, Centre(node), RandomTurn());
    // The skill would claim the node at its start, later this frame; a wall drawn for the same
    // node in this tick must already find it taken.
    if (FloorGodSkill* skill = made.GetComponent<FloorGodSkill>()) {
        node.flooreGodSkill = skill;
        node.canSetItem = false;
    }
    return true;
}

// Numbers 1 to 9 pick a wall, and others place nothing. Success closes the node, so a second wall
// on it is refused by the canSetItem test.
bool DebugController::StressWall(int r, Node& node) {
    if (r < 1 || r > 9 || !node.canSetItem || world == nullptr || world->prefubController == nullptr ||
        world->unitController == nullptr) {
        return false;
    }
    const PrefubController& p = *world->prefubController;
    // Three walls for each race, in the order of kRaces, so that dividing by three finds the race:
    // a draw of 6 reads entry 5, the alien tower, and 5 / 3 = 1 gives aliens.
    const Template* const kWalls[9] = {p.humanBigWallHorisontal,  p.humanBigWallVertical,  p.humanBigTower,
                                       p.alienBigWallHorisontal,  p.alienBigWallVertical,  p.alienBigTower,
                                       p.zombieBigWallHorisontal, p.zombieBigWallVertical, p.zombieBigTower};
    static constexpr Race kRaces[3] = {Race::humans, Race::aliens, Race::mutants};
    const Template* recipe = kWalls[r - 1];
    Faction* faction = RandomFactionOf(*world->unitController, kRaces[(r - 1) / 3]);
    if (recipe == nullptr || faction == nullptr) {
        return false;
    }
    // No random turn here, unlike units and floor skills: the horizontal and vertical walls are
    // separate recipes.
    GameObject& made = scene().Instantiate(*recipe, Centre(node), Quaternion::identity());
    if (BasicMapObject* wall = made.GetComponent<BasicMapObject>()) {
        wall->factionName = faction->assetSide;
    }
    // As when the finger builds: the node closes now, and the units re-plan around it.
    node.walkable = false;
    node.canSetItem = false;
    // The chunk and the map are marked as changed only after the node is closed, and the flow is
    // asked for last, so that whatever it reads from the node is already the new state.
    if (node.nodeChunk != nullptr) {
        node.nodeChunk->chunkIsDirty = true;
    }
    if (world->mapController != nullptr) {
        world->mapController->SetMapIsDirty();
    }
    if (world->pathFinding != nullptr) {
        world->pathFinding->MakeNodesFlow();
    }
    return true;
}

}  // namespace regolith
