/*
 * Shows a four-page story in a window, one page for each press of the next button, which stays
 * hidden for a while after each turn. StoryNext moves the stage on, Update runs the waiting time
 * and notices a window closed early, and both finish through EndStory. That marks the story as
 * done in the configuration and resets the stage for another reading.
 */
#include "progression/StoryController.h"

#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/World.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ShakeTweens.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "presentation/DashboardWindowsController.h"
#include "presentation/LocalizedTextItem.h"
#include "presentation/LocalizedTextManager.h"
#include "presentation/SoundLibrary.h"
#include "presentation/UiWindow.h"

namespace regolith {

namespace {

const Color kMarkerLit{1.0f, 0.86f, 0.35f, 1.0f};
const Color kMarkerDim{1.0f, 1.0f, 1.0f, 0.3f};
// Pages are numbered from 0; the fourth is the last.
constexpr int kLastPage = 3;

}  // namespace

void StoryController::Awake() {
    world = World::instance;
}

// Opens the story unasked only when first-run guides are on and the configuration says it was not
// finished. Without a configuration it waits to be opened from the menu.
void StoryController::Start() {
    storyStage = StoryStage::one;
    timerTime = timerTimeCONST;
    // The window opened from the menu before any page was turned shows the first one.
    ShowPage("story1", storySprite1, 0);
    const GameConfig* config = world != nullptr ? world->gameConfig : nullptr;
    if (Config::firstRunGuides && config != nullptr && !config->gameConfigData.storyDone) {
        StoryNext();
    }
}

void StoryController::Update() {
    // A window opened without StoryNext has not started the story, so closing it does not mark the
    // story as done.
    if (!storyStarted) {
        return;
    }
    DashboardWindowsController* windows = world != nullptr ? world->dashboardWindowsController : nullptr;
    if (windows != nullptr && windows->storyWindow != nullptr && !windows->storyWindow->ifShowed) {
        // Closed early (its close button, Escape): the player has chosen to skip it, for good.
        EndStory(false);
        return;
    }
    if (storyPlaying) {
        // Unscaled, like the window's slides.
        timerTime -= Time::unscaledDeltaTime();
        // When the wait is over the timer is refilled and the button returns; storyPlaying then
        // keeps the countdown still until the next page.
        if (timerTime <= 0.0f) {
            timerTime = timerTimeCONST;
            storyPlaying = false;
            if (nextButton != nullptr) {
                nextButton->SetActive(true);
            }
        }
    }
}

// The stage names the page to show next, not the one on screen: while the first page is visible
// the stage is already two. The fifth call therefore closes the window.
void StoryController::StoryNext() {
    DashboardWindowsController* windows = world != nullptr ? world->dashboardWindowsController : nullptr;
    switch (storyStage) {
        case StoryStage::one:
            if (windows != nullptr) {
                windows->ShowStoryWindow();
            }
            ShowPage("story1", storySprite1, 0);
            storyStage = StoryStage::two;
            storyStarted = true;
            break;
        case StoryStage::two:
            ShowPage("story2", storySprite2, 1);
            storyStage = StoryStage::three;
            Shake();
            break;
        case StoryStage::three:
            ShowPage("story3", storySprite3, 2);
            storyStage = StoryStage::four;
            Shake();
            break;
        case StoryStage::four:
            ShowPage("story4", storySprite4, 3);
            storyStage = StoryStage::five;
            Shake();
            break;
        case StoryStage::five:
            EndStory(true);
            // Returns past the shared tail, which would hide the button again that EndStory has
            // just shown.
            return;
    }
    timerTime = timerTimeCONST;
    storyPlaying = true;
    if (nextButton != nullptr) {
        nextButton->SetActive(false);
    }
    PlayClick();
}

void StoryController::ShowPage(const char* key, const Sprite* picture, int page) {
    if (storyText != nullptr) {
        storyText->text = LocalizedTextManager::GetText(key);
    }
    if (storyImage != nullptr) {
        storyImage->sprite = picture;
    }
    if (nextButtonCaption != nullptr) {
        // Only the key is set here, so Refresh has to follow for the caption to change.
        nextButtonCaption->itemName = page == kLastPage ? "storyClose" : "next";
        nextButtonCaption->Refresh();
    }
    for (std::size_t i = 0; i < pageMarkers.size(); ++i) {
        if (pageMarkers[i] != nullptr) {
            pageMarkers[i]->color = int(i) == page ? kMarkerLit : kMarkerDim;
        }
    }
}

void StoryController::Shake() {
    DashboardWindowsController* windows = world != nullptr ? world->dashboardWindowsController : nullptr;
    if (windows == nullptr || windows->storyWindow == nullptr) {
        return;
    }
    Transform& window = windows->storyWindow->transform();
    // Must come before the rest position is read. A page turned in mid-shake would otherwise
    // record the displaced position as the rest, and the window would drift.
    StopShake();
    shakeRest_ = window.localPosition();
    shakeTween = Tweens::ShakePosition(window, kShakeTime, Vector3(kShakeStrength, kShakeStrength, 0.0f),
                                       kShakeVibrato, kShakeRandomness, false, true)
                     .SetUnscaled();
}

void StoryController::StopShake() {
    // shakeRest_ holds for a running shake only; without this exit the window could be moved to an
    // old position.
    if (!shakeTween.IsActive()) {
        return;
    }
    shakeTween.Kill();
    // Back at rest, so a slide that follows starts from where the window belongs.
    DashboardWindowsController* windows = world != nullptr ? world->dashboardWindowsController : nullptr;
    if (windows != nullptr && windows->storyWindow != nullptr) {
        windows->storyWindow->transform().SetLocalPosition(shakeRest_);
    }
}

// Both endings store storyDone, whether the last page was read or the window was closed early.
// Pass false when the window is already hidden.
void StoryController::EndStory(bool hideWindow) {
    StopShake();
    if (hideWindow && world != nullptr && world->dashboardWindowsController != nullptr) {
        world->dashboardWindowsController->HideStoryWindow();
    }
    if (world != nullptr && world->gameConfig != nullptr) {
        world->gameConfig->gameConfigData.storyDone = true;
        world->gameConfig->SaveGameConfigData();
    }
    storyStarted = false;
    storyPlaying = false;
    // The next StoryNext then opens the window at the first page again.
    storyStage = StoryStage::one;
    // Ready for a reading from the menu's story button.
    if (nextButton != nullptr) {
        nextButton->SetActive(true);
    }
}

void StoryController::PlayClick() {
    if (world != nullptr && world->soundLibrary != nullptr) {
        world->soundLibrary->MakeUiSoundOneShot2(world->soundLibrary->uiClickSound);
    }
}

}  // namespace regolith
