/*
 * Fills small hand-made scenes, builds a draw list from them on the CPU and checks the batches,
 * vertices and ranges it leaves behind rather than any pixels. The base fixture supplies a camera,
 * tile art and one shared mesh, and the derived one adds a canvas with helpers that measure the
 * interface geometry. The usual path is to place objects, call Build, read the public results,
 * change one thing and Build again. One list serves all the builds of a test, so what it keeps
 * between frames, such as ground chunks and text layouts, is tested along with its output.
 */
#include "platform/sdl/DrawList.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/TileArt.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/MeshFilter.h"
#include "platform/ParticleSystem.h"
#include "platform/RectMask2D.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/Texture2D.h"
#include "platform/Tilemap.h"
#include "platform/UIRaycast.h"
#include "platform/sdl/FontAtlas.h"

namespace regolith {
namespace {

class DrawListTest : public ::testing::Test {
protected:
    // The screen size must agree with the 800 by 600 that Build passes, since the interface tests
    // compare vertices with plain canvas numbers. The camera looks down and towards +z: from
    // height 60 at a pitch of 55 degrees its centre ray meets the ground 60 / tan 55°, about 42,
    // further on, near (64, 0, 62). Units meant to be seen are therefore placed round that point.
    void SetUp() override {
        Screen::Set(800, 600, 96.0f);
        GameObject& eye = scene.CreateGameObject("Camera");
        eye.transform().SetPositionAndRotation({64, 60, 20}, Quaternion::Euler(55, 0, 0));
        camera = &eye.AddComponent<Camera>();
        art = &scene.CreateGameObject("TileArt").AddComponent<TileArt>();
        // Despite the name this is a single slanted quad, rising from y 0 at the near edge to y 1
        // at the far one, made of two triangles that share the diagonal 0-2. Bounds are computed
        // last because they derive from the vertices.
        cube.vertices = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, {-0.5f, 1, 0.5f}};
        cube.SetTriangles({0, 1, 2, 0, 2, 3});
        cube.RecalculateBounds();
    }

    // Units share the one mesh by address, so only the material can tell their batches apart. The
    // material is held by pointer too and must outlive the last Build. Tests keep the returned
    // reference while adding more units, which relies on components staying where they are in
    // memory.
    MeshRenderer& AddUnit(Vector3 at, Material* material) {
        GameObject& o = scene.CreateGameObject("Unit");
        o.transform().SetPosition(at);
        o.AddComponent<MeshFilter>(&cube);
        MeshRenderer& r = o.AddComponent<MeshRenderer>();
        r.SetSharedMaterial(material);
        return r;
    }

    Tilemap& AddGround(int size) {
        Tilemap& map = scene.CreateGameObject("Ground").AddComponent<Tilemap>();
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // The art runs in diagonal stripes, so neighbouring cells use different pictures
                // when there is more than one. That makes the single texture range expected later
                // a real check that the variants share an atlas.
                map.SetTile({x, y, 0}, art->moonGround[std::size_t(x + y) % art->moonGround.size()]);
            }
        }
        return map;
    }

    void Build() { list.Build(scene, *camera, 800, 600); }

    // Camera and art are borrowed pointers into the scene, valid as long as it lives. Members are
    // destroyed in reverse order, so the list goes before the scene it was built from.
    Scene scene;
    Camera* camera = nullptr;
    TileArt* art = nullptr;
    Mesh cube;
    DrawList list;
};

TEST_F(DrawListTest, DrawCallsDoNotGrowWithUnits) {
    Material red("Red", Color::red()), blue("Blue", Color::blue());
    for (int i = 0; i < 10; ++i) {
        // Materials alternate from unit to unit, so batching only neighbours in scene order would
        // give ten batches here instead of two.
        AddUnit({60.0f + float(i % 5), 0, 60.0f + float(i / 5)}, i % 2 ? &red : &blue);
    }
    Build();
    const std::size_t few = list.drawCalls();
    EXPECT_EQ(list.opaqueBatches.size(), 2u);
    for (int i = 0; i < 2000; ++i) {
        // A grid of 50 by 40 spanning x 40 to 79.2 and z 50 to 81.2. It has to stay inside the
        // view, because culled units would be absent from the instance total below.
        AddUnit({40.0f + float(i % 50) * 0.8f, 0, 50.0f + float(i / 50) * 0.8f}, i % 2 ? &red : &blue);
    }
    Build();
    EXPECT_EQ(list.drawCalls(), few);
    std::size_t instances = 0;
    for (const InstanceBatch& b : list.opaqueBatches) {
        instances += b.instanceCount();
    }
    // An equal draw count alone would also hold if units were dropped, so the instances are
    // summed: the first 10 plus 2000.
    EXPECT_EQ(instances, 2010u);
}

TEST_F(DrawListTest, OnlyRenderersInViewAreDrawnAndTold) {
    Material grey("Grey");
    MeshRenderer& seen = AddUnit({64, 0, 64}, &grey);
    // The camera stands at z 20 and faces +z, so z -200 is far behind it.
    MeshRenderer& behind = AddUnit({64, 0, -200}, &grey);
    Build();
    ASSERT_EQ(list.opaqueBatches.size(), 1u);
    EXPECT_EQ(list.opaqueBatches[0].instanceCount(), 1u);
    EXPECT_TRUE(seen.isVisible());
    EXPECT_FALSE(behind.isVisible());
    // A disabled renderer must also lose the visible flag left by the build before, not merely be
    // skipped.
    seen.enabled = false;
    Build();
    EXPECT_TRUE(list.opaqueBatches.empty());
    EXPECT_FALSE(seen.isVisible());
}

TEST_F(DrawListTest, GroundIsRebuiltOnlyWhereTilesChanged) {
    Tilemap& ground = AddGround(128);
    Build();
    // 128 x 128 cells are 4 x 4 chunks, joined into one region drawn with the one atlas.
    EXPECT_EQ(list.groundChunksRebuilt(), 16);
    ASSERT_EQ(list.groundDraws.size(), 1u);
    ASSERT_EQ(list.groundDraws[0]->ranges.size(), 1u);
    EXPECT_EQ(list.groundDraws[0]->ranges[0].texture, &art->atlas());
    // Six vertices a cell, two triangles without an index buffer: 128 x 128 x 6 = 98304.
    EXPECT_EQ(list.groundDraws[0]->vertices.size(), 128u * 128u * 6u);
    // The revision is how a change in the kept vertices shows from outside; it must differ once a
    // tile has changed.
    const std::uint64_t revision = list.groundDraws[0]->revision;
    Build();
    EXPECT_EQ(list.groundChunksRebuilt(), 0);

    // With chunks of 32 cells a side, cell (70, 40) falls in chunk (2, 1), so one of the sixteen
    // is rebuilt.
    ground.SetTile({70, 40, 0}, art->greenMoonGround[0]);
    Build();
    EXPECT_EQ(list.groundChunksRebuilt(), 1);
    ASSERT_EQ(list.groundDraws.size(), 1u);
    EXPECT_NE(list.groundDraws[0]->revision, revision);

    // A second map over the same cells joins the chunks it reaches, drawn after the first.
    Tilemap& overlay = scene.CreateGameObject("Overlay").AddComponent<Tilemap>();
    overlay.SetTile({5, 5, 0}, art->redTile);
    Build();
    EXPECT_EQ(list.groundChunksRebuilt(), 1);

    // Both ways of hiding a map are used, the component switched off and the whole object made
    // inactive. Either one ignored would leave a draw behind.
    ground.enabled = false;
    overlay.gameObject().SetActive(false);
    Build();
    EXPECT_TRUE(list.groundDraws.empty());
}

TEST_F(DrawListTest, GroundDrawsStayFewAndFarGroundIsCulled) {
    AddGround(256);
    // Straight down from 300 above the middle, high enough to have the whole map in view. Its 256
    // cells make 8 x 8 chunks, and regions of 128 cells make 2 x 2 draws.
    camera->transform().SetPositionAndRotation({128, 300, 128}, Quaternion::Euler(90, 0, 0));
    Build();
    EXPECT_EQ(list.groundChunksRebuilt(), 64);
    EXPECT_EQ(list.groundDraws.size(), 4u);
    // A camera close over one corner sees only the region under it.
    camera->transform().SetPositionAndRotation({10, 12, 0}, Quaternion::Euler(60, 0, 0));
    Build();
    // The centre ray meets the ground at z = 12 / tan 60°, about 6.9, well inside the first
    // region, which reaches to 128 both ways.
    EXPECT_EQ(list.groundDraws.size(), 1u);
}

TEST_F(DrawListTest, MapPicturesLieFlatWhereTheirTransformPutsThem) {
    Texture2D picture(64, 64);
    // One pixel per unit and a pivot in the lower left corner make the picture 64 units wide,
    // growing from the object's position. The quarter turn about x lays its height along +z, hence
    // x 32 to 96 and z 40 to 104.
    Sprite sprite = Sprite::Create(picture, {0, 0, 64, 64}, {0, 0}, 1.0f);
    GameObject& o = scene.CreateGameObject("MiniMap");
    o.transform().SetPositionAndRotation({32, 0, 40}, Quaternion::Euler(90, 0, 0));
    SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
    r.sprite = &sprite;
    Build();
    ASSERT_EQ(list.spriteVertices.size(), 6u);
    ASSERT_EQ(list.spriteRanges.size(), 1u);
    EXPECT_EQ(list.spriteRanges[0].texture, &picture);
    float x0 = 1e9f, x1 = -1e9f, z0 = 1e9f, z1 = -1e9f;
    for (const QuadVertex& v : list.spriteVertices) {
        EXPECT_NEAR(v.y, 0.0f, 1e-4f);
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), z0 = std::min(z0, v.z), z1 = std::max(z1, v.z);
    }
    EXPECT_NEAR(x0, 32.0f, 1e-3f);
    EXPECT_NEAR(x1, 96.0f, 1e-3f);
    EXPECT_NEAR(z0, 40.0f, 1e-3f);
    EXPECT_NEAR(z1, 104.0f, 1e-3f);
    EXPECT_TRUE(r.isVisible());
    r.enabled = false;
    Build();
    EXPECT_TRUE(list.spriteVertices.empty());
    EXPECT_FALSE(r.isVisible());
}

TEST_F(DrawListTest, ParticlesAreQuadsFacingTheCamera) {
    GameObject& o = scene.CreateGameObject("Smoke");
    o.transform().SetPosition({64, 2, 64});
    ParticleSystem& system = o.AddComponent<ParticleSystem>();
    // Without this the system could start by itself and add particles to the ten emitted by hand,
    // and the exact count of 60 vertices would no longer hold.
    system.main.playOnAwake = false;
    system.main.startSize = 2.0f;
    o.AddComponent<ParticleSystemRenderer>();
    system.Emit(10);
    Build();
    ASSERT_EQ(list.effectVertices.size(), 60u);
    ASSERT_EQ(list.effectRanges.size(), 1u);
    const Vector3 forward = camera->transform().forward();
    for (std::size_t q = 0; q < 10; ++q) {
        // Six vertices make a particle, and the first three are consecutive corners, so a to b and
        // b to c are two adjoining sides of the quad.
        const QuadVertex* v = &list.effectVertices[q * 6];
        const Vector3 a{v[0].x, v[0].y, v[0].z}, b{v[1].x, v[1].y, v[1].z}, c{v[2].x, v[2].y, v[2].z};
        // Both edges lie across the view direction and are as long as the particle is big.
        EXPECT_NEAR(Vector3::Dot((b - a).normalized(), forward), 0.0f, 1e-4f);
        EXPECT_NEAR(Vector3::Dot((c - b).normalized(), forward), 0.0f, 1e-4f);
        EXPECT_NEAR((b - a).magnitude(), 2.0f, 1e-3f);
    }
    system.Clear();
    Build();
    EXPECT_TRUE(list.effectVertices.empty());
}

class InterfaceTest : public DrawListTest {
protected:
    // Anchors and pivot all sit at the lower left, so the rectangle reads directly as canvas units
    // from that corner of the screen. The canvas is made on the first call and shared afterwards;
    // a test that parents its own objects to it must call this first.
    Image& AddImage(Rect rect) {
        if (canvas == nullptr) {
            GameObject& root = scene.CreateGameObject("Canvas");
            canvas = &root.AddComponent<Canvas>();
            root.AddComponent<RectTransform>().SetStretch();
        }
        GameObject& o = scene.CreateGameObject("Image", &canvas->transform());
        RectTransform& rt = o.AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.pivot = {0, 0};
        rt.anchoredPosition = rect.min();
        rt.sizeDelta = rect.size();
        return o.AddComponent<Image>();
    }

    // Bounding box of all interface vertices. With none it comes out inverted, from 1e9 to -1e9,
    // so it means something only after something was drawn.
    Rect Extent() const {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const QuadVertex& v : list.uiVertices) {
            x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
        }
        return Rect::MinMaxRect(x0, y0, x1, y1);
    }

    // Sums half the cross product of each triangle, made positive so that winding does not matter.
    // Overlapping elements count in full each, and an empty list gives 0. Writing the bound as i +
    // 2 avoids the unsigned wrap that size - 2 would suffer on an empty list.
    float Area() const {
        float area = 0.0f;
        for (std::size_t i = 0; i + 2 < list.uiVertices.size(); i += 3) {
            const QuadVertex &a = list.uiVertices[i], &b = list.uiVertices[i + 1],
                             &c = list.uiVertices[i + 2];
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }

    Canvas* canvas = nullptr;
};

TEST_F(InterfaceTest, FilledImagesCoverTheirShare) {
    Image& image = AddImage({100, 100, 200, 100});
    image.type = Image::Type::Filled;
    // Radial fills split by angle: half of a quarter turn from a corner of this 2:1 rectangle, swept
    // clockwise from the top edge, is the triangle above the diagonal at 45 degrees.
    struct Case {
        Image::FillMethod method;
        float fill;
        float area;
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0.5f, 10000.0f}, {Image::FillMethod::Vertical, 0.25f, 5000.0f},
        {Image::FillMethod::Radial360, 0.5f, 10000.0f},  {Image::FillMethod::Radial360, 1.0f, 20000.0f},
        {Image::FillMethod::Radial180, 0.5f, 10000.0f},  {Image::FillMethod::Radial90, 0.5f, 5000.0f},
        {Image::FillMethod::Radial360, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.SetFillAmount(c.fill);
        Build();
        // Two percent plus one unit: 10000 may be off by 201, while the empty fill still has a
        // tolerance of 1 instead of none.
        EXPECT_NEAR(Area(), c.area, c.area * 0.02f + 1.0f) << int(c.method) << " " << c.fill;
    }
    image.fillMethod = Image::FillMethod::Horizontal;
    // Origin 1 fills from the right, so half of the span 100 to 300 starts at 200. The area would
    // be the same from either side, which is why the left edge is checked.
    image.fillOrigin = 1;
    image.SetFillAmount(0.5f);
    Build();
    EXPECT_FLOAT_EQ(Extent().x, 200.0f);
}

TEST_F(InterfaceTest, ElementsMoveWithTheirTransformAndFade) {
    Image& panel = AddImage({0, 0, 800, 600});
    // The panel now covers y -500 to 100. A strip of 100 is still on screen, and the quad keeps
    // its full extent instead of being cut at the screen's edge.
    panel.transform().SetLocalPosition({0, -500, 0});
    Build();
    EXPECT_FLOAT_EQ(Extent().y, -500.0f);
    // A panel slid off the screen costs no draw.
    panel.transform().SetLocalPosition({0, -600, 0});
    Build();
    EXPECT_TRUE(list.uiVertices.empty());
    // Back on screen first, so that only the zero alpha can explain the missing vertices.
    panel.transform().SetLocalPosition({0, 0, 0});
    panel.color.a = 0.0f;
    Build();
    EXPECT_TRUE(list.uiVertices.empty());
}

TEST_F(InterfaceTest, TextIsLaidOutFromTheFontAtlas) {
    FontAtlas font;
    ASSERT_TRUE(font.Load(FontAtlas::kDefaultFontPath)) << font.error();
    list.SetFont(&font);
    AddImage({0, 0, 1, 1}).color.a = 0.0f;  // makes the canvas
    GameObject& o = scene.CreateGameObject("Label", &canvas->transform());
    RectTransform& rt = o.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.anchoredPosition = {100, 100};
    rt.sizeDelta = {400, 100};
    Text& text = o.AddComponent<Text>();
    text.text = "Hi Ж";
    text.fontSize = 40;
    text.alignment = TextAnchor::MiddleCenter;
    Build();
    // Three visible glyphs, one texture range.
    EXPECT_EQ(list.uiVertices.size(), 18u);
    ASSERT_EQ(list.uiRanges.size(), 1u);
    EXPECT_EQ(list.uiRanges[0].texture, font.texture());
    // The label's box spans x 100 to 500 and y 100 to 200, so its middle is (300, 150). The
    // tolerance leaves room for glyph shapes that do not fill their line evenly.
    const Rect centred = Extent();
    EXPECT_NEAR(centred.center().x, 300.0f, 12.0f);
    EXPECT_NEAR(centred.center().y, 150.0f, 12.0f);
    EXPECT_GT(centred.height, 20.0f);
    EXPECT_LT(centred.height, 50.0f);
    text.alignment = TextAnchor::UpperLeft;
    Build();
    EXPECT_NEAR(Extent().x, 100.0f, 5.0f);
    EXPECT_LT(Extent().yMax(), 200.5f);
    EXPECT_GT(Extent().yMax(), 180.0f);
    // A kept layout follows every change of the label.
    text.text = "Hi";
    Build();
    EXPECT_EQ(list.uiVertices.size(), 12u);
    text.text = "Привет мир";
    Build();
    // Nine letters at six vertices each; the space between the words makes no quad.
    EXPECT_EQ(list.uiVertices.size(), 54u);
    const float oneLine = Extent().height;
    text.horizontalOverflow = HorizontalWrapMode::Wrap;
    rt.sizeDelta = {150, 100};
    Build();
    EXPECT_EQ(list.uiVertices.size(), 54u);
    // Wrapping to a width of 150 moves the second word down without losing a glyph: the vertex
    // count stays and the height grows past one and a half lines.
    EXPECT_GT(Extent().height, oneLine * 1.5f);
    o.SetActive(false);
    Build();
    EXPECT_TRUE(list.uiVertices.empty());
    o.SetActive(true);
    Build();
    EXPECT_EQ(list.uiVertices.size(), 54u);
}

// A sliced frame keeps its edges at their size (a texture pixel per canvas unit) however far it
// stretches, and its edge texels end where the edges do.
TEST_F(InterfaceTest, SlicedImagesKeepTheirEdges) {
    Texture2D texture(32, 32);
    Sprite sprite = Sprite::Create(texture, {0, 0, 32, 32});
    sprite.border = {8, 8, 8, 8};
    Image& image = AddImage({100, 100, 300, 120});
    image.sprite = &sprite;
    image.type = Image::Type::Sliced;
    Build();
    ASSERT_EQ(list.uiVertices.size(), 9u * 6u);
    EXPECT_FLOAT_EQ(Area(), 300.0f * 120.0f);
    // Counts the vertices found on the inner left edge, so the checks in the loop cannot pass
    // merely because no vertex lay there.
    int corner = 0;
    for (const QuadVertex& v : list.uiVertices) {
        // The frame spans x 100 to 400 with borders of 8, so its inner edges are at 108 and 392.
        // Their texels are 8 and 24 of 32, which gives u 0.25 and 0.75.
        if (v.x == 108.0f) {
            EXPECT_FLOAT_EQ(v.u, 8.0f / 32.0f);
            ++corner;
        }
        if (v.x == 392.0f) {
            EXPECT_FLOAT_EQ(v.u, 24.0f / 32.0f);
        }
    }
    EXPECT_GT(corner, 0);
    // Smaller than its two edges, it shrinks them evenly rather than folding over.
    image.gameObject().GetComponent<RectTransform>()->sizeDelta = {10, 10};
    Build();
    // Two borders of 8 need 16 where only 10 are left, so each takes 5 and the area is exactly 10
    // x 10. Borders kept at full size would cross and count more.
    EXPECT_FLOAT_EQ(Area(), 100.0f);
    EXPECT_EQ(Extent().xMax(), 110.0f);
}

// Content of a scroll view is drawn only inside its rectangle and answers taps only there.
TEST_F(InterfaceTest, AMaskClipsItsContent) {
    Image& view = AddImage({100, 100, 200, 100});
    view.gameObject().AddComponent<RectMask2D>();
    GameObject& inner = scene.CreateGameObject("Content", &view.transform());
    RectTransform& rt = inner.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.anchoredPosition = {150, -50};  // from x 250 to 550, y 50 to 250
    rt.sizeDelta = {300, 200};
    Texture2D texture(4, 4);
    Sprite sprite = Sprite::Create(texture, {0, 0, 4, 4});
    inner.AddComponent<Image>().sprite = &sprite;
    Build();
    ASSERT_EQ(list.uiVertices.size(), 12u);
    // The mask's own image gives 20000. The content keeps x 250 to 300 and y 100 to 200, another
    // 5000, counted although it lies over the first.
    EXPECT_FLOAT_EQ(Area(), 200.0f * 100.0f + 50.0f * 100.0f);
    EXPECT_EQ(Extent(), Rect::MinMaxRect(100, 100, 300, 200));
    // The clipped quad's texture coordinates follow its edge: a sixth of the content's width.
    float maxU = 0.0f;
    // A child follows its parent in the list, so the second six vertices are the content's.
    for (std::size_t i = 6; i < 12; ++i) {
        maxU = std::max(maxU, list.uiVertices[i].u);
    }
    EXPECT_NEAR(maxU, 50.0f / 300.0f, 1e-5f);
    EXPECT_TRUE(UIRaycast::IsPointerOverUI(scene, {280, 150}));
    // This point lies inside the content's own rectangle, x 250 to 550, but right of the mask's
    // edge at 300, so only the clipping can refuse it.
    const std::vector<Graphic*> outside = UIRaycast::RaycastAll(scene, {400, 150});
    EXPECT_TRUE(outside.empty());
}

TEST_F(InterfaceTest, ButtonStatesDrawApart) {
    Image& face = AddImage({100, 100, 200, 60});
    face.color = Color(0.2f, 0.4f, 0.8f, 1.0f);
    Button& button = face.gameObject().AddComponent<Button>();
    GameObject& iconObject = scene.CreateGameObject("Icon", &face.transform());
    RectTransform& iconRect = iconObject.AddComponent<RectTransform>();
    iconRect.sizeDelta = {20, 20};
    iconObject.AddComponent<Image>();
    struct Drawn {
        Color face, icon;
        std::size_t vertices;
    };
    const auto draw = [&] {
        Build();
        // The first vertex belongs to the face, and the seventh to the icon as long as the face
        // takes just six. The hover ring adds vertices, so the icon's colour is not compared in
        // that state.
        return Drawn{list.uiVertices.front().color.ToColor(), list.uiVertices[6].color.ToColor(),
                     list.uiVertices.size()};
    };
    const auto brightness = [](Color c) { return c.r + c.g + c.b; };
    const Drawn normal = draw();
    EXPECT_EQ(normal.vertices, 12u) << "the face and its icon";

    button.SetHovered(true);
    const Drawn hovered = draw();
    EXPECT_GT(hovered.vertices, normal.vertices) << "a ring round the button under the mouse";
    EXPECT_GT(brightness(hovered.face), brightness(normal.face));

    ASSERT_TRUE(button.PointerDown());
    const Drawn pressed = draw();
    // The mouse is still over the button, yet the ring has to go while it is held down.
    EXPECT_EQ(pressed.vertices, normal.vertices);
    EXPECT_LT(brightness(pressed.face), brightness(normal.face) * 0.8f);
    EXPECT_LT(brightness(pressed.icon), brightness(normal.icon) * 0.8f) << "the icon presses with it";
    button.PointerUp(false);

    // The hover is ended first, so the look checked next comes from the disabled state alone.
    button.SetHovered(false);
    button.interactable = false;
    const Drawn disabled = draw();
    EXPECT_LT(disabled.face.a, 0.8f);
    // The face was set with red 0.2 and blue 0.8, so near equality shows the hue is gone; merely
    // dimming it would keep them apart.
    EXPECT_NEAR(disabled.face.r, disabled.face.b, 0.01f) << "grey, not the button's colour";
    EXPECT_LT(disabled.icon.a, 0.8f);

    button.interactable = true;
    const Drawn again = draw();
    // Compared exactly: a state's tint written into the image's own colour would build up over the
    // states and show here.
    EXPECT_EQ(again.face, normal.face);
    EXPECT_EQ(again.icon, normal.icon);
}

}  // namespace
}  // namespace regolith
