/*
 * Spawns effects from one template in a bare scene, through the call that returns nothing and the
 * two that return the new object. It checks how many objects appear, where they stand and how they
 * are turned, then repeats the calls with a null template, which must add nothing.
 */
#include <gtest/gtest.h>

#include "platform/Quaternion.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "presentation/VFXController.h"

namespace regolith {
namespace {

TEST(VFXController, PlacesEffectsUprightOrFlatAndNothingWithoutATemplate) {
    Scene scene;
    VFXController& vfx = scene.CreateGameObject("VFXController").AddComponent<VFXController>();
    const Template smoke{"Smoke", {}, nullptr};
    // The controller's own object is already in the scene, so later counts are taken relative to
    // this one.
    const std::size_t objects = scene.objectCount();

    vfx.MakeVfx(&smoke, 1.0f, 2.0f, 3.0f);
    GameObject* upright = vfx.MakeVfxReturn(&smoke, 4.0f, 0.0f, 5.0f);
    GameObject* flat = vfx.MakeVfxwithRotation(&smoke, 6.0f, 0.5f, 7.0f);
    EXPECT_EQ(scene.objectCount(), objects + 3);
    ASSERT_NE(upright, nullptr);
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(upright->transform().position(), Vector3(4.0f, 0.0f, 5.0f));
    EXPECT_EQ(upright->transform().rotation(), Quaternion::identity());
    EXPECT_EQ(flat->transform().position(), Vector3(6.0f, 0.5f, 7.0f));
    // The flat effect's rotation is compared as an angle with a small tolerance, since rounding
    // can make equal rotations differ slightly in their components. The upright one is a plain
    // identity and can be compared exactly.
    EXPECT_LT(Quaternion::Angle(flat->transform().rotation(), Quaternion::Euler(-90.0f, 0.0f, 0.0f)), 1e-3f);
    EXPECT_LT(Vector3::Distance(flat->transform().forward(), Vector3::up()), 1e-5f)
        << "-90 about x turns the effect's forward straight up";
    // MakeVfx hands back no pointer, so its effect is looked up by the template's name and
    // recognised by its position.
    EXPECT_EQ(scene.Find("Smoke")->transform().position(), Vector3(1.0f, 2.0f, 3.0f));

    EXPECT_EQ(vfx.MakeVfxReturn(nullptr, 0, 0, 0), nullptr);
    EXPECT_EQ(vfx.MakeVfxwithRotation(nullptr, 0, 0, 0), nullptr);
    vfx.MakeVfx(nullptr, 0, 0, 0);
    // The total is still the three effects from above: a null template gives a null result and
    // leaves no empty object behind.
    EXPECT_EQ(scene.objectCount(), objects + 3);
}

}  // namespace
}  // namespace regolith
