/*
 * Checks how the camera maps between world, screen and clip space, what it picks under a pixel,
 * and which camera counts as the main one. The fixture sets an 800 by 600 screen before each test,
 * so pixel (400, 300) is the centre throughout. Camera::main() is static and takes no scene, so
 * the last two tests check that it follows cameras being switched off, destroyed or torn down with
 * their scene.
 */
#include "platform/Camera.h"

#include <gtest/gtest.h>

#include "platform/Collider.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

namespace regolith {
namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::Set(800, 600, 96.0f); }

    Camera& MakeCamera(Vector3 position, Quaternion rotation) {
        GameObject& o = scene.CreateGameObject("Camera");
        o.transform().SetPositionAndRotation(position, rotation);
        return o.AddComponent<Camera>();
    }

    Scene scene;
};

TEST_F(CameraTest, ScreenPointsAndRaysAgree) {
    Camera& camera = MakeCamera({64, 40, 20}, Quaternion::Euler(55, 20, 0));
    const Vector3 points[] = {{64, 0, 64}, {50, 3, 70}, {80, -2, 55}, {60, 10, 90}};
    for (const Vector3 p : points) {
        const Vector3 s = camera.WorldToScreenPoint(p);
        // Depth is positive in front of the camera; the way back to a ray is only tested for such
        // points.
        ASSERT_GT(s.z, 0.0f);
        const Ray ray = camera.ScreenPointToRay(s);
        EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
        // The ray through the point's pixel passes through the point.
        const Vector3 toPoint = p - ray.origin;
        // The dot product is the distance along the ray to its nearest approach, which holds only
        // for a direction of length 1, hence the check above.
        const Vector3 closest = ray.GetPoint(Vector3::Dot(toPoint, ray.direction));
        EXPECT_LT(Vector3::Distance(closest, p), 1e-2f) << p.x << "," << p.y << "," << p.z;
    }
    // The screen centre looks straight ahead.
    const Ray centre = camera.ScreenPointToRay({400, 300, 0});
    EXPECT_LT(Vector3::Distance(centre.direction, camera.transform().forward()), 1e-5f);
}

TEST_F(CameraTest, WorldToScreenFollowsTheScreenAxesAndDepth) {
    Camera& camera = MakeCamera({0, 0, -10}, Quaternion::identity());
    const Vector3 ahead = camera.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(ahead.x, 400.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 300.0f, 1e-3f);
    // The camera stands at z -10 and looks along +z, so the origin is 10 units ahead. The point at
    // z -20 further down is 10 units behind and gets a negative depth.
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    // Right is +x on screen and up is +y (origin lower left).
    EXPECT_GT(camera.WorldToScreenPoint({1, 0, 0}).x, 400.0f);
    EXPECT_GT(camera.WorldToScreenPoint({0, 1, 0}).y, 300.0f);
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -20}).z, 0.0f);
    // Clip depth runs from -1 at the near plane to +1 at the far plane.
    const Matrix4x4 vp = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const Vector3 nearPoint = vp.MultiplyPoint({0, 0, -10 + camera.nearClipPlane});
    const Vector3 farPoint = vp.MultiplyPoint({0, 0, -10 + camera.farClipPlane});
    EXPECT_NEAR(nearPoint.z, -1.0f, 1e-4f);
    EXPECT_NEAR(farPoint.z, 1.0f, 1e-3f);
}

TEST_F(CameraTest, GroundPointUnderTheScreen) {
    // A pitch of 90 looks straight down, so the centre pixel meets the ground right below the
    // camera, at x 10 and z 20.
    Camera& down = MakeCamera({10, 30, 20}, Quaternion::Euler(90, 0, 0));
    Vector3 ground;
    ASSERT_TRUE(down.ScreenPointToGround({400, 300}, ground));
    EXPECT_NEAR(ground.x, 10.0f, 1e-3f);
    EXPECT_NEAR(ground.y, 0.0f, 1e-4f);
    EXPECT_NEAR(ground.z, 20.0f, 1e-3f);
    // Tilted 60 degrees upwards from height 5, the centre ray never comes down to the ground, and
    // the call must say so.
    Camera& up = MakeCamera({0, 5, 0}, Quaternion::Euler(-60, 0, 0));
    EXPECT_FALSE(up.ScreenPointToGround({400, 300}, ground));
}

TEST_F(CameraTest, ScreenRaycastPrefersCollidersOverTheGround) {
    Camera& camera = MakeCamera({10, 30, 20}, Quaternion::Euler(90, 0, 0));
    RaycastHit hit;
    ASSERT_TRUE(camera.ScreenRaycast({400, 300}, hit));
    // Bare ground still counts as a hit: the collider is null and the distance is the camera's
    // height of 30.
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_NEAR(hit.distance, 30.0f, 1e-3f);

    GameObject& box = scene.CreateGameObject("Box");
    box.transform().SetPosition({10, 1, 20});
    BoxCollider& collider = box.AddComponent<BoxCollider>();
    collider.size = {2, 2, 2};
    scene.Tick(0.02f);
    ASSERT_TRUE(camera.ScreenRaycast({400, 300}, hit));
    EXPECT_EQ(hit.collider, &collider);
    // The box is 2 high and centred at y 1, so the ray from above enters at its top, y 2.
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
}

TEST_F(CameraTest, MainIsTheFirstCameraThatIsOn) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = MakeCamera({}, Quaternion::identity());
    Camera& second = MakeCamera({}, Quaternion::identity());
    EXPECT_EQ(Camera::main(), &first);
    first.enabled = false;
    EXPECT_EQ(Camera::main(), &second);
    // The first camera is switched on again before it is destroyed, so what hands over to the
    // second is its destruction and not the switch.
    first.enabled = true;
    scene.Destroy(first.gameObject());
    scene.Tick(0.02f);
    EXPECT_EQ(Camera::main(), &second);
}

// The scene lives in an inner block so that its destructor has run before the last check. The
// assertion inside makes sure there was a main camera to lose.
TEST(CameraLife, ATornDownSceneLeavesNoMainCamera) {
    {
        Scene scene;
        scene.CreateGameObject("Camera").AddComponent<Camera>();
        ASSERT_NE(Camera::main(), nullptr);
    }
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace regolith
