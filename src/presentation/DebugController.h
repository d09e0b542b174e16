#pragma once

#include <deque>
#include <string>

#include "platform/Component.h"
#include "platform/Debug.h"

namespace regolith {

class GameObject;
class Image;
class Text;
class World;
struct Node;
struct Sprite;

// The hidden debug window: tapping its target more than five times toggles it. Its switches show
// an on-screen error log (which pauses the game on an error), the frame rate, quick engineers (they
// build in a tenth of a second and look for work as often) and a stress test that floods the map
// with a unit, a god skill and a wall every 0.2 s; its buttons paint the walkable and can-set-item
// overlays and grow every flag's base one level.
class DebugController : public Component {
public:
    // What the stress test tried and what it placed, per table.
    struct StressCounts {
        long long unitsTried = 0;
        long long unitsMade = 0;
        long long skillsTried = 0;
        long long skillsMade = 0;
        long long wallsTried = 0;
        long long wallsMade = 0;
    };

    static constexpr int maxClicks = 5;
    static constexpr float testUnitSpawnTimeCONST = 0.2f;
    // Rounding left of a period after its frames; far below any frame time.
    static constexpr float kStressTimeSlack = 1e-5f;
    // The on-screen log shows the newest entries; older ones leave the queue.
    static constexpr std::size_t kMaxLogEntries = 40;
    // The frame rate shown is the mean over this many seconds.
    static constexpr float kFpsPeriod = 0.5f;
    // The message a developer's forced error logs.
    static constexpr const char* kForcedErrorText = "Error forced from the debug window";

    World* world = nullptr;
    int i = 0;

    bool quickEngeneers = false;
    bool fps = false;
    bool debugSpawnStarted = false;
    bool log = false;
    Image* quickEngeneersButtonImage = nullptr;
    Image* fpsButtonImage = nullptr;
    Image* debugSpawnButtonImage = nullptr;
    Image* logButtonImage = nullptr;
    const Sprite* onBtnSprite = nullptr;
    const Sprite* offBtnSprite = nullptr;

    GameObject* fpsGO = nullptr;
    Text* fpsText = nullptr;
    GameObject* logObj = nullptr;
    Text* logText = nullptr;
    std::string myLog;
    std::deque<std::string> myLogQueue;

    float testUnitSpawnTime = testUnitSpawnTimeCONST;
    StressCounts stress;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The hidden target: from the sixth tap on, every tap toggles the debug window.
    void OpenDebugWindow();
    void SwitchQuickEngeneers();
    void SwitchLogShow();
    void SwitchFPSShow();
    void SpawnDebugSwitch();
    void ShowUnwalkable();
    void ShowCanSetItem();
    void ResetMaps();
    void AddNextLevelForBuild();
    // Logs an error, so a developer can see the report file and the on-screen log at work.
    void ForceError();

    // One stress tick: a unit, a god skill and a wall attempted, in this order.
    void StressTick();
    // The tables of the stress test for a drawn number and node; true when something was placed.
    bool StressUnit(int r, Node& node);
    bool StressSkill(int r, Node& node);
    bool StressWall(int r, Node& node);

    void HandleLog(const std::string& text, const std::string& stackTrace, LogType type);

private:
    Node* RandomNode() const;
    void ShowOverlay(bool (*blocked)(const Node&));
    void ShowSwitch(Image* image, bool on) const;
    void UpdateFps();

    LogSubscription subscription_;
    float fpsTime_ = 0.0f;
    int fpsFrames_ = 0;
};

}  // namespace regolith
