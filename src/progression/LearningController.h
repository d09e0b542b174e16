#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "godpowers/ButtonController.h"

#include "platform/Component.h"
#include "platform/Tween.h"

namespace regolith {

class DimmedOverlay;
class GameObject;
class Image;
class RectTransform;
class Text;
class World;

// The first game's lesson: a dimmed overlay with a typed guide and a box round the part of the tool
// bar the guide talks about, advanced by a tap anywhere, shown once.
class LearningController : public Component {
public:
    enum class LearningShopStages : std::int32_t {
        stage0 = 0,
        stage1 = 1,
        stage2 = 2,
        stage3 = 3,
        stage4 = 4,
        stage5 = 5,
        stage6 = 6,
        stage7 = 7,
        stage8 = 8,
        // The camera, the god skills, the side switch and taking control, between the paint and
        // the farewell.
        stage9 = 9,
        stage10 = 10,
        stage11 = 11,
        stage12 = 12,
    };

    // What the highlight box frames at a stage.
    enum class BoxTarget {
        unchanged,
        categoryRow,
        humansCategory,
        humanUnitTools,
        humanEngineerTool,
        paintTools,
        turnButtons,
        godSkillTools,
        humanSideSwitch,
        controlTool,
        nothing,
    };

    struct Stage {
        LearningShopStages stage;
        const char* textKey;  // null for the last stage
        float typingTime;
        int typeWriterClip;  // 1 or 2
        BoxTarget box;
        LearningShopStages next;
        // The category the stage opens, if any.
        std::optional<ButtonController::ButtonCategory> open;
    };
    // The lesson, stage by stage, in the order it runs (stage4 is never entered).
    static const std::vector<Stage>& Stages();

    static constexpr float kStartDelay = 1.0f;
    static constexpr float kTitleTypingTime = 0.1f;
    // Room between a framed button and the box's edge, in interface units.
    static constexpr float kBoxMargin = 6.0f;

    World* world = nullptr;
    float startTime = kStartDelay;
    bool timerDone = false;
    // The overlay root; its tap target runs ChangeGameStageLearning.
    GameObject* allLearningObjects = nullptr;
    Image* learningBlackScreen = nullptr;
    Image* attentionBox = nullptr;
    RectTransform* attentionBoxTransform = nullptr;
    Text* learningTitleText = nullptr;
    Text* learningText = nullptr;
    Text* learningNextStageText = nullptr;
    bool stageEnded = false;
    bool learningStarted = false;
    LearningShopStages shopStage = LearningShopStages::stage0;
    // The typing of the current stage's text.
    Tween typingTween;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The next stage, once the current text has been typed; a tap while typing does nothing.
    void ChangeGameStageLearning();
    void StartLearning();

    // The shown buttons the box frames now; empty when it frames nothing.
    std::vector<RectTransform*> BoxTargets() const;
    BoxTarget currentBox() const { return box_; }

private:
    void ShowOverlay(bool shown);
    void OpenCategory(std::int32_t category);
    void PlaceBox();
    void EndLearning();

    BoxTarget box_ = BoxTarget::nothing;
};

}  // namespace regolith
