/*
 * Checks how Transform converts between local and world values, how parent links change, and how
 * turning and moving work in self and world space. The fixture owns one scene, and its helper
 * creates named objects there. Parents in several tests are turned 90 degrees about the up axis,
 * which carries local forward to world right and local right to world back; many expected numbers
 * rest on this.
 */
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "platform/Scene.h"

namespace regolith::test {
namespace {

class TransformTest : public EngineTest {
protected:
    // The object belongs to the scene, so the reference holds while that object lives. Without a
    // parent it becomes a root.
    Transform& Make(const std::string& name, Transform* parent = nullptr) {
        return scene.CreateGameObject(name, parent).transform();
    }
    Scene scene{"transforms"};
};

TEST_F(TransformTest, ChildWorldValuesFollowParentPositionRotationAndScale) {
    Transform& parent = Make("parent");
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    Transform& child = Make("child", &parent);
    // (0, 1, 1) scaled by 2 is (0, 2, 2), turned by 90 degrees is (2, 2, 0), and added to (10, 0,
    // 0) gives (12, 2, 0).
    child.SetLocalPosition({0, 1, 1});
    child.SetLocalRotation(Quaternion::Euler(90, 0, 0));

    // Local forward of the parent is world right; its scale doubles distances.
    ExpectNear(child.position(), {12, 2, 0});
    ExpectNear(child.forward(), Vector3::down());
    ExpectNear(child.lossyScale(), {2, 2, 2});
    ExpectNear(parent.TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectNear(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    // A direction takes the rotation alone, so its length stays 1; a vector takes the scale too
    // and comes out 2 long. Neither adds the position.
    ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent.TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(parent.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    ExpectNear(child.localToWorldMatrix().MultiplyPoint3x4({0, 0, 0}), child.position());

    child.SetPosition({10, 0, 4});
    // The world offset (0, 0, 4) runs against the parent's local x, and the scale of 2 halves it:
    // -4 / 2 = -2.
    ExpectNear(child.localPosition(), {-2, 0, 0});
    child.SetRotation(Quaternion::identity());
    ExpectSameRotation(child.localRotation(), Quaternion::Euler(0, -90, 0));
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOrLocalValuesAsAsked) {
    Transform& a = Make("a");
    a.SetPosition({5, 0, 0});
    a.SetRotation(Quaternion::Euler(0, 90, 0));
    a.SetLocalScale({2, 1, 1});
    Transform& kept = Make("kept");
    kept.SetPosition({5, 0, 3});
    ASSERT_TRUE(kept.SetParent(&a, true));
    ExpectNear(kept.position(), {5, 0, 3});
    ExpectSameRotation(kept.rotation(), Quaternion::identity());
    ExpectNear(kept.localPosition(), {-1.5f, 0, 0});  // parent x scale 2 along world -z
    // World scale stays 1 although the new parent is stretched, so the local scale has to make up
    // for it.
    ExpectNear(kept.lossyScale(), {1, 1, 1});

    Transform& moved = Make("moved");
    moved.SetLocalPosition({0, 0, 1});
    ASSERT_TRUE(moved.SetParent(&a, false));
    ExpectNear(moved.localPosition(), {0, 0, 1});
    // The local offset is kept, and forward of a is world right, so x is 5 + 1 = 6.
    ExpectNear(moved.position(), {6, 0, 0});

    // Without the second argument the world values are kept: the local position was (-1.5, 0, 0),
    // yet the object stays at (5, 0, 3).
    ASSERT_TRUE(kept.SetParent(nullptr));
    ExpectNear(kept.position(), {5, 0, 3});
    EXPECT_EQ(a.childCount(), 1);
    EXPECT_EQ(&a.GetChild(0), &moved);
}

TEST_F(TransformTest, ParentingCyclesAndForeignScenesAreRefused) {
    Transform& a = Make("a");
    Transform& b = Make("b", &a);
    Transform& c = Make("c", &b);
    EXPECT_FALSE(a.SetParent(&c));
    EXPECT_FALSE(a.SetParent(&a));
    EXPECT_EQ(a.parent(), nullptr);
    Scene other("other");
    Transform& stranger = other.CreateGameObject("stranger").transform();
    EXPECT_FALSE(stranger.SetParent(&a));
    EXPECT_TRUE(c.IsChildOf(a));
    EXPECT_EQ(&c.root(), &a);
    EXPECT_EQ(a.Find("b/c"), &c);
    // A bare name is matched against direct children; c is a grandchild and needs the path b/c.
    EXPECT_EQ(a.Find("c"), nullptr);
}

TEST_F(TransformTest, RotateInSelfAndWorldSpaceAndLookAt) {
    Transform& parent = Make("parent");
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    Transform& t = Make("t", &parent);

    t.Rotate({90, 0, 0}, Space::Self);  // pitch about its own right axis (world back)
    ExpectNear(t.forward(), Vector3::down());
    t.SetLocalRotation(Quaternion::identity());
    t.Rotate({90, 0, 0}, Space::World);  // pitch about world right: forward (world right) stays
    ExpectNear(t.forward(), Vector3::right());
    ExpectNear(t.up(), Vector3::forward());

    t.SetLocalRotation(Quaternion::identity());
    t.Rotate(Vector3::up(), 90.0f, Space::Self);
    ExpectNear(t.forward(), Vector3::back());

    Transform& looker = Make("looker");
    looker.SetPosition({1, 0, 1});
    looker.LookAt(Vector3{1, 0, 5});
    ExpectNear(looker.forward(), Vector3::forward());
    looker.LookAt(Vector3{5, 0, 1});
    ExpectNear(looker.forward(), Vector3::right());
    ExpectNear(looker.eulerAngles(), {0, 90, 0}, 1e-3f);
    looker.LookAt(looker.position());  // no direction: unchanged
    ExpectNear(looker.forward(), Vector3::right());

    // It looks along world right, so 2 units of its own forward add to x: 1 + 2 = 3.
    looker.Translate({0, 0, 2}, Space::Self);
    ExpectNear(looker.position(), {3, 0, 1});
    looker.Translate({0, 0, 2}, Space::World);
    ExpectNear(looker.position(), {3, 0, 3});
}

TEST_F(TransformTest, ChildrenOfADestroyedParentDetachNothingElse) {
    Transform& a = Make("a");
    Transform& b = Make("b", &a);
    Make("c", &a);
    Transform& d = Make("d", &b);
    scene.Destroy(b.gameObject());
    scene.Tick(0.1f);
    EXPECT_EQ(a.childCount(), 1);
    EXPECT_EQ(a.GetChild(0).gameObject().name, "c");
    // Destroying b takes its child d along, which leaves a and c.
    EXPECT_EQ(scene.objectCount(), 2u);
    (void)d;
}

}  // namespace
}  // namespace regolith::test
