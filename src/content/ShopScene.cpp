/*
 * Assembles the shop scene: a turntable stage with its own camera, and over it the bars, item
 * strip, statistics and windows. The controllers are made first and entered in the World; the
 * widgets follow, and their addresses are stored in fields of the shop, statistics, bonus and
 * windows controllers, which fill them later. Presses go the other way, from a button's handler to
 * a controller method. Handlers outlive the build, so they capture references to scene components
 * or copied values. The windows go on a second canvas, and the blind is added last to cover
 * everything.
 */
#include "content/ShopScene.h"

#include <string>

#include "content/BoxMesh.h"
#include "content/InterfaceBuilder.h"
#include "content/InterfaceSprites.h"
#include "content/ShopSprites.h"
#include "content/ShopTemplates.h"
#include "content/StartUpOrder.h"
#include "content/WindowBuilder.h"
#include "core/BlindsController.h"
#include "core/GameConfig.h"
#include "core/ObjectsSettings.h"
#include "core/WeaponsSettings.h"
#include "core/World.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/MeshFilter.h"
#include "platform/Quaternion.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "progression/shop/BonusController.h"
#include "progression/shop/PricesSettings.h"
#include "progression/shop/ShopButtons.h"
#include "progression/shop/ShopController.h"
#include "progression/shop/ShopPrefubController.h"
#include "progression/shop/ShopStatsController.h"
#include "progression/shop/ShopWindowsController.h"
#include "progression/shop/UnitsShopRotator.h"

namespace regolith {

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop = WindowBuilder::kTop;
constexpr Vector2 kTopLeft{0.0f, 1.0f};
constexpr Vector2 kTopRight{1.0f, 1.0f};
constexpr Vector2 kLeft{0.0f, 0.5f};
constexpr Vector2 kBottomLeft{0.0f, 0.0f};
// The figure stands left of the middle, between the statistics and the item strip.
constexpr float kStageX = 0.42f;
// The canvas with the windows gets this sorting order, which places it above the canvas with the
// bars and strips.
constexpr int kWindowsCanvasOrder = 10;
// Shared by the bonus and the feedback window; the other windows give their own sizes.
constexpr Vector2 kWindowSize{560.0f, 300.0f};

// Gives the component an object of its own. The scene owns both, so the returned reference can be
// stored in the World and captured by handlers after the build has ended.
template <class T>
T& AddController(Scene& scene, const char* name) {
    return scene.CreateGameObject(name).AddComponent<T>();
}

// Keeps the stage's own meshes and materials as long as the scene.
class ShopStage : public Component {
public:
    // One mesh with two submeshes: 0 is the slab, drawn with stone, and 1 is the band round its
    // foot, drawn with rim.
    Mesh plinth;
    Material stone{"shopPlinth", Color(0.3f, 0.32f, 0.38f, 1.0f)};
    Material rim{"shopPlinthRim", Color(0.95f, 0.72f, 0.28f, 1.0f)};
};

// Needs the shop controller to exist already, because it stores the four category roots in it. The
// plinth and the roots are children of the turntable, so whatever stands on a root turns together
// with the plinth.
void BuildStage(Scene& scene, ShopController& shop) {
    GameObject& stageObject = scene.CreateGameObject("ShopStage");
    ShopStage& stage = stageObject.AddComponent<ShopStage>();
    {
        // One index list per submesh; both boxes append their vertices to the same mesh.
        std::vector<std::vector<int>> tris(2);
        // The slab's top lies at y = 0, the height of the category roots, so a figure placed at a
        // root's origin stands on the surface.
        AppendBox(stage.plinth, tris[0], {-0.6f, -0.12f, -0.6f}, {0.6f, 0.0f, 0.6f});
        // The band sticks out 0.04 beyond the slab on each side. It runs from -0.16 to -0.10 and
        // so overlaps the slab's lowest 0.02, which leaves no gap between the two.
        AppendBox(stage.plinth, tris[1], {-0.64f, -0.16f, -0.64f}, {0.64f, -0.1f, 0.64f});
        stage.plinth.SetTriangles(tris[0], 0);
        stage.plinth.SetTriangles(tris[1], 1);
        // Normals are worked out from the triangles, so this has to follow both SetTriangles
        // calls.
        stage.plinth.RecalculateNormals();
        stage.plinth.RecalculateBounds();
        stage.plinth.MarkModified();
    }
    GameObject& turntable = scene.CreateGameObject("Turntable");
    // The camera looks from x = 0, so this shift shows the figure left of the middle, where the
    // category title row is anchored as well. Moving one calls for moving the other.
    turntable.transform().SetLocalPosition({-0.5f, 0.0f, 0.0f});
    GameObject& plinth = scene.CreateGameObject("Plinth", &turntable.transform());
    plinth.AddComponent<MeshFilter>(&stage.plinth);
    // The order of the materials follows the submesh numbers: stone for 0, rim for 1.
    plinth.AddComponent<MeshRenderer>().SetSharedMaterials({&stage.stone, &stage.rim});
    turntable.AddComponent<UnitsShopRotator>();
    shop.humansRoot = &scene.CreateGameObject("HumansRoot", &turntable.transform()).transform();
    shop.aliensRoot = &scene.CreateGameObject("AliensRoot", &turntable.transform()).transform();
    shop.zombiesRoot = &scene.CreateGameObject("ZombiesRoot", &turntable.transform()).transform();
    shop.skillsRoot = &scene.CreateGameObject("SkillsRoot", &turntable.transform()).transform();

    GameObject& camera = scene.CreateGameObject("ShopCamera");
    camera.transform().SetLocalPosition({0.0f, 1.15f, -3.3f});
    // The tilt lowers the line of sight by about 0.46 over the 3.3 units to the turntable, so from
    // a height of 1.15 it passes about 0.69 above the plinth's top.
    camera.transform().SetLocalRotation(Quaternion::Euler(8.0f, 0.0f, 0.0f));
    Camera& cam = camera.AddComponent<Camera>();
    cam.backgroundColor = Color(0.09f, 0.1f, 0.16f, 1.0f);
}

// The object must already have a RectTransform; the result is dereferenced without a check.
RectTransform& RectOf(Component& c) {
    return *c.gameObject().GetComponent<RectTransform>();
}

// An empty interface group to hang controls on.
Transform& Group(Scene& scene, Transform& parent, const char* name, Vector2 anchor, Vector2 position,
                 Vector2 size, Vector2 pivot) {
    GameObject& o = scene.CreateGameObject(name, &parent);
    auto& rect = o.AddComponent<RectTransform>();
    // Both anchors on one point make sizeDelta the group's full size. With the anchors apart it
    // would be added to the stretch between them.
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    // The pivot decides which point of the group the position places. ShopCategories uses {0, 1}
    // at {16, -84}, so its upper left corner lies 16 in and 84 down from the canvas corner.
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return o.transform();
}

// Not a raycast target, so a press on the picture reaches the button beneath it. The sprite is
// kept by address and has to outlive the image.
Image& IconImage(InterfaceBuilder& ui, const char* name, Vector2 anchor, Vector2 position, float size,
                 const Sprite& sprite, Transform* parent = nullptr) {
    Image& image = ui.AddImage(name, anchor, position, {size, size}, parent);
    image.sprite = &sprite;
    image.raycastTarget = false;
    return image;
}

}  // namespace

// The steps depend on each other: tables and sprites before the templates, the other controllers
// before the shop controller, the shop controller before the stage and the widgets that are stored
// in it. Positions count from the given anchor with y upwards, so a negative y goes down from the
// top.
void BuildShopScene(Scene& scene) {
    World& world = AddControllersInStartOrder(scene, GameConfig::SceneName::shopScene);
    // The tuning tables the figures read their hit points, speeds and weapons from.
    world.objectSettings = &AddController<ObjectsSettings>(scene, "ObjectsSettings");
    world.weaponsSettings = &AddController<WeaponsSettings>(scene, "WeaponsSettings");
    world.pricesSettings = &AddController<PricesSettings>(scene, "PricesSettings");

    InterfaceSprites& sprites = scene.CreateGameObject("InterfaceSprites").AddComponent<InterfaceSprites>();
    // Both sprite sets must exist before ShopTemplates, whose constructor takes them; the
    // catalogue must exist before WireInto fills it.
    ShopSprites& shopSprites = scene.CreateGameObject("ShopSprites").AddComponent<ShopSprites>();
    ShopPrefubController& catalogue = AddController<ShopPrefubController>(scene, "ShopPrefubController");
    world.shopPrefubController = &catalogue;
    scene.CreateGameObject("ShopTemplates")
        .AddComponent<ShopTemplates>(sprites, shopSprites)
        .WireInto(catalogue);

    ShopStatsController& stats = AddController<ShopStatsController>(scene, "ShopStatsController");
    world.shopStatsController = &stats;
    ShopWindowsController& windows = AddController<ShopWindowsController>(scene, "ShopWindowsController");
    world.shopWindowsController = &windows;
    BonusController& bonus = AddController<BonusController>(scene, "BonusController");
    world.bonusController = &bonus;
    // Last of the controllers: its start builds the slots from what the others have ready.
    ShopController& shop = AddController<ShopController>(scene, "ShopController");
    world.shopController = &shop;
    // Only possible now that the shop controller exists, since the stage hands it the roots.
    BuildStage(scene, shop);

    InterfaceBuilder ui(scene);
    WindowBuilder builder(ui, sprites);
    Transform& canvas = ui.canvas();
    // Captures by reference and is called only during the build; the press handler is moved into
    // the button. The button is also entered in shopUi, the windows controller's list of the
    // shop's own controls, so a control added another way has to be entered there by hand.
    const auto blueIconButton = [&](const char* name, Vector2 anchor, Vector2 position, const Sprite& icon,
                                    std::function<void()> press) -> Button& {
        Button& button = ui.AddButton(name, anchor, position, {72.0f, 60.0f}, std::move(press));
        button.gameObject().GetComponent<Image>()->sprite = &sprites.blueBackground;
        IconImage(ui, (std::string(name) + "Icon").c_str(), kCentre, {0, 0}, 48.0f, icon,
                  &button.transform());
        windows.shopUi.push_back(&button.gameObject());
        return button;
    };

    // Top bar: the way back and the way on, the purses, the counter, bonus, packs and feedback.
    blueIconButton("ShopMenuButton", kTopLeft, {46.0f, -40.0f}, sprites.dashboardIcon,
                   [&shop] { shop.GoToDashboard(); });
    blueIconButton("ShopPlayButton", kTopRight, {-46.0f, -40.0f}, sprites.playIcon,
                   [&shop] { shop.GoToGame(); });
    IconImage(ui, "EnergyIcon", kTopLeft, {110.0f, -40.0f}, 34.0f, shopSprites.energyIcon);
    // The top left is tightly packed: the energy icon spans 93 to 127 from the edge, its number
    // 128 to 208, the ruby icon 211 to 245 and its number 245 to 315. A wider number means moving
    // whatever stands to its right.
    shop.energyText = &ui.AddLabel("EnergyText", kTopLeft, {168.0f, -40.0f}, {80.0f, 40.0f}, nullptr, 26);
    IconImage(ui, "RubyIcon", kTopLeft, {228.0f, -40.0f}, 34.0f, shopSprites.rubyIcon);
    shop.rubyText = &ui.AddLabel("RubyText", kTopLeft, {280.0f, -40.0f}, {70.0f, 40.0f}, nullptr, 26);
    ui.AddLocalizedLabel("OpenedItemsCaption", "allItemsOpened", kTopLeft, {400.0f, -32.0f}, {150.0f, 24.0f},
                         nullptr, 16);
    shop.counterText =
        &ui.AddLabel("OpenedItemsText", kTopLeft, {400.0f, -54.0f}, {150.0f, 24.0f}, nullptr, 20);
    {
        // Measured from the right edge, the play button spans 10 to 82, this one 95 to 275, the
        // packs 292 to 412 and the feedback 420 to 540.
        Button& bonusButton = ui.AddButton("BonusButton", kTopRight, {-185.0f, -40.0f}, {180.0f, 62.0f},
                                           [&windows] { windows.ShowGetBonusBuyWindow(); });
        Image& bg = *bonusButton.gameObject().GetComponent<Image>();
        bg.sprite = &shopSprites.grayBg;
        bg.type = Image::Type::Sliced;
        // The bonus controller gets the background itself, so it can change the button's look;
        // gray is just the starting one.
        bonus.bgForWindowBonusBTN = &bg;
        bonus.hoursForBonusText =
            &ui.AddLabel("BonusButtonText", kCentre, {0, 0}, {170.0f, 56.0f}, &bonusButton.transform(), 20);
        windows.shopUi.push_back(&bonusButton.gameObject());
        Button& packs = builder.AddTextButton(
            "PacksButton", "packsTitle", canvas, {0, 0}, {120.0f, 56.0f},
            [&windows] { windows.ShowExtentionsWindow(); }, 20);
        // AddTextButton takes no anchor, so the button is made at {0, 0} and then moved: first
        // both anchors to the corner, then the position relative to them. The feedback button
        // below is placed the same way.
        RectOf(packs).anchorMin = RectOf(packs).anchorMax = kTopRight;
        RectOf(packs).anchoredPosition = {-352.0f, -40.0f};
        windows.shopUi.push_back(&packs.gameObject());
        Button& feedback = builder.AddTextButton(
            "FeedbackButton", "feedbackTitle", canvas, {0, 0}, {120.0f, 56.0f},
            [&shop] { shop.GoToSuggestForm(); }, 18);
        RectOf(feedback).anchorMin = RectOf(feedback).anchorMax = kTopRight;
        RectOf(feedback).anchoredPosition = {-480.0f, -40.0f};
        windows.shopUi.push_back(&feedback.gameObject());
    }

    // The four unit categories, then the arrows with the category's name under the figure.
    shop.categoryButtonsRoot =
        &Group(scene, canvas, "ShopCategories", kTopLeft, {16.0f, -84.0f}, {540.0f, 48.0f}, {0.0f, 1.0f});
    // The group is left empty here; the shop controller holds its transform and the two
    // backgrounds set next, one for the active category and one for the others.
    windows.shopUi.push_back(&shop.categoryButtonsRoot->gameObject());
    shop.activeCategorySprite = &shopSprites.activeCategoryBg;
    shop.categorySprite = &shopSprites.notActiveCategoryBg;
    {
        // Anchored at a share of the canvas width rather than to an edge, so the row moves with
        // the width as it changes.
        Transform& row = Group(scene, canvas, "CategoryTitleRow", {kStageX, 0.0f}, {0.0f, 112.0f},
                               {360.0f, 56.0f}, {0.5f, 0.5f});
        windows.shopUi.push_back(&row.gameObject());
        // The arrows sit at 150 either side and are 52 wide, so their inner edges are at 124. The
        // title between them is 230 wide and ends at 115, which leaves 9 on each side.
        Button& prev = ui.AddButton(
            "PrevCategoryButton", kCentre, {-150.0f, 0.0f}, {52.0f, 52.0f},
            [&shop] { shop.SetPevCategory(); }, &row);
        prev.gameObject().GetComponent<Image>()->sprite = &sprites.blueBackground;
        IconImage(ui, "PrevCategoryIcon", kCentre, {0, 0}, 36.0f, shopSprites.leftArrow, &prev.transform());
        Button& next = ui.AddButton(
            "NextCategoryButton", kCentre, {150.0f, 0.0f}, {52.0f, 52.0f},
            [&shop] { shop.SetNextCategory(); }, &row);
        next.gameObject().GetComponent<Image>()->sprite = &sprites.blueBackground;
        IconImage(ui, "NextCategoryIcon", kCentre, {0, 0}, 36.0f, shopSprites.rightArrow, &next.transform());
        shop.categoryTitleText = &ui.AddLabel("CategoryTitle", kCentre, {0, 0}, {230.0f, 50.0f}, &row, 30);
        shop.categoryTitleText->fontStyle = FontStyle::Bold;
        // Over the empty plinth of a side that has no slot yet.
        shop.noSlotText = &ui.AddLocalizedLabel("NoSlotText", "buySlotFirst", kCentre, {0.0f, 300.0f},
                                                {380.0f, 110.0f}, &row, 24);
        // Starts hidden; the shop controller holds the label and can show it when it is needed.
        shop.noSlotText->gameObject().SetActive(false);
    }

    // The slot strips along the bottom, one per side; only the open category's shows.
    {
        // The four strips share this one rectangle, so two shown together would overlap. Only the
        // common parent goes into shopUi, which is enough to hide or show them all.
        Transform& strips = Group(scene, canvas, "SlotStrips", kBottomLeft, {0, 0}, {820.0f, 80.0f}, {0, 0});
        windows.shopUi.push_back(&strips.gameObject());
        shop.humanSlotsStrip =
            &Group(scene, strips, "HumanSlots", kBottomLeft, {0, 0}, {820.0f, 80.0f}, {0, 0});
        shop.alienSlotsStrip =
            &Group(scene, strips, "AlienSlots", kBottomLeft, {0, 0}, {820.0f, 80.0f}, {0, 0});
        shop.zombieSlotsStrip =
            &Group(scene, strips, "ZombieSlots", kBottomLeft, {0, 0}, {820.0f, 80.0f}, {0, 0});
        shop.skillSlotsStrip =
            &Group(scene, strips, "SkillSlots", kBottomLeft, {0, 0}, {820.0f, 80.0f}, {0, 0});
    }

    // The statistics of the figure on show, on the left.
    {
        Image& panel = ui.AddImage("StatsWindow", kLeft, {146.0f, 20.0f}, {264.0f, 262.0f});
        panel.sprite = &shopSprites.plainStuffBg;
        panel.type = Image::Type::Sliced;
        panel.raycastTarget = false;
        shop.statsWindow = &panel.gameObject();
        ui.AddLocalizedLabel("StatsTitle", "statsTitle", kTop, {0.0f, -22.0f}, {240.0f, 30.0f},
                             &panel.transform(), 22, FontStyle::Bold);
        // The field member points to the controller's own pointer, so the loop can create each
        // label and store it in the right place without a case for each statistic.
        struct Row {
            const char* name;
            const char* key;
            Text** field;
        };
        // Speed has no single field in the controller, which keeps a list, so the loop writes this
        // local pointer instead.
        Text* speed = nullptr;
        const Row rows[] = {
            {"StatHp", "statHp", &stats.hpText},
            {"StatDamage", "statDamage", &stats.damageText},
            {"StatVision", "statVision", &stats.visionText},
            {"StatReach", "statReach", &stats.attackDistText},
            {"StatMagazine", "statMagazine", &stats.magazineText},
            {"StatReload", "statReload", &stats.reloadText},
            {"StatSpeed", "statSpeed", &speed},
        };
        // Rows go down in steps of 29. The seventh sits at -56 - 6 * 29 = -230 and ends at -244,
        // inside the panel's 262; an eighth would not fit without a taller panel.
        float y = -56.0f;
        for (const Row& row : rows) {
            // The caption spans -124 to 12 and the value 18 to 122 about the panel's middle, so
            // texts aligned outwards keep clear of each other and of the panel's edges at 132.
            Text& caption = ui.AddLocalizedLabel((std::string(row.name) + "Caption").c_str(), row.key, kTop,
                                                 {-56.0f, y}, {136.0f, 28.0f}, &panel.transform(), 18);
            caption.alignment = TextAnchor::MiddleLeft;
            Text& value = ui.AddLabel(row.name, kTop, {70.0f, y}, {104.0f, 28.0f}, &panel.transform(), 18);
            value.alignment = TextAnchor::MiddleRight;
            value.color = Color(1.0f, 0.86f, 0.45f, 1.0f);
            *row.field = &value;
            y -= 29.0f;
        }
        // Has to wait until the loop is over, because the pointer is null before the speed row is
        // made.
        stats.speedTexts.push_back(speed);
    }

    // The item strip on the right: five kinds, then the items of the open kind.
    {
        // The pivot is the middle of the top edge, so the column spans 354 to 418 from the right
        // edge of the canvas. The strip begins at 358, which makes the tabs overlap it by 4.
        Transform& kinds = Group(scene, canvas, "StuffCategories", kTopRight, {-386.0f, -96.0f},
                                 {64.0f, 320.0f}, {0.5f, 1.0f});
        shop.stuffCategoriesPanel = &kinds.gameObject();
        struct KindRow {
            StuffCategoryButton kind;
            const char* key;
        };
        // This order is both the order from top to bottom and the order of the shop's
        // stuffCategoryButtons.
        const KindRow kindRows[] = {{StuffCategoryButton::hats, "stuffHats"},
                                    {StuffCategoryButton::eyes, "stuffEyes"},
                                    {StuffCategoryButton::body, "stuffBody"},
                                    {StuffCategoryButton::weapons, "stuffWeapons"},
                                    {StuffCategoryButton::boots, "stuffBoots"}};
        // Five tabs in steps of 62 put the last centre at -278 and its lower edge at -306, within
        // the group's height of 320.
        float y = -30.0f;
        for (const KindRow& k : kindRows) {
            const std::string name = std::string("StuffCategory_") + k.key;
            // The handler starts empty because the real one needs the category component, which
            // can be added only once the button's object exists. It is attached further down.
            Button& b = ui.AddButton(
                name.c_str(), kTop, {0.0f, y}, {64.0f, 56.0f}, [] {}, &kinds);
            Image& bg = *b.gameObject().GetComponent<Image>();
            bg.type = Image::Type::Sliced;
            auto& category = b.gameObject().AddComponent<ShopStuffCategoryButton>();
            category.stuffCategoryButton = k.kind;
            category.activeButtonBg = &shopSprites.activeCategoryBg;
            category.notActiveButtonBg = &shopSprites.notActiveCategoryBg;
            category.bg = &bg;
            // Comes after the background image and both looks are set, so the tab has what it
            // needs to start as not active.
            category.SetActive(false);
            // The captured reference is to the component on the button's own object, not to a loop
            // variable, so it stays good after the loop moves on.
            b.onClick.AddListener([&category] { category.SetCategory(); });
            // Item 1 of the human side stands for the kind. Raised by 6, the icon spans 17 to 51
            // above the button's foot, and the text below it spans 1 to 17, so the two just meet.
            IconImage(ui, (name + "Icon").c_str(), kCentre, {0.0f, 6.0f}, 34.0f,
                      shopSprites.ItemIcon(EnumsList::UnitSide::humans, k.kind, 1), &b.transform());
            ui.AddLocalizedLabel((name + "Text").c_str(), k.key, {0.5f, 0.0f}, {0.0f, 9.0f}, {60.0f, 16.0f},
                                 &b.transform(), 12);
            shop.stuffCategoryButtons.push_back(&category);
            y -= 62.0f;
        }
        Image& strip = ui.AddImage("StuffStrip", kTopRight, {-12.0f, -96.0f}, {346.0f, 424.0f});
        strip.sprite = &shopSprites.plainStuffBg;
        strip.type = Image::Type::Sliced;
        // Moves the placed point to the upper right corner, so the strip spans 12 to 358 from the
        // right edge and 96 to 520 down from the top.
        strip.gameObject().GetComponent<RectTransform>()->pivot = {1.0f, 1.0f};
        shop.stuffBackground = &strip;
        shop.plainStuffBg = &shopSprites.plainStuffBg;
        shop.cornerStuffBg = &shopSprites.cornerStuffBg;
        shop.stuffStrip = &strip.transform();
        // The kinds and the strip are listed together, so the shop can treat them as one pair.
        shop.equipmentSidePanels = {&kinds.gameObject(), &strip.gameObject()};
    }

    // The first visit: what the controls do, until the player has read it.
    {
        // Over the empty foot of the item strip, clear of the figure.
        Image& intro = ui.AddImage("ShopIntroPanel", {1.0f, 0.0f}, {-185.0f, 150.0f}, {340.0f, 120.0f});
        intro.sprite = &sprites.windowFrame;
        intro.type = Image::Type::Sliced;
        // The text spans -160 to 76 about the panel's middle and the button 86 to 162, both within
        // the panel's half width of 170.
        ui.AddLocalizedLabel("ShopIntroText", "shopIntroText", kCentre, {-42.0f, 0.0f}, {236.0f, 108.0f},
                             &intro.transform(), 16);
        Button& ok = builder.AddTextButton(
            "ShopIntroOkButton", "ok", intro.transform(), {124.0f, -60.0f}, {76.0f, 56.0f},
            [&shop] { shop.FinishShopLearning(); }, 22);
        (void)ok;
        shop.introPanel = &intro.gameObject();
    }

    // The windows on a canvas above the rest, the blind above them.
    InterfaceBuilder top(scene);
    // Without its own sorting order this canvas would not be sure to lie above the first one.
    top.canvas().gameObject().GetComponent<Canvas>()->sortingOrder = kWindowsCanvasOrder;
    WindowBuilder w(top, sprites);
    // The eight windows below share this side. Each is stored in the windows controller, and its
    // own close action calls the same Hide method as the ok or close button in its body, so
    // closing has one path.
    const WindowSide side = WindowSide::toToMinus60Window;

    windows.sureBuyWindow = &w.AddWindow("SureBuyWindow", "sureBuyTitle", side, {430.0f, 296.0f},
                                         [&windows] { windows.HideSureBuyWindow(); });
    {
        // Over the item strip on the right, so the figure trying the item on stays in view.
        RectTransform& place = *windows.sureBuyWindow->gameObject().GetComponent<RectTransform>();
        place.anchorMin = place.anchorMax = {1.0f, 1.0f};
        // Half the window's width plus a margin of 16 puts the centre 231 from the right edge, so
        // the window spans 16 to 446. The width is repeated from AddWindow above and must change
        // with it. The height is left as AddWindow set it.
        place.anchoredPosition.x = -430.0f * 0.5f - 16.0f;
        Transform& body = windows.sureBuyWindow->transform();
        shop.itemNameText =
            &top.AddLabel("SureBuyItemName", kTop, {0.0f, -78.0f}, {380.0f, 36.0f}, &body, 26);
        // The energy and the ruby price are separate groups in the same spot, each with its icon
        // and number. The shop holds both objects and can switch a whole price on or off; shown
        // together they would overlap.
        Transform& energyGroup =
            Group(scene, body, "SureBuyEnergyPrice", kTop, {0.0f, -122.0f}, {200.0f, 40.0f}, {0.5f, 0.5f});
        IconImage(top, "SureBuyEnergyIcon", kCentre, {-60.0f, 0.0f}, 32.0f, shopSprites.energyIcon,
                  &energyGroup);
        shop.energyPriceText =
            &top.AddLabel("SureBuyEnergyText", kCentre, {24.0f, 0.0f}, {140.0f, 36.0f}, &energyGroup, 24);
        shop.energyPriceGroup = &energyGroup.gameObject();
        Transform& rubyGroup =
            Group(scene, body, "SureBuyRubyPrice", kTop, {0.0f, -122.0f}, {200.0f, 40.0f}, {0.5f, 0.5f});
        IconImage(top, "SureBuyRubyIcon", kCentre, {-60.0f, 0.0f}, 32.0f, shopSprites.rubyIcon, &rubyGroup);
        shop.rubyPriceText =
            &top.AddLabel("SureBuyRubyText", kCentre, {24.0f, 0.0f}, {140.0f, 36.0f}, &rubyGroup, 24);
        shop.rubyPriceGroup = &rubyGroup.gameObject();
        // This line and the note below it are created without text; the shop controller holds them
        // to fill in for the item on offer.
        shop.sureBuyGivesText =
            &top.AddLabel("SureBuyGives", kTop, {0.0f, -164.0f}, {390.0f, 44.0f}, &body, 18);
        shop.sureBuyNoteText =
            &top.AddLabel("SureBuyNote", kTop, {0.0f, -200.0f}, {390.0f, 26.0f}, &body, 16);
        shop.sureBuyNoteText->color = Color(1.0f, 0.55f, 0.5f, 1.0f);
        w.AddTextButton(
            "SureBuyConfirmButton", "buy", body, {-90.0f, -252.0f}, {150.0f, 56.0f},
            [&shop] { shop.ConfirmBuyStuff(); }, 24);
        w.AddTextButton(
            "SureBuyCancelButton", "close", body, {90.0f, -252.0f}, {150.0f, 56.0f},
            [&windows] { windows.HideSureBuyWindow(); }, 24);
    }

    windows.getBonusWindow = &w.AddWindow("GetBonusWindow", "bonusTitle", side, kWindowSize,
                                          [&windows] { windows.HideGetBonusWindow(); });
    {
        Transform& body = windows.getBonusWindow->transform();
        // AddParagraph returns its text, so the alignment can be changed straight on the result.
        w.AddParagraph("GetBonusInfo", "bonusInfo", body, {0.0f, -70.0f}, {500.0f, 70.0f}, 20).alignment =
            TextAnchor::UpperCenter;
        // The second display of the bonus time; the first is the label on the top bar button. Both
        // belong to the bonus controller.
        bonus.hoursForBonusText2 =
            &top.AddLabel("GetBonusClock", kTop, {0.0f, -168.0f}, {300.0f, 50.0f}, &body, 38);
        // Made as a plain button with a separate label, because the bonus controller needs its
        // background image to change the look.
        Button& collect = top.AddButton(
            "GetBonusButton", kTop, {0.0f, -248.0f}, {220.0f, 64.0f}, [&bonus] { bonus.GetBonus(); }, &body);
        Image& bg = *collect.gameObject().GetComponent<Image>();
        bg.sprite = &shopSprites.ggrayBg;
        bg.type = Image::Type::Sliced;
        bonus.bgForGetBonusBTN = &bg;
        top.AddLocalizedLabel("GetBonusButtonText", "collectBonus", kCentre, {0, 0}, {200.0f, 56.0f},
                              &collect.transform(), 26, FontStyle::Bold);
        // The backgrounds the bonus controller can pick from. Two are already in use as starting
        // looks: grayBg on the top bar button and ggrayBg on the collect button.
        bonus.grayBg = &shopSprites.grayBg;
        bonus.redBg = &shopSprites.redBg;
        bonus.greenBg = &shopSprites.greenBg;
        bonus.ggrayBg = &shopSprites.ggrayBg;
    }

    windows.notEnoughMoneyWindow =
        &w.AddWindow("NotEnoughMoneyWindow", "notEnoughTitle", side, {460.0f, 220.0f},
                     [&windows] { windows.HideNotEnoughMoneyWindow(); });
    {
        Transform& body = windows.notEnoughMoneyWindow->transform();
        w.AddParagraph("NotEnoughText", "notEnoughText", body, {0.0f, -70.0f}, {400.0f, 70.0f}, 20)
            .alignment = TextAnchor::UpperCenter;
        w.AddTextButton(
            "NotEnoughOkButton", "ok", body, {0.0f, -176.0f}, {150.0f, 56.0f},
            [&windows] { windows.HideNotEnoughMoneyWindow(); }, 24);
    }

    windows.youGettedWindow = &w.AddWindow("YouGettedWindow", "youGotTitle", side, {460.0f, 240.0f},
                                           [&windows] { windows.HideYouGettedWindow(); });
    {
        Transform& body = windows.youGettedWindow->transform();
        IconImage(top, "YouGotEnergyIcon", kTop, {-110.0f, -110.0f}, 44.0f, shopSprites.energyIcon, &body);
        // The numbers are left blank for the bonus controller to fill. The ruby pair repeats the
        // energy pair 160 units further right.
        bonus.gotEnergyText =
            &top.AddLabel("YouGotEnergyText", kTop, {-50.0f, -110.0f}, {80.0f, 44.0f}, &body, 32);
        IconImage(top, "YouGotRubyIcon", kTop, {50.0f, -110.0f}, 44.0f, shopSprites.rubyIcon, &body);
        bonus.gotRubiesText =
            &top.AddLabel("YouGotRubyText", kTop, {110.0f, -110.0f}, {80.0f, 44.0f}, &body, 32);
        w.AddTextButton(
            "YouGotOkButton", "ok", body, {0.0f, -194.0f}, {150.0f, 56.0f},
            [&windows] { windows.HideYouGettedWindow(); }, 24);
    }

    windows.extentionsWindow = &w.AddWindow("ExtentionsWindow", "packsTitle", side, {620.0f, 420.0f},
                                            [&windows] { windows.HideExtentionsWindow(); });
    {
        Transform& body = windows.extentionsWindow->transform();
        // Holds a pointer to a member function, so that one loop can give each pack's button a
        // different shop method.
        struct PackRow {
            const char* name;
            const char* key;
            ShopController::ExtentionsForBuy pack;
            void (ShopController::*buy)();
        };
        using E = ShopController::ExtentionsForBuy;
        const PackRow packs[] = {
            {"HumanWalls", "humansWallPack", E::humanWallsPack, &ShopController::BuyHumanWallsExtention},
            {"AlienWalls", "aliensWallPack", E::aliensWallPack, &ShopController::BuyAlienWallsExtention},
            {"ZombieWalls", "zombiesWallsPack", E::zombieWallsPack, &ShopController::BuyZombieWallsExtention},
            {"HumanTurrets", "humansTurret", E::humanGunTurretPack,
             &ShopController::BuyHumanGunTurretExtention},
            {"AlienTurrets", "aliensTurret", E::alienGunTurretPack,
             &ShopController::BuyAlienGunTurretExtention},
            {"ZombieTurrets", "zombiesTurret", E::zombieGunTurretPack,
             &ShopController::BuyZombieGunTurretExtention},
        };
        // Maps a row of packs to its picture in packPromos, whose order differs: row 1, the alien
        // walls, takes picture 2 and row 2, the zombie walls, takes picture 1. Reordering the rows
        // means reordering this table as well.
        const int promo[] = {0, 2, 1, 3, 5, 4};
        // The bound has to match the number of entries in both packs and promo.
        for (int i = 0; i < 6; ++i) {
            const PackRow& p = packs[i];
            // Two columns, with the row taken from the integer division i / 2: pack 3 goes to x =
            // 150, y = -200 and pack 5 to x = 150, y = -300.
            const float x = i % 2 == 0 ? -150.0f : 150.0f;
            const float y = -100.0f - 100.0f * float(i / 2);
            const std::string base = std::string("Pack") + p.name;
            IconImage(top, (base + "Promo").c_str(), kTop, {x - 95.0f, y}, 64.0f,
                      shopSprites.packPromos[promo[i]], &body);
            top.AddLocalizedLabel((base + "Name").c_str(), p.key, kTop, {x + 30.0f, y + 20.0f},
                                  {170.0f, 30.0f}, &body, 20);
            // Copied out of the row because the handler runs long after the local packs array is
            // gone. The shop can be captured by reference since it is a scene component.
            const auto buy = p.buy;
            Button& get =
                w.AddTextButton((base + "GetButton").c_str(), "getPack", body, {x + 30.0f, y - 16.0f},
                                {150.0f, 44.0f}, [&shop, buy] { (shop.*buy)(); }, 20);
            // Lies exactly where the get button does. The shop receives both and has to show one
            // of them, depending on whether the pack is owned.
            Text& owned =
                top.AddLocalizedLabel((base + "Owned").c_str(), "packOwned", kTop, {x + 30.0f, y - 16.0f},
                                      {150.0f, 44.0f}, &body, 20, FontStyle::Bold);
            owned.color = Color(0.5f, 0.95f, 0.55f, 1.0f);
            // Indexed by the pack's enum value, not by the row, so the layout can be reordered
            // without upsetting the shop's lookups.
            shop.extentionGetButtons[static_cast<std::size_t>(p.pack)] = &get.gameObject();
            shop.extentionActiveButtons[static_cast<std::size_t>(p.pack)] = &owned.gameObject();
            shop.extentionPromos[static_cast<std::size_t>(p.pack)] = &shopSprites.packPromos[promo[i]];
        }
    }

    windows.extentionsSureBuyWindow =
        &w.AddWindow("ExtentionsSureBuyWindow", "packSureTitle", side, {460.0f, 300.0f},
                     [&windows] { windows.HideExtentionsSureBuyWindow(); });
    {
        Transform& body = windows.extentionsSureBuyWindow->transform();
        // One window serves every pack: the picture, name, currency and price are made without
        // content, and the shop controller holds them to fill in for the chosen one.
        shop.extentionPromoImage =
            &top.AddImage("PackSurePromo", kTop, {-130.0f, -130.0f}, {96.0f, 96.0f}, &body);
        shop.extentionPromoImage->raycastTarget = false;
        shop.extentionNameText =
            &top.AddLabel("PackSureName", kTop, {60.0f, -100.0f}, {250.0f, 40.0f}, &body, 26);
        shop.extentionCurrencyIcon =
            &top.AddImage("PackSureCurrency", kTop, {10.0f, -150.0f}, {36.0f, 36.0f}, &body);
        shop.extentionCurrencyIcon->raycastTarget = false;
        shop.extentionPriceText =
            &top.AddLabel("PackSurePrice", kTop, {90.0f, -150.0f}, {110.0f, 40.0f}, &body, 28);
        // A single currency image is switched between these two sprites, unlike the item window,
        // which has a group for each currency.
        shop.energyIconSprite = &shopSprites.energyIcon;
        shop.rubyIconSprite = &shopSprites.rubyIcon;
        // The call names no pack, so the shop itself has to remember which one was chosen in the
        // packs window.
        w.AddTextButton(
            "PackSureBuyButton", "buy", body, {-90.0f, -250.0f}, {150.0f, 56.0f},
            [&shop] { shop.SureGetExtention(); }, 24);
        w.AddTextButton(
            "PackSureCancelButton", "close", body, {90.0f, -250.0f}, {150.0f, 56.0f},
            [&windows] { windows.HideExtentionsSureBuyWindow(); }, 24);
    }

    windows.extentionsBuyedWindow =
        &w.AddWindow("ExtentionsBuyedWindow", "packBoughtTitle", side, {460.0f, 220.0f},
                     [&windows] { windows.HideExtentionsBuyedWindow(); });
    {
        Transform& body = windows.extentionsBuyedWindow->transform();
        w.AddParagraph("PackBoughtText", "packBoughtText", body, {0.0f, -70.0f}, {400.0f, 70.0f}, 20)
            .alignment = TextAnchor::UpperCenter;
        w.AddTextButton(
            "PackBoughtOkButton", "ok", body, {0.0f, -176.0f}, {150.0f, 56.0f},
            [&windows] { windows.HideExtentionsBuyedWindow(); }, 24);
    }

    // Uses the shared window size; the ok button at -240 is 56 high and ends at -268, inside the
    // height of 300.
    windows.bugReportWindow = &w.AddWindow("BugReportWindow", "feedbackTitle", side, kWindowSize,
                                           [&windows] { windows.HideBugReportWindow(); });
    {
        Transform& body = windows.bugReportWindow->transform();
        w.AddParagraph("FeedbackText", "feedbackText", body, {0.0f, -70.0f}, {500.0f, 150.0f}, 20).alignment =
            TextAnchor::UpperCenter;
        w.AddTextButton(
            "FeedbackOkButton", "ok", body, {0.0f, -240.0f}, {150.0f, 56.0f},
            [&windows] { windows.HideBugReportWindow(); }, 24);
    }

    // Placed on the windows' canvas after the windows, so it covers both canvases while closed.
    // blindsController is used without a null check and must have been set along with the other
    // controllers.
    world.blindsController->blind = &top.AddBlindPanel();
}

}  // namespace regolith
