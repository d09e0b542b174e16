#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/ComponentsByType.h"
#include "platform/GameObject.h"
#include "platform/PhysicsWorld.h"
#include "platform/Quaternion.h"
#include "platform/Template.h"
#include "platform/TweenManager.h"
#include "platform/UIPointerDispatcher.h"
#include "platform/Vector.h"
#include "platform/WeakRef.h"

namespace regolith {

class Rigidbody;
class SceneManager;

// Owns the objects of one scene and runs its frames.
//
// One Tick(dt) is, in this order:
//   1. Start of components that became ready since the last frame (objects created before the
//      first Tick start here, before any Update);
//   2. Update of every enabled component of every active object, in creation order;
//   3. Start of components created during this frame, repeated until none are pending (so an
//      object created in Update or in another Start starts this frame; its first Update is next);
//   4. tweens;
//   5. OnEndOfFrame hooks;
//   6. destroys requested during the frame and delayed destroys whose time has come, then the
//      single components whose Destroy was asked;
//   7. as many fixed steps (FixedUpdate, then the physics world) as the accumulated time needs.
// Objects created or destroyed during any step are safe: a destroyed object stays valid until
// step 6 of the frame it is due in.
class Scene {
public:
    explicit Scene(std::string sceneName = "", int buildIndex = -1, SceneManager* manager = nullptr);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Tears the scene down whole: OnDestroy of every component, then frees everything.
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    // The manager that loaded this scene, or null for a free-standing scene.
    SceneManager* manager() const { return manager_; }

    // An empty object at the origin (or at the parent's origin).
    GameObject& CreateGameObject(std::string objectName, Transform* parent = nullptr);
    // Builds an object from a template at a world position and rotation and runs its Awake steps.
    GameObject& Instantiate(const Template& recipe, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
    // Builds at the parent's origin (or the world origin).
    GameObject& Instantiate(const Template& recipe, Transform* parent = nullptr);

    // Destroys the object and its children at the end of this frame, or after `delay` seconds of
    // scaled time. A second call can only bring the time forward.
    void Destroy(GameObject& object, float delay = 0.0f);

    // Removes one component at the end of this frame (step 6), after its OnDestroy. The Transform
    // cannot be removed (logged and refused); a second call changes nothing.
    void Destroy(Component& component);

    // One frame of `dt` unscaled seconds. When the time scale makes the frame longer than both the
    // longest step and the frame's own real time, it runs as several equal steps, each a whole
    // frame of the scene (Update, tweens, fixed steps) with the frame's input held and its presses
    // and releases seen in the first only.
    void Tick(float dt);
    // The longest step of scaled time one pass of the frame may take when the game runs faster
    // than real time; 0 (the default) for no limit.
    void SetMaxStepTime(float seconds) { maxStepTime_ = seconds > 0.0f ? seconds : 0.0f; }
    float maxStepTime() const { return maxStepTime_; }
    // How many steps Tick(dt) runs at the current time scale.
    int StepsOf(float dt) const;
    // A frame is split into no more steps than this; a larger time scale gets longer steps.
    static constexpr int kMaxSteps = 16;

    // The first component of class T (or derived) on an active object, in creation order.
    template <class T>
    T* FindObjectOfType() const {
        for (Component* c : ListOfType<T>()) {
            if (!c->destroyed_ && c->gameObject().activeInHierarchy()) {
                return static_cast<T*>(c);
            }
        }
        return nullptr;
    }

    // Every component of class T (or derived) on active objects, in creation order of the objects.
    // The first ask of a class starts a list of it kept as components register, so later asks cost
    // what they find.
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (Component* c : ListOfType<T>()) {
            if (!c->destroyed_ && c->gameObject().activeInHierarchy()) {
                out.push_back(static_cast<T*>(c));
            }
        }
        return out;
    }

    // First active object with this name, or null.
    GameObject* Find(std::string_view objectName) const;
    // Live objects in creation order (including inactive ones).
    std::vector<GameObject*> GetAllObjects() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t objectCount() const { return liveObjects_; }

    void BroadcastApplicationFocus(bool hasFocus);
    // Called by the renderer when the object's visibility to any camera changes.
    void SetVisible(GameObject& object, bool visible);

    TweenManager& tweens() { return tweens_; }
    // The frame's pointers on the interface; dispatched at the start of every Tick.
    const UIPointerDispatcher& uiPointers() const { return uiPointers_; }

    // A scene starts with a RigidbodyWorld; another world (or null, for none) may replace it.
    void SetPhysicsWorld(std::unique_ptr<PhysicsWorld> world) { physics_ = std::move(world); }
    PhysicsWorld* physicsWorld() const { return physics_.get(); }
    // Every rigid body of the scene that has not been destroyed, in the order they were added
    // (the physics step walks this instead of searching every object).
    const std::vector<Rigidbody*>& rigidbodies() const { return rigidbodies_; }

    // Scaled seconds this scene has run.
    double sceneTime() const { return sceneTime_; }
    // Frames this scene has run.
    std::int64_t frameCount() const { return frames_; }
    // True while Tick runs.
    bool inFrame() const { return inFrame_; }

private:
    friend class GameObject;
    friend class Transform;

    template <class T>
    const std::vector<Component*>& ListOfType() const {
        static_assert(std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>,
                      "found by type: a component other than the Transform");
        static const char key = 0;
        return byType_.List(
            &key, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }, components_);
    }

    GameObject& NewObject(std::string objectName, Transform* parent);
    void TickStep(float dt);
    void Register(Component& component);
    void RunAwake(Component& component);
    void AwakeTree(GameObject& object);
    bool RunPendingStarts();
    void RunDestroys();
    void RunComponentDestroys();
    void MarkDead(GameObject& object);
    void FreeDead();
    template <class Hook>
    void ForEachRunning(const std::vector<Component*>& list, Hook hook);
    // Counts components that left the frame's lists' use; the lists are swept once enough of
    // them are dead, so a destroy costs what dies rather than a pass over the scene.
    void NoteDestroyedComponents(std::size_t count);
    void DropDestroyedComponents();
    void FreeBuriedSlice();

    std::string name_;
    int buildIndex_;
    SceneManager* manager_;
    // Creation order; a destroyed object leaves a null until the lists are compacted.
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // The components whose class has the hook, in creation order: most components (renderers,
    // colliders, parts) have no per-frame work, and the frame need not visit them.
    std::vector<Component*> updaters_;
    std::vector<Component*> endOfFrameHooks_;
    std::vector<Component*> fixedUpdaters_;
    mutable ComponentsByType byType_;
    // Set when something is parented under an object already marked dead.
    bool childOfDead_ = false;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> pendingAwake_;
    std::vector<WeakRef<GameObject>> pendingDestroy_;
    std::vector<WeakRef<Component>> pendingComponentDestroy_;
    // Marked dead since the last FreeDead.
    std::vector<GameObject*> dying_;
    // Destroyed components the lists above may still hold. Their memory stays until the lists
    // are swept: dead objects wait in objects_, removed components in removedComponents_.
    std::size_t destroyedInLists_ = 0;
    std::vector<std::unique_ptr<Component>> removedComponents_;
    // Swept out of every list, freed a slice a frame so that no frame frees a battle's dead at once.
    std::vector<std::unique_ptr<GameObject>> buried_;
    std::vector<std::unique_ptr<Component>> buriedComponents_;
    std::size_t liveObjects_ = 0;
    std::uint64_t nextObjectId_ = 1;
    int buildDepth_ = 0;
    bool inFrame_ = false;
    bool tearingDown_ = false;
    double sceneTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    float maxStepTime_ = 0.0f;
    std::int64_t frames_ = 0;
    TweenManager tweens_;
    UIPointerDispatcher uiPointers_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::vector<Rigidbody*> rigidbodies_;
};

}  // namespace regolith
