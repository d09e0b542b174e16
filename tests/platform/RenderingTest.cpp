/*
 * Checks material instancing, mesh validation, and the bounds of mesh, sprite and line renderers.
 * Materials and meshes are owned by the tests and handed over as pointers, so the checks can
 * compare identity as well as content. Bounds are worked out from small shapes and then compared
 * in world space.
 */
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "platform/LineRenderer.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/MeshFilter.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"

namespace regolith::test {
namespace {

class RenderingTest : public EngineTest {
protected:
    Scene scene{"draw"};
};

TEST_F(RenderingTest, MaterialsAskedForByValueBecomeInstancesOnceAndSharedOnesStayUntouched) {
    Material main("main", Color::white());
    Material glass("glass", Color::cyan());
    auto& mr = scene.CreateGameObject("unit").AddComponent<MeshRenderer>();
    mr.SetMaterials({&main, &glass, nullptr});
    EXPECT_EQ(mr.sharedMaterial(), &main);

    // Asking for the materials replaces each shared one in its slot with a renamed copy; the empty
    // slot stays null, so indices keep their meaning.
    std::vector<Material*> mats = mr.materials();
    ASSERT_EQ(mats.size(), 3u);
    EXPECT_EQ(mats[0]->name, "main (Instance)");
    EXPECT_EQ(mats[1]->name, "glass (Instance)");
    EXPECT_EQ(mats[1]->color, Color::cyan());
    EXPECT_EQ(mats[2], nullptr);
    EXPECT_NE(mats[0], &main);
    EXPECT_EQ(mr.materials(), mats);  // not instanced twice: no "(Instance) (Instance)"
    mats[0]->color = Color::red();
    EXPECT_EQ(main.color, Color::white());

    // Swapping in a faction material by name, as the colouring does.
    Material red("redColorMat", Color::red());
    // The reference to the pointer changes the entry in this local list; the renderer sees the
    // swap once the list is handed back.
    for (Material*& m : mats) {
        if (m != nullptr && m->name == "main (Instance)") {
            m = &red;
        }
    }
    mr.SetMaterials(mats);
    EXPECT_EQ(mr.sharedMaterials()[0], &red);
    EXPECT_EQ(mr.material()->name, "redColorMat (Instance)");
    // Null clears the whole list of three slots, not just the first.
    mr.SetSharedMaterial(nullptr);
    EXPECT_TRUE(mr.sharedMaterials().empty());
    EXPECT_EQ(mr.material(), nullptr);
}

TEST(MeshTest, TrianglesAreCheckedAndNormalsAndBoundsFollowTheVertices) {
    Mesh m;
    m.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
    // Two indices do not form a triangle, and in the next call index 4 is past the last of four
    // vertices. Both calls must leave the mesh without a submesh.
    EXPECT_FALSE(m.SetTriangles({0, 1}));
    EXPECT_FALSE(m.SetTriangles({0, 1, 4}));
    EXPECT_EQ(m.subMeshCount(), 0);
    const auto before = m.version();
    ASSERT_TRUE(m.SetTriangles({0, 1, 2}));
    // Filling submesh 2 creates an empty submesh 1 on the way, so the count becomes 3.
    ASSERT_TRUE(m.SetTriangles({2, 1, 3}, 2));
    EXPECT_GT(m.version(), before);
    EXPECT_EQ(m.subMeshCount(), 3);
    EXPECT_TRUE(m.GetTriangles(1).empty());
    EXPECT_TRUE(m.GetTriangles(7).empty());
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2, 2, 1, 3}));
    // For the first triangle the edges (0, 1, 0) and (1, 0, 0) have the cross product (0, 0, -1).
    m.RecalculateNormals();
    ASSERT_EQ(m.normals.size(), 4u);
    for (const Vector3& n : m.normals) {
        ExpectNear(n, {0, 0, -1});  // clockwise seen from -z faces -z
    }
    m.RecalculateBounds();
    ExpectNear(m.bounds().center, {0.5f, 0.5f, 0});
    ExpectNear(m.bounds().extents, {0.5f, 0.5f, 0});
}

TEST_F(RenderingTest, RendererBoundsFollowTheTransform) {
    Mesh cube;
    // Two opposite corners are enough, as just the bounds are used here.
    cube.vertices = {{-1, -1, -1}, {1, 1, 1}};
    cube.RecalculateBounds();
    GameObject& o = scene.CreateGameObject("box");
    o.transform().SetPosition({10, 0, 0});
    o.transform().SetRotation(Quaternion::Euler(0, 45, 0));
    auto& mr = o.AddComponent<MeshRenderer>();
    ExpectNear(mr.bounds().extents, Vector3::zero());  // no filter yet
    o.AddComponent<MeshFilter>(&cube);
    EXPECT_EQ(mr.mesh(), &cube);
    ExpectNear(mr.bounds().center, {10, 0, 0});
    // Turned 45 degrees about y, the half sizes along x and z become cos 45 + sin 45 = 1.41421,
    // while y keeps 1.
    ExpectNear(mr.bounds().extents, {1.41421f, 1, 1.41421f}, 1e-4f);

    Texture2D* none = nullptr;
    Sprite sprite{"s", none, {0, 0, 200, 100}, {0, 0}, 100};
    GameObject& so = scene.CreateGameObject("sprite");
    auto& sr = so.AddComponent<SpriteRenderer>();
    sr.sprite = &sprite;
    // 200 by 100 at 100 per unit is 2 by 1 units, so the centre lies at half of each.
    ExpectNear(sr.bounds().center, {1, 0.5f, 0});  // pivot at the lower-left corner

    auto& line = scene.CreateGameObject("grid").AddComponent<LineRenderer>();
    line.SetColor(Color::red());
    line.SetWidth(0.2f);
    line.SetPositionCount(2);
    line.SetPosition(1, {4, 0, 0});
    // Index 5 is past the count of 2: the write is dropped and does not stretch the bounds.
    line.SetPosition(5, {9, 9, 9});
    EXPECT_EQ(line.GetPosition(5), Vector3::zero());
    ExpectNear(line.bounds().center, {2, 0, 0});
    // Half the length of 4 plus half the width of 0.2 gives 2.1; across the line just the half
    // width remains.
    ExpectNear(line.bounds().extents, {2.1f, 0.1f, 0.1f});
    // Points are now relative to the transform, so (4, 0, 0) moves by (0, 0, 3).
    line.useWorldSpace = false;
    line.transform().SetPosition({0, 0, 3});
    ExpectNear(line.worldPositions()[1], {4, 0, 3});
}

}  // namespace
}  // namespace regolith::test
