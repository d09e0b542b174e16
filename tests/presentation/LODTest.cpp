/*
 * Checks level-of-detail switching on a small scene built by hand: a world, a controller, a camera
 * rig and items with one part per level. An item takes its first level from the camera's zoom when
 * it starts, and later follows either a zoom given to it directly or a switch made on the
 * controller. The controller's list is also tested for double entries and for the delayed removal
 * of destroyed items. The tests tick once with zero time first, so that items start without moving
 * the clock.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "core/World.h"
#include "godpowers/CameraMovement.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "presentation/LODController.h"
#include "presentation/LODItem.h"

namespace regolith {
namespace {

// The hub, the registry and a camera rig whose band limits are 0, -40, -80 and -120.
class LodScene : public ::testing::Test {
protected:
    LodScene() {
        Time::Reset();
        // The links between world, controller and camera are set here, before a test's first tick
        // lets the items start.
        world = &scene.CreateGameObject("World").AddComponent<World>();
        lod = &scene.CreateGameObject("LODController").AddComponent<LODController>();
        world->lodController = lod;
        GameObject& rig = scene.CreateGameObject("CameraRig");
        move = &rig.AddComponent<CameraMovement>();
        move->lod0_max_lod1_min = 0;
        move->lod1_max_lod2_min = -40;
        move->lod2_max_lod3_min = -80;
        move->lod3_max = -120;
        GameObject& camObject = scene.CreateGameObject("Camera", &rig.transform());
        // The camera's local z is the zoom. At -50 it lies between -40 and -80, so new items begin
        // at level 2.
        camObject.transform().SetLocalPosition({0.0f, 0.0f, -50.0f});
        move->cam = &camObject.AddComponent<Camera>();
        world->cameraMovement = move;
    }
    ~LodScene() override { Time::Reset(); }

    struct Item {
        LODItem* item = nullptr;
        std::array<GameObject*, 4> parts{};
        // Returns the index of the single active part, -1 if none is active and 99 if there are
        // several, so a level left on by mistake cannot pass for a correct one.
        int Shown() const {
            int shown = -1;
            for (int i = 0; i < 4; ++i) {
                if (parts[std::size_t(i)]->activeSelf()) {
                    shown = shown == -1 ? i : 99;
                }
            }
            return shown;
        }
    };

    // Each level gets one part of its own, so the index of the active part is the level shown.
    Item AddItem() {
        Item out;
        GameObject& object = scene.CreateGameObject("Unit");
        out.item = &object.AddComponent<LODItem>();
        std::vector<GameObject*>* levels[] = {&out.item->lod0, &out.item->lod1, &out.item->lod2,
                                              &out.item->lod3};
        for (int i = 0; i < 4; ++i) {
            out.parts[std::size_t(i)] = &scene.CreateGameObject("Part", &object.transform());
            levels[i]->push_back(out.parts[std::size_t(i)]);
        }
        return out;
    }

    Scene scene;
    World* world = nullptr;
    LODController* lod = nullptr;
    CameraMovement* move = nullptr;
};

TEST_F(LodScene, TheLevelOfAZoomLevelAndTheZoomsThatKeepTheLevel) {
    Item a = AddItem();
    scene.Tick(0.0f);
    EXPECT_EQ(a.Shown(), 2) << "started at the camera's zoom, -50";
    EXPECT_EQ(lod->lodItems.size(), 1u);

    struct Case {
        float zoom;
        int level;  // -1: the level shown before stays
    };
    // A limit belongs to the nearer band: -40 still gives level 1 and -80 level 2. Zero is the
    // exception, as level 0 needs a zoom above it and level 1 one below it, so exactly 0 changes
    // nothing. Below -120 nothing changes either.
    const Case cases[] = {{5.0f, 0},    {-10.0f, 1},   {-50.0f, 2}, {-100.0f, 3}, {-130.0f, -1},
                          {0.0f, -1},   {-40.0f, 1},   {-0.5f, 1},  {-80.0f, 2},  {-79.9f, 2},
                          {-120.0f, 3}, {-120.5f, -1}, {0.25f, 0},  {0.0f, -1}};
    int shown = a.Shown();
    for (const Case c : cases) {
        SCOPED_TRACE(c.zoom);
        a.item->StartLod(c.zoom);
        // The expected level carries over between cases, so their order matters: -130 comes after
        // -100 and must keep level 3.
        shown = c.level >= 0 ? c.level : shown;
        EXPECT_EQ(a.Shown(), shown);
    }
}

TEST_F(LodScene, ASwitchSetsTheModeTheWeaponsReadAndReachesEveryItem) {
    Item a = AddItem();
    Item b = AddItem();
    scene.Tick(0.0f);
    lod->AddLodItem(*a.item);
    EXPECT_EQ(lod->lodItems.size(), 2u) << "registering twice keeps one entry";
    const std::array<LodMode, 4> modes = {LodMode::modelView, LodMode::modelView, LodMode::arrowview,
                                          LodMode::arrowview};
    // Items start at level 2, and in this order each call asks for a level other than the current
    // one, so no step can pass without a real change.
    for (int level : {3, 0, 2, 1}) {
        SCOPED_TRACE(level);
        switch (level) {
            case 0:
                lod->SetLod0();
                break;
            case 1:
                lod->SetLod1();
                break;
            case 2:
                lod->SetLod2();
                break;
            default:
                lod->SetLod3();
                break;
        }
        EXPECT_EQ(lod->lodMode, modes[std::size_t(level)]);
        EXPECT_EQ(a.Shown(), level);
        EXPECT_EQ(b.Shown(), level);
    }
}

TEST_F(LodScene, DestroyedItemsAreSkippedAndDroppedAtTheNextCleaning) {
    Item a = AddItem();
    Item b = AddItem();
    Item c = AddItem();
    scene.Tick(0.0f);
    ASSERT_EQ(lod->lodItems.size(), 3u);
    scene.Destroy(b.item->gameObject());
    // The tick lets the destruction take place and also uses up the first 0.5 s of the cleaning
    // timer.
    scene.Tick(0.5f);

    lod->SetLod3();
    EXPECT_EQ(a.Shown(), 3);
    EXPECT_EQ(c.Shown(), 3);
    EXPECT_EQ(lod->lodItems.size(), 3u) << "kept until the cleaning";

    // 0.5 s have passed since the cleaning timer started; it fires once 5 s are used up.
    for (int i = 0; i < 44; ++i) {
        scene.Tick(0.1f);
    }
    EXPECT_EQ(lod->lodItems.size(), 3u);
    // The first tick lands at about 5.0 s, where rounding could put the sum on either side of the
    // limit. The second passes it clearly.
    scene.Tick(0.1f);
    scene.Tick(0.1f);
    ASSERT_EQ(lod->lodItems.size(), 2u);
    // Cleaning must keep the remaining items in the order they were registered.
    EXPECT_EQ(lod->lodItems[0].get(), a.item);
    EXPECT_EQ(lod->lodItems[1].get(), c.item);
    // The timer counts down, so a value near 5 this soon after the cleaning means that it was set
    // back.
    EXPECT_GT(lod->cleanTime, 4.8f) << "the timer starts over";
}

}  // namespace
}  // namespace regolith
