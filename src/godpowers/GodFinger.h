#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Physics.h"
#include "platform/Vector.h"

namespace regolith {

class BasicUnit;
class Node;
class World;

// The player's finger on the map: taps spawn, build, drop skills, erase or take a unit; a held
// finger paints, or with a unit tool streams units. What it does is its state, set by the tool
// buttons.
class GodFinger : public Component {
public:
    enum class FingerState : std::int32_t {
        empty = 0,
        unitSpawn = 1,
        unitControl = 2,
        paint = 3,
        godSkill = 4,
        buildingSpawn = 5,
    };
    enum class BrushSize : std::int32_t { mini = 0, medium = 1, big = 2, superBig = 3 };

    // Longest press that still counts as a tap.
    static constexpr double kClickSec = 0.25;
    static constexpr float kRayLength = 5000.0f;
    static constexpr float kSkillDropHeight = 20.0f;
    // A unit tool's press held past a tap spawns a unit this often under the finger.
    static constexpr float kStreamInterval = 0.2f;
    // How far from a tap the control tool looks for a unit, as a share of the screen height.
    static constexpr float kThumbReach = 0.08f;

    World* world = nullptr;
    // Unscaled engine time (seconds) at the start of the current press and at the last release.
    double clickStart = 0.0;
    double clickStop = 0.0;
    double clickSec = kClickSec;
    RaycastHit hit;
    int lastPaintX = 0;
    int lastPaintZ = 0;
    bool fingerPainPressOn = false;
    FingerState fingerState = FingerState::empty;
    BrushSize brushSize = BrushSize::mini;
    int xX = 0;
    int zZ = 0;

    void Awake() override;
    void Update() override;

    void SetEmptyFingerState() { fingerState = FingerState::empty; }
    void SetUnitSpawnFingerState() { fingerState = FingerState::unitSpawn; }
    void SetUnitControlFingerState() { fingerState = FingerState::unitControl; }
    void SetPaintFingerState() { fingerState = FingerState::paint; }
    void SetGodSkillFingerState() { fingerState = FingerState::godSkill; }
    void SetBuildingSpawnFingerState() { fingerState = FingerState::buildingSpawn; }

    void FingerOneTouch();
    void PaintTouch();
    // Paints one node with the surface of the current tool (or plants a tree with the tree tool).
    void SetNodePaint(int x, int z);
    // Half-width of the brush footprint in nodes: 0, 1, 2 or 4.
    static int BrushReach(BrushSize size);

    // The tap's actions on node (xX, zZ); public so that tools and tests can act on a node directly.
    // False when nothing was spawned.
    bool SpawnUnitAt(int x, int z);
    // Takes the living unit nearest the screen point within a thumb's reach; a miss or a paused
    // game says why on the tool line.
    void ControlUnitNear(Vector2 screenPoint);
    // The living, undriven unit drawn nearest the screen point within `reach` pixels, or none.
    BasicUnit* UnitNear(Vector2 screenPoint, float reach) const;
    void DropGodSkillAt(int x, int z);
    void BuildingAt(int x, int z);
    // Paints the brush footprint around (x, z), clipped to the map.
    void PaintFootprint(int x, int z);

private:
    // Screen point to node through the ground: false when off the screen or off the map.
    bool ScreenToNode(Vector2 screenPoint, int& x, int& z);
    static Vector2 PointerPosition();
    static bool PrimaryHeld();
    bool PressOnInterface() const;
    bool Paused() const;
    Node* NodeAt(int x, int z) const;
    void PlantTree(Node& node);
    void AnnounceChange(Node& node);
    bool HeldPastATap() const;
    void StreamUnits();
    void Say(const char* textKey) const;

    bool pressTracked_ = false;
    std::int64_t clickStartFrame_ = 0;
    // Units the held press has spawned, and the spawns it has tried (one per interval held).
    int streamed_ = 0;
    int streamDue_ = 0;
};

}  // namespace regolith
