/*
 * Checks the order in which a Scene runs component hooks and when objects start, update and
 * disappear. Most tests attach Recorder components that append "tag.Hook" to one shared log, call
 * Tick with a chosen frame time, and compare the log with an exact list; clearing the log between
 * ticks isolates one frame. The helper components create, destroy or throw from inside hooks,
 * where the frame is in the middle of walking its objects. WeakRef links and objectCount then show
 * what is really gone. Further tests cover templates, fixed steps, scene time, teardown and the
 * finders.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "PlatformTestSupport.h"
#include "platform/Scene.h"
#include "platform/WeakRef.h"

namespace regolith::test {
namespace {

using Log = std::vector<std::string>;

class SceneFrameTest : public EngineTest {
protected:
    // Object name and recorder tag are the same, so a log entry tells which object it came from.
    GameObject& Make(const std::string& tag) {
        GameObject& o = scene.CreateGameObject(tag);
        o.AddComponent<Recorder>(log, tag);
        return o;
    }
    Log log;  // outlives the scene, whose teardown still writes to it
    Scene scene{"test"};
};

TEST_F(SceneFrameTest, ObjectsMadeBeforeTheFirstFrameStartBeforeAnyUpdateAndUpdateInCreationOrder) {
    Make("a");
    Make("b");
    Make("c");
    // Awake has already run inside AddComponent, before any frame.
    EXPECT_EQ(log, (Log{"a.Awake", "b.Awake", "c.Awake"}));
    log.clear();
    scene.Tick(0.1f);
    EXPECT_EQ(log, (Log{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update", "c.Update", "a.End", "b.End",
                        "c.End"}));
    log.clear();
    scene.Tick(0.1f);
    // Start is not repeated in the second frame.
    EXPECT_EQ(log, (Log{"a.Update", "b.Update", "c.Update", "a.End", "b.End", "c.End"}));
}

// Spawns a "child" object from its first Update; the child's Start spawns a "grandchild".
class Spawner : public Recorder {
public:
    using Recorder::Recorder;
    void Update() override {
        Recorder::Update();
        // One spawn is enough; without the flag a second child would appear in the next frame and
        // break the expected Update list.
        if (!spawned) {
            spawned = true;
            GameObject& child = scene().CreateGameObject("child");
            child.AddComponent<StartSpawner>(*log_, "child");
        }
    }
    bool spawned = false;

    class StartSpawner : public Recorder {
    public:
        using Recorder::Recorder;
        // Creates an object while the scene is working through its Start calls, so the grandchild
        // must be picked up by the same pass.
        void Start() override {
            Recorder::Start();
            scene().CreateGameObject("grandchild").AddComponent<Recorder>(*log_, "grandchild");
        }
    };
};

TEST_F(SceneFrameTest, ObjectsCreatedDuringAFrameStartInThatFrameAndUpdateFromTheNext) {
    scene.CreateGameObject("spawner").AddComponent<Spawner>(log, "spawner");
    Make("late");
    scene.Tick(0.1f);
    // The child wakes in the middle of spawner.Update, so its Awake comes before late.Update. Both
    // newcomers start after the Updates of the frame and get its end-of-frame hook, but no Update
    // yet.
    EXPECT_EQ(log, (Log{"spawner.Awake", "late.Awake", "spawner.Start", "late.Start", "spawner.Update",
                        "child.Awake", "late.Update", "child.Start", "grandchild.Awake", "grandchild.Start",
                        "spawner.End", "late.End", "child.End", "grandchild.End"}));
    log.clear();
    scene.Tick(0.1f);
    EXPECT_EQ(Only(log, "Update"),
              (Log{"spawner.Update", "late.Update", "child.Update", "grandchild.Update"}));
    EXPECT_TRUE(Only(log, "Start").empty());
}

// Destroys a target from its n-th Update, at once or after a delay.
class Killer : public Component {
public:
    Killer(GameObject& target, float delay, int onUpdate)
        : target_(&target), delay_(delay), countdown_(onUpdate) {}
    void Update() override {
        // With onUpdate 2 the counter goes 2 to 1 in the first frame and 1 to 0 in the second,
        // which is when the target is destroyed. The pointer is cleared afterwards because the
        // object behind it will soon be gone.
        if (target_ != nullptr && --countdown_ == 0) {
            scene().Destroy(*target_, delay_);
            target_ = nullptr;
        }
    }

private:
    GameObject* target_;
    float delay_;
    int countdown_;
};

TEST_F(SceneFrameTest, ADestroyedObjectFinishesItsFrameAndGoesAfterTheEndOfFrameHooks) {
    GameObject& victim = Make("victim");
    scene.CreateGameObject("killer").AddComponent<Killer>(victim, 0.0f, 2);
    Make("after");
    // Uses up the first of the killer's two Updates and gets the Start calls out of the way.
    scene.Tick(0.1f);
    log.clear();
    WeakRef<GameObject> ref(victim);
    scene.Tick(0.1f);
    // The killer acts after the victim's own Update; the victim lives to the end of the frame.
    EXPECT_EQ(log, (Log{"victim.Update", "after.Update", "victim.End", "after.End", "victim.OnDestroy"}));
    EXPECT_FALSE(ref);
    // The killer and "after" remain.
    EXPECT_EQ(scene.objectCount(), 2u);
}

TEST_F(SceneFrameTest, DelayedDestroyWaitsForItsTimeInSceneSeconds) {
    GameObject& victim = Make("victim");
    scene.CreateGameObject("killer").AddComponent<Killer>(victim, 0.25f, 1);
    WeakRef<GameObject> ref(victim);
    scene.Tick(0.1f);  // asked at t = 0.1: due at 0.35
    scene.Tick(0.1f);
    scene.Tick(0.1f);
    // Three frames bring the scene to 0.3, short of 0.35; the fourth reaches 0.4 and passes it.
    EXPECT_TRUE(ref);
    EXPECT_TRUE(Only(log, "OnDestroy").empty());
    scene.Tick(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Only(log, "OnDestroy"), (Log{"victim.OnDestroy"}));
}

TEST_F(SceneFrameTest, ASecondDestroyCanOnlyBringTheTimeForward) {
    GameObject& victim = Make("victim");
    WeakRef<GameObject> ref(victim);
    scene.Destroy(victim, 0.05f);
    // Due at 10 seconds, this must not push back the earlier request for 0.05, which the single
    // frame of 0.1 passes.
    scene.Destroy(victim, 10.0f);
    scene.Tick(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Only(log, "OnDestroy").size(), 1u);
}

TEST_F(SceneFrameTest, DestroyingAnObjectDestroysItsChildrenOnce) {
    GameObject& parent = Make("parent");
    GameObject& child = Make("child");
    GameObject& grandchild = Make("grandchild");
    child.transform().SetParent(&parent.transform());
    grandchild.transform().SetParent(&child.transform());
    GameObject& bystander = Make("bystander");
    WeakRef<GameObject> childRef(child), grandRef(grandchild);
    scene.Tick(0.1f);
    log.clear();
    scene.Destroy(child);
    scene.Destroy(grandchild);  // already going with its parent
    scene.Tick(0.1f);
    // The grandchild was destroyed twice, by its parent and by the direct call, yet its OnDestroy
    // appears once, after the child's.
    EXPECT_EQ(Only(log, "OnDestroy"), (Log{"child.OnDestroy", "grandchild.OnDestroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(grandRef);
    EXPECT_EQ(parent.transform().childCount(), 0);
    // The parent and the bystander are left.
    EXPECT_EQ(scene.objectCount(), 2u);
    (void)bystander;
}

TEST_F(SceneFrameTest, DisabledComponentsAndInactiveObjectsSkipUpdateAndStartWhenReady) {
    GameObject& off = Make("off");
    GameObject& parent = Make("parent");
    GameObject& child = Make("child");
    child.transform().SetParent(&parent.transform());
    auto* offRecorder = off.GetComponent<Recorder>();
    // Two different ways of being off: here the component is switched off on an active object,
    // while below the object is inactive and takes its child with it.
    offRecorder->enabled = false;
    parent.SetActive(false);
    scene.Tick(0.1f);
    EXPECT_EQ(Only(log, "Update"), Log{});
    EXPECT_EQ(Only(log, "Start"), Log{});
    EXPECT_FALSE(child.activeInHierarchy());
    // Deactivating the parent changes what the child reports for the hierarchy but leaves the
    // child's own flag alone, so the child comes back with the parent.
    EXPECT_TRUE(child.activeSelf());

    log.clear();
    offRecorder->enabled = true;
    parent.SetActive(true);
    scene.Tick(0.1f);
    // A skipped Start is postponed, not lost. It runs in the first frame in which the component is
    // ready, before that frame's Updates.
    EXPECT_EQ(Only(log, "Start"), (Log{"off.Start", "parent.Start", "child.Start"}));
    EXPECT_EQ(Only(log, "Update"), (Log{"off.Update", "parent.Update", "child.Update"}));
}

// The frame keeps lists of the components that have each hook and a cached active flag; both must
// follow inheritance, activation and re-parenting exactly as a walk over every object would.
class CountsUpdates : public Component {
public:
    int updates = 0;
    int fixedSteps = 0;
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedSteps; }
};
// Overrides nothing itself, so its hooks are found only if overrides of a base class count.
class InheritsUpdates : public CountsUpdates {};

TEST_F(SceneFrameTest, InheritedHooksRunAndActivityFollowsTheHierarchy) {
    GameObject& parent = scene.CreateGameObject("parent");
    GameObject& child = scene.CreateGameObject("child", &parent.transform());
    GameObject& other = scene.CreateGameObject("other");
    auto& inherited = child.AddComponent<InheritsUpdates>();
    other.AddComponent<Component>();  // no hooks of its own: nothing to run
    // A frame of 0.02 is exactly one fixed step, so both counters go up by one.
    scene.Tick(0.02f);
    EXPECT_EQ(inherited.updates, 1);
    EXPECT_EQ(inherited.fixedSteps, 1);

    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    scene.Tick(0.02f);
    EXPECT_EQ(inherited.updates, 1);

    child.transform().SetParent(&other.transform());
    EXPECT_TRUE(child.activeInHierarchy()) << "moved out from under the inactive parent";
    scene.Tick(0.02f);
    EXPECT_EQ(inherited.updates, 2);

    other.SetActive(false);
    // The next lines change the hierarchy three times without a frame in between: the child
    // becomes a root and is active, goes under the still inactive parent and is not, then is
    // active again through the parent. The flag must be right after each change, without waiting
    // for a Tick.
    child.transform().SetParent(nullptr);
    EXPECT_TRUE(child.activeInHierarchy());
    child.transform().SetParent(&parent.transform());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    scene.Tick(0.02f);
    // One more than before: the changes of parent and activity must neither lose the component
    // from the update list nor enter it twice.
    EXPECT_EQ(inherited.updates, 3);
}

TEST_F(SceneFrameTest, AwakeOfAnInactiveObjectWaitsForItsActivation) {
    GameObject& holder = scene.CreateGameObject("holder");
    holder.SetActive(false);
    holder.AddComponent<Recorder>(log, "pooled");
    // AddComponent on an inactive object does not run Awake; the activation below does.
    EXPECT_TRUE(log.empty());
    holder.SetActive(true);
    EXPECT_EQ(log, (Log{"pooled.Awake"}));
    holder.SetActive(false);
    holder.SetActive(true);
    // Switching off and on again must not wake the component a second time.
    EXPECT_EQ(log.size(), 1u);
}

// A builder sets a field; Awake must already see it.
class Configured : public Component {
public:
    int speed = 0;
    // Starts at -1, a value the builders here do not set, so an Awake that never ran differs from
    // one that saw a speed of 0.
    int speedSeenInAwake = -1;
    std::string parentName;
    void Awake() override {
        // Copied here because the field can change later; the test needs the value at the time of
        // Awake.
        speedSeenInAwake = speed;
        if (transform().parent() != nullptr) {
            parentName = transform().parent()->gameObject().name;
        }
    }
};

TEST_F(SceneFrameTest, InstantiateRunsAwakeAfterTheBuilderWithBaseTemplatesFirst) {
    // The base builder adds the component with speed 3 and the unit builder multiplies it by 10,
    // so Awake sees 30. In the opposite order GetComponent would find no Configured to change.
    Template base{"base", [](GameObject& o) { o.AddComponent<Configured>().speed = 3; }};
    Template unit{"unit",
                  [](GameObject& o) {
                      o.GetComponent<Configured>()->speed *= 10;
                      GameObject& muzzle = o.scene().CreateGameObject("muzzle", &o.transform());
                      muzzle.AddComponent<Configured>().speed = 7;
                      muzzle.transform().SetLocalPosition({0, 0, 1});
                  },
                  &base};
    // Placed away from the origin, so that the check for {1, 2, 3} shows Instantiate takes a world
    // position and not one relative to the parent.
    GameObject& parent = scene.CreateGameObject("army");
    parent.transform().SetPosition({100, 0, 0});
    GameObject& o = scene.Instantiate(unit, {1, 2, 3}, Quaternion::Euler(0, 90, 0), &parent.transform());
    EXPECT_EQ(o.name, "unit");
    EXPECT_EQ(o.GetComponent<Configured>()->speedSeenInAwake, 30);
    auto* muzzle = o.transform().Find("muzzle");
    ASSERT_NE(muzzle, nullptr);
    EXPECT_EQ(muzzle->gameObject().GetComponent<Configured>()->speedSeenInAwake, 7);
    EXPECT_EQ(muzzle->gameObject().GetComponent<Configured>()->parentName, "unit");
    ExpectNear(o.transform().position(), {1, 2, 3});
    // The muzzle's local offset (0, 0, 1), turned by 90 degrees about y, becomes (1, 0, 0), and
    // added to (1, 2, 3) gives (2, 2, 3).
    ExpectNear(muzzle->position(), {2, 2, 3});  // local forward is world right
    EXPECT_EQ(o.transform().parent(), &parent.transform());
}

// On its way out, adds a component and a child to its own object and spawns a survivor.
class Stubborn : public Recorder {
public:
    using Recorder::Recorder;
    // Runs while the scene is removing this object. The component and "late-child" hang on the
    // dying object and must go with it; "survivor" has no parent and must stay.
    void OnDestroy() override {
        Recorder::OnDestroy();
        gameObject().AddComponent<Recorder>(*log_, "added-late");
        scene().CreateGameObject("late-child", &transform()).AddComponent<Recorder>(*log_, "late-child");
        scene().CreateGameObject("survivor").AddComponent<Recorder>(*log_, "survivor");
    }
};

TEST_F(SceneFrameTest, WhatOnDestroyAttachesToTheDyingObjectGoesWithIt) {
    GameObject& o = scene.CreateGameObject("stubborn");
    o.AddComponent<Stubborn>(log, "stubborn");
    scene.Tick(0.1f);
    scene.Destroy(o);
    scene.Tick(0.1f);
    EXPECT_EQ(scene.objectCount(), 1u);
    ASSERT_NE(scene.Find("survivor"), nullptr);
    log.clear();
    scene.Tick(0.1f);
    // The survivor was made after the end-of-frame hooks of the last frame. It woke then, and so
    // has its Start in this one.
    EXPECT_EQ(log, (Log{"survivor.Start", "survivor.Update", "survivor.End"}));
}

class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(SceneFrameTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    std::vector<std::string> errors;
    // Declared after errors, which its callback refers to, so it is destroyed before the list.
    auto sub = Debug::Subscribe([&](const std::string& text, const std::string&, LogType type) {
        if (type == LogType::Exception) {
            errors.push_back(text);
        }
    });
    scene.CreateGameObject("bad").AddComponent<Thrower>();
    Make("good");
    scene.Tick(0.1f);
    // "good" was created after "bad", so its Update would be missing if the exception ended the
    // walk.
    EXPECT_EQ(Only(log, "Update"), (Log{"good.Update"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    // The logged text has to name the object as well as carry the exception's message.
    EXPECT_NE(errors[0].find("bad"), std::string::npos);
}

// Every frame: destroys the first object of a shared list and spawns two more.
class Churn : public Component {
public:
    explicit Churn(std::vector<WeakRef<GameObject>>& pool) : pool_(&pool) {}
    void Update() override {
        for (auto& ref : *pool_) {
            // Objects already marked are passed over, so several Churns in one frame each retire a
            // different object.
            if (ref && !ref->isDestroyPending()) {
                scene().Destroy(*ref);
                break;
            }
        }
        // Runs after the search loop has ended, because emplace_back may move the elements of the
        // pool, and a loop still going over them would be left with invalid iterators.
        for (int i = 0; i < 2; ++i) {
            GameObject& o = scene().CreateGameObject("spawn");
            o.AddComponent<Churn>(*pool_);
            pool_->emplace_back(o);
        }
    }

private:
    std::vector<WeakRef<GameObject>>* pool_;
};

TEST_F(SceneFrameTest, ObjectsCreatedAndDestroyedInsideUpdateAreSafe) {
    std::vector<WeakRef<GameObject>> pool;
    GameObject& seed = scene.CreateGameObject("seed");
    seed.AddComponent<Churn>(pool);
    pool.emplace_back(seed);
    // Every running Churn retires one older object (the first frame: itself) and adds two, so the
    // population doubles each frame while destroyed ones keep updating until their frame ends.
    for (int frame = 0; frame < 6; ++frame) {
        scene.Tick(0.1f);
    }
    // The pool never drops an entry. After six frames it holds 1 + 2 + 4 + ... + 64 = 127 links,
    // of which just the last 64 still lead to an object.
    std::size_t alive = 0;
    for (auto& r : pool) {
        alive += r ? 1 : 0;
    }
    EXPECT_EQ(scene.objectCount(), 64u);
    EXPECT_EQ(alive, 64u);
}

class StepCounter : public PhysicsWorld {
public:
    // The count lives in the test and is reached by pointer, because the world object itself is
    // handed over in a unique_ptr.
    explicit StepCounter(int& steps) : steps_(&steps) {}
    void Step(Scene&, float dt) override {
        EXPECT_FLOAT_EQ(dt, 0.02f);
        ++*steps_;
    }

private:
    int* steps_;
};

class FixedProbe : public Component {
public:
    void FixedUpdate() override {
        ++steps;
        // Inside a fixed step Time::deltaTime must give the length of the step, not that of the
        // frame.
        seenDelta = Time::deltaTime();
    }
    int steps = 0;
    float seenDelta = 0;
};

TEST_F(SceneFrameTest, FixedStepsRunAsOftenAsTheAccumulatedTimeNeeds) {
    int physicsSteps = 0;
    scene.SetPhysicsWorld(std::make_unique<StepCounter>(physicsSteps));
    auto& probe = scene.CreateGameObject("probe").AddComponent<FixedProbe>();
    scene.Tick(0.1f);
    // 0.1 / 0.02 = 5 steps.
    EXPECT_EQ(probe.steps, 5);
    EXPECT_EQ(physicsSteps, 5);
    EXPECT_FLOAT_EQ(probe.seenDelta, 0.02f);
    // After the frame the clock reports the frame's own length again.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    // A frame of 0.01 is too short for a step, so the rest is carried over: four of them make
    // 0.04, or two more steps, 7 in all.
    for (int i = 0; i < 4; ++i) {
        scene.Tick(0.01f);
    }
    EXPECT_EQ(probe.steps, 7);
    Time::SetTimeScale(0.0f);
    // At time scale 0 even a full second adds nothing to the accumulated time.
    scene.Tick(1.0f);
    EXPECT_EQ(probe.steps, 7);
}

TEST_F(SceneFrameTest, TimeAdvancesWithTheFramesAndTheTimeScale) {
    scene.Tick(0.5f);
    Time::SetTimeScale(2.0f);
    // 0.25 real seconds at scale 2 are 0.5 scaled ones. Scaled time is 0.5 + 0.5 = 1.0, unscaled
    // time 0.5 + 0.25 = 0.75.
    scene.Tick(0.25f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.75f);
    EXPECT_EQ(Time::frameCount(), 2);
}

TEST_F(SceneFrameTest, TeardownRunsOnDestroyOfEveryObjectThatWasAwake) {
    {
        Scene temp("temp");
        temp.CreateGameObject("a").AddComponent<Recorder>(log, "a");
        GameObject& sleeping = temp.CreateGameObject("sleeping");
        // Switched off before the recorder is added, so the recorder never wakes and must get no
        // OnDestroy either.
        sleeping.SetActive(false);
        sleeping.AddComponent<Recorder>(log, "sleeping");
        GameObject& b = temp.CreateGameObject("b", &temp.GetRootGameObjects().front()->transform());
        b.AddComponent<Recorder>(log, "b");
        temp.Tick(0.1f);
        // Whatever is logged from here on comes from the destructor of temp at the closing brace.
        log.clear();
    }
    EXPECT_EQ(log, (Log{"a.OnDestroy", "b.OnDestroy"}));
}

TEST_F(SceneFrameTest, FindersSeeOnlyActiveObjects) {
    Make("a");
    GameObject& hidden = Make("hidden");
    Make("c");
    hidden.SetActive(false);
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>().size(), 2u);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>()->tag, "a");
    EXPECT_EQ(scene.Find("hidden"), nullptr);
    EXPECT_NE(scene.Find("c"), nullptr);
    EXPECT_EQ(hidden.GetComponentInChildren<Recorder>(), nullptr);
    // Passing true includes inactive objects, so the same search now finds the component.
    EXPECT_NE(hidden.GetComponentInChildren<Recorder>(true), nullptr);
}

// Notes its number on every Update and counts its own freeing.
class Numbered : public Component {
public:
    Numbered(int number, std::vector<int>& updates, int& freed)
        : number_(number), updates_(&updates), freed_(&freed) {}
    // Counts memory actually released, which can come later than the moment the object is gone for
    // the scene.
    ~Numbered() override { ++*freed_; }
    void Update() override { updates_->push_back(number_); }

private:
    int number_;
    std::vector<int>* updates_;
    int* freed_;
};

TEST_F(SceneFrameTest, AFightsWorthOfDeathsIsFreedWithinAFewFramesAndTheLivingKeepTheirOrder) {
    constexpr int kCount = 6000;
    std::vector<int> updates;
    int freed = 0;
    std::vector<WeakRef<GameObject>> links;
    std::vector<Numbered*> parts;
    for (int i = 0; i < kCount; ++i) {
        GameObject& o = scene.CreateGameObject("unit");
        parts.push_back(&o.AddComponent<Numbered>(i, updates, freed));
        links.emplace_back(o);
    }
    scene.Tick(0.1f);
    // Two in three die in one frame; one survivor loses its part alone.
    for (int i = 0; i < kCount; ++i) {
        if (i % 3 != 0) {
            scene.Destroy(*links[std::size_t(i)]);
        }
    }
    // Object 3 is one of the survivors. It stays in the object count but must drop out of the
    // updates.
    scene.Destroy(*parts[3]);
    scene.Tick(0.1f);
    for (int i = 0; i < kCount; ++i) {
        // Links must read false right after the frame of the destruction, whether or not the
        // memory has been released.
        ASSERT_EQ(bool(links[std::size_t(i)]), i % 3 == 0) << i;
    }
    EXPECT_EQ(scene.objectCount(), std::size_t(kCount / 3));
    EXPECT_EQ(scene.GetAllObjects().size(), std::size_t(kCount / 3));
    // Gives the scene a few frames in which to release the dead components.
    for (int frame = 0; frame < 8; ++frame) {
        scene.Tick(0.1f);
    }
    // Two thirds of 6000 objects died, so at least 4000 components must be freed; the part taken
    // from object 3 may add one.
    EXPECT_GE(freed, kCount * 2 / 3);
    updates.clear();
    scene.Tick(0.1f);
    std::vector<int> expected;
    // The survivors in creation order without number 3: 0, 6, 9 and so on. Clearing out the dead
    // must not reorder the living.
    for (int i = 0; i < kCount; i += 3) {
        if (i != 3) {
            expected.push_back(i);
        }
    }
    EXPECT_EQ(updates, expected);
}

TEST_F(SceneFrameTest, FindersKeepUpWithObjectsMadeAndDestroyedAfterTheFirstAsk) {
    // Asks the scene anew on each call, so a stale answer kept from an earlier call would show.
    auto tags = [this] {
        std::vector<std::string> out;
        for (const Recorder* r : scene.FindObjectsOfType<Recorder>()) {
            out.push_back(r->tag);
        }
        return out;
    };
    GameObject& a = Make("a");
    GameObject& b = Make("b");
    EXPECT_EQ(tags(), (Log{"a", "b"}));
    Make("c");
    // A component added to an older object is found with that object, before younger ones.
    a.AddComponent<Recorder>(log, "a2");
    EXPECT_EQ(tags(), (Log{"a", "a2", "b", "c"}));
    scene.Destroy(a);
    // Takes the recorder from "b" but leaves the object, while "a" goes as a whole with both its
    // recorders.
    scene.Destroy(*b.GetComponent<Recorder>());
    scene.Tick(0.1f);
    EXPECT_EQ(tags(), (Log{"c"}));
    EXPECT_EQ(scene.FindObjectOfType<Recorder>()->tag, "c");
    // Switched off after it was made, so "d" must be missing from the list although it is younger
    // than the last answer.
    Make("d").SetActive(false);
    Make("e");
    EXPECT_EQ(tags(), (Log{"c", "e"}));
}

TEST_F(SceneFrameTest, FocusReachesEveryRunningComponent) {
    Make("a");
    scene.Tick(0.1f);
    log.clear();
    scene.BroadcastApplicationFocus(false);
    scene.BroadcastApplicationFocus(true);
    EXPECT_EQ(log, (Log{"a.Blur", "a.Focus"}));
}

}  // namespace
}  // namespace regolith::test
