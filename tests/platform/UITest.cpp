/*
 * Checks how UI elements get their screen rectangles and how a pointer position then finds its
 * target. RectTransform maths is first tried on a bare rectangle; the fixture tests go on to build
 * canvases with nested images in one scene and ask for screen pixels, hit lists, clicks and
 * inherited group values. The same rectangles serve placement and hit testing, so an element must
 * be hit where it is placed. Positions grow to the right and upward from the lower left. The
 * screen size is static state, so the fixture sets it before each test.
 */
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/UIRaycast.h"

namespace regolith::test {
namespace {

struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;
};

// The size is the anchor span plus sizeDelta, and the pivot point is the anchor point plus
// anchoredPosition. In the centred case the anchor point is (400, 300), the offset moves the pivot
// to (410, 320), and half of 100 x 50 is taken off, giving (360, 295). In the left column the
// anchors span half of 600, so a sizeDelta of 0 still gives a height of 300.
TEST(RectTransformTest, AnchorsPivotAndSizeGiveTheRectangle) {
    Scene scene("ui");
    auto& rt = scene.CreateGameObject("e").AddComponent<RectTransform>();
    const Rect parent{0, 0, 800, 600};
    const AnchorCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {360, 295, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 780, 580}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 30}, {745, 565, 50, 30}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {0, 60}, {0, 4, 800, 60}},
        {"left column, pivot low-left", {0, 0.25f}, {0, 0.75f}, {0, 0}, {8, 0}, {120, 0}, {8, 150, 120, 300}},
    };
    // One transform serves all the cases, so each pass must set all five inputs or a value from
    // the case before would leak in.
    for (const auto& c : cases) {
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.anchoredPosition;
        rt.sizeDelta = c.sizeDelta;
        const Rect r = rt.RectIn(parent);
        EXPECT_NEAR(r.x, c.expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(r.y, c.expected.y, 1e-3f) << c.name;
        EXPECT_NEAR(r.width, c.expected.width, 1e-3f) << c.name;
        EXPECT_NEAR(r.height, c.expected.height, 1e-3f) << c.name;
    }
}

class UITest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Set(800, 600, 96);
    }
    // Inside the fixture the plain name Canvas finds this method first, which is why the component
    // type is written regolith::Canvas as a template argument.
    GameObject& Canvas(int order = 0) {
        GameObject& c = scene.CreateGameObject("canvas");
        c.AddComponent<regolith::Canvas>().sortingOrder = order;
        c.AddComponent<RectTransform>();
        return c;
    }
    // An image of the given rectangle (lower-left anchored) under a parent.
    Image& Box(const std::string& name, GameObject& parent, Rect r) {
        GameObject& o = scene.CreateGameObject(name, &parent.transform());
        auto& rt = o.AddComponent<RectTransform>();
        // With both anchors and the pivot at the parent's lower-left corner, anchoredPosition is
        // the element's own corner and sizeDelta its full size, so r can be given in the parent's
        // units.
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
        rt.anchoredPosition = {r.x, r.y};
        rt.sizeDelta = {r.width, r.height};
        return o.AddComponent<Image>();
    }
    // Keeps the order of the ray cast, so comparing with a list of names checks both which
    // elements are hit and which lies on top.
    std::vector<std::string> Names(Vector2 p) {
        std::vector<std::string> out;
        for (Graphic* g : UIRaycast::RaycastAll(scene, p)) {
            out.push_back(g->gameObject().name);
        }
        return out;
    }
    Scene scene{"ui"};
};

TEST_F(UITest, NestedElementsAndTheCanvasScaleMapToScreenPixels) {
    GameObject& canvas = Canvas();
    canvas.GetComponent<regolith::Canvas>()->scaleFactor = 2.0f;  // canvas is 400 x 300 units
    Image& panel = Box("panel", canvas, {100, 50, 200, 100});
    Image& icon = Box("icon", panel.gameObject(), {10, 10, 20, 20});
    const Rect r = icon.rectTransform()->ScreenRect();
    // Offsets add up in canvas units before the scale applies: x is (100 + 10) * 2 = 220, y is (50
    // + 10) * 2 = 120, and the side is 20 * 2 = 40.
    EXPECT_EQ(r, (Rect{220, 120, 40, 40}));
    auto* stretched = &scene.CreateGameObject("fill", &canvas.transform()).AddComponent<RectTransform>();
    stretched->SetStretch();
    EXPECT_EQ(stretched->ScreenRect(), (Rect{0, 0, 800, 600}));
    // Both axes have the ratio 2 here, so the weight of 0.5 cannot change the result. In the next
    // check the ratios are 2 for width and 1 for height, and a weight of 1 takes the height alone.
    EXPECT_FLOAT_EQ(Canvas::ScaleToFit({1600, 1200}, {800, 600}, 0.5f), 2.0f);
    EXPECT_FLOAT_EQ(Canvas::ScaleToFit({1600, 600}, {800, 600}, 1.0f), 1.0f);
}

TEST_F(UITest, ACanvasWithAReferenceHeightFollowsTheScreenHeight) {
    GameObject& canvas = Canvas();
    regolith::Canvas& c = *canvas.GetComponent<regolith::Canvas>();
    c.referenceHeight = 300.0f;
    // The scale factor is read after a tick, both here (600 / 300 = 2) and after the screen has
    // grown (900 / 300 = 3). The canvas height in units stays at 300.
    scene.Tick(0.02f);
    EXPECT_FLOAT_EQ(c.scaleFactor, 2.0f);
    Screen::Set(1200, 900, 96);
    scene.Tick(0.02f);
    EXPECT_FLOAT_EQ(c.scaleFactor, 3.0f);
    EXPECT_FLOAT_EQ(c.size().y, 300.0f);
}

TEST_F(UITest, APanelSlidByItsLocalPositionIsHitWhereItIsDrawn) {
    GameObject& canvas = Canvas();
    canvas.GetComponent<regolith::Canvas>()->scaleFactor = 2.0f;
    // At scale 2 the blind covers the whole 800 x 600 screen, while its stripe reaches up to pixel
    // 20 and so is missed by a point at height 100.
    Image& blind = Box("blind", canvas, {0, 0, 400, 300});
    Box("stripe", blind.gameObject(), {0, 0, 400, 10});
    EXPECT_EQ(Names({100, 100}), (std::vector<std::string>{"blind"}));
    // Slid out of view the way the blind opens: nothing of it is under the screen any more.
    blind.transform().SetLocalPosition({0, -600, 0});
    EXPECT_TRUE(Names({100, 100}).empty());
    // The local position is in canvas units, so -600 becomes -1200 pixels. Blind and stripe share
    // the same lower edge, so the expected value holds for either image.
    EXPECT_EQ(blind.gameObject().GetComponentInChildren<Image>()->rectTransform()->ScreenRect().y, -1200.0f);
    blind.transform().SetLocalPosition({50, 0, 0});
    EXPECT_EQ(blind.rectTransform()->ScreenRect(), (Rect{100, 0, 800, 600}));
}

TEST_F(UITest, HitTestListsActiveTargetsUnderThePointTopmostFirst) {
    GameObject& back = Canvas(0);
    GameObject& front = Canvas(5);
    Box("background", back, {0, 0, 800, 600});
    Image& panel = Box("panel", back, {100, 100, 300, 300});
    Box("button", panel.gameObject(), {10, 10, 50, 50});
    Box("later sibling", back, {100, 100, 50, 50});
    Box("overlay", front, {0, 0, 120, 120});
    Image& label = Box("label", back, {100, 100, 50, 50});
    // The label, like the hidden and off images below, covers the tested point but must stay out
    // of the list, each for a different reason: no ray cast target, an inactive object, a disabled
    // component.
    label.raycastTarget = false;
    Image& hidden = Box("hidden", back, {100, 100, 50, 50});
    hidden.gameObject().SetActive(false);
    Image& off = Box("off", back, {100, 100, 50, 50});
    off.enabled = false;

    // The canvas with the higher sortingOrder comes first. Within a canvas a later sibling lies
    // above an earlier one and its children, and a child lies above its parent.
    EXPECT_EQ(Names({115, 115}),
              (std::vector<std::string>{"overlay", "later sibling", "button", "panel", "background"}));
    EXPECT_EQ(Names({300, 300}), (std::vector<std::string>{"panel", "background"}));
    EXPECT_TRUE(Names({900, 300}).empty());
    EXPECT_FALSE(UIRaycast::IsPointerOverUI(scene, {-1, -1}));
    // Right and upper edges are outside.
    EXPECT_EQ(Names({400, 250}), (std::vector<std::string>{"background"}));

    // A group that lets points through hides its whole subtree from the test.
    panel.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(Names({115, 115}), (std::vector<std::string>{"overlay", "later sibling", "background"}));
    front.SetActive(false);
    EXPECT_EQ(Names({115, 115}), (std::vector<std::string>{"later sibling", "background"}));
}

TEST_F(UITest, ClickPressesTheButtonOfTheTopmostElementWhenItCanBePressed) {
    GameObject& canvas = Canvas();
    Image& panel = Box("panel", canvas, {0, 0, 400, 400});
    Image& face = Box("face", panel.gameObject(), {10, 10, 100, 40});
    auto& button = face.gameObject().AddComponent<Button>();
    Image& caption = Box("caption", face.gameObject(), {0, 0, 100, 40});  // a child graphic over the button
    caption.gameObject().AddComponent<Text>().text = "Play";
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    const auto id = button.onClick.AddListener([&] { clicks += 10; });
    // The removed listener would have added 10, so a count of exactly 1 shows that it no longer
    // runs and that the other one still does.
    button.onClick.RemoveListener(id);

    // The caption lies on top at this point and has no button of its own, so the click has to
    // climb to the parent to find one.
    EXPECT_EQ(UIRaycast::Click(scene, {20, 20}), &button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UIRaycast::Click(scene, {300, 300}), nullptr);  // panel has no button
    button.interactable = false;
    EXPECT_EQ(UIRaycast::Click(scene, {20, 20}), nullptr);
    button.interactable = true;
    // The group sits on the panel, above the button's object, so the button is refused through an
    // ancestor although its own flag is set again.
    panel.gameObject().AddComponent<CanvasGroup>().interactable = false;
    EXPECT_EQ(UIRaycast::Click(scene, {20, 20}), nullptr);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UITest, GroupAlphaMultipliesDownTheTreeAndFillStaysInRange) {
    GameObject& canvas = Canvas();
    canvas.AddComponent<CanvasGroup>().alpha = 0.5f;
    Image& panel = Box("panel", canvas, {0, 0, 10, 10});
    panel.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    Image& icon = Box("icon", panel.gameObject(), {0, 0, 5, 5});
    icon.color.a = 0.8f;
    // The two groups and the image's own colour multiply: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_FLOAT_EQ(icon.EffectiveAlpha(), 0.2f);
    icon.SetFillAmount(1.5f);
    EXPECT_EQ(icon.fillAmount(), 1.0f);
    icon.SetFillAmount(-0.5f);
    EXPECT_EQ(icon.fillAmount(), 0.0f);
    icon.SetFillAmount(0.25f);
    EXPECT_EQ(icon.fillAmount(), 0.25f);
}

}  // namespace
}  // namespace regolith::test
