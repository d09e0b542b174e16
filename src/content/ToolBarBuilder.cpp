/*
 * Builds the tool bar of the game scene out of plain scene objects: category buttons on the bottom
 * row, a scrolling strip of tools above it, a brush panel above that and a fading tool label at
 * the top. A table of categories drives the strip, and small helpers turn each entry into a button
 * with its background, icon and press listener. On the way it makes the finger, the ground slab it
 * hits, the UIController and the ButtonController, and stores the finger and both controllers in
 * the World. The order matters: the UIController comes first because later steps fill in its
 * links, and the ButtonController comes after the buttons it manages.
 */
#include "content/ToolBarBuilder.h"

#include <string>
#include <vector>

#include "content/GodSkillTemplates.h"
#include "content/InterfaceBuilder.h"
#include "content/ToolIcons.h"
#include "core/World.h"
#include "godpowers/ButtonController.h"
#include "godpowers/ButtonsTextHideTweener.h"
#include "godpowers/GodFinger.h"
#include "godpowers/ToolBarKeys.h"
#include "godpowers/ToolStripScroller.h"
#include "godpowers/UICategoryButton.h"
#include "godpowers/UiButton.h"
#include "map/PrefubController.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectMask2D.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "presentation/UIController.h"
#include "presentation/VFXController.h"

namespace regolith {

namespace {

using Name = UiButton::UIButtonName;
using Category = ButtonController::ButtonCategory;

// Thumb-sized targets: 72 canvas units of a 600-unit-tall screen.
constexpr float kButton = 72.0f;
// Distance between button centres; with 72-unit buttons it leaves a gap of 8.
constexpr float kStep = 80.0f;
constexpr float kIcon = 56.0f;
// Centre height of the bottom row, so its buttons span 8 to 80.
constexpr float kRowY = 44.0f;
// Bottom edge of the strip, not its centre: it runs from 92 to 176, leaving 12 units above the
// bottom row.
constexpr float kStripY = 92.0f;
// Leaves 6 units above and below a 72-unit button.
constexpr float kStripHeight = 84.0f;
// Room kept free at the right for the camera turn buttons.
constexpr float kRightMargin = 200.0f;
// Centre height of the brush panel's buttons, which span 186 to 258 and so clear the strip's top
// at 176.
constexpr float kPanelY = 222.0f;
// Space between the last category and the tools that stand beside the categories.
constexpr float kStandAloneGap = 16.0f;
constexpr Vector2 kLowerLeft{0.0f, 0.0f};
constexpr Vector2 kMiddleLeft{0.0f, 0.5f};
constexpr Vector2 kCentre{0.5f, 0.5f};

struct Tool {
    Name name;
    // In a category with sides this value is not used: BuildToolBar takes only the name and
    // supplies each side itself.
    FactionName side;
};

struct CategoryContent {
    Category category;
    const char* objectName;
    // The order here is the order on the strip. With sides, slot 0 goes to the changeFaction tool,
    // so the tool at index t lands in slot t + 1.
    std::vector<Tool> tools;
    // A race category repeats its tools for each of these sides (the first shown at start), after a
    // changeFaction tool that turns the strip to the next side.
    std::vector<FactionName> sides;
};

// The bar's categories in their order (keys 1 to 7), each with its tools in strip order. The sides
// of a race go round the colours red, blue, yellow, violet from the race's own.
std::vector<CategoryContent> Categories() {
    // Both constants hold the same value. kRace marks entries whose side is filled in later from
    // the category's sides; kSkill is the side the button really gets.
    constexpr FactionName kRace = FactionName::skill;
    constexpr FactionName kSkill = FactionName::skill;
    return {
        {Category::humans,
         "humansCategory",
         {{Name::humanAutoGunMan, kRace},
          {Name::humanShootGunMan, kRace},
          {Name::humanSniperMan, kRace},
          {Name::humanBazookaMan, kRace},
          {Name::humanEngeneer, kRace},
          {Name::humanTank, kRace},
          {Name::humanBigWall, kRace},
          {Name::humanTowerHigh, kRace},
          {Name::humanGunTurret, kRace},
          {Name::humanBase, kRace}},
         {FactionName::humansRed, FactionName::humansBlue, FactionName::humansYelow,
          FactionName::humansViolete}},
        {Category::aliens,
         "aliensCategory",
         {{Name::alienRifle, kRace},
          {Name::alienBlaster, kRace},
          {Name::alienRailGun, kRace},
          {Name::alienBazooka, kRace},
          {Name::alienEngineer, kRace},
          {Name::alienTank, kRace},
          {Name::alienBigWall, kRace},
          {Name::alienSmallWall, kRace},
          {Name::alienTowerHigh, kRace},
          {Name::alienGunTurret, kRace},
          {Name::alienBase, kRace}},
         {FactionName::alienBlue, FactionName::alienOrange, FactionName::alienViolete,
          FactionName::alienRed}},
        {Category::zombies,
         "zombiesCategory",
         {{Name::zombieMouth, kRace},
          {Name::zombieMiniScorpion, kRace},
          {Name::zombieBomb, kRace},
          {Name::zombieGigant, kRace},
          {Name::zombieEngineer, kRace},
          {Name::mutantTank, kRace},
          {Name::zombieBigWall, kRace},
          {Name::zombieTowerHigh, kRace},
          {Name::zombieGunTurret, kRace},
          {Name::zombieBase, kRace}},
         {FactionName::mutantsOrange, FactionName::mutantsViolete, FactionName::mutantsRed,
          FactionName::mutantsBlue}},
        {Category::paint,
         "paintCategory",
         {{Name::lightMoonGroundPaint, kSkill},
          {Name::middleMoonGroundPaint, kSkill},
          {Name::simpleMoonGroundPaint, kSkill},
          {Name::slurmGround, kSkill}},
         {}},
        {Category::godSkills,
         "godSkillsCategory",
         {{Name::godskillRocket, kSkill},
          {Name::godskillMeteor, kSkill},
          {Name::godskillNuke, kSkill},
          {Name::godskillLighting, kSkill},
          {Name::godskillDynamite, kSkill},
          {Name::godskillFitilBomb, kSkill},
          {Name::godSkillMine, kSkill},
          {Name::godSkillPushRocket, kSkill},
          {Name::slurmMine, kSkill},
          {Name::slurmBomb, kSkill}},
         {}},
        {Category::mapObjects,
         "mapObjectsCategory",
         {{Name::setFlag, FactionName::neutralFlag},
          {Name::eraseBuilding, kSkill},
          {Name::treePaint, kSkill}},
         {}},
        {Category::settings, "settingsCategory", {{Name::unitControl, kSkill}}, {}},
    };
}

// The text completes the icon name, so humans is looked up as "categoryhumans", and changing a
// text changes the icon asked for. The switch has no default, which lets a compiler that warns
// about unhandled enumerators point out a newly added category.
const char* CategoryText(Category c) {
    switch (c) {
        case Category::humans:
            return "humans";
        case Category::aliens:
            return "aliens";
        case Category::zombies:
            return "zombies";
        case Category::settings:
            return "settings";
        case Category::paint:
            return "paint";
        case Category::godSkills:
            return "godSkills";
        case Category::mapObjects:
            return "mapObjects";
    }
    return "";
}

// Groups the sides of the three races into four shared colours; the orange sides use the same
// yellow as humansYelow. Any other side gets a fully transparent white, so the stripe of a tool
// without a race side does not show.
Color SideColour(FactionName side) {
    switch (side) {
        case FactionName::humansRed:
        case FactionName::alienRed:
        case FactionName::mutantsRed:
            return Color(0.95f, 0.25f, 0.2f, 1.0f);
        case FactionName::humansBlue:
        case FactionName::alienBlue:
        case FactionName::mutantsBlue:
            return Color(0.25f, 0.5f, 1.0f, 1.0f);
        case FactionName::humansYelow:
        case FactionName::alienOrange:
        case FactionName::mutantsOrange:
            return Color(1.0f, 0.85f, 0.1f, 1.0f);
        case FactionName::humansViolete:
        case FactionName::alienViolete:
        case FactionName::mutantsViolete:
            return Color(0.8f, 0.3f, 0.95f, 1.0f);
        default:
            return Color(1.0f, 1.0f, 1.0f, 0.0f);
    }
}

// Both anchors are the same point, so sizeDelta is the actual size and the rectangle does not
// stretch with its parent. It adds the RectTransform itself, so it is meant for a freshly made
// object; to move one afterwards, fetch the component and change it, as the settings tools do.
RectTransform& Place(GameObject& o, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
    auto& r = o.AddComponent<RectTransform>();
    r.anchorMin = anchor;
    r.anchorMax = anchor;
    r.pivot = pivot;
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return r;
}

Image& AddIconChild(Scene& scene, GameObject& parent, const Sprite* sprite, float size) {
    GameObject& o = scene.CreateGameObject(parent.name + "Icon", &parent.transform());
    Place(o, kCentre, kCentre, Vector2(0.0f, 0.0f), Vector2(size, size));
    Image& image = o.AddComponent<Image>();
    image.sprite = sprite;
    // The icon takes no raycasts, so a press on it reaches the button's own background.
    image.raycastTarget = false;
    return image;
}

// A plain button with an icon, for the brush panel.
GameObject& PanelButton(Scene& scene, Transform& parent, const char* name, Vector2 at, const ToolIcons& icons,
                        const Sprite* icon, std::function<void()> onClick, Image** iconOut = nullptr) {
    GameObject& o = scene.CreateGameObject(name, &parent);
    Place(o, kLowerLeft, kCentre, at, Vector2(kButton, kButton));
    o.AddComponent<Image>().sprite = &icons.buttonBg;
    o.AddComponent<Button>().onClick.AddListener(std::move(onClick));
    Image& image = AddIconChild(scene, o, icon, kIcon);
    // Only callers that need to reach the icon later ask for it: the brush toggle and the current
    // size button do, the four size buttons do not.
    if (iconOut != nullptr) {
        *iconOut = &image;
    }
    return o;
}

// One tool at a slot of its category's row, with its icon and a stripe in its side's colour.
UiButton& AddTool(Scene& scene, Transform& parent, ToolIcons& icons, Category category, const Tool& tool,
                  std::size_t slot) {
    // Named after the tool: a base finds the unit a spawn button makes by this name.
    GameObject& o = scene.CreateGameObject(std::string(UiButton::NameText(tool.name)), &parent);
    // Slot 0 is centred at 40 and spans 4 to 76, slot 1 is centred at 120 and spans 84 to 156. The
    // anchor is the middle of the parent's left edge, so the row stays centred in height.
    Place(o, kMiddleLeft, kCentre, Vector2(kButton * 0.5f + 4.0f + float(slot) * kStep, 0.0f),
          Vector2(kButton, kButton));
    Image& bg = o.AddComponent<Image>();
    bg.sprite = &icons.buttonBg;
    auto& button = o.AddComponent<UiButton>();
    button.uIButtonName = tool.name;
    button.buttonSide = tool.side;
    button.buttonCategory = category;
    button.bg = &bg;
    // The listener holds a bare pointer, so the component has to stay at its address for as long
    // as the button can be pressed.
    UiButton* link = &button;
    o.AddComponent<Button>().onClick.AddListener([link] { link->SetItem(); });
    button.icon = &AddIconChild(
        scene, o, icons.SideIcon(std::string(UiButton::NameText(tool.name)), SideColour(tool.side)), kIcon);
    // The stripe covers 5 to 10 units above the button's bottom edge. The icon's box starts at 8,
    // so the two overlap by 2 units.
    GameObject& stripe = scene.CreateGameObject(o.name + "Side", &o.transform());
    Place(stripe, Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0.0f, 5.0f), Vector2(48.0f, 5.0f));
    Image& side = stripe.AddComponent<Image>();
    side.color = SideColour(tool.side);
    side.raycastTarget = false;
    button.factionImage = &side;
    return button;
}

}  // namespace

// Needs the canvas of the InterfaceBuilder to exist. A missing prefub or VFX controller is
// tolerated, but its templates are then not wired and nothing here retries, so create those
// controllers before the call.
void BuildToolBar(Scene& scene, World& world, InterfaceBuilder& ui) {
    // The skills and their blasts join the template registry.
    GodSkillTemplates& skills = scene.CreateGameObject("GodSkillTemplates").AddComponent<GodSkillTemplates>();
    if (world.prefubController != nullptr) {
        skills.WireInto(*world.prefubController);
    }
    if (world.vFXController != nullptr) {
        skills.WireInto(*world.vFXController);
    }
    // Images and controllers below keep the addresses of this component's sprites, so it must live
    // as long as they do.
    ToolIcons& icons = scene.CreateGameObject("ToolIcons").AddComponent<ToolIcons>();

    // The ground the finger's ray lands on: a thin slab whose top is the map plane.
    GameObject& ground = scene.CreateGameObject("GroundCollider");
    auto& slab = ground.AddComponent<BoxCollider>();
    // Centred at -0.05 with a height of 0.1, the slab reaches from -0.1 to exactly 0.
    slab.center = Vector3(0.0f, -0.05f, 0.0f);
    slab.size = Vector3(100000.0f, 0.1f, 100000.0f);

    GameObject& fingerObject = scene.CreateGameObject("GodFinger");
    world.godFinger = &fingerObject.AddComponent<GodFinger>();

    UIController& controls = scene.CreateGameObject("UIController").AddComponent<UIController>();
    world.uiController = &controls;
    controls.buttonBgUsualSprite = &icons.buttonBg;
    controls.pressedButtonBG = &icons.pressedButtonBg;
    controls.contentButtonHeight = kStripHeight;
    controls.brushIcon = &icons.brushIcon;
    controls.moveIcon = &icons.moveIcon;
    controls.miniBrushImg = &icons.miniBrush;
    controls.middleBrushImg = &icons.mediumBrush;
    controls.bigBrushImg = &icons.bigBrush;
    controls.sBigBrushImg = &icons.superBigBrush;

    Transform& canvas = ui.canvas();

    // The strip: a window over the tools, their row inside it scrolls sideways.
    GameObject& viewportObject = scene.CreateGameObject("ToolStrip", &canvas);
    // The anchors span the canvas width, so sizeDelta.x is an amount added to that width rather
    // than a width. On a canvas 1000 units wide the strip is 1000 - 208 = 792 wide and runs from 8
    // to 800, which keeps the right margin free at any width.
    auto& viewport = viewportObject.AddComponent<RectTransform>();
    viewport.anchorMin = Vector2(0.0f, 0.0f);
    viewport.anchorMax = Vector2(1.0f, 0.0f);
    viewport.pivot = Vector2(0.0f, 0.0f);
    viewport.anchoredPosition = Vector2(8.0f, kStripY);
    viewport.sizeDelta = Vector2(-(8.0f + kRightMargin), kStripHeight);
    GameObject& contentObject = scene.CreateGameObject("ToolStripContent", &viewportObject.transform());
    // Starts with no size. Its pivot is on the left, so widening it extends it to the right and
    // leaves the tools, anchored to its left edge, where they are.
    RectTransform& content =
        Place(contentObject, kMiddleLeft, kMiddleLeft, Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
    controls.buttonContentSize = &content;
    // Clips the tools that are scrolled beyond the strip's rectangle.
    viewportObject.AddComponent<RectMask2D>();
    auto& scroller = viewportObject.AddComponent<ToolStripScroller>();
    scroller.viewport = &viewport;
    scroller.content = &content;
    // Kept for the ButtonController, which is not made until the end.
    ToolStripScroller* scrollerLink = &scroller;

    const std::vector<CategoryContent> categories = Categories();
    for (std::size_t c = 0; c < categories.size(); ++c) {
        const CategoryContent& cat = categories[c];
        // The category button on the bottom row.
        GameObject& catObject = scene.CreateGameObject(cat.objectName, &canvas);
        // The first category is centred at 46 and the seventh at 46 + 6 * 80 = 526.
        Place(catObject, kLowerLeft, kCentre, Vector2(46.0f + float(c) * kStep, kRowY),
              Vector2(kButton, kButton));
        Image& catBg = catObject.AddComponent<Image>();
        catBg.sprite = &icons.categoryBg;
        auto& category = catObject.AddComponent<UICategoryButton>();
        category.categoryName = cat.category;
        category.categoryBg = &catBg;
        UICategoryButton* categoryLink = &category;
        catObject.AddComponent<Button>().onClick.AddListener([categoryLink] { categoryLink->SetCategory(); });
        AddIconChild(scene, catObject, icons.Icon(std::string("category") + CategoryText(cat.category)),
                     kIcon);

        // The settings tools (taking control of a unit) stand on the bottom row after the categories,
        // always in view; the others fill the scrolling strip.
        if (cat.category == Category::settings) {
            for (std::size_t t = 0; t < cat.tools.size(); ++t) {
                // The slot passed here is irrelevant, since the anchor and position are replaced
                // just below; size and pivot stay as AddTool set them.
                UiButton& tool = AddTool(scene, canvas, icons, cat.category, cat.tools[t], 0);
                RectTransform& r = *tool.gameObject().GetComponent<RectTransform>();
                // With seven categories the first tool is centred at 46 + 7 * 80 + 16 = 622 and
                // starts at 586. The last category ends at 562, so the gap is the usual 8 plus the
                // extra 16.
                r.anchorMin = r.anchorMax = kLowerLeft;
                r.anchoredPosition =
                    Vector2(46.0f + float(categories.size() + t) * kStep + kStandAloneGap, kRowY);
            }
            continue;
        }
        // Slots start again at 0 for every category and all of them share one content object, so
        // the rows lie on top of each other. They rely on tools being hidden and shown by
        // category.
        if (cat.sides.empty()) {
            for (std::size_t t = 0; t < cat.tools.size(); ++t) {
                AddTool(scene, contentObject.transform(), icons, cat.category, cat.tools[t], t);
            }
            continue;
        }
        Transform& parent = contentObject.transform();
        // Every side gets a complete set of buttons in the same slots: the humans make 4 * (1 +
        // 10) = 44. The sets share object names, so only buttonSide tells the same tool of two
        // sides apart.
        for (std::size_t s = 0; s < cat.sides.size(); ++s) {
            const FactionName side = cat.sides[s];
            UiButton& change = AddTool(scene, parent, icons, cat.category, {Name::changeFaction, side}, 0);
            // The banner in the side's colour; the corner chip in that of the side a press turns to.
            change.icon->color = SideColour(side);
            GameObject& chip = scene.CreateGameObject(change.gameObject().name + "Next", &change.transform());
            Place(chip, Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(-6.0f, -6.0f),
                  Vector2(16.0f, 16.0f));
            Image& next = chip.AddComponent<Image>();
            // The remainder wraps the last side round to the first: for the humans, red shows blue
            // and violet, at index 3, shows (3 + 1) % 4 = 0, which is red.
            next.color = SideColour(cat.sides[(s + 1) % cat.sides.size()]);
            next.raycastTarget = false;
            for (std::size_t t = 0; t < cat.tools.size(); ++t) {
                AddTool(scene, parent, icons, cat.category, {cat.tools[t].name, side}, t + 1);
            }
        }
    }

    // The name of the chosen tool, at the top, for three seconds.
    GameObject& description = scene.CreateGameObject("ToolDescription", &canvas);
    Place(description, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -16.0f),
          Vector2(560.0f, 56.0f));
    Image& backing = description.AddComponent<Image>();
    backing.color = Color(0.05f, 0.06f, 0.1f, 0.7f);
    backing.raycastTarget = false;
    auto& group = description.AddComponent<CanvasGroup>();
    // Invisible until something raises the alpha. As the label lies over the map, neither the
    // group nor its backing may catch presses.
    group.alpha = 0.0f;
    group.blocksRaycasts = false;
    auto& fader = description.AddComponent<ButtonsTextHideTweener>();
    fader.canvasGroup = &group;
    controls.buttonsTextHideTweener = &fader;
    Text& text = ui.AddLabel("ToolDescriptionText", kCentre, Vector2(0.0f, 0.0f), Vector2(540.0f, 50.0f),
                             &description.transform(), 30);
    text.color = Color(1.0f, 0.95f, 0.8f, 1.0f);
    controls.buttonsDescriptionText = &text;

    // The brush panel: brush or move, and the size of the brush.
    GameObject& panel = scene.CreateGameObject("BrushPanel", &canvas);
    // Stretched over the whole canvas, so the lower-left positions of its buttons are canvas
    // positions, in line with the rows below.
    panel.AddComponent<RectTransform>().SetStretch();
    controls.brushPanel = &panel;
    // The listeners copy this pointer and run long after this function has returned, so they
    // depend on the UIController staying alive.
    UIController* c = &controls;
    PanelButton(
        scene, panel.transform(), "BrushMoveToggle", Vector2(46.0f, kPanelY), icons, &icons.brushIcon,
        [c] { c->MoveOrPaintBrushState(); }, &controls.brushOrMoveImage);
    controls.brushChangerButton = &PanelButton(
        scene, panel.transform(), "BrushSizeButton", Vector2(126.0f, kPanelY), icons, &icons.miniBrush,
        [c] { c->OpenCloseBrushButtons(); }, &controls.currentBrushSizeImage);
    // Sprites and setters are matched by index, so both lists must keep the same order, from the
    // smallest brush to the largest.
    const Sprite* sizes[] = {&icons.miniBrush, &icons.mediumBrush, &icons.bigBrush, &icons.superBigBrush};
    const std::function<void()> setters[] = {[c] { c->SetMiniBrushSize(); }, [c] { c->SetMediumBrushSize(); },
                                             [c] { c->SetBigBrushSize(); }, [c] { c->SetSBigBrushSize(); }};
    // The sizes stand at 126, 206, 286 and 366. The first shares its place with BrushSizeButton.
    for (int i = 0; i < 4; ++i) {
        const std::string name = "BrushSize" + std::to_string(i);
        controls.brushSizeButtons.push_back(&PanelButton(scene, panel.transform(), name.c_str(),
                                                         Vector2(126.0f + float(i) * kStep, kPanelY), icons,
                                                         sizes[i], setters[i]));
    }

    // Made after the buttons (objects start in creation order), so that its start, which hides every
    // tool and shows the settings tools, comes once they have all registered.
    ButtonController& buttons = scene.CreateGameObject("ButtonController").AddComponent<ButtonController>();
    // Set only now, so nothing built above can reach the ButtonController through the World during
    // construction.
    world.buttonsController = &buttons;
    // The same sprite the category buttons were given when made, so an unselected category looks
    // as it did at the start.
    buttons.unselectedCategory = &icons.categoryBg;
    buttons.selectedCategory = &icons.selectedCategoryBg;
    buttons.stripScroller = scrollerLink;
    scene.CreateGameObject("ToolBarKeys").AddComponent<ToolBarKeys>();
}

}  // namespace regolith
