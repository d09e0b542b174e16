#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/Scene.h"

namespace regolith {

// Scenes by build index. Each index has a builder that fills a fresh Scene with its objects.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager() = default;
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    void Register(int buildIndex, std::string sceneName, Builder builder);
    bool HasScene(int buildIndex) const { return builders_.count(buildIndex) != 0; }

    // Outside a frame: the old scene is torn down and the new one built at once. Inside a frame or
    // a scene build (called from a component): right after it, never under the running frame.
    // False (and nothing happens) for an unregistered index.
    bool LoadScene(int buildIndex);
    // The old scene is torn down whole and the new one built at the start of the next Tick.
    // A later request replaces an earlier one that has not happened yet.
    bool LoadSceneAsync(int buildIndex);
    // A load asked for and not yet done, by either call.
    bool isLoadPending() const { return pending_ >= 0 || deferred_ >= 0; }

    Scene* activeScene() const { return active_.get(); }

    // One frame: a pending load first, then the active scene's Tick.
    void Tick(float dt);

    // Records the focus in Application and tells the active scene's components.
    void SetApplicationFocus(bool hasFocus);

private:
    struct Entry {
        std::string name;
        Builder builder;
    };

    void SwitchTo(int buildIndex);
    void RunDeferred();

    std::map<int, Entry> builders_;
    std::unique_ptr<Scene> active_;
    int pending_ = -1;
    int deferred_ = -1;
    // Inside Tick or a load: a synchronous load must wait until the scene is no longer in use.
    bool busy_ = false;
};

}  // namespace regolith
