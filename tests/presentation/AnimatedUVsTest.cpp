/*
 * Runs a scrolling belt for two simulated seconds and checks that the texture offset follows the
 * clock on the renderer's own material, not on the shared one. The clock is global, so it is reset
 * before and after, with the scene closed in between.
 */
#include <gtest/gtest.h>

#include "platform/Material.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "presentation/AnimatedUVs.h"

namespace regolith {
namespace {

TEST(AnimatedUVs, ScrollsItsOwnMaterialSidewaysWithTheTimeSinceStart) {
    Time::Reset();
    {
        Material belt("Belt");
        Scene scene;
        GameObject& object = scene.CreateGameObject("Belt");
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(&belt);
        AnimatedUVs& uvs = object.AddComponent<AnimatedUVs>();
        EXPECT_EQ(uvs.scrollSpeed, 0.5f);
        uvs.scrollSpeed = 0.75f;
        for (int i = 0; i < 8; ++i) {
            scene.Tick(0.25f);
        }
        ASSERT_NE(renderer.sharedMaterial(), nullptr);
        EXPECT_FLOAT_EQ(renderer.sharedMaterial()->mainTextureOffset.x, Time::time() * 0.75f);
        // Eight ticks of 0.25 s make 2 s, and 2 * 0.75 = 1.5.
        EXPECT_FLOAT_EQ(renderer.sharedMaterial()->mainTextureOffset.x, 1.5f);
        EXPECT_EQ(renderer.sharedMaterial()->mainTextureOffset.y, 0.0f);
        EXPECT_EQ(belt.mainTextureOffset, Vector2::zero()) << "the shared asset is left alone";
    }
    Time::Reset();
}

}  // namespace
}  // namespace regolith
