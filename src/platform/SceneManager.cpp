/*
 * Swaps one active scene for another on request, but not while the current one is in use. While
 * busy_ is set, during a frame or a load, LoadScene only notes the index in deferred_, and
 * RunDeferred performs the switch once the running work is over. LoadSceneAsync uses pending_
 * instead, which Tick takes up before it runs the scene.
 */
#include "platform/SceneManager.h"

#include <exception>

#include "platform/Application.h"
#include "platform/Debug.h"

namespace regolith {

SceneManager::~SceneManager() {
    // Torn down here, while the manager's other members still exist, since OnDestroy hooks can
    // reach it through the scene.
    active_.reset();
}

void SceneManager::Register(int buildIndex, std::string sceneName, Builder builder) {
    builders_[buildIndex] = Entry{std::move(sceneName), std::move(builder)};
}

bool SceneManager::LoadScene(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Debug::LogError("LoadScene: no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    if (busy_) {
        // One slot, so the last request wins: asking for 2 and then 3 within a frame builds only
        // 3.
        deferred_ = buildIndex;
        return true;
    }
    // Drops an older asynchronous request. Clearing before the switch lets one made by the new
    // scene's builder survive.
    pending_ = -1;
    busy_ = true;
    SwitchTo(buildIndex);
    RunDeferred();
    busy_ = false;
    return true;
}

bool SceneManager::LoadSceneAsync(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Debug::LogError("LoadSceneAsync: no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    pending_ = buildIndex;
    return true;
}

void SceneManager::SwitchTo(int buildIndex) {
    // The old scene goes first, whole, so that its OnDestroy hooks never see the new one.
    active_.reset();
    const Entry& entry = builders_.at(buildIndex);
    active_ = std::make_unique<Scene>(entry.name, buildIndex, this);
    try {
        // If the builder throws, the scene stays active with whatever it had built so far.
        entry.builder(*active_);
    } catch (const std::exception& e) {
        Debug::LogException("building scene " + entry.name + ": " + e.what());
    } catch (...) {
        Debug::LogException("building scene " + entry.name + ": unknown exception");
    }
}

void SceneManager::RunDeferred() {
    // A scene whose building or teardown asks for yet another scene every time must not spin.
    for (int i = 0; i < 16 && deferred_ >= 0; ++i) {
        const int index = deferred_;
        // Emptied before the switch, so a request made during it is seen by the next pass.
        deferred_ = -1;
        pending_ = -1;
        SwitchTo(index);
    }
    if (deferred_ >= 0) {
        Debug::LogError("scene loads keep asking for more loads; the last one waits for the next frame");
        pending_ = deferred_;
        deferred_ = -1;
    }
}

void SceneManager::Tick(float dt) {
    if (busy_) {
        Debug::LogError("SceneManager::Tick called from inside a frame or a scene load");
        return;
    }
    busy_ = true;
    if (pending_ >= 0) {
        const int index = pending_;
        pending_ = -1;
        SwitchTo(index);
        RunDeferred();
    }
    if (active_) {
        active_->Tick(dt);
    }
    RunDeferred();
    busy_ = false;
}

void SceneManager::SetApplicationFocus(bool hasFocus) {
    Application::SetFocused(hasFocus);
    if (active_) {
        active_->BroadcastApplicationFocus(hasFocus);
    }
}

}  // namespace regolith
