/*
 * Checks rigid body motion, collider queries and deferred component destruction against values
 * worked out by hand. The fixture owns one scene per test; Body and Shape put objects into it, and
 * RunFixedSteps advances it for the tests that need motion. Ray and overlap tests query the placed
 * shapes directly, without a tick in between. The destruction tests rely on the frame end: a
 * request is made first, and the removal is checked after the next tick.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlatformTestSupport.h"
#include "platform/Collider.h"
#include "platform/Mesh.h"
#include "platform/Physics.h"
#include "platform/Rigidbody.h"
#include "platform/RigidbodyWorld.h"
#include "platform/Scene.h"
#include "platform/WeakRef.h"

namespace regolith::test {
namespace {

class PhysicsTest : public EngineTest {
protected:
    // The body gets no collider, so tests that need contact add one themselves. The reference
    // points into the scene, which owns the object.
    Rigidbody& Body(Vector3 at, float mass = 1.0f) {
        GameObject& o = scene.CreateGameObject("body");
        o.transform().SetPosition(at);
        Rigidbody& rb = o.AddComponent<Rigidbody>();
        rb.mass = mass;
        return rb;
    }
    // Makes a collider of the given type on an object of its own, without a rigidbody. The tests
    // lean on its default sizes: a unit box, a sphere of radius 0.5 and a capsule of height 2.
    template <class C>
    C& Shape(Vector3 at, int layer = 0) {
        GameObject& o = scene.CreateGameObject("shape");
        o.transform().SetPosition(at);
        o.layer = layer;
        return o.AddComponent<C>();
    }
    // Each tick lasts exactly one fixed step, so n ticks run n physics steps with no remainder
    // carried between them.
    void RunFixedSteps(int n) {
        for (int i = 0; i < n; ++i) {
            scene.Tick(Time::fixedDeltaTime());
        }
    }
    Scene scene{"physics"};
};

TEST_F(PhysicsTest, ExplosionPushesAwayFromTheCentreAndFallsOffLinearly) {
    struct Case {
        Vector3 body;
        float upwards;
        Vector3 expected;  // velocity change of a unit mass after one impulse of 100
    };
    const Case cases[] = {
        {{5, 0, 0}, 0, {50, 0, 0}},                               // half way to the edge: half the force
        {{0, 0, -8}, 0, {0, 0, -20}},                             // 80 % of the radius
        {{3, 4, 0}, 0, {30, 40, 0}},                              // distance 5, along (0.6, 0.8, 0)
        {{10, 0, 0}, 0, {0, 0, 0}},                               // at the radius: nothing left
        {{12, 0, 0}, 0, {0, 0, 0}},                               // outside
        {{0, 0, 0}, 0, {0, 100, 0}},                              // at the centre: straight up, full force
        {{5, 0, 0}, 5, {50 * 0.70710678f, 50 * 0.70710678f, 0}},  // centre lowered: lifted at 45 degrees
    };
    for (const Case& c : cases) {
        Rigidbody& rb = Body(c.body);
        // An impulse changes the velocity at once, so no step is run. The strength is 100 * (1 -
        // distance / 10). In the last case the lowered centre (0, -5, 0) sets the direction alone:
        // the falloff still uses the distance of 5 from the real centre, giving a push of 50.
        rb.AddExplosionForce(100, Vector3::zero(), 10, c.upwards, ForceMode::Impulse);
        ExpectNear(rb.velocity, c.expected, 1e-3f);
    }
}

TEST_F(PhysicsTest, ExplosionForceModeActsThroughTheNextStepDividedByMass) {
    Rigidbody& rb = Body({0, 100, 5}, 2.0f);
    // Without this the step would add a downward velocity to the y component, which is expected to
    // stay zero.
    rb.useGravity = false;
    // No mode is passed, so the push is stored as a force and the velocity stays unchanged until a
    // fixed step applies it.
    rb.AddExplosionForce(500, {0, 100, 0}, 10);
    EXPECT_EQ(rb.velocity, Vector3::zero());
    RunFixedSteps(1);
    // 500 * (1 - 5 / 10) / 2 kg over one 0.02 s step.
    ExpectNear(rb.velocity, {0, 0, 2.5f}, 1e-4f);
    RunFixedSteps(1);
    ExpectNear(rb.velocity, {0, 0, 2.5f}, 1e-4f);  // a force lasts one step only
}

TEST_F(PhysicsTest, ImpulseIsDividedByMassAndVelocityChangeIsNot) {
    Rigidbody& heavy = Body({0, 5, 0}, 4.0f);
    heavy.AddForce({8, 0, 0}, ForceMode::Impulse);
    ExpectNear(heavy.velocity, {2, 0, 0});
    heavy.AddForce({1, 0, 0}, ForceMode::VelocityChange);
    ExpectNear(heavy.velocity, {3, 0, 0});
    // Dividing by a zero mass would make the velocity infinite, and that would spread to the
    // position.
    Rigidbody& massless = Body({0, 5, 0}, 0.0f);
    massless.AddForce({1, 0, 0}, ForceMode::Impulse);
    EXPECT_TRUE(std::isfinite(massless.velocity.x));
    Rigidbody& kinematic = Body({0, 5, 0});
    kinematic.isKinematic = true;
    kinematic.AddForce({0, 10, 0}, ForceMode::Impulse);
    EXPECT_EQ(kinematic.velocity, Vector3::zero());
}

TEST_F(PhysicsTest, ScenesStartWithARigidbodyWorld) {
    EXPECT_NE(dynamic_cast<RigidbodyWorld*>(scene.physicsWorld()), nullptr);
}

TEST_F(PhysicsTest, AFallingBoxComesToRestOnTheGroundWithItsBottomAtZero) {
    // No ground shape is created: the physics world itself stops bodies at y = 0, so a box of
    // height 1 rests with its centre at 0.5.
    Rigidbody& rb = Body({0, 10, 0});
    auto& box = rb.gameObject().AddComponent<BoxCollider>();
    box.size = {2, 1, 2};
    rb.velocity = {3, 0, 0};
    float lowest = 10;
    // The height is sampled after every step, since a brief dip below the ground would not show in
    // the final position.
    for (int i = 0; i < 400; ++i) {
        RunFixedSteps(1);
        lowest = std::min(lowest, rb.transform().position().y);
    }
    EXPECT_NEAR(rb.transform().position().y, 0.5f, 1e-4f);
    EXPECT_GE(lowest, 0.5f - 1e-4f);  // never sinks through the ground
    EXPECT_TRUE(rb.grounded());
    EXPECT_TRUE(rb.IsSleeping());
    EXPECT_EQ(rb.velocity, Vector3::zero());
    // Friction stopped the slide: it travelled, but not as far as without the ground.
    const float x = rb.transform().position().x;
    // Falling 9.5 m takes about 1.4 s, so at 3 m/s the box covers some 4.2 m before it lands.
    // Sliding without friction for all 8 s would take it to 24 m.
    EXPECT_GT(x, 3.0f);
    EXPECT_LT(x, 3.0f * 400 * 0.02f);
    const Vector3 rest = rb.transform().position();
    // One more second at rest must not make a sleeping body creep or sink.
    RunFixedSteps(50);
    ExpectNear(rb.transform().position(), rest);
    // A push wakes it.
    rb.AddForce({0, 5, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(rb.IsSleeping());
    RunFixedSteps(1);
    EXPECT_GT(rb.transform().position().y, 0.5f);
}

TEST_F(PhysicsTest, FreeFallFollowsGravityAndDragSlowsIt) {
    Rigidbody& free = Body({0, 1000, 0});
    Rigidbody& dragged = Body({5, 1000, 0});
    dragged.drag = 2.0f;
    Rigidbody& kinematic = Body({10, 1000, 0});
    kinematic.isKinematic = true;
    RunFixedSteps(50);  // one second
    EXPECT_NEAR(free.velocity.y, -9.81f, 1e-3f);
    // Adding up 0.02 s steps differs from the exact fall of 4.905 m by about 0.1 m, which is why
    // the tolerance is wide.
    EXPECT_NEAR(free.transform().position().y, 1000 - 0.5f * 9.81f, 0.15f);
    // Both velocities are negative, so the greater one is the slower fall.
    EXPECT_GT(dragged.velocity.y, free.velocity.y * 0.6f);
    EXPECT_EQ(kinematic.transform().position().y, 1000.0f);
}

TEST_F(PhysicsTest, RaycastReturnsTheNearestHitAndRaycastAllSortsByDistance) {
    // The far box is created first, so returning hits in creation order would fail the checks
    // below.
    auto& far = Shape<BoxCollider>({0, 0, 20});
    auto& near = Shape<SphereCollider>({0, 0, 10});
    auto& behind = Shape<BoxCollider>({0, 0, -10});
    (void)behind;
    const Ray ray{{0, 0, 0}, {0, 0, 2}};  // direction need not be unit
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(scene, ray, 100, LayerMask::kEverything, hit));
    EXPECT_EQ(hit.collider, &near);
    // The sphere's surface lies at 10 - 0.5. The distance is in world units even though the
    // direction has length 2; counted in direction lengths it would be 4.75.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    ExpectNear(hit.point, {0, 0, 9.5f});
    ExpectNear(hit.normal, {0, 0, -1});
    EXPECT_EQ(hit.transform(), &near.transform());

    const auto all = Physics::RaycastAll(scene, ray, 100);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, &near);
    EXPECT_EQ(all[1].collider, &far);
    EXPECT_NEAR(all[1].distance, 19.5f, 1e-4f);

    // The limit of 9 ends short of the surface at 9.5. The next check covers a zero direction,
    // which hits nothing.
    EXPECT_FALSE(Physics::Raycast(scene, ray, 9.0f, LayerMask::kEverything, hit));
    EXPECT_FALSE(Physics::Raycast(scene, {{0, 0, 0}, {0, 0, 0}}, 100, LayerMask::kEverything, hit));
}

TEST_F(PhysicsTest, LayerMasksTriggersAndDisabledCollidersFilterHits) {
    // Centred at y = -1 and 2 high, the ground has its top at y = 0, 10 below the start of the
    // ray.
    auto& ground = Shape<BoxCollider>({0, -1, 0}, 8);
    ground.size = {100, 2, 100};
    auto& unit = Shape<CapsuleCollider>({0, 1, 0}, 9);
    auto& zone = Shape<SphereCollider>({0, 5, 0}, 9);
    zone.isTrigger = true;
    zone.radius = 1;
    const Ray down{{0, 10, 0}, Vector3::down()};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(scene, down, 100, LayerMask::Layer(8), hit));
    EXPECT_EQ(hit.collider, &ground);
    EXPECT_NEAR(hit.distance, 10.0f, 1e-4f);
    // With both layers in the mask the trigger wins: its top at y = 6 is nearest, and queries
    // report triggers unless told to ignore them.
    ASSERT_TRUE(Physics::Raycast(scene, down, 100, LayerMask::Layer(8) | LayerMask::Layer(9), hit));
    EXPECT_EQ(hit.collider, &zone);
    ASSERT_TRUE(
        Physics::Raycast(scene, down, 100, LayerMask::kEverything, hit, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, &unit);
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);  // capsule top at 1 + 2 / 2
    EXPECT_FALSE(Physics::Raycast(scene, down, 100, LayerMask::Layer(3), hit));

    // Two ways to leave the queries: disabling the collider itself, and deactivating the object
    // that holds it.
    unit.enabled = false;
    zone.gameObject().SetActive(false);
    ASSERT_TRUE(Physics::Raycast(scene, down, 100, LayerMask::kEverything, hit));
    EXPECT_EQ(hit.collider, &ground);
    // Enabled again so that the miss below can come from the destroy request alone.
    unit.enabled = true;
    scene.Destroy(unit.gameObject());  // gone for queries as soon as its destroy is asked
    ASSERT_TRUE(Physics::Raycast(scene, down, 100, LayerMask::kEverything, hit));
    EXPECT_EQ(hit.collider, &ground);
    // A layer index out of range gives an empty mask, which matches no layer.
    EXPECT_EQ(LayerMask::Layer(32), 0);
    EXPECT_EQ(LayerMask::Layer(-1), 0);
}

TEST_F(PhysicsTest, ShapesFollowRotationAndScale) {
    // A flat box turned 90 degrees about z stands upright: a ray along x now meets its thin side.
    auto& box = Shape<BoxCollider>({0, 0, 0});
    box.size = {4, 1, 1};
    box.transform().SetRotation(Quaternion::Euler(0, 0, 90));
    RaycastHit hit;
    // After the turn the box reaches 0.5 along x and 2 along y, so the two rays travel 9.5 and 8.
    ASSERT_TRUE(box.Raycast({{-10, 0, 0}, {1, 0, 0}}, 100, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    ExpectNear(hit.normal, {-1, 0, 0}, 1e-4f);
    ASSERT_TRUE(box.Raycast({{0, 10, 0}, {0, -1, 0}}, 100, hit));
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
    // Scale doubles a sphere's radius; a capsule lying along z is hit on its cap.
    auto& sphere = Shape<SphereCollider>({0, 0, 50});
    sphere.transform().SetLocalScale({2, 2, 2});
    ASSERT_TRUE(sphere.Raycast({{0, 10, 50}, {0, -1, 0}}, 100, hit));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    auto& capsule = Shape<CapsuleCollider>({50, 0, 0});
    // Direction 2 is the z axis. The height of 6 includes the caps, so the near end is at z = -3,
    // 7 away from the ray's start.
    capsule.direction = 2;
    capsule.height = 6;
    ASSERT_TRUE(capsule.Raycast({{50, 0, -10}, {0, 0, 1}}, 100, hit));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);
    ExpectNear(hit.normal, {0, 0, -1});
    ASSERT_TRUE(capsule.Raycast({{50, 10, 1}, {0, -1, 0}}, 100, hit));  // side of the cylinder
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    ExpectNear(hit.normal, {0, 1, 0});
    // A ray that starts inside hits at once.
    ASSERT_TRUE(capsule.Raycast({{50, 0, 0}, {1, 0, 0}}, 100, hit));
    EXPECT_EQ(hit.distance, 0.0f);
}

TEST_F(PhysicsTest, MeshColliderUsesItsMeshBoxAndNothingWithoutAMesh) {
    Mesh mesh;
    mesh.vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 3, 1}};
    // Assigning the vertices does not update the bounds, and the collider takes its box from them.
    mesh.RecalculateBounds();
    auto& mc = Shape<MeshCollider>({10, 0, 0});
    RaycastHit hit;
    EXPECT_FALSE(mc.Raycast({{10, 10, 0}, {0, -1, 0}}, 100, hit));
    mc.sharedMesh = &mesh;
    ASSERT_TRUE(mc.Raycast({{10, 10, 0}, {0, -1, 0}}, 100, hit));
    // The box top is at y = 3. The vertices themselves reach just y = 1.5 under this ray, so a hit
    // on the surface would be at 8.5.
    EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);
}

TEST_F(PhysicsTest, OverlapSphereFindsShapesItTouches) {
    auto& touching = Shape<BoxCollider>({3, 0, 0});        // face at x = 2.5
    auto& apart = Shape<SphereCollider>({0, 0, 4});        // surface at z = 3.5
    auto& capsule = Shape<CapsuleCollider>({0, 3.2f, 0});  // bottom at y = 2.2
    auto found = Physics::OverlapSphere(scene, Vector3::zero(), 2.6f);
    ASSERT_EQ(found.size(), 2u);
    // Hits come in creation order, not by distance: the capsule is nearer (2.2) than the box (2.5)
    // but is listed second.
    EXPECT_EQ(found[0], &touching);
    EXPECT_EQ(found[1], &capsule);
    found = Physics::OverlapSphere(scene, Vector3::zero(), 2.6f, LayerMask::Layer(1));
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(Physics::OverlapSphere(scene, Vector3::zero(), 3.6f).size(), 3u);
    (void)apart;
}

TEST_F(PhysicsTest, ADestroyedColliderIsRemovedAtTheEndOfTheFrame) {
    auto& box = Shape<BoxCollider>({0, 0, 5});
    GameObject& owner = box.gameObject();
    WeakRef<GameObject> keep = owner;
    scene.Tick(0.02f);
    scene.Destroy(box);
    scene.Destroy(box);                                  // twice is harmless
    scene.Destroy(owner.transform());                    // refused
    EXPECT_EQ(owner.GetComponent<BoxCollider>(), &box);  // until the frame ends
    scene.Tick(0.02f);
    ASSERT_TRUE(keep);
    // Asking for the base type would find a collider of any kind, so null means none is left.
    EXPECT_EQ(owner.GetComponent<Collider>(), nullptr);
    EXPECT_EQ(owner.components().size(), 1u);  // only the transform is left
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(scene, {{0, 0, 0}, {0, 0, 1}}, 100, LayerMask::kEverything, hit));
    scene.Tick(0.02f);
}

class DestroyNote : public Component {
public:
    // The counter is held by pointer and must outlive the component. It is local to the test while
    // the scene belongs to the fixture, so the notes have to be destroyed before the test body
    // ends.
    explicit DestroyNote(int& count) : count_(&count) {}
    void OnDestroy() override { ++*count_; }

private:
    int* count_;
};

TEST_F(PhysicsTest, ComponentDestroyRunsOnDestroyOnceEvenWhenItsObjectDiesToo) {
    int destroyed = 0;
    GameObject& a = scene.CreateGameObject("a");
    auto& noteA = a.AddComponent<DestroyNote>(destroyed);
    GameObject& b = scene.CreateGameObject("b");
    auto& noteB = b.AddComponent<DestroyNote>(destroyed);
    scene.Destroy(noteA);
    scene.Destroy(noteB);
    // The second note is now due to go both by itself and with its object, yet the total must be
    // 2, not 3. The object "a" loses its component but stays in the scene.
    scene.Destroy(b);
    scene.Tick(0.02f);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(scene.objectCount(), 1u);
}

}  // namespace
}  // namespace regolith::test
