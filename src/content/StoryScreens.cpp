/*
 * Builds the story window and the lesson overlay out of interface widgets and hands both to their
 * controllers. Each builder creates the widgets, stores pointers to them in a controller
 * component, publishes that controller in World and returns it. From then on a tap travels through
 * a callback to the controller, which holds everything it needs to change the screen. The pictures
 * and the frame sit on scene objects of their own, because the controllers and images keep bare
 * pointers to their sprites.
 */
#include "content/StoryScreens.h"

#include <string>

#include "content/InterfaceBuilder.h"
#include "content/StoryPictures.h"
#include "content/WindowBuilder.h"
#include "core/World.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/DimmedOverlay.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Tweens.h"
#include "presentation/DashboardWindowsController.h"
#include "presentation/LocalizedTextItem.h"
#include "progression/LearningController.h"
#include "progression/StoryController.h"

namespace regolith {

namespace {

// Anchor at the middle of the parent's top edge: x counts from the centre line and y is negative
// going down.
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kCentre{0.5f, 0.5f};
// Over the tool bar's canvas, under the windows' canvas and its blind.
constexpr int kLessonCanvasOrder = 5;

// Across the screen less a margin on each side, so a narrow window keeps the guide whole.
void AcrossTheScreen(Component& c, float margin) {
    // With the anchors on both side edges, sizeDelta.x is added to the parent's width instead of
    // being the width. A margin of 24 on a 1280 wide parent gives 1280 - 48 = 1232. The margins
    // come out equal only for elements placed at x = 0, as the callers here do.
    RectTransform& r = *c.gameObject().GetComponent<RectTransform>();
    r.anchorMin.x = 0.0f;
    r.anchorMax.x = 1.0f;
    r.sizeDelta.x = -2.0f * margin;
}

}  // namespace

// The contents have fixed offsets and do not follow windowSize: the text reaches 252 + 118 = 370
// right of the centre, so the window must be at least 740 wide to hold it. The close callback
// keeps a reference to `c`, which must outlive the window.
StoryController& AddStoryWindow(Scene& scene, World& world, WindowBuilder& windows,
                                DashboardWindowsController& c, Vector2 windowSize) {
    InterfaceBuilder& ui = windows.ui();
    StoryPictures& pictures = scene.CreateGameObject("StoryPictures").AddComponent<StoryPictures>();
    c.storyWindow = &windows.AddWindow("StoryWindow", "storyTitle", WindowSide::toToMinus60Window, windowSize,
                                       [&c] { c.HideStoryWindow(); });
    Transform& body = c.storyWindow->transform();
    StoryController& story = scene.CreateGameObject("StoryController").AddComponent<StoryController>();
    world.storyController = &story;

    // The picture on the left in a dark mount, the text beside it.
    constexpr Vector2 kPicture{-118.0f, -232.0f};
    // Twelve units larger than the picture each way, which leaves a rim of 6 on every side.
    Image& mount = ui.AddImage("StoryPictureMount", kTop, kPicture, {492.0f, 282.0f}, &body);
    mount.color = Color(0.03f, 0.03f, 0.06f, 1.0f);
    mount.raycastTarget = false;
    story.storyImage = &ui.AddImage("StoryPicture", kTop, kPicture, {480.0f, 270.0f}, &body);
    story.storyImage->raycastTarget = false;
    story.storyText = &ui.AddLabel("StoryText", kTop, {252.0f, -232.0f}, {236.0f, 270.0f}, &body, 26);
    story.storyText->alignment = TextAnchor::MiddleLeft;
    story.storySprite1 = &pictures.moon;
    story.storySprite2 = &pictures.arrival;
    story.storySprite3 = &pictures.war;
    story.storySprite4 = &pictures.godHand;

    // Subtracting 1.5 centres the four markers under the picture: offsets -42, -14, 14 and 42 put
    // them at x = -160, -132, -104 and -76. They are pushed in page order.
    for (int i = 0; i < 4; ++i) {
        Image& marker = ui.AddImage(("StoryPageMarker" + std::to_string(i)).c_str(), kTop,
                                    {kPicture.x + (float(i) - 1.5f) * 28.0f, -394.0f}, {14.0f, 14.0f}, &body);
        marker.color = Color(1.0f, 1.0f, 1.0f, 0.3f);
        marker.raycastTarget = false;
        story.pageMarkers.push_back(&marker);
    }
    StoryController* link = &story;
    Button& next = windows.AddTextButton(
        "StoryNextButton", "next", body, {252.0f, -420.0f}, {220.0f, 70.0f}, [link] { link->StoryNext(); },
        30);
    story.nextButton = &next.gameObject();
    // Relies on the button's caption being its first child.
    story.nextButtonCaption = next.transform().GetChild(0).gameObject().GetComponent<LocalizedTextItem>();
    return story;
}

// A scene with its own story controller uses that one, and a story already under way is left
// alone, since StoryNext is also what the button calls and would act as another press. Otherwise
// the dashboard opens its window; with neither, nothing happens.
void ReadStoryAgain(World& world) {
    if (world.storyController != nullptr) {
        if (!world.storyController->storyStarted) {
            world.storyController->StoryNext();
        }
    } else if (world.dashboardWindowsController != nullptr) {
        world.dashboardWindowsController->ShowStoryWindow();
    }
}

// The builder is local and ends with this call, so callbacks capture the controller and never
// `ui`. All visible parts hang under the overlay's root, which lets allLearningObjects switch the
// whole lesson at once.
LearningController& AddLearningOverlay(Scene& scene, World& world) {
    InterfaceBuilder ui(scene);
    ui.canvas().gameObject().GetComponent<Canvas>()->sortingOrder = kLessonCanvasOrder;
    AttentionFrame& frame = scene.CreateGameObject("AttentionFrame").AddComponent<AttentionFrame>();
    LearningController& lesson =
        scene.CreateGameObject("LearningController").AddComponent<LearningController>();
    world.learningController = &lesson;

    DimmedOverlay& overlay =
        DimmedOverlay::Create(scene, ui.canvas(), "LearningOverlay", Color(0.02f, 0.02f, 0.05f, 0.62f));
    LearningController* link = &lesson;
    overlay.onTap.AddListener([link] { link->ChangeGameStageLearning(); });
    lesson.allLearningObjects = &overlay.gameObject();
    lesson.learningBlackScreen = overlay.dim;
    Transform& root = overlay.transform();

    // The guide's panel high on the screen, clear of the tool bar it talks about.
    Image& panel = ui.AddImage("LearningPanel", kTop, {0.0f, -157.0f}, {760.0f, 184.0f}, &root);
    panel.color = Color(0.06f, 0.08f, 0.16f, 0.92f);
    panel.raycastTarget = false;
    Image& rule = ui.AddImage("LearningPanelRule", kTop, {0.0f, -69.0f}, {760.0f, 4.0f}, &root);
    rule.color = Color(1.0f, 0.86f, 0.2f, 1.0f);
    rule.raycastTarget = false;
    lesson.learningTitleText =
        &ui.AddLabel("LearningTitle", kTop, {0.0f, -100.0f}, {700.0f, 54.0f}, &root, 40);
    lesson.learningTitleText->fontStyle = FontStyle::Bold;
    lesson.learningTitleText->color = Color(1.0f, 0.86f, 0.3f, 1.0f);
    lesson.learningText = &ui.AddLabel("LearningText", kTop, {0.0f, -162.0f}, {700.0f, 76.0f}, &root, 30);
    // Best fit would choose the size itself, so it is off for the fixed 28 to hold whatever the
    // text's length.
    lesson.learningText->resizeTextForBestFit = false;
    lesson.learningText->fontSize = 28;
    lesson.learningText->alignment = TextAnchor::UpperCenter;
    lesson.learningNextStageText =
        &ui.AddLabel("LearningHint", kTop, {0.0f, -226.0f}, {600.0f, 30.0f}, &root, 24);
    lesson.learningNextStageText->color = Color(0.85f, 0.9f, 1.0f, 0.85f);
    // Replaces the widths given above; heights and vertical places stay. The larger text margin
    // keeps the words 24 inside the panel's edges.
    AcrossTheScreen(panel, 24.0f);
    AcrossTheScreen(rule, 24.0f);
    AcrossTheScreen(*lesson.learningTitleText, 48.0f);
    AcrossTheScreen(*lesson.learningText, 48.0f);
    AcrossTheScreen(*lesson.learningNextStageText, 48.0f);

    // Starts with no size at the bottom left corner and inactive; it is placed through
    // attentionBoxTransform. Slicing keeps the border's corners unstretched at any size. The fade
    // runs on unscaled time, so the pulse continues while the game is paused.
    lesson.attentionBox = &ui.AddImage("AttentionBox", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, &root);
    lesson.attentionBox->sprite = &frame.frame;
    lesson.attentionBox->type = Image::Type::Sliced;
    lesson.attentionBox->raycastTarget = false;
    lesson.attentionBoxTransform = lesson.attentionBox->gameObject().GetComponent<RectTransform>();
    lesson.attentionBox->gameObject().SetActive(false);
    // A slow pulse draws the eye to it.
    Tweens::Fade(*lesson.attentionBox, 0.45f, 0.6f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetUnscaled();
    return lesson;
}

}  // namespace regolith
