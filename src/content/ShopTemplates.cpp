/*
 * Prepares the recipes for the shop's figures, items and buttons and hands them to
 * ShopPrefubController. The constructor makes meshes and materials at once, but the work on scene
 * objects is kept in builder functions that run later, when a template is used. Vectors of
 * unique_ptr own the meshes, materials and templates, while builders and catalogue entries hold
 * plain pointers to them, so this component must outlive whatever uses those. WireInto must follow
 * construction: it fills the catalogue and gives each item its icon and price from its position in
 * its list. Index 0 is humans, 1 aliens and 2 zombies in the colours, figures, weapons and lists
 * alike.
 */
#include "content/ShopTemplates.h"

#include <string>
#include <utility>

#include "content/BoxMesh.h"
#include "content/InterfaceSprites.h"
#include "content/ShopSprites.h"
#include "content/WearerColour.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/MeshFilter.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "progression/shop/ShopButtons.h"
#include "progression/shop/ShopPrefubController.h"
#include "progression/shop/ShopSkillUnit.h"
#include "progression/shop/ShopUnit.h"
#include "progression/shop/SkillStuff.h"
#include "units/weapons/AlienWeapons.h"
#include "units/weapons/HumanWeapons.h"
#include "units/weapons/ZombieWeapons.h"

namespace regolith {

namespace {

using Side = EnumsList::UnitSide;
using Kind = StuffCategoryButton;

// A box standing on `base` (the centre of its bottom face) in material slot `slot`.
struct Part {
    // x and z are the middle of the box but y is its underside, so stacking one box on another
    // means adding the lower box's height to its base y.
    Vector3 base;
    Vector3 size;
    // Indexes the three triangle lists in Boxes unchecked, so it must be 0, 1 or 2. It also picks
    // the material at the same place in the renderer's material list.
    int slot;
};

// Rebuilds the mesh from boxes, gathering triangles by material slot so that each slot becomes one
// submesh. Whatever the mesh held before is dropped.
void Boxes(Mesh& mesh, const std::vector<Part>& parts) {
    mesh.Clear();
    std::vector<std::vector<int>> tris(3);
    for (const Part& p : parts) {
        // Turns base and size into two opposite corners: x and z spread half the size each way, y
        // grows upwards only. The soldier's left thigh, base x -0.14 and y 0.28 with size 0.2 by
        // 0.36, spans x from -0.24 to -0.04 and y from 0.28 to 0.64.
        AppendBox(mesh, tris[static_cast<std::size_t>(p.slot)],
                  {p.base.x - p.size.x * 0.5f, p.base.y, p.base.z - p.size.z * 0.5f},
                  {p.base.x + p.size.x * 0.5f, p.base.y + p.size.y, p.base.z + p.size.z * 0.5f});
    }
    // All three lists are set, even empty ones, so a submesh index stays equal to its slot.
    // shopBazooka has no slot 1 box, yet its slot 2 tube must still land on the third material.
    for (std::size_t i = 0; i < tris.size(); ++i) {
        mesh.SetTriangles(tris[i], static_cast<int>(i));
    }
    // Normals and bounds are derived from the geometry, so they come after the last box and its
    // triangles are in.
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    mesh.MarkModified();
}

// Gives the object a RectTransform pinned to a single point of its parent. With both anchors equal
// the rectangle does not stretch with the parent, and sizeDelta is its plain width and height. The
// position is measured from the anchor to the pivot, which is the centre unless the caller says
// otherwise.
RectTransform& Place(GameObject& o, Vector2 anchor, Vector2 position, Vector2 size,
                     Vector2 pivot = {0.5f, 0.5f}) {
    auto& rect = o.AddComponent<RectTransform>();
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

// Adds a picture centred on the parent, offset by `position`. No sprite is set here; the caller or
// the button's own code has to supply one.
Image& ChildImage(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
    GameObject& o = parent.scene().CreateGameObject(name, &parent.transform());
    Place(o, {0.5f, 0.5f}, position, size);
    Image& image = o.AddComponent<Image>();
    // The picture lies over the button's background, so it must not catch the pointer, or presses
    // on it would miss the background.
    image.raycastTarget = false;
    return image;
}

// Adds a centred bold label with no text yet. Like the child pictures, it lets the pointer through
// to the button beneath.
Text& ChildLabel(GameObject& parent, const char* name, Vector2 position, Vector2 size, int fontSize) {
    GameObject& o = parent.scene().CreateGameObject(name, &parent.transform());
    Place(o, {0.5f, 0.5f}, position, size);
    Text& text = o.AddComponent<Text>();
    text.alignment = TextAnchor::MiddleCenter;
    text.fontSize = fontSize;
    text.fontStyle = FontStyle::Bold;
    text.horizontalOverflow = HorizontalWrapMode::Wrap;
    // Long text shrinks to fit its box, from fontSize down to 10 at the smallest. This needs a
    // fontSize of at least 10; the callers pass 16, 20 and 30.
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = 10;
    text.resizeTextMaxSize = fontSize;
    text.raycastTarget = false;
    return text;
}

}  // namespace

// Writes both outputs in every case, so callers need not clear them. From id 2 on exactly one of
// the two is above zero.
void ShopTemplates::PriceOf(int id, int& coints, int& rubies) {
    coints = 0;
    rubies = 0;
    if (id < 2) {
        return;
    }
    // Even ids cost coints and odd ids rubies: id 2 is 120 coints, id 3 is 4 rubies, id 4 is 240
    // coints and id 5 is 6 rubies.
    if (id % 2 == 0) {
        coints = 60 * id;
    } else {
        rubies = id + 1;
    }
}

// Members are destroyed in reverse order of declaration, so the templates go before the meshes,
// materials and equipment that their builders and bases point to.
ShopTemplates::~ShopTemplates() = default;

// Stores a template and returns a reference that may be kept: each one has its own heap
// allocation, so growth of the vector does not move it. `base` is not owned and must live as long
// as the new template.
const Template& ShopTemplates::NewTemplate(std::string name, std::function<void(GameObject&)> build,
                                           const Template* base) {
    templates_.push_back(std::make_unique<Template>(Template{std::move(name), std::move(build), base}));
    return *templates_.back();
}

// Returns an empty mesh at a fixed address, which builders can capture by reference while meshes_
// goes on growing.
Mesh& ShopTemplates::NewMesh() {
    meshes_.push_back(std::make_unique<Mesh>());
    return *meshes_.back();
}

// The side colours have to exist before MakeWeapons, which copies their pointers into the weapon
// builders. MakeButtons needs only the sprites of the two arguments.
ShopTemplates::ShopTemplates(const InterfaceSprites& interfaceSprites, ShopSprites& shopSprites)
    : sprites_(shopSprites) {
    const Color colours[3] = {Color(0.25f, 0.45f, 0.95f, 1.0f), Color(0.62f, 0.36f, 0.92f, 1.0f),
                              Color(0.45f, 0.75f, 0.3f, 1.0f)};
    for (int i = 0; i < 3; ++i) {
        materials_.push_back(std::make_unique<Material>("shopSide" + std::to_string(i), colours[i]));
        sideColours_[i] = materials_.back().get();
    }
    // A unit figure is the soldier's own model, thighs and head in the side's colour, and the worn
    // body, boots, eyes and hat make the rest, as on the battlefield.
    Mesh& soldier = NewMesh();
    // Two thighs from y 0.28 to 0.64 and a head from 1.32 to 1.66; the gap between is left for the
    // worn body. Every box uses slot 0, so one material is enough for the renderer.
    Boxes(soldier, {{{-0.14f, 0.28f, 0}, {0.2f, 0.36f, 0.26f}, 0},
                    {{0.14f, 0.28f, 0}, {0.2f, 0.36f, 0.26f}, 0},
                    {{0, 1.32f, 0}, {0.34f, 0.34f, 0.34f}, 0}});
    const char* figureNames[3] = {"humanShopUnit", "alienShopUnit", "zombieShopUnit"};
    for (int i = 0; i < 3; ++i) {
        Material* colour = sideColours_[i];
        // All three figures share the one soldier mesh and differ only in material. `soldier` is
        // itself a reference, so the capture refers to the mesh owned by meshes_ and stays valid
        // after the constructor returns.
        figures_[i] = &NewTemplate(figureNames[i], [&soldier, colour](GameObject& o) {
            o.AddComponent<ShopUnit>();
            GameObject& model = o.scene().CreateGameObject("model", &o.transform());
            model.AddComponent<MeshFilter>(&soldier);
            model.AddComponent<MeshRenderer>().SetSharedMaterials({colour});
        });
    }
    // The skill figure has no model of its own and takes the fourth place, after the three sides;
    // WireInto relies on this order.
    figures_[3] = &NewTemplate("shopSkillUnit", [](GameObject& o) { o.AddComponent<ShopSkillUnit>(); });
    MakeWeapons();
    MakeSkills();
    MakeButtons(interfaceSprites);
}

// Makes one model and one template per gun and files it under its side. A gun's place among those
// of its side becomes its item id, and with it its price and icon, so reordering the table changes
// what guns cost: shopShotgun, third of the humans, is id 2 at 120 coints.
void ShopTemplates::MakeWeapons() {
    Material* dark =
        materials_.emplace_back(std::make_unique<Material>("shopGunDark", Color(0.18f, 0.18f, 0.2f, 1)))
            .get();
    Material* metal =
        materials_.emplace_back(std::make_unique<Material>("shopGunMetal", Color(0.62f, 0.64f, 0.7f, 1)))
            .get();
    struct Gun {
        const char* name;
        int side;
        std::vector<Part> parts;
        // A plain function pointer to a lambda without captures; it adds the concrete weapon
        // component and returns it as its base, so one builder serves every gun.
        BasicWeapon& (*add)(GameObject&);
    };
    // Barrels along +z from the hand; slot 0 dark, 1 metal, 2 the side's colour.
    const Gun guns[] = {
        {"shopBeretas",
         0,
         {{{0, -0.05f, 0}, {0.06f, 0.14f, 0.08f}, 0}, {{0, 0.05f, 0.05f}, {0.07f, 0.07f, 0.26f}, 1}},
         [](GameObject& o) -> BasicWeapon& { return o.AddComponent<HumanBeretasWeapon>(); }},
        {"shopAutoGun",
         0,
         {{{0, -0.06f, 0}, {0.07f, 0.16f, 0.1f}, 0},
          {{0, 0.04f, 0.1f}, {0.08f, 0.1f, 0.5f}, 1},
          {{0, 0.05f, -0.2f}, {0.06f, 0.08f, 0.22f}, 2}},
         [](GameObject& o) -> BasicWeapon& { return o.AddComponent<HumanAutoGunWeapon>(); }},
        {"shopShotgun",
         0,
         {{{0, -0.06f, 0}, {0.07f, 0.16f, 0.1f}, 0},
          {{0, 0.04f, 0.15f}, {0.1f, 0.09f, 0.6f}, 0},
          {{0, 0.05f, -0.2f}, {0.06f, 0.08f, 0.2f}, 2}},
         [](GameObject& o) -> BasicWeapon& { return o.AddComponent<HumanShotgunWeapon>(); }},
        {"shopSniper",
         0,
         {{{0, -0.06f, 0}, {0.07f, 0.16f, 0.1f}, 0},
          {{0, 0.04f, 0.25f}, {0.06f, 0.07f, 0.85f}, 1},
          {{0, 0.12f, 0.05f}, {0.05f, 0.06f, 0.2f}, 0},
          {{0, 0.04f, -0.2f}, {0.07f, 0.1f, 0.24f}, 2}},
         [](GameObject& o) -> BasicWeapon& { return o.AddComponent<HumanSniperWeapon>(); }},
        {"shopBazooka",
         0,
         {{{0, -0.06f, 0}, {0.07f, 0.14f, 0.1f}, 0}, {{0, 0.0f, 0.1f}, {0.16f, 0.16f, 0.9f}, 2}},
         [](GameObject& o) -> BasicWeapon& { return o.AddComponent<HumanBazookaWeapon>(); }},
        {"shopLaserPistol",
         1,
         {{{0, -0.05f, 0}, {0.06f, 0.14f, 0.08f}, 0}, {{0, 0.05f, 0.06f}, {0.09f, 0.08f, 0.24f}, 2}},
         [](GameObject& o) -> BasicWeapon& { return o.AddComponent<AlienLaserPistolPrefub>(); }},
        {"shopLaserRifle",
         1,
         {{{0, -0.06f, 0}, {0.07f, 0.16f, 0.1f}, 0},
          {{0, 0.04f, 0.15f}, {0.1f, 0.1f, 0.55f}, 2},
          {{0, 0.07f, 0.45f}, {0.05f, 0.05f, 0.08f}, 1}},
         [](GameObject& o) -> BasicWeapon& { return o.AddComponent<AlienLaserRiflePrefub>(); }},
        {"shopBlaster",
         1,
         {{{0, -0.06f, 0}, {0.07f, 0.16f, 0.1f}, 0},
          {{0, 0.0f, 0.15f}, {0.18f, 0.16f, 0.42f}, 2},
          {{0, 0.04f, 0.38f}, {0.1f, 0.08f, 0.08f}, 1}},
         [](GameObject& o) -> BasicWeapon& { return o.AddComponent<AlienBlasterPrefub>(); }},
        {"shopRailGun",
         1,
         {{{0, -0.06f, 0}, {0.07f, 0.16f, 0.1f}, 0},
          {{-0.04f, 0.04f, 0.3f}, {0.03f, 0.05f, 0.9f}, 1},
          {{0.04f, 0.04f, 0.3f}, {0.03f, 0.05f, 0.9f}, 1},
          {{0, 0.02f, -0.05f}, {0.12f, 0.1f, 0.3f}, 2}},
         [](GameObject& o) -> BasicWeapon& { return o.AddComponent<AlienRailGun>(); }},
        {"shopAlienBazooka",
         1,
         {{{0, -0.06f, 0}, {0.07f, 0.14f, 0.1f}, 0},
          {{0, 0.0f, 0.1f}, {0.2f, 0.14f, 0.85f}, 2},
          {{0, 0.03f, 0.55f}, {0.12f, 0.1f, 0.1f}, 1}},
         [](GameObject& o) -> BasicWeapon& { return o.AddComponent<AlienBazooka>(); }},
        {"shopPoisonMouth",
         2,
         {{{0, -0.04f, 0}, {0.16f, 0.12f, 0.16f}, 2}, {{0, -0.02f, 0.12f}, {0.12f, 0.08f, 0.12f}, 1}},
         [](GameObject& o) -> BasicWeapon& { return o.AddComponent<ZombiePoisonMouth>(); }},
        {"shopPlantShoot",
         2,
         {{{0, -0.06f, 0}, {0.08f, 0.14f, 0.1f}, 0}, {{0, 0.0f, 0.15f}, {0.12f, 0.12f, 0.45f}, 2}},
         [](GameObject& o) -> BasicWeapon& { return o.AddComponent<ZombiePlantShoot>(); }},
        {"shopScorpionShoot",
         2,
         {{{0, -0.06f, 0}, {0.08f, 0.14f, 0.1f}, 0},
          {{0, 0.02f, 0.2f}, {0.06f, 0.06f, 0.6f}, 2},
          {{0, 0.0f, 0.5f}, {0.12f, 0.12f, 0.12f}, 1}},
         [](GameObject& o) -> BasicWeapon& { return o.AddComponent<ZombieSkorpioShoot>(); }},
        {"shopZmey",
         2,
         {{{0, -0.06f, 0}, {0.08f, 0.14f, 0.1f}, 0},
          {{0, 0.0f, 0.12f}, {0.16f, 0.16f, 0.3f}, 2},
          {{0, 0.04f, 0.36f}, {0.08f, 0.08f, 0.25f}, 2}},
         [](GameObject& o) -> BasicWeapon& { return o.AddComponent<ZombieZmey>(); }},
    };
    for (const Gun& gun : guns) {
        Mesh& mesh = NewMesh();
        Boxes(mesh, gun.parts);
        Material* side = sideColours_[gun.side];
        // Copied out because the table is local to this function and gone by the time the builder
        // runs. The parts need no copy, as Boxes has already turned them into the mesh.
        const auto add = gun.add;
        weapons_[gun.side].push_back(&NewTemplate(gun.name, [&mesh, dark, metal, side, add](GameObject& o) {
            o.AddComponent<MeshFilter>(&mesh);
            auto& renderer = o.AddComponent<MeshRenderer>();
            // The order must match the slots used in the table: dark 0, metal 1, side colour 2.
            renderer.SetSharedMaterials({dark, metal, side});
            BasicWeapon& weapon = add(o);
            // Hands the weapon the renderer of this same object, so the renderer has to be added
            // before the weapon is wired up.
            weapon.weaponMr = &renderer;
        }));
    }
}

// Same scheme as the weapons, but with three colours of its own instead of a side's. Position
// again sets the price: shopRocket and shopMeteor are free, shopDynamite costs 120 coints and
// shopMine, sixth, 6 rubies.
void ShopTemplates::MakeSkills() {
    // Keeps the material in materials_ and returns a plain pointer, which stays good as later ones
    // are added.
    const auto paint = [this](const char* name, Color c) {
        return materials_.emplace_back(std::make_unique<Material>(name, c)).get();
    };
    Material* red = paint("shopSkillRed", Color(0.85f, 0.2f, 0.18f, 1));
    Material* grey = paint("shopSkillGrey", Color(0.55f, 0.56f, 0.6f, 1));
    Material* glow = paint("shopSkillGlow", Color(1.0f, 0.85f, 0.25f, 1));
    struct Skill {
        const char* name;
        std::vector<Part> parts;
    };
    // Each on a low plinth, slot 0 red, 1 grey, 2 glowing.
    const Skill skills[] = {
        {"shopRocket",
         {{{0, 0, 0}, {0.9f, 0.1f, 0.9f}, 1},
          {{0, 0.1f, 0}, {0.26f, 0.9f, 0.26f}, 1},
          {{0, 1.0f, 0}, {0.18f, 0.22f, 0.18f}, 0},
          {{0, 0.1f, 0}, {0.6f, 0.25f, 0.06f}, 0},
          {{0, 0.1f, 0}, {0.06f, 0.25f, 0.6f}, 0}}},
        {"shopMeteor",
         {{{0, 0, 0}, {0.9f, 0.1f, 0.9f}, 1},
          {{0, 0.1f, 0}, {0.6f, 0.6f, 0.6f}, 1},
          {{0.1f, 0.25f, 0.1f}, {0.5f, 0.5f, 0.5f}, 2},
          {{-0.15f, 0.6f, 0}, {0.3f, 0.3f, 0.3f}, 0}}},
        {"shopDynamite",
         {{{0, 0, 0}, {0.9f, 0.1f, 0.9f}, 1},
          {{-0.14f, 0.1f, 0}, {0.12f, 0.7f, 0.12f}, 0},
          {{0, 0.1f, 0}, {0.12f, 0.7f, 0.12f}, 0},
          {{0.14f, 0.1f, 0}, {0.12f, 0.7f, 0.12f}, 0},
          {{0, 0.45f, 0}, {0.42f, 0.08f, 0.16f}, 1},
          {{0, 0.8f, 0}, {0.03f, 0.2f, 0.03f}, 2}}},
        {"shopLightning",
         {{{0, 0, 0}, {0.9f, 0.1f, 0.9f}, 1},
          {{-0.1f, 0.1f, 0}, {0.12f, 0.45f, 0.12f}, 2},
          {{0, 0.5f, 0}, {0.34f, 0.1f, 0.12f}, 2},
          {{0.1f, 0.55f, 0}, {0.12f, 0.5f, 0.12f}, 2}}},
        {"shopNuke",
         {{{0, 0, 0}, {0.9f, 0.1f, 0.9f}, 1},
          {{0, 0.1f, 0}, {0.5f, 0.55f, 0.5f}, 2},
          {{0, 0.25f, 0}, {0.56f, 0.2f, 0.56f}, 0},
          {{0, 0.65f, 0}, {0.3f, 0.2f, 0.3f}, 1}}},
        {"shopMine",
         {{{0, 0, 0}, {0.9f, 0.1f, 0.9f}, 1},
          {{0, 0.1f, 0}, {0.6f, 0.12f, 0.6f}, 1},
          {{0, 0.22f, 0}, {0.16f, 0.08f, 0.16f}, 0}}},
    };
    // The plinth is 0.1 high, which is why the parts resting on it in the table start at y 0.1.
    for (const Skill& skill : skills) {
        Mesh& mesh = NewMesh();
        Boxes(mesh, skill.parts);
        skills_.push_back(&NewTemplate(skill.name, [&mesh, red, grey, glow](GameObject& o) {
            o.AddComponent<MeshFilter>(&mesh);
            auto& renderer = o.AddComponent<MeshRenderer>();
            renderer.SetSharedMaterials({red, grey, glow});
            SkillStuff& stuff = o.AddComponent<SkillStuff>();
            stuff.mmr = &renderer;
            // Big enough to read like the unit figures beside it.
            o.transform().SetLocalScale({1.15f, 1.15f, 1.15f});
        }));
    }
}

// Builds the four button templates. The builders capture sprite pointers by value, not this
// function's argument, so the two sprite holders must outlive the buttons made from them.
void ShopTemplates::MakeButtons(const InterfaceSprites& interfaceSprites) {
    const Sprite* frame = &interfaceSprites.buttonFrame;
    const Sprite* plus = &sprites_.plusIcon;
    const Sprite* energyLock = &sprites_.energyLock;
    const Sprite* rubyLock = &sprites_.rubyLock;
    const Sprite* category = &sprites_.notActiveCategoryBg;
    const Sprite* pressed = &sprites_.activeCategoryBg;
    // Shared by the unit and new slot buttons, and copied into both builders so that it survives
    // this function.
    const auto slotButton = [frame, pressed](GameObject& o, const Sprite* iconSprite) {
        Place(o, {0.0f, 0.0f}, {0, 0}, {70.0f, 70.0f});
        Image& bg = o.AddComponent<Image>();
        bg.sprite = frame;
        bg.type = Image::Type::Sliced;
        ShopUnitButton& button = o.AddComponent<ShopUnitButton>();
        button.bg = &bg;
        button.usualBg = frame;
        button.pressedBg = pressed;
        // The listener refers to the button component next to it on the same object, so neither is
        // meant to be removed alone.
        o.AddComponent<Button>().onClick.AddListener([&button] { button.Press(); });
        // With a sprite the button shows an icon and has no number; without one it gets a "Number"
        // label and this builder leaves `icon` alone.
        if (iconSprite != nullptr) {
            button.icon = &ChildImage(o, "Icon", {0, 0}, {40.0f, 40.0f});
            button.icon->sprite = iconSprite;
        } else {
            ChildLabel(o, "Number", {0, 0}, {60.0f, 50.0f}, 30);
        }
    };
    unitButton_ = &NewTemplate("shopUnitButton", [slotButton](GameObject& o) { slotButton(o, nullptr); });
    newSlotButton_ =
        &NewTemplate("shopNewSlotButton", [slotButton, plus](GameObject& o) { slotButton(o, plus); });
    // The item button carries both lock sprites, one per currency, and empty pictures for the item
    // and its lock. The picture sits in the middle, the price above it, the lock at the lower
    // right and the number at the lower left.
    stuffButton_ = &NewTemplate("shopStuffButton", [frame, pressed, energyLock, rubyLock](GameObject& o) {
        Place(o, {0.0f, 1.0f}, {0, 0}, {76.0f, 76.0f});
        Image& bg = o.AddComponent<Image>();
        bg.sprite = frame;
        bg.type = Image::Type::Sliced;
        ShopStuffButton& button = o.AddComponent<ShopStuffButton>();
        button.bgImage = &bg;
        button.usualBg = frame;
        button.wornBg = pressed;
        button.buttonImage = &ChildImage(o, "Icon", {0, 2.0f}, {56.0f, 56.0f});
        button.closedImage = &ChildImage(o, "Lock", {22.0f, -22.0f}, {30.0f, 30.0f});
        button.energyLockSprite = energyLock;
        button.rubyLockSprite = rubyLock;
        ChildLabel(o, "Number", {-24.0f, -26.0f}, {26.0f, 20.0f}, 16);
        button.priceText = &ChildLabel(o, "Price", {0.0f, 26.0f}, {70.0f, 20.0f}, 16);
        button.priceText->color = Color(1.0f, 0.86f, 0.35f, 1.0f);
        o.AddComponent<Button>().onClick.AddListener([&button] { button.Press(); });
    });
    // Pivot and anchor are both the top left corner, so a position set later places the button's
    // own top left corner; the other buttons are placed by their centre.
    categoryButton_ = &NewTemplate("shopUnitCategoryButton", [category](GameObject& o) {
        Place(o, {0.0f, 1.0f}, {0, 0}, {124.0f, 46.0f}, {0.0f, 1.0f});
        Image& bg = o.AddComponent<Image>();
        bg.sprite = category;
        bg.type = Image::Type::Sliced;
        ShopUnitsCategoryButton& button = o.AddComponent<ShopUnitsCategoryButton>();
        ChildLabel(o, "Caption", {0, 0}, {116.0f, 40.0f}, 20);
        o.AddComponent<Button>().onClick.AddListener([&button] { button.SetCategory(); });
    });
}

// Fills every list and template pointer of the controller. A further call replaces the lists and
// makes a new set of coloured templates, while the earlier ones stay in templates_ and keep their
// addresses.
void ShopTemplates::WireInto(ShopPrefubController& c) {
    c.humanUnitPrefub = figures_[0];
    c.alienUnitPrefub = figures_[1];
    c.zombieUnitPrefub = figures_[2];
    c.shopSkillPrefub = figures_[3];
    c.shopUnitButtonPrefub = unitButton_;
    c.shopNewSlotButtonPrefub = newSlotButton_;
    c.shopStuffButtonPrefub = stuffButton_;
    c.shopUnitCategoryButtonPrefub = categoryButton_;

    ShopTemplates& self = *this;
    // Turns a row of templates into shop items, with the index serving as id for icon and price.
    // An empty row gives an empty list. A null `colour` means the templates are used as they are,
    // which suits weapons and skills since their builders already set materials.
    const auto items = [&self](Side side, Kind kind, const std::vector<const Template*>& pieces,
                               Material* colour) {
        std::vector<ShopItem> list;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Template* recipe = pieces[i];
            if (colour != nullptr) {
                // The piece as the battlefield has it, in the side's shop colour.
                recipe = &self.NewTemplate(
                    pieces[i]->name + "Shop",
                    [colour](GameObject& o) {
                        // This builder adds no component itself, so the stuff it looks for has to
                        // come from the base recipe. A piece without stuff or without a renderer
                        // is left in its own colours.
                        if (auto* stuff = o.GetComponent<BasicStuff>();
                            stuff != nullptr && stuff->mmr != nullptr) {
                            WearerColour::Apply(*stuff->mmr, colour);
                        }
                    },
                    pieces[i]);
            }
            ShopItem item;
            item.recipe = recipe;
            item.icon = &self.sprites_.ItemIcon(side, kind, int(i));
            PriceOf(int(i), item.cointsPrice, item.rubiesPrice);
            list.push_back(item);
        }
        return list;
    };
    // The order must agree with sideColours_ and weapons_, which are read with the same index `s`
    // below.
    const Side sides[3] = {Side::humans, Side::aliens, Side::zombies};
    // Rows follow `sides`; columns are hats, eyes, bodies, boots and weapons, and the five
    // assignments in the loop depend on that order.
    std::vector<ShopItem>* lists[3][5] = {
        {&c.humanHatsList, &c.humanEyesList, &c.humanBodiesList, &c.humanBootsList, &c.humanWeaponsList},
        {&c.alienHatsList, &c.alienEyesList, &c.alienBodiesList, &c.alienBootsList, &c.alienWeaponsList},
        {&c.zombieHatsList, &c.zombieEyesList, &c.zombieBodiesList, &c.zombieBootsList, &c.zombieWeaponsList},
    };
    for (int s = 0; s < 3; ++s) {
        const EquipmentTemplates::Wardrobe& w = equipment_.ForSide(sides[s]);
        *lists[s][0] = items(sides[s], Kind::hats, w.hats, sideColours_[s]);
        *lists[s][1] = items(sides[s], Kind::eyes, w.eyes, sideColours_[s]);
        *lists[s][2] = items(sides[s], Kind::body, w.bodies, sideColours_[s]);
        *lists[s][3] = items(sides[s], Kind::boots, w.boots, sideColours_[s]);
        *lists[s][4] = items(sides[s], Kind::weapons, weapons_[s], nullptr);
    }
    // Skills belong to no wearer, so they borrow Kind::body; Side::skills keeps their icon
    // requests apart from those for the sides' bodies.
    c.skillsList = items(Side::skills, Kind::body, skills_, nullptr);
}

}  // namespace regolith
