/*
 * Plays the first-game lesson as a state machine over a table of stages. Start decides whether the
 * lesson is due, StartLearning switches it on, and Update waits out a short delay before running
 * the first stage itself; after that, ChangeGameStageLearning moves on one stage per accepted
 * call. Two fields carry the state: shopStage names the stage to play next, and stageEnded is the
 * gate that opens when a text has been typed out. Separately from the stages, PlaceBox recomputes
 * the highlight from the live buttons on each frame of the lesson.
 */
#include "progression/LearningController.h"

#include <algorithm>

#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/World.h"
#include "godpowers/ButtonController.h"
#include "godpowers/CameraMovement.h"
#include "godpowers/UICategoryButton.h"
#include "godpowers/UiButton.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/TextTweens.h"
#include "platform/Time.h"
#include "presentation/LocalizedTextManager.h"
#include "presentation/SoundLibrary.h"

namespace regolith {

namespace {

using Stages = LearningController::LearningShopStages;
using Box = LearningController::BoxTarget;
using Category = ButtonController::ButtonCategory;
using Name = UiButton::UIButtonName;

// Null counts as not shown, so optional buttons can be passed without a check. activeInHierarchy
// also drops a button whose parent panel is hidden, even if the button itself is switched on.
bool Shown(const Component* c) {
    return c != nullptr && c->gameObject().activeInHierarchy();
}

RectTransform* RectOf(const Component& c) {
    return c.gameObject().GetComponent<RectTransform>();
}

}  // namespace

// Rows are found by their stage value, so the next column sets the order, not the row position or
// the enum number: after stage6 come 9, 10, 11 and 12, then 7 and 8. Every next needs a row of its
// own, or the lesson would stop there with the overlay still up. A row without a category relies
// on the one opened earlier: stage3 and stage5 frame tools of the humans category that stage2
// opened, and stage11 opens it again after the god skills.
const std::vector<LearningController::Stage>& LearningController::Stages() {
    static const std::vector<Stage> stages = {
        {Stages::stage0, "learnStage0Text", 1.0f, 1, Box::unchanged, Stages::stage1, {}},
        {Stages::stage1, "learnGameStage1Text", 2.0f, 2, Box::categoryRow, Stages::stage2, {}},
        {Stages::stage2, "learnGameStage2Text", 1.0f, 1, Box::humansCategory, Stages::stage3,
         Category::humans},
        {Stages::stage3, "learnGameStage3Text", 2.0f, 2, Box::humanUnitTools, Stages::stage5, {}},
        {Stages::stage5, "learnGameStage5Text", 1.0f, 1, Box::humanEngineerTool, Stages::stage6, {}},
        {Stages::stage6, "learnGameStage6Text", 1.0f, 1, Box::paintTools, Stages::stage9, Category::paint},
        {Stages::stage9, "learnGameCameraText", 2.0f, 2, Box::turnButtons, Stages::stage10, {}},
        {Stages::stage10, "learnGameSkillsText", 1.0f, 1, Box::godSkillTools, Stages::stage11,
         Category::godSkills},
        {Stages::stage11, "learnGameSidesText", 2.0f, 2, Box::humanSideSwitch, Stages::stage12,
         Category::humans},
        {Stages::stage12, "learnGameControlText", 1.0f, 1, Box::controlTool, Stages::stage7, {}},
        {Stages::stage7, "learnGameStage7Text", 1.0f, 1, Box::nothing, Stages::stage8, {}},
        {Stages::stage8, nullptr, 0.0f, 0, Box::nothing, Stages::stage8, {}},
    };
    return stages;
}

void LearningController::Awake() {
    world = World::instance;
}

// Everything is reset before the check, so the overlay is hidden even when no lesson follows. The
// lesson starts by itself only in the game scene, with the guides enabled and learningGameDone not
// yet set.
void LearningController::Start() {
    startTime = kStartDelay;
    timerDone = false;
    shopStage = Stages::stage0;
    stageEnded = false;
    ShowOverlay(false);
    const GameConfig* config = world != nullptr ? world->gameConfig : nullptr;
    if (Config::firstRunGuides && config != nullptr &&
        config->sceneName == GameConfig::SceneName::gameScene && !config->gameConfigData.learningGameDone) {
        StartLearning();
    }
}

// Only raises the flag that lets Update run; the first stage appears after the countdown armed by
// Start. The flag changes before ShowPauseState is called, the same order EndLearning keeps.
void LearningController::StartLearning() {
    learningStarted = true;
    if (world != nullptr && world->gameConfig != nullptr) {
        world->gameConfig->ShowPauseState();
    }
}

void LearningController::Update() {
    if (!learningStarted) {
        return;
    }
    if (!timerDone) {
        // Unscaled: a slowed game must not slow its lesson.
        startTime -= Time::unscaledDeltaTime();
        // No text has been typed yet, so stageEnded is raised by hand; otherwise
        // ChangeGameStageLearning would return at its first check. With the delay at 1.0 and
        // frames of 0.4 seconds, startTime goes 0.6, 0.2, -0.2 and the third frame starts the
        // lesson. timerDone is set in any scene, so this runs once.
        if (startTime <= 0.0f) {
            if (world != nullptr && world->gameConfig != nullptr &&
                world->gameConfig->sceneName == GameConfig::SceneName::gameScene) {
                stageEnded = true;
                ChangeGameStageLearning();
            }
            timerDone = true;
        }
    }
    // Every frame, so the box stays on its buttons when the window changes size or the strip scrolls.
    PlaceBox();
}

// Plays the row of shopStage and moves shopStage on at once, so while a text is on screen the
// field already names the following stage. Playing stage3, for example, leaves shopStage at stage5
// with the box round the unit tools, and the next accepted tap plays stage5.
void LearningController::ChangeGameStageLearning() {
    if (!stageEnded || !learningStarted) {
        return;
    }
    const auto& stages = Stages();
    const auto it =
        std::find_if(stages.begin(), stages.end(), [this](const Stage& s) { return s.stage == shopStage; });
    if (it == stages.end()) {
        return;
    }
    // The last row has a null textKey, so it must be caught before the text lookup below.
    if (it->stage == Stages::stage8) {
        EndLearning();
        return;
    }
    const Stage& stage = *it;
    // The extra action, the clip, the click and the box come at once; the end of the typing sets
    // stageEnded later.
    if (stage.stage == Stages::stage0) {
        // The title and the tap hint are typed only here; later stages retype just learningText.
        ShowOverlay(true);
        if (learningTitleText != nullptr) {
            Tweens::TypeText(*learningTitleText, LocalizedTextManager::GetText("learningTimeBig"),
                             kTitleTypingTime)
                .SetUnscaled();
        }
        if (learningNextStageText != nullptr) {
            Tweens::TypeText(*learningNextStageText, LocalizedTextManager::GetText("pressAnyWhere"),
                             kTitleTypingTime)
                .SetUnscaled();
        }
    }
    // The category opens before the box is placed, because BoxTargets skips buttons that are not
    // shown.
    if (stage.open) {
        OpenCategory(std::int32_t(*stage.open));
    }
    // The gate closes before the new typing starts, so its completion callback is the last to
    // write the flag. stage refers to the static table, so changing shopStage does not affect the
    // row in use.
    stageEnded = false;
    shopStage = stage.next;
    typingTween.Kill();
    if (learningText != nullptr) {
        typingTween =
            Tweens::TypeText(*learningText, LocalizedTextManager::GetText(stage.textKey), stage.typingTime)
                .SetUnscaled()
                .OnComplete([this] { stageEnded = true; });
    } else {
        // Without a text label no callback would ever reopen the gate, and the lesson would stick
        // at this stage.
        stageEnded = true;
    }
    if (world != nullptr && world->soundLibrary != nullptr) {
        SoundLibrary& sounds = *world->soundLibrary;
        sounds.MakeUiSoundOneShot(stage.typeWriterClip == 2 ? sounds.typeWriter2Sound
                                                            : sounds.typeWriter1Sound);
        sounds.MakeUiSoundOneShot2(sounds.uiClickSound);
    }
    // An unchanged row keeps the earlier target. At stage0 that is still nothing, so the opening
    // text comes without a box.
    if (stage.box != Box::unchanged) {
        box_ = stage.box;
    }
    PlaceBox();
}

// Clearing learningStarted stops Update and makes further taps return early. learningGameDone is
// saved to the configuration, so Start will not begin the lesson again in a later game.
void LearningController::EndLearning() {
    ShowOverlay(false);
    stageEnded = false;
    learningStarted = false;
    box_ = Box::nothing;
    if (world != nullptr && world->gameConfig != nullptr) {
        world->gameConfig->gameConfigData.learningGameDone = true;
        world->gameConfig->SaveGameConfigData();
        world->gameConfig->ShowPauseState();
    }
    if (world != nullptr && world->soundLibrary != nullptr) {
        world->soundLibrary->MakeUiSoundOneShot2(world->soundLibrary->uiClickSound);
    }
    OpenCategory(std::int32_t(Category::humans));
}

void LearningController::ShowOverlay(bool shown) {
    if (allLearningObjects != nullptr) {
        allLearningObjects->SetActive(shown);
    }
}

// Does nothing when the controller or a matching button is absent, or when that category is
// already the current one.
void LearningController::OpenCategory(std::int32_t category) {
    ButtonController* buttons = world != nullptr ? world->buttonsController : nullptr;
    if (buttons == nullptr) {
        return;
    }
    for (UICategoryButton* c : buttons->categoriesButton) {
        // A second press would close it: an open category stays open.
        if (c != nullptr && std::int32_t(c->categoryName) == category &&
            buttons->currentCategoryButton != c) {
            c->SetCategory();
            return;
        }
    }
}

std::vector<RectTransform*> LearningController::BoxTargets() const {
    std::vector<RectTransform*> out;
    ButtonController* buttons = world != nullptr ? world->buttonsController : nullptr;
    if (buttons == nullptr) {
        return out;
    }
    const auto add = [&out](const Component* c) {
        if (Shown(c)) {
            if (RectTransform* r = RectOf(*c)) {
                out.push_back(r);
            }
        }
    };
    // An empty name list means the whole list, which is how the paint and god skill stages frame
    // all their shown buttons.
    const auto tools = [&](const std::vector<UiButton*>& list, std::initializer_list<Name> names) {
        for (const UiButton* b : list) {
            if (b != nullptr && (names.size() == 0 ||
                                 std::find(names.begin(), names.end(), b->uIButtonName) != names.end())) {
                add(b);
            }
        }
    };
    switch (box_) {
        case Box::categoryRow:
            for (const UICategoryButton* c : buttons->categoriesButton) {
                add(c);
            }
            break;
        case Box::humansCategory:
            for (const UICategoryButton* c : buttons->categoriesButton) {
                if (c != nullptr && c->categoryName == Category::humans) {
                    add(c);
                }
            }
            break;
        case Box::humanUnitTools:
            tools(buttons->humansButtons,
                  {Name::humanAutoGunMan, Name::humanShootGunMan, Name::humanSniperMan, Name::humanBazookaMan,
                   Name::humanEngeneer, Name::humanTank});
            break;
        case Box::humanEngineerTool:
            tools(buttons->humansButtons, {Name::humanEngeneer});
            break;
        case Box::paintTools:
            tools(buttons->paintButtons, {});
            break;
        case Box::turnButtons:
            // world needs no check here: buttons was reached through it, and the early return has
            // ruled out null.
            if (const CameraMovement* rig = world->cameraMovement) {
                add(rig->rotateLeftButton);
                add(rig->rotateRightButton);
            }
            break;
        case Box::godSkillTools:
            tools(buttons->godSkillsButtons, {});
            break;
        case Box::humanSideSwitch:
            tools(buttons->humansButtons, {Name::changeFaction});
            break;
        case Box::controlTool:
            for (const GameObject* o : buttons->settingsButtons) {
                if (o != nullptr) {
                    add(o->GetComponent<RectTransform>());
                }
            }
            break;
        // Both give an empty list, which makes PlaceBox hide the box. ChangeGameStageLearning
        // never stores unchanged in box_.
        case Box::unchanged:
        case Box::nothing:
            break;
    }
    return out;
}

void LearningController::PlaceBox() {
    if (attentionBoxTransform == nullptr) {
        return;
    }
    GameObject& boxObject = attentionBoxTransform->gameObject();
    const std::vector<RectTransform*> targets = BoxTargets();
    const RectTransform* parent =
        attentionBoxTransform->transform().parent() != nullptr
            ? attentionBoxTransform->transform().parent()->gameObject().GetComponent<RectTransform>()
            : nullptr;
    // With nothing to frame, or no parent rectangle to measure from, the box is hidden; a later
    // frame shows it again once targets appear.
    if (targets.empty() || parent == nullptr) {
        boxObject.SetActive(false);
        return;
    }
    // Grows one rectangle over all targets. Buttons at x 100 and 160, each 40 wide, give x0 100
    // and x1 200, so a width of 100. Starting from the first target is harmless, as joining it
    // with itself changes nothing.
    Rect united = targets.front()->ScreenRect();
    for (const RectTransform* t : targets) {
        const Rect r = t->ScreenRect();
        const float x0 = std::min(united.x, r.x), y0 = std::min(united.y, r.y);
        const float x1 = std::max(united.x + united.width, r.x + r.width);
        const float y1 = std::max(united.y + united.height, r.y + r.height);
        united = Rect{x0, y0, x1 - x0, y1 - y0};
    }
    // Screen pixels to the units of the box's canvas, from its parent's lower-left corner.
    const Rect parentScreen = parent->ScreenRect();
    const Rect parentCanvas = parent->CanvasRect();
    // Screen pixels per canvas unit. A parent 1080 pixels high and 540 units high gives 2; a
    // target 100 pixels from its left edge and 80 wide then puts the box at 100 / 2 - 6 = 44 with
    // a width of 80 / 2 + 12 = 52.
    const float scale = parentCanvas.height > 0.0f ? parentScreen.height / parentCanvas.height : 1.0f;
    if (scale <= 0.0f) {
        boxObject.SetActive(false);
        return;
    }
    // With both anchors and the pivot in the lower-left corner, anchoredPosition is the offset
    // from the parent's corner and sizeDelta is the plain size. Other anchors would make the
    // numbers below mean something else.
    attentionBoxTransform->anchorMin = Vector2(0.0f, 0.0f);
    attentionBoxTransform->anchorMax = Vector2(0.0f, 0.0f);
    attentionBoxTransform->pivot = Vector2(0.0f, 0.0f);
    attentionBoxTransform->anchoredPosition = Vector2((united.x - parentScreen.x) / scale - kBoxMargin,
                                                      (united.y - parentScreen.y) / scale - kBoxMargin);
    attentionBoxTransform->sizeDelta =
        Vector2(united.width / scale + 2.0f * kBoxMargin, united.height / scale + 2.0f * kBoxMargin);
    boxObject.SetActive(true);
}

}  // namespace regolith
