/*
 * Turns the primary pointer, first touch or mouse, into actions on the map node under it. Each
 * frame Update picks one of two paths: painting acts while the pointer is held, the other states
 * act on a tap, and unit spawning also streams while held. Both paths go through ScreenToNode,
 * which casts a ray and gives node coordinates. What gets made comes from shared selection state:
 * the chosen templates, faction and skill in SystemConfig, and the current button in
 * ButtonController. Edits to nodes are then reported by marking chunks and the map dirty and
 * remaking the path flow, once per building but only at release for a paint stroke.
 */
#include "godpowers/GodFinger.h"

#include <string>

#include "core/GameConfig.h"
#include "core/ListExtensions.h"
#include "core/SystemConfig.h"
#include "core/World.h"
#include "godpowers/ButtonController.h"
#include "godpowers/CameraController.h"
#include "godpowers/CameraMovement.h"
#include "godpowers/UI.h"
#include "godpowers/UiButton.h"
#include "map/BasicMapObject.h"
#include "map/Chunk.h"
#include "map/Flag.h"
#include "map/MapController.h"
#include "map/MapObjectController.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "map/PrefubController.h"
#include "map/TilesController.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/UIPointerDispatcher.h"
#include "platform/UIRaycast.h"
#include "presentation/LocalizedTextManager.h"
#include "presentation/SoundLibrary.h"
#include "presentation/UIController.h"
#include "presentation/UiWindow.h"
#include "presentation/VFXController.h"
#include "presentation/WindowsController.h"
#include "units/BasicUnit.h"
#include "units/Faction.h"
#include "units/UnitController.h"

namespace regolith {

namespace {

using Name = UiButton::UIButtonName;

// Turns about the vertical only, in whole degrees, so what is placed stays upright.
Quaternion RandomTurn() {
    return Quaternion::Euler(0.0f, static_cast<float>(Random::Range(0, 359)), 0.0f);
}

// Nodes are one world unit wide with their corner on whole coordinates, so node (3, 7) has its
// middle at (3.5, y, 7.5). ScreenToNode does the reverse by cutting off the fraction.
Vector3 Centre(int x, int z, float y = 0.0f) {
    return Vector3(static_cast<float>(x) + 0.5f, y, static_cast<float>(z) + 0.5f);
}

}  // namespace

void GodFinger::Awake() {
    world = World::instance;
}

void GodFinger::Update() {
    // The two paths exclude each other within a frame, so a paint stroke is never also judged as a
    // tap.
    if (fingerState == FingerState::paint) {
        PaintTouch();
    } else {
        FingerOneTouch();
    }
}

// A touch wins over the mouse whenever there is one. PrimaryHeld uses the same order, so both
// answer for the same pointer.
Vector2 GodFinger::PointerPosition() {
    if (Input::touchCount() > 0) {
        return Input::GetTouch(0).position;
    }
    return Vector2(Input::mousePosition());
}

// A touch that ends or is cancelled this frame is still listed, so its phase has to be tested;
// counting touches would report it as held for one frame too long.
bool GodFinger::PrimaryHeld() {
    if (Input::touchCount() > 0) {
        const TouchPhase phase = Input::GetTouch(0).phase;
        return phase != TouchPhase::Ended && phase != TouchPhase::Canceled;
    }
    return Input::GetMouseButton(0);
}

// Asks where the press began, not where the pointer is now. Callers pair it with
// UIRaycast::IsPointerOverUI, which covers a press that began on the map and slid onto the
// interface.
bool GodFinger::PressOnInterface() const {
    return scene().uiPointers().PressBeganOnInterface(UI::PrimaryPointer());
}

// Counts as running when there is no world or no game config.
bool GodFinger::Paused() const {
    return world != nullptr && world->gameConfig != nullptr && world->gameConfig->pause;
}

// Null means there is no grid yet. Callers that start from free coordinates test
// PathFinding::IsInside first, and still check the result for null.
Node* GodFinger::NodeAt(int x, int z) const {
    if (world == nullptr || world->pathFinding == nullptr || world->pathFinding->pathfindingGrid == nullptr) {
        return nullptr;
    }
    return world->pathFinding->pathfindingGrid->GetNodeAt(x, z);
}

// Gives the node under a screen point. x and z are written only on success, while the member `hit`
// is handed to the ray cast and may change even when the answer is false.
bool GodFinger::ScreenToNode(Vector2 p, int& x, int& z) {
    // Pixels run from 0 to width - 1 and height - 1, so a point exactly at the width or height is
    // already off the screen.
    if (p.x < 0.0f || p.y < 0.0f || p.x >= static_cast<float>(Screen::width()) ||
        p.y >= static_cast<float>(Screen::height())) {
        return false;
    }
    Camera* camera = Camera::main();
    if (camera == nullptr || world == nullptr || world->mapController == nullptr) {
        return false;
    }
    const Ray ray = camera->ScreenPointToRay(Vector3(p.x, p.y, 0.0f));
    // The ray tests every layer, so a unit or building under the finger can stop it before the
    // ground; the node is then the one below the point that was hit.
    if (!Physics::Raycast(scene(), ray, kRayLength, LayerMask::kEverything, hit)) {
        return false;
    }
    const float size = static_cast<float>(world->mapController->mapSize);
    // Written as a negated "inside" test so that a NaN coordinate fails too. The lower bound
    // matters because the casts below cut toward zero: x = -0.4 would otherwise become node 0.
    // With a map size of 100, a hit at (12.7, 99.3) gives node (12, 99), and one at x = 100 is
    // refused.
    if (!(hit.point.x > 0.0f && hit.point.z > 0.0f && hit.point.x < size && hit.point.z < size)) {
        return false;
    }
    x = static_cast<int>(hit.point.x);
    z = static_cast<int>(hit.point.z);
    return true;
}

// Follows one press from down to up. Down, stream and up are tested in that order, so a press that
// goes down and up within one frame is still taken as a tap.
void GodFinger::FingerOneTouch() {
    if (UI::PrimaryDown()) {
        // Decided once per press. A press that starts on the interface stays untracked until the
        // next press, even if it slides onto the map.
        pressTracked_ = !PressOnInterface();
        streamed_ = 0;
        streamDue_ = 0;
        if (pressTracked_) {
            clickStart = Time::unscaledTime();
            clickStartFrame_ = Time::frameCount();
        }
    }
    // A second finger makes the press a pinch or a twist: neither a tap nor a stream.
    if (Input::touchCount() >= 2) {
        pressTracked_ = false;
    }
    // The held and not-up tests keep the stream from adding a unit on the release frame.
    if (pressTracked_ && fingerState == FingerState::unitSpawn && PrimaryHeld() && !UI::PrimaryUp() &&
        HeldPastATap()) {
        StreamUnits();
    }
    if (!UI::PrimaryUp()) {
        return;
    }
    clickStop = Time::unscaledTime();
    // Copied before the flag is cleared, so that none of the early returns below can leave a
    // finished press tracked.
    const bool tracked = pressTracked_;
    pressTracked_ = false;
    // A press that began on a button (its start was never taken) is no tap, wherever it ends.
    // A press let go on the very next frame is a tap however long that frame took: a slow frame must
    // not eat a click.
    const bool quick = clickStop - clickStart < clickSec || Time::frameCount() - clickStartFrame_ <= 1;
    if (!tracked || PressOnInterface() || UIRaycast::IsPointerOverUI(scene(), PointerPosition()) || !quick) {
        return;
    }
    int x = 0;
    int z = 0;
    if (!ScreenToNode(PointerPosition(), x, z)) {
        return;
    }
    // Remembers the last node acted on; StreamUnits and PaintTouch set the same pair.
    xX = x;
    zZ = z;
    switch (fingerState) {
        case FingerState::empty:
            Debug::LogDebug("cord: " + std::to_string(x) + ":" + std::to_string(z));
            break;
        case FingerState::unitSpawn:
            SpawnUnitAt(x, z);
            break;
        case FingerState::unitControl:
            ControlUnitNear(PointerPosition());
            break;
        case FingerState::godSkill:
            DropGodSkillAt(x, z);
            break;
        case FingerState::buildingSpawn:
            BuildingAt(x, z);
            break;
        // Update sends this state to PaintTouch, so there is nothing to do for it here.
        case FingerState::paint:
            break;
    }
}

// The exact opposite of `quick` in FingerOneTouch: long enough and more than one frame old. Keep
// the two in step. Since time only grows during a press, a press that has streamed can't also end
// as a tap and spawn one unit more.
bool GodFinger::HeldPastATap() const {
    return Time::unscaledTime() - clickStart >= clickSec && Time::frameCount() - clickStartFrame_ > 1;
}

void GodFinger::StreamUnits() {
    // One unit when the press stops being a tap, then one each interval; a little slack so that a
    // frame landing exactly on an interval counts.
    const double held = Time::unscaledTime() - clickStart - clickSec;
    // Counts the units owed since the stream began: 1 at once, and 3 after 2.5 intervals. The
    // slack is a thousandth of an interval, so 1.9995 intervals already count as 2 and give 3.
    const int due = 1 + static_cast<int>(held / kStreamInterval + 1e-3);
    if (streamDue_ >= due) {
        return;
    }
    // Jumps to the owed count instead of adding one, so a slow frame that skips several intervals
    // makes one unit and not a burst. It is set before the checks below, so an interval spent over
    // the interface or off the map is lost, not saved up.
    streamDue_ = due;
    const Vector2 p = PointerPosition();
    int x = 0;
    int z = 0;
    if (UIRaycast::IsPointerOverUI(scene(), p) || !ScreenToNode(p, x, z)) {
        return;
    }
    xX = x;
    zZ = z;
    // A finger held still spreads its stream over the nodes around it instead of piling it on one.
    static constexpr int kRing[][2] = {{0, 0}, {1, 0},  {0, 1},  {-1, 0}, {0, -1},
                                       {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    // The ring has nine steps and starts at the pointed node, so the tenth unit is back in the
    // middle. The index moves on only after a success.
    const auto& step = kRing[static_cast<std::size_t>(streamed_) % std::size(kRing)];
    // If the neighbour is off the map or blocked, the pointed node is tried instead. If both
    // refuse, the same step is tried again at the next interval.
    if (SpawnUnitAt(x + step[0], z + step[1]) || SpawnUnitAt(x, z)) {
        ++streamed_;
    }
}

// Returns true as soon as a unit has been made, even if the effect or sound is left out;
// StreamUnits relies on this to advance its ring. False means nothing was made. The node isn't
// marked as taken here, so further units may be spawned on it.
bool GodFinger::SpawnUnitAt(int x, int z) {
    if (world == nullptr || world->systemConfig == nullptr || world->pathFinding == nullptr ||
        !world->pathFinding->IsInside(x, z)) {
        return false;
    }
    const WindowsController* windows = world->windowsController;
    // No unit is spawned while the base control window is open.
    if (windows != nullptr && windows->baseControlWindow != nullptr && windows->baseControlWindow->ifShowed) {
        return false;
    }
    Node* node = NodeAt(x, z);
    SystemConfig& selection = *world->systemConfig;
    if (node == nullptr || !node->walkable || selection.unitForSpawn == nullptr) {
        return false;
    }
    const Vector3 c = Centre(x, z);
    GameObject& made = scene().Instantiate(*selection.unitForSpawn, c, RandomTurn());
    BasicUnit* unit = made.GetComponent<BasicUnit>();
    if (unit != nullptr) {
        unit->factionName = selection.currentFacionNameForSpawn;
    }
    Faction* faction = world->unitController != nullptr
                           ? world->unitController->GetFaction(selection.currentFacionNameForSpawn)
                           : nullptr;
    // The unit exists by now, so a missing faction costs only the effect and the sound and still
    // counts as a success.
    if (faction == nullptr) {
        return true;
    }
    if (faction->spawnVfx != nullptr) {
        scene().Instantiate(*faction->spawnVfx, c, Quaternion::identity());
    }
    SoundLibrary* sounds = world->soundLibrary;
    if (sounds == nullptr || unit == nullptr) {
        return true;
    }
    // Stays null for unit types other than tank and unit, which then appear without a sound.
    const std::vector<const AudioClip*>* clips = nullptr;
    if (unit->unitType == BasicUnit::UnitType::tank) {
        clips = &faction->tanksSpawnSounds;
    } else if (unit->unitType == BasicUnit::UnitType::unit) {
        clips = &faction->spawnSounds;
    }
    if (clips != nullptr) {
        // GetRandom gives a pointer to the list entry, not the clip itself, hence the double
        // pointer; null means there is nothing to play.
        if (const AudioClip* const* clip = ListExtensions::GetRandom(*clips)) {
            sounds->MakeGameSoundWithFullSound(*clip);
        }
    }
    return true;
}

// A tap needn't hit the unit itself: the nearest suitable one within reach on the screen is taken.
// When paused or when nothing is near, the player gets a line of text instead of silence.
void GodFinger::ControlUnitNear(Vector2 screenPoint) {
    if (world == nullptr || world->cameraController == nullptr) {
        return;
    }
    if (Paused()) {
        Say("unitControlPaused");
        return;
    }
    // The reach is a share of the screen height, so it covers the same part of the picture at any
    // resolution.
    BasicUnit* unit = UnitNear(screenPoint, kThumbReach * static_cast<float>(Screen::height()));
    if (unit == nullptr) {
        Say("unitControlMiss");
        return;
    }
    world->cameraController->SetControlledUnitAndUnitCamera(*unit);
}

// Compares distances in screen pixels, so the reach doesn't shrink or grow with the zoom. Returns
// null when no unit qualifies.
BasicUnit* GodFinger::UnitNear(Vector2 screenPoint, float reach) const {
    const Camera* camera = Camera::main();
    if (camera == nullptr || world == nullptr || world->unitController == nullptr) {
        return nullptr;
    }
    BasicUnit* nearest = nullptr;
    // Squared distances avoid a square root. With a reach of 100 the limit starts at 10000; a unit
    // 80 pixels away lowers it to 6400, and one at 60 pixels then wins with 3600.
    float best = reach * reach;
    for (const Faction* faction : world->unitController->factionList) {
        for (BasicUnit* unit : faction->allFactionUnitsList) {
            // Only a living unit that nobody drives yet: a ragdoll or the unit already in hand is no choice.
            if (unit == nullptr || !unit->alive || unit->underControl) {
                continue;
            }
            // Measured to the middle of the body, which is what the finger aims at.
            const Vector3 s =
                camera->WorldToScreenPoint(unit->transform().position() + Vector3(0.0f, 0.5f, 0.0f));
            const float d = (Vector2(s.x, s.y) - screenPoint).sqrMagnitude();
            // A point behind the camera also projects to screen coordinates, so a positive depth
            // is required. A unit exactly at the reach still counts, and on a tie the later one in
            // the lists wins.
            if (s.z > 0.0f && d <= best) {
                best = d;
                nearest = unit;
            }
        }
    }
    return nearest;
}

void GodFinger::Say(const char* textKey) const {
    if (world != nullptr && world->uiController != nullptr) {
        world->uiController->ShowToolLine(LocalizedTextManager::GetText(textKey));
    }
}

// Skills come in two kinds: those that fall start at kSkillDropHeight and need no free node, and
// those that are laid go on the ground and need a node that accepts items.
void GodFinger::DropGodSkillAt(int x, int z) {
    if (world == nullptr || world->systemConfig == nullptr || world->pathFinding == nullptr ||
        !world->pathFinding->IsInside(x, z) || world->prefubController == nullptr) {
        return;
    }
    const PrefubController& p = *world->prefubController;
    const Vector3 above = Centre(x, z, kSkillDropHeight);
    const Vector3 c = Centre(x, z);
    // Falling skills are refused during a pause and get no sound or effect from here.
    const auto fall = [&](const Template* t) {
        if (!Paused() && t != nullptr) {
            scene().Instantiate(*t, above, Quaternion::identity());
        }
    };
    // `pauseBlocks` sets whether a pause refuses the skill: true for fitilBomb, false for dinamit
    // and both mines, which can be laid while the game is paused.
    const auto lay = [&](const Template* t, bool pauseBlocks) {
        Node* node = NodeAt(x, z);
        if ((pauseBlocks && Paused()) || t == nullptr || node == nullptr || !node->canSetItem) {
            return;
        }
        // The skill takes the node at its start, later this frame.
        scene().Instantiate(*t, c, RandomTurn());
        if (world->soundLibrary != nullptr) {
            world->soundLibrary->MakeGameSoundWithWithCheckFullSound(world->soundLibrary->GetPaintSound());
        }
        if (world->vFXController != nullptr) {
            world->vFXController->MakeVfxwithRotation(world->vFXController->buildingSpawnVfxPrefub, c.x, c.y,
                                                      c.z);
        }
    };
    switch (world->systemConfig->godSkillNameForSpawn) {
        case GodSkillName::rocket:
            fall(p.rocketPrefub);
            break;
        case GodSkillName::meteor:
            fall(p.meteorPrefub);
            break;
        case GodSkillName::nuke:
            fall(p.nukePrefub);
            break;
        case GodSkillName::pushRocket:
            fall(p.pushRocketPrefub);
            break;
        case GodSkillName::slurmBomb:
            fall(p.slurmBombPrefub);
            break;
        case GodSkillName::lighting:
            // Follows the pause rule of the falling skills but starts at ground level, so it can't
            // go through `fall`.
            if (!Paused() && p.lightingPrefub != nullptr) {
                scene().Instantiate(*p.lightingPrefub, c, Quaternion::identity());
            }
            break;
        case GodSkillName::fitilBomb:
            lay(p.fitilBombPrefub, true);
            break;
        case GodSkillName::dinamit:
            lay(p.dinamitePrefub, false);
            break;
        case GodSkillName::mina:
            lay(p.minePrefub, false);
            break;
        case GodSkillName::slurmMina:
            lay(p.slurmMinePrefub, false);
            break;
        case GodSkillName::none:
        case GodSkillName::waterBomb:
            break;
    }
}

// Expects `world` and its pathFinding to be set, which BuildingAt checks at its start. Call it
// after the node has been changed, so that the flow is remade from the new state.
void GodFinger::AnnounceChange(Node& node) {
    if (node.nodeChunk != nullptr) {
        node.nodeChunk->chunkIsDirty = true;
    }
    if (world->mapController != nullptr) {
        world->mapController->SetMapIsDirty();
    }
    world->pathFinding->MakeNodesFlow();
}

// One tap either builds on a free node or erases from a taken one, never both: a wall tool used on
// a taken node clears it and builds nothing in that tap.
void GodFinger::BuildingAt(int x, int z) {
    if (world == nullptr || world->systemConfig == nullptr || world->pathFinding == nullptr ||
        !world->pathFinding->IsInside(x, z)) {
        return;
    }
    Node* node = NodeAt(x, z);
    if (node == nullptr) {
        return;
    }
    SystemConfig& selection = *world->systemConfig;
    const UiButton* current =
        world->buttonsController != nullptr ? world->buttonsController->currentUIButton : nullptr;
    const Name tool = current != nullptr ? current->uIButtonName : Name::EMPTY1;
    const Vector3 c = Centre(x, z);
    const Vector3 fx = c + Vector3(0.0f, 1.0f / 3.0f, 0.0f);
    SoundLibrary* sounds = world->soundLibrary;
    VFXController* vfx = world->vFXController;

    // Free means walkable, open to items and holding neither an object nor a unit. Every path
    // inside this block returns, so the erase part below sees only nodes that failed this test.
    if (node->walkable && node->canSetItem && node->mapObject == nullptr && node->nodeUnit == nullptr) {
        if (const PrefubController* p = world->prefubController) {
            // Big walls have one template per direction, picked by the camera view at the moment
            // of the tap. The choice is written into the shared selection and replaces the
            // template stored there.
            const bool side =
                world->cameraMovement != nullptr && world->cameraMovement->cameraView == CameraView::side;
            switch (tool) {
                case Name::humanBigWall:
                    selection.buildingForSpawn = side ? p->humanBigWallVertical : p->humanBigWallHorisontal;
                    break;
                case Name::alienBigWall:
                    selection.buildingForSpawn = side ? p->alienBigWallVertical : p->alienBigWallHorisontal;
                    break;
                case Name::zombieBigWall:
                    selection.buildingForSpawn = side ? p->zombieBigWallVertical : p->zombieBigWallHorisontal;
                    break;
                default:
                    break;
            }
        }
        // Flags have a stricter rule than other items, so the node's own permission is tested
        // before anything is made.
        if (tool == Name::setFlag && !node->canSetSpawnerOrFlag) {
            return;
        }
        // A chosen building comes first; the unit template is used only when there is none. The
        // erase tool is stopped in that second branch, so it places no unit on a free node.
        if (selection.buildingForSpawn != nullptr) {
            GameObject& made = scene().Instantiate(*selection.buildingForSpawn, c, Quaternion::identity());
            if (BasicMapObject* o = made.GetComponent<BasicMapObject>()) {
                o->factionName = selection.currentFacionNameForSpawn;
                const MapObjectType type = o->mapObjectType;
                if (type == MapObjectType::flag) {
                    if (Flag* flag = made.GetComponent<Flag>()) {
                        flag->flagPosName = PathFinding::FlagPosName::center;
                    }
                } else if (type != MapObjectType::building && type != MapObjectType::wall) {
                    // Flags, buildings and walls keep the unturned placement, which the big walls
                    // need because their direction lies in the template. Other objects get a
                    // random turn for variety.
                    made.transform().SetRotation(RandomTurn());
                }
            }
        } else {
            if (tool == Name::eraseBuilding || selection.unitForSpawn == nullptr) {
                return;
            }
            GameObject& made = scene().Instantiate(*selection.unitForSpawn, c, Quaternion::identity());
            if (BasicUnit* turret = made.GetComponent<BasicUnit>()) {
                turret->factionName = selection.currentFacionNameForSpawn;
            }
        }
        if (sounds != nullptr) {
            sounds->MakeGameSoundWithFullSound(sounds->GetBuildingSpawnSound());
        }
        if (vfx != nullptr) {
            vfx->MakeVfx(vfx->buildingSpawnVfxPrefub, fx.x, fx.y, fx.z);
        }
        // Blocks the node before AnnounceChange, so the flow is remade with the new obstacle in
        // it.
        node->walkable = false;
        AnnounceChange(*node);
        return;
    }

    // The node is blocked but holds no object, unit or floor skill, so there is nothing to erase.
    if (node->mapObject == nullptr && node->nodeUnit == nullptr && node->flooreGodSkill == nullptr) {
        return;
    }
    bool erase = false;
    switch (tool) {
        case Name::humanBigWall:
        case Name::humanTowerHigh:
        case Name::alienBigWall:
        case Name::alienTowerHigh:
        case Name::zombieBigWall:
        case Name::zombieTowerHigh:
        case Name::humanGunTurret:
        case Name::zombieGunTurret:
        case Name::alienGunTurret:
            // Building tools clear whatever stands on the node except a flag; only the erase tool
            // removes flags. A null object means a unit or a floor skill is there, and that may be
            // cleared.
            erase = node->mapObject == nullptr || node->mapObject->mapObjectType != MapObjectType::flag;
            break;
        case Name::eraseBuilding:
            erase = true;
            break;
        default:
            break;
    }
    if (!erase || world->mapObjectController == nullptr) {
        return;
    }
    // The erase shows its own effect; the finger adds only the sound.
    if (world->mapObjectController->EraseNodeObject(*node) && sounds != nullptr) {
        sounds->MakeGameSoundWithFullSound(sounds->GetBuildingSpawnSound());
    }
}

// Nodes added on each side of the middle one, so a reach r covers a square of 2r + 1 nodes a side:
// 0, 1, 2 and 4 give 1, 9, 25 and 81 nodes.
int GodFinger::BrushReach(BrushSize size) {
    switch (size) {
        case BrushSize::mini:
            return 0;
        case BrushSize::medium:
            return 1;
        case BrushSize::big:
            return 2;
        case BrushSize::superBig:
            return 4;
    }
    // Reached only by a value outside the enum, which then paints a single node.
    return 0;
}

// Runs every frame in the paint state. Nodes are painted while the pointer is held, but the
// map-wide updates wait for the release, because remaking the flow for every painted node would
// repeat that work all through the stroke.
void GodFinger::PaintTouch() {
    // Only while over the map: a stroke that slides onto the bar paints nothing under its buttons.
    if (PrimaryHeld() && !PressOnInterface() && !UI::PrimaryUp() &&
        !UIRaycast::IsPointerOverUI(scene(), PointerPosition())) {
        int x = 0;
        int z = 0;
        if (ScreenToNode(PointerPosition(), x, z)) {
            // The flag is still false only at the first map hit of a stroke, so the sound is asked
            // for once per stroke and not every frame.
            if (!fingerPainPressOn && world != nullptr && world->soundLibrary != nullptr) {
                world->soundLibrary->MakeGameSoundWithWithCheckFullSound(
                    world->soundLibrary->GetPaintSound());
            }
            fingerPainPressOn = true;
            xX = x;
            zZ = z;
            // A pointer resting on one node would otherwise repaint the same footprint every
            // frame.
            if (x != lastPaintX || z != lastPaintZ) {
                PaintFootprint(x, z);
            }
            lastPaintX = x;
            lastPaintZ = z;
        }
    }
    // Outside the test above on purpose: a stroke that ends over the interface or off the map must
    // still be closed and its changes announced.
    if (UI::PrimaryUp()) {
        fingerPainPressOn = false;
        if (world != nullptr && world->mapController != nullptr) {
            world->mapController->SetMapIsDirty();
        }
        if (world != nullptr && world->pathFinding != nullptr) {
            world->pathFinding->MakeNodesFlow();
        }
    }
}

// Cuts the brush at the map edge node by node: at the corner (0, 0) a reach of 1 paints 4 nodes
// instead of 9.
void GodFinger::PaintFootprint(int x, int z) {
    if (world == nullptr || world->pathFinding == nullptr) {
        return;
    }
    const int r = BrushReach(brushSize);
    for (int i = -r; i <= r; ++i) {
        for (int j = -r; j <= r; ++j) {
            if (world->pathFinding->IsInside(x + i, z + j)) {
                SetNodePaint(x + i, z + j);
            }
        }
    }
}

void GodFinger::SetNodePaint(int x, int z) {
    Node* node = NodeAt(x, z);
    if (node == nullptr || world == nullptr || world->tilesController == nullptr) {
        return;
    }
    TilesController& tiles = *world->tilesController;
    const UiButton* current =
        world->buttonsController != nullptr ? world->buttonsController->currentUIButton : nullptr;
    // With no button chosen the tool counts as EMPTY1, which paints nothing.
    switch (current != nullptr ? current->uIButtonName : Name::EMPTY1) {
        case Name::lightMoonGroundPaint:
            tiles.SetLightMoonTile(*node);
            break;
        case Name::middleMoonGroundPaint:
            tiles.SetMiddleMoonGroundTile(*node);
            break;
        case Name::simpleMoonGroundPaint:
            tiles.SetSimpleMoonGroundTile(*node);
            break;
        case Name::slurmGround:
            tiles.SetSlurmTile(*node);
            break;
        case Name::treePaint:
            PlantTree(*node);
            break;
        default:
            break;
    }
    // Only the chunk is marked here; PaintTouch marks the map itself when the stroke ends.
    if (node->nodeChunk != nullptr) {
        node->nodeChunk->chunkIsDirty = true;
    }
}

// Relies on SetNodePaint having checked `world`. The node must be walkable, open to items, not
// stone and empty of objects, units and floor skills.
void GodFinger::PlantTree(Node& node) {
    if (!node.walkable || !node.canSetItem || node.stoneNode || node.mapObject != nullptr ||
        node.nodeUnit != nullptr || node.flooreGodSkill != nullptr || world->prefubController == nullptr) {
        return;
    }
    const PrefubController& p = *world->prefubController;
    // Colours alternate like a chessboard: node (2, 4) has the even sum 6 and takes a red tree,
    // node (2, 5) has 7 and takes a violet one. The node's y is the z axis of the world, as the
    // call to Centre below shows.
    const auto& trees = (node.x + node.y) % 2 == 0 ? p.redTreesPrefubList : p.violeteTreesPrefubList;
    // An empty violet list falls back to red trees, so odd nodes don't stay bare.
    const Template* const* pick = ListExtensions::GetRandom(trees.empty() ? p.redTreesPrefubList : trees);
    // Leaves before the node is marked, so a node that got no tree can still take an item.
    if (pick == nullptr || *pick == nullptr) {
        return;
    }
    // The tree blocks the node for items at its own start; mark it now so that one stroke plants
    // one tree per node.
    node.canSetItem = false;
    scene().Instantiate(**pick, Centre(node.x, node.y), RandomTurn());
}

}  // namespace regolith
