#include "platform/Scene.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/Debug.h"
#include "platform/Input.h"
#include "platform/Rigidbody.h"
#include "platform/RigidbodyWorld.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"

namespace regolith {

namespace {

// No exception from game code may cross the frame loop: it is logged and the frame goes on.
template <class F>
void Guarded(const Component& c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(std::string(hook) + " of " + c.gameObject().name + ": " + e.what());
    } catch (...) {
        Debug::LogException(std::string(hook) + " of " + c.gameObject().name + ": unknown exception");
    }
}

// A Start that keeps creating objects that start at once would never let the frame end.
constexpr int kMaxStartPasses = 10000;
constexpr int kMaxDestroyPasses = 10000;
// Beyond this many fixed steps in one frame the rest of the backlog is dropped.
constexpr int kMaxFixedSteps = 50;
// The lists are swept when their dead reach this share of the living (at least kMinSweep), so a
// sweep costs a bounded multiple of what died since the last one.
constexpr std::size_t kSweepLiveDivisor = 8;
constexpr std::size_t kMinSweep = 256;
// Swept objects freed per frame, at least; more when the backlog is large.
constexpr std::size_t kFreedPerFrame = 4096;
constexpr std::size_t kBacklogDivisor = 4;

// Whether the component's class has its own version of a hook. The empty hooks of the base are
// left out of the frame's lists. GCC can tell which function a virtual call would reach; elsewhere
// every component keeps every hook.
bool HasOwnHook(Component& component, void (Component::*hook)()) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
    using Function = void (*)(Component*);
    // A bare Component supplies the address of the base's hook for comparison. The tested
    // component must be fully constructed, because inside its base constructor a virtual call
    // still lands on the base version.
    static Component plain;
    return reinterpret_cast<Function>(component.*hook) != reinterpret_cast<Function>(plain.*hook);
#pragma GCC diagnostic pop
#else
    (void)component;
    (void)hook;
    return true;
#endif
}

}  // namespace

Scene::Scene(std::string sceneName, int buildIndex, SceneManager* manager)
    : name_(std::move(sceneName)),
      buildIndex_(buildIndex),
      manager_(manager),
      physics_(std::make_unique<RigidbodyWorld>()) {}

Scene::~Scene() {
    tearingDown_ = true;
    // OnDestroy hooks may create or destroy objects; keep going until nothing is left alive.
    for (int pass = 0; pass < kMaxDestroyPasses; ++pass) {
        bool any = false;
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            GameObject* o = objects_[i].get();
            if (o != nullptr && !o->dead_ && o->transform().parent() == nullptr) {
                MarkDead(*o);
                any = true;
            }
        }
        if (!any) {
            break;
        }
        FreeDead();
    }
    tweens_.KillAll();
    byType_.Clear();
    buried_.clear();
    buriedComponents_.clear();
    components_.clear();
    updaters_.clear();
    endOfFrameHooks_.clear();
    fixedUpdaters_.clear();
    rigidbodies_.clear();
    pendingStart_.clear();
    pendingAwake_.clear();
    objects_.clear();
    removedComponents_.clear();
}

GameObject& Scene::NewObject(std::string objectName, Transform* parent) {
    objects_.push_back(
        std::make_unique<GameObject>(GameObject::Key{}, *this, std::move(objectName), nextObjectId_++));
    ++liveObjects_;
    // The reference stays good when objects_ grows, because the vector holds pointers to
    // separately allocated objects.
    GameObject& o = *objects_.back();
    // A refused parent is logged and the object stays in the scene without it.
    if (parent != nullptr && !o.transform().SetParent(parent, false)) {
        Debug::LogError("CreateGameObject: parent " + parent->gameObject().name + " is not in scene " +
                        name_);
    }
    return o;
}

GameObject& Scene::CreateGameObject(std::string objectName, Transform* parent) {
    return NewObject(std::move(objectName), parent);
}

GameObject& Scene::Instantiate(const Template& recipe, Vector3 position, Quaternion rotation,
                               Transform* parent) {
    GameObject& o = NewObject(recipe.name, parent);
    // The pose is set before the build functions run, so they find the object in place.
    o.transform().SetPosition(position);
    o.transform().SetRotation(rotation);
    // While the depth is above zero, Register queues components in pendingAwake_ instead of waking
    // them. An Instantiate inside a build function raises it further, so only the outermost call
    // runs the Awakes, once the whole structure exists.
    ++buildDepth_;
    // Base templates first, outermost first.
    std::vector<const Template*> chain;
    // The limit of 64 ends the walk if the base links form a loop.
    for (const Template* t = &recipe; t != nullptr && chain.size() < 64; t = t->base) {
        chain.push_back(t);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // A build function that throws is logged and the remaining ones still run, so the caller
        // gets an object even if it is partly built.
        if ((*it)->build) {
            try {
                (*it)->build(o);
            } catch (const std::exception& e) {
                Debug::LogException("building " + recipe.name + ": " + e.what());
            } catch (...) {
                Debug::LogException("building " + recipe.name + ": unknown exception");
            }
        }
    }
    --buildDepth_;
    if (buildDepth_ == 0) {
        // Awake of everything built, in creation order; objects left inactive wait for activation.
        std::vector<Component*> batch;
        // Swapped out first because an Awake may call Instantiate, which fills and empties
        // pendingAwake_ itself.
        batch.swap(pendingAwake_);
        for (Component* c : batch) {
            if (!c->destroyed_ && c->gameObject().activeInHierarchy()) {
                RunAwake(*c);
            }
        }
    }
    return o;
}

GameObject& Scene::Instantiate(const Template& recipe, Transform* parent) {
    // Without a pose of its own the new object takes the parent's, or the origin unrotated when
    // there is no parent.
    const Vector3 pos = parent != nullptr ? parent->position() : Vector3::zero();
    const Quaternion rot = parent != nullptr ? parent->rotation() : Quaternion::identity();
    return Instantiate(recipe, pos, rot, parent);
}

void Scene::Register(Component& component) {
    if (component.gameObject().dead_) {
        // Added from an OnDestroy to an object on its way out: it goes with the object, unseen.
        component.destroyed_ = true;
        return;
    }
    components_.push_back(&component);
    byType_.Add(component);
    if (HasOwnHook(component, &Component::Update)) {
        updaters_.push_back(&component);
    }
    if (HasOwnHook(component, &Component::OnEndOfFrame)) {
        endOfFrameHooks_.push_back(&component);
    }
    if (HasOwnHook(component, &Component::FixedUpdate)) {
        fixedUpdaters_.push_back(&component);
    }
    if (auto* body = dynamic_cast<Rigidbody*>(&component)) {
        rigidbodies_.push_back(body);
    }
    pendingStart_.push_back(&component);
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(&component);
    } else if (component.gameObject().activeInHierarchy()) {
        RunAwake(component);
    }
}

void Scene::RunAwake(Component& c) {
    if (c.awoken_ || c.destroyed_) {
        return;
    }
    // Set before the call, so an Awake that leads back here, for instance through AwakeTree, does
    // not run twice.
    c.awoken_ = true;
    Guarded(c, "Awake", [&] { c.Awake(); });
}

void Scene::AwakeTree(GameObject& object) {
    // During a build the queued batch does this work, after the outermost Instantiate has finished
    // building.
    if (buildDepth_ > 0 || object.dead_ || !object.activeInHierarchy()) {
        return;
    }
    // Awake may re-parent or deactivate; walk a copy of the structure.
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o->dead_ || !o->activeInHierarchy()) {
            continue;
        }
        // Indexed, with the size read afresh, because an Awake may add components to this object.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            RunAwake(*o->components_[i]);
        }
        const auto& kids = o->transform().children();
        // Pushed in reverse so that the first child is popped first: parents wake before children,
        // and siblings in order.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            stack.push_back(&(*it)->gameObject());
        }
    }
}

// Starts whatever is ready, repeating while Starts register new components. If A's Start creates
// B, the first pass starts A and the second starts B, both in this call. The result tells whether
// any Start ran.
bool Scene::RunPendingStarts() {
    bool ranAny = false;
    for (int pass = 0; pass < kMaxStartPasses; ++pass) {
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        std::vector<Component*> waiting;
        for (Component* c : batch) {
            if (c->destroyed_ || c->started_) {
                continue;
            }
            if (c->awoken_ && c->enabled && c->gameObject().activeInHierarchy()) {
                c->started_ = true;
                ranAny = true;
                Guarded(*c, "Start", [c] { c->Start(); });
            } else {
                waiting.push_back(c);
            }
        }
        // Looked at before the waiting components are put back; otherwise one disabled component
        // would keep the loop going to its limit.
        const bool created = !pendingStart_.empty();
        // Put in front of the newcomers to keep registration order.
        pendingStart_.insert(pendingStart_.begin(), waiting.begin(), waiting.end());
        if (!created) {
            return ranAny;
        }
    }
    Debug::LogError("Scene " + name_ + ": Start keeps creating objects; the rest start next frame");
    return ranAny;
}

void Scene::Destroy(GameObject& object, float delay) {
    if (object.dead_ || tearingDown_ || &object.scene() != this) {
        return;
    }
    // Measured on the scene's own clock, which advances by Time::deltaTime(). A negative delay
    // counts as zero.
    const double at = sceneTime_ + double(std::max(0.0f, delay));
    if (object.destroyPending_) {
        // A repeated call can bring the moment forward but not put it off: with 5 pending, a
        // request for 3 gives 3 and one for 9 leaves 5.
        object.destroyAt_ = std::min(object.destroyAt_, at);
        return;
    }
    object.destroyPending_ = true;
    object.destroyAt_ = at;
    pendingDestroy_.emplace_back(&object);
}

void Scene::MarkDead(GameObject& object) {
    if (object.dead_) {
        return;
    }
    object.dead_ = true;
    dying_.push_back(&object);
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.awoken_ && !c.destroyed_) {
            Guarded(c, "OnDestroy", [&c] { c.OnDestroy(); });
        }
        c.destroyed_ = true;
    }
    // Children are read afresh: an OnDestroy above may have added some.
    for (std::size_t i = 0; i < object.transform().children().size(); ++i) {
        MarkDead(object.transform().children()[i]->gameObject());
    }
}

void Scene::FreeDead() {
    // Late children attached to a dying object die with it.
    for (std::size_t i = 0; childOfDead_ && i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (!o->dead_) {
            for (Transform* t = o->transform().parent(); t != nullptr; t = t->parent()) {
                if (t->gameObject().dead_) {
                    MarkDead(*o);
                    break;
                }
            }
        }
    }
    childOfDead_ = false;
    if (dying_.empty()) {
        return;
    }
    tweens_.ForgetOwners([](const GameObject* owner) { return owner->dead_; });
    std::size_t components = 0;
    for (GameObject* o : dying_) {
        // Links read empty from here on, as they would once the object is freed.
        o->life_.reset();
        components += o->components_.size();
        Transform* p = o->transform().parent();
        if (p != nullptr && !p->gameObject().dead_) {
            p->DetachChild(&o->transform());
        }
    }
    liveObjects_ -= dying_.size();
    dying_.clear();
    NoteDestroyedComponents(components);
}

void Scene::NoteDestroyedComponents(std::size_t count) {
    destroyedInLists_ += count;
    const std::size_t live = components_.size() - std::min(components_.size(), destroyedInLists_);
    if (destroyedInLists_ >= std::max(kMinSweep, live / kSweepLiveDivisor)) {
        DropDestroyedComponents();
    }
}

void Scene::RunDestroys() {
    for (int pass = 0; pass < kMaxDestroyPasses; ++pass) {
        // Collected first, because OnDestroy hooks may add to pendingDestroy_ while the due
        // objects are being marked. Nothing is freed until FreeDead, so the plain pointers hold
        // for the pass. An object destroyed without delay by such a hook goes in the next pass of
        // this same call.
        std::vector<GameObject*> due;
        for (auto& ref : pendingDestroy_) {
            GameObject* o = ref.get();
            if (o != nullptr && !o->dead_ && o->destroyAt_ <= sceneTime_) {
                due.push_back(o);
                ref.Reset();
            }
        }
        if (due.empty()) {
            std::erase_if(pendingDestroy_, [](const WeakRef<GameObject>& r) { return !r; });
            return;
        }
        for (GameObject* o : due) {
            // Does nothing if the object already died as the child of an earlier one.
            MarkDead(*o);
        }
        FreeDead();
    }
    Debug::LogError("Scene " + name_ + ": OnDestroy keeps destroying objects; the rest go next frame");
}

void Scene::Destroy(Component& component) {
    GameObject& owner = component.gameObject();
    // The rest of the scene code calls transform() on objects without a check, so the Transform
    // stays as long as its object.
    if (&component == &owner.transform()) {
        Debug::LogError("Destroy: the Transform of " + owner.name + " cannot be removed");
        return;
    }
    if (owner.dead_ || component.destroyed_ || tearingDown_ || &owner.scene() != this) {
        return;
    }
    // Keeps a component destroyed twice in a frame from being queued twice.
    for (const WeakRef<Component>& pending : pendingComponentDestroy_) {
        if (pending.get() == &component) {
            return;
        }
    }
    pendingComponentDestroy_.emplace_back(&component);
}

void Scene::RunComponentDestroys() {
    if (pendingComponentDestroy_.empty()) {
        return;
    }
    std::vector<WeakRef<Component>> due;
    due.swap(pendingComponentDestroy_);
    for (const WeakRef<Component>& ref : due) {
        Component* c = ref.get();  // null when its whole object went first
        if (c == nullptr || c->destroyed_) {
            continue;
        }
        if (c->awoken_) {
            Guarded(*c, "OnDestroy", [c] { c->OnDestroy(); });
        }
        c->destroyed_ = true;
    }
    std::size_t removed = 0;
    for (const WeakRef<Component>& ref : due) {
        Component* c = ref.get();
        if (c == nullptr || !c->destroyed_) {
            continue;
        }
        auto& owned = c->gameObject().components_;
        const auto it = std::find_if(owned.begin(), owned.end(),
                                     [c](const std::unique_ptr<Component>& o) { return o.get() == c; });
        if (it != owned.end()) {
            removedComponents_.push_back(std::move(*it));
            owned.erase(it);
            ++removed;
        }
    }
    NoteDestroyedComponents(removed);
}

void Scene::DropDestroyedComponents() {
    auto deadComponent = [](const Component* c) { return c->destroyed_; };
    std::erase_if(components_, deadComponent);
    std::erase_if(updaters_, deadComponent);
    std::erase_if(endOfFrameHooks_, deadComponent);
    std::erase_if(fixedUpdaters_, deadComponent);
    std::erase_if(rigidbodies_, deadComponent);
    std::erase_if(pendingStart_, deadComponent);
    std::erase_if(pendingAwake_, deadComponent);
    byType_.Sweep(deadComponent);
    destroyedInLists_ = 0;
    // No list holds them now: the dead may be freed.
    std::size_t kept = 0;
    for (auto& o : objects_) {
        if (o->dead_) {
            buried_.push_back(std::move(o));
        } else {
            objects_[kept++] = std::move(o);
        }
    }
    objects_.resize(kept);
    for (auto& c : removedComponents_) {
        buriedComponents_.push_back(std::move(c));
    }
    removedComponents_.clear();
    std::erase_if(pendingDestroy_, [](const WeakRef<GameObject>& r) { return !r; });
}

void Scene::FreeBuriedSlice() {
    buriedComponents_.clear();
    const std::size_t n =
        std::min(buried_.size(), std::max(kFreedPerFrame, buried_.size() / kBacklogDivisor));
    buried_.erase(buried_.end() - static_cast<std::ptrdiff_t>(n), buried_.end());
}

template <class Hook>
void Scene::ForEachRunning(const std::vector<Component*>& list, Hook hook) {
    // The length is fixed at the start, so components registered by a hook wait for the next walk.
    // The second bound in the loop covers a list that gets shorter meanwhile.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n && i < list.size(); ++i) {
        Component* c = list[i];
        if (c->started_ && !c->destroyed_ && c->enabled && c->gameObject().activeInHierarchy()) {
            hook(*c);
        }
    }
}

int Scene::StepsOf(float dt) const {
    const double scaled = double(dt) * double(Time::timeScale());
    // A step may be as long as the frame itself: a slow frame at normal speed stays whole, and a
    // faster game never steps further than the same frame would at normal speed.
    const double longest = std::max(double(maxStepTime_), double(dt));
    if (!(maxStepTime_ > 0.0f) || !(scaled > 0.0) || !(longest > 0.0)) {
        return 1;
    }
    // The tolerance keeps a frame of exactly the longest step whole despite float rounding.
    const int steps = int(std::ceil(scaled / longest - 1e-4));
    return std::clamp(steps, 1, kMaxSteps);
}

void Scene::Tick(float dt) {
    if (inFrame_) {
        Debug::LogError("Scene " + name_ + ": Tick called from inside its own frame");
        return;
    }
    const int steps = StepsOf(dt);
    for (int i = 0; i < steps; ++i) {
        if (i > 0) {
            // A scene change asked for in an earlier step leaves the rest of this frame to the new scene.
            if (manager_ != nullptr && manager_->isLoadPending()) {
                break;
            }
            Input::HoldFrame();
        }
        TickStep(dt / float(steps));
    }
}

void Scene::TickStep(float dt) {
    inFrame_ = true;
    Time::BeginFrame(dt);
    sceneTime_ += double(Time::deltaTime());
    ++frames_;

    RunPendingStarts();
    // Before every per-frame step: a press on the interface is known as such before map input runs.
    uiPointers_.Dispatch(*this);
    ForEachRunning(updaters_, [](Component& c) { Guarded(c, "Update", [&c] { c.Update(); }); });
    RunPendingStarts();
    tweens_.Advance(Time::deltaTime(), Time::unscaledDeltaTime());
    ForEachRunning(endOfFrameHooks_,
                   [](Component& c) { Guarded(c, "OnEndOfFrame", [&c] { c.OnEndOfFrame(); }); });
    RunDestroys();
    RunComponentDestroys();
    FreeBuriedSlice();

    fixedAccumulator_ += double(Time::deltaTime());
    const double step = double(Time::fixedDeltaTime());
    int steps = 0;
    // The small tolerance keeps sums such as 5 x 0.02 from missing their last step.
    while (step > 0.0 && fixedAccumulator_ + 1e-9 >= step) {
        if (steps == kMaxFixedSteps) {
            fixedAccumulator_ = 0.0;
            break;
        }
        Time::BeginFixedStep();
        ForEachRunning(fixedUpdaters_,
                       [](Component& c) { Guarded(c, "FixedUpdate", [&c] { c.FixedUpdate(); }); });
        if (physics_) {
            try {
                physics_->Step(*this, Time::fixedDeltaTime());
            } catch (const std::exception& e) {
                Debug::LogException(std::string("physics step: ") + e.what());
            }
        }
        Time::EndFixedStep();
        fixedAccumulator_ -= step;
        ++steps;
    }
    if (fixedAccumulator_ < 0.0) {
        fixedAccumulator_ = 0.0;
    }
    inFrame_ = false;
}

GameObject* Scene::Find(std::string_view objectName) const {
    for (const auto& o : objects_) {
        // With several matches the one created first wins; inactive objects are not found.
        if (!o->dead_ && o->name == objectName && o->activeInHierarchy()) {
            return o.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> Scene::GetAllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (const auto& o : objects_) {
        // Inactive objects are included. The pointers last until a later destruction pass frees
        // the object.
        if (!o->dead_) {
            out.push_back(o.get());
        }
    }
    return out;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (!o->dead_ && o->transform().parent() == nullptr) {
            out.push_back(o.get());
        }
    }
    return out;
}

void Scene::BroadcastApplicationFocus(bool hasFocus) {
    // Walks the full component list, as this hook has no filtered list; components that have not
    // started are passed over.
    ForEachRunning(components_, [hasFocus](Component& c) {
        Guarded(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(hasFocus); });
    });
}

void Scene::SetVisible(GameObject& object, bool visible) {
    // Hooks fire on a change only, so repeating the same state is harmless.
    if (object.dead_ || object.visible_ == visible) {
        return;
    }
    object.visible_ = visible;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // Asks for Awake rather than Start, so a component can be told of visibility before its
        // Start has run.
        if (c.awoken_ && !c.destroyed_ && c.enabled) {
            if (visible) {
                Guarded(c, "OnBecameVisible", [&c] { c.OnBecameVisible(); });
            } else {
                Guarded(c, "OnBecameInvisible", [&c] { c.OnBecameInvisible(); });
            }
        }
    }
}

}  // namespace regolith
