/*
 * Builds the wearable pieces of all sides from lists of coloured boxes and puts them on figures.
 * The constructor makes the shared materials, then the Make methods turn each box list into one
 * mesh and a Template, sorted into one wardrobe per side. OutfitOf picks a unit's pieces from the
 * wardrobe of its side by list position, and Dress creates them as children of the figure through
 * PutOn. Worn pieces use the meshes and materials held in Store, so this object must outlive the
 * figures it dressed.
 */
#include "content/EquipmentTemplates.h"

#include <array>
#include <functional>
#include <utility>

#include "content/BoxMesh.h"
#include "content/WearerColour.h"
#include "platform/GameObject.h"
#include "platform/MeshFilter.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "units/BasicBody.h"
#include "units/BasicBoots.h"
#include "units/BasicEyes.h"
#include "units/BasicStuff.h"

namespace regolith {

namespace {

// The values index Store::paints, and the constructor's colour table has to list its rows in this
// same order. kPaints stays last because it serves as the count.
enum Paint : int { kMain, kDark, kSkin, kHair, kGlass, kMetal, kGlow, kStraw, kWhite, kRot, kHide, kPaints };

// A box standing on `base` (centre of its bottom face) in one paint.
struct Box {
    Vector3 base;
    Vector3 size;
    Paint paint;
};

// The head of every figure is the cube from 1.32 to 1.66, its face at z 0.17; hats start at 1.66.
constexpr float kHeadTop = 1.66f;
// The head is 0.34 deep, so its face lies at half of that. A plate 0.02 thick centred here spans z
// 0.16 to 0.18; pieces centred at kFace + 0.02 with the same thickness span 0.18 to 0.20 and so
// sit in front of it.
constexpr float kFace = 0.17f;

// One row of the human hat table. `boxes` is a reference to a temporary vector written in the
// braces of the row; brace initialization keeps that vector alive as long as the table, so a row
// must not be copied out and used after the table is gone.
struct HatLook {
    HumanHatType type;
    const char* name;
    float hp;
    float speed;
    const std::vector<Box>& boxes;
};

}  // namespace

// Owns everything the templates share. Meshes, materials and templates are held by pointer because
// their addresses are kept in closures and wardrobes, and must not change when a vector grows.
struct EquipmentTemplates::Store {
    std::array<std::unique_ptr<Material>, kPaints> paints;
    std::vector<std::unique_ptr<Mesh>> meshes;
    std::vector<std::unique_ptr<Template>> templates;
    // Indexed by the number of the side: 0 humans, 1 aliens, 2 zombies, 3 neutrals. ForSide casts
    // UnitSide straight to this index, so the Make methods have to fill the matching slot.
    std::array<Wardrobe, 4> wardrobes;
    // Indexed by the number of the HumanHatType. These are the same templates as in the human
    // wardrobe, reached by type instead of by list position.
    std::array<const Template*, 12> humanHats{};

    // The mesh of a piece, one submesh per paint in order of first use; `slots` gets the paints.
    Mesh* MeshOf(const std::vector<Box>& boxes, std::vector<Material*>& slots) {
        // A piece without boxes has no mesh, and `slots` stays empty. The empty human hat is made
        // this way.
        if (boxes.empty()) {
            return nullptr;
        }
        meshes.push_back(std::make_unique<Mesh>());
        Mesh& mesh = *meshes.back();
        // `triangles` and `order` grow together: entry i of one holds the indices of the boxes
        // painted with entry i of the other.
        std::vector<std::vector<int>> triangles;
        std::vector<Paint> order;
        // The side's colour comes first, as every recoloured renderer has it.
        for (const Box& b : boxes) {
            if (b.paint == kMain) {
                order.push_back(kMain);
                triangles.emplace_back();
                break;
            }
        }
        // Each box goes to the slot of its paint, and a new slot opens when the paint is not
        // listed yet. For humanHatSoloma the boxes come as straw, straw, main; the loop above has
        // already put main at 0, so straw becomes slot 1 and the band, though last in the list, is
        // submesh 0.
        for (const Box& b : boxes) {
            std::size_t slot = 0;
            while (slot < order.size() && order[slot] != b.paint) {
                ++slot;
            }
            if (slot == order.size()) {
                order.push_back(b.paint);
                triangles.emplace_back();
            }
            // Turns the bottom centre and size into two opposite corners. A base of (0, 1.6, 0)
            // with size (0.7, 0.03, 0.7) gives (-0.35, 1.6, -0.35) and (0.35, 1.63, 0.35).
            AppendBox(mesh, triangles[slot],
                      {b.base.x - b.size.x * 0.5f, b.base.y, b.base.z - b.size.z * 0.5f},
                      {b.base.x + b.size.x * 0.5f, b.base.y + b.size.y, b.base.z + b.size.z * 0.5f});
        }
        // Submesh i and material i have to belong together, so both are written in the same pass.
        // `slots` is appended to and must come in empty, or the materials would shift against the
        // submeshes.
        for (std::size_t i = 0; i < triangles.size(); ++i) {
            mesh.SetTriangles(triangles[i], static_cast<int>(i));
            slots.push_back(paints[static_cast<std::size_t>(order[i])].get());
        }
        // Normals and bounds are derived from the finished geometry, so this has to follow the
        // last SetTriangles.
        mesh.RecalculateNormals();
        mesh.RecalculateBounds();
        mesh.MarkModified();
        return &mesh;
    }

    // A piece: an object named `name` carrying the stuff component `Kind` (filled by `fill`) and
    // its model.
    template <class Kind>
    const Template& Piece(std::string name, const std::vector<Box>& boxes, std::function<void(Kind&)> fill) {
        std::vector<Material*> slots;
        // The mesh is made once, here, and not in the build closure: all objects created from this
        // template share it and its materials.
        Mesh* mesh = MeshOf(boxes, slots);
        templates.push_back(std::make_unique<Template>());
        Template& t = *templates.back();
        t.name = std::move(name);
        // The captures are copies or pointers into Store, since the closure runs long after this
        // call has returned.
        t.build = [mesh, slots, fill](GameObject& o) {
            Kind& stuff = o.AddComponent<Kind>();
            // The stats are filled in before the model is added, so `fill` cannot count on `mmr`
            // being set.
            if (fill) {
                fill(stuff);
            }
            // A piece without a model still carries its stuff component, and with it its stats. It
            // gets no renderer and no WearerColour, and `mmr` is not set here.
            if (mesh == nullptr) {
                return;
            }
            o.AddComponent<MeshFilter>(mesh);
            auto& renderer = o.AddComponent<MeshRenderer>();
            renderer.SetSharedMaterials(slots);
            // The renderer is made known twice: to the stuff, where PutOn looks for it, and to the
            // WearerColour component.
            stuff.mmr = &renderer;
            o.AddComponent<WearerColour>().target = &renderer;
        };
        return t;
    }

    // Boots change only the speed. The value is stored as given and may be negative, as for
    // humanBootsHeavy with -0.1.
    template <class Kind>
    const Template& Boots(std::string name, float speed, const std::vector<Box>& boxes) {
        return Piece<Kind>(std::move(name), boxes, [speed](Kind& b) { b.speedChanger = speed; });
    }
    template <class Kind>
    const Template& Eyes(std::string name, float vision, float attack, const std::vector<Box>& boxes) {
        return Piece<Kind>(std::move(name), boxes, [vision, attack](Kind& e) {
            e.visionDistChanger = vision;
            e.attackDistChanger = attack;
        });
    }
    // Used for alien and zombie hats. Human hats also need their type written into the component,
    // so MakeHumans calls Piece directly.
    template <class Kind>
    const Template& Hat(std::string name, float hp, float speed, const std::vector<Box>& boxes) {
        return Piece<Kind>(std::move(name), boxes, [hp, speed](Kind& h) {
            h.hpChanger = hp;
            h.speedChanger = speed;
        });
    }
    // A body; its weapon hangs at the right hand.
    template <class Kind>
    const Template& Body(std::string name, Vector3 hand, const std::vector<Box>& boxes) {
        // The attachment point is created while the template is being built, so each body gets its
        // own and not one shared with other bodies. It is a child placed by local position, which
        // makes it follow the body wherever the figure goes.
        return Piece<Kind>(std::move(name), boxes, [hand](Kind& body) {
            GameObject& point =
                body.gameObject().scene().CreateGameObject("weaponPositon", &body.transform());
            point.transform().SetLocalPosition(hand);
            body.weaponPositon = &point.transform();
        });
    }

    void MakeHumans();
    void MakeAliens();
    void MakeZombies();
    void MakeNeutrals();
};

namespace {

// The torso every humanoid body starts from: belt, chest, shoulders and two arms.
#define TORSO(chest, arms)                                                                           \
    Box{{0, 0.6f, 0}, {0.66f, 0.1f, 0.42f}, kDark}, Box{{0, 0.7f, 0}, {0.62f, 0.48f, 0.38f}, chest}, \
        Box{{0, 1.18f, 0}, {0.82f, 0.14f, 0.44f}, chest},                                            \
        Box{{-0.39f, 0.76f, 0}, {0.14f, 0.44f, 0.16f}, arms}, Box {                                  \
        {0.39f, 0.76f, 0}, {0.14f, 0.44f, 0.16f}, arms                                               \
    }

// Two shins of a given height, width and paint.
#define SHINS(h, w, paint)                               \
    Box{{-0.14f, 0, 0.02f}, {w, h, 0.32f}, paint}, Box { \
        {0.14f, 0, 0.02f}, {w, h, 0.32f}, paint          \
    }

// Shared by all humanoid bodies, so a weapon hangs at the same place whichever body is worn. The
// neutral body passes its own point instead.
const Vector3 kHand{0.2f, 0.6f, 0.2f};

}  // namespace

// The position of a piece in its list is the item id used in the rows of OutfitOf. Inserting or
// reordering pieces changes what existing units wear; adding at the end does not.
void EquipmentTemplates::Store::MakeHumans() {
    Wardrobe& w = wardrobes[0];
    // TORSO stands for five boxes without a closing comma, so further boxes can follow it in the
    // same list. Added parts are sunk a little into the torso to avoid faces in the same plane:
    // the chest ends at z 0.19, and the vest plate, 0.04 deep and centred there, spans 0.17 to
    // 0.21.
    w.bodies = {
        &Body<HumanBody>("humanBodyShirt", kHand, {TORSO(kMain, kMain)}),
        &Body<HumanBody>("humanBodyVest", kHand,
                         {TORSO(kMain, kMain), Box{{0, 0.74f, 0.19f}, {0.5f, 0.4f, 0.04f}, kDark},
                          Box{{-0.14f, 0.8f, 0.21f}, {0.14f, 0.12f, 0.04f}, kMetal},
                          Box{{0.14f, 0.8f, 0.21f}, {0.14f, 0.12f, 0.04f}, kMetal}}),
        &Body<HumanBody>("humanBodyArmour", kHand,
                         {TORSO(kMain, kDark), Box{{0, 0.78f, 0.19f}, {0.56f, 0.4f, 0.06f}, kMetal},
                          Box{{-0.4f, 1.14f, 0}, {0.22f, 0.12f, 0.4f}, kMetal},
                          Box{{0.4f, 1.14f, 0}, {0.22f, 0.12f, 0.4f}, kMetal},
                          Box{{0, 0.72f, -0.25f}, {0.42f, 0.46f, 0.14f}, kDark}}),
    };
    // SHINS stands for two boxes, one per leg, mirrored at x -0.14 and 0.14; extra parts for the
    // feet have to be given as pairs too. With a width of 0.22 a shin covers x 0.03 to 0.25, which
    // leaves a gap between the legs.
    w.boots = {
        &Boots<HumanBoots>("humanBootsPlain", 0.0f, {SHINS(0.3f, 0.22f, kDark)}),
        &Boots<HumanBoots>("humanBootsTall", 0.2f,
                           {SHINS(0.42f, 0.24f, kDark), Box{{-0.14f, 0, 0.17f}, {0.24f, 0.1f, 0.06f}, kMain},
                            Box{{0.14f, 0, 0.17f}, {0.24f, 0.1f, 0.06f}, kMain}}),
        &Boots<HumanBoots>("humanBootsHeavy", -0.1f,
                           {SHINS(0.36f, 0.26f, kMetal), Box{{-0.14f, 0, 0.04f}, {0.28f, 0.12f, 0.4f}, kDark},
                            Box{{0.14f, 0, 0.04f}, {0.28f, 0.12f, 0.4f}, kDark}}),
    };
    // The face plate is part of the eyes, so a human face is skin whatever the side.
    w.eyes = {
        &Eyes<HumanEye>("humanEyesPlain", 0.0f, 0.0f,
                        {Box{{0, 1.34f, kFace}, {0.3f, 0.3f, 0.02f}, kSkin},
                         Box{{-0.07f, 1.48f, kFace + 0.02f}, {0.06f, 0.05f, 0.02f}, kDark},
                         Box{{0.07f, 1.48f, kFace + 0.02f}, {0.06f, 0.05f, 0.02f}, kDark}}),
        &Eyes<HumanEye>("humanEyesShades", 1.0f, 0.5f,
                        {Box{{0, 1.34f, kFace}, {0.3f, 0.3f, 0.02f}, kSkin},
                         Box{{0, 1.46f, kFace + 0.02f}, {0.3f, 0.07f, 0.03f}, kDark}}),
        &Eyes<HumanEye>("humanEyesGoggles", 2.0f, 1.0f,
                        {Box{{0, 1.34f, kFace}, {0.3f, 0.3f, 0.02f}, kSkin},
                         Box{{0, 1.44f, kFace + 0.02f}, {0.32f, 0.1f, 0.05f}, kGlass},
                         Box{{0, 1.46f, 0}, {0.36f, 0.05f, 0.36f}, kDark}}),
    };
    // Stacked parts start where the one below ends: the four steps of humanHatKonus begin at 1.66,
    // 1.74, 1.84 and 1.94, as the first is 0.08 high and the others 0.1. Row order counts, because
    // `w.hats` is filled in this order and OutfitOf picks from it by position, while `humanHats`
    // goes by the type; moving a row changes the first lookup but not the second.
    const HatLook hats[] = {
        {HumanHatType::hat_0_empty, "humanHatEmpty", 0.0f, 0.0f, {}},
        {HumanHatType::hat_1_hair,
         "humanHatHair",
         0.0f,
         0.0f,
         {Box{{0, kHeadTop, 0}, {0.36f, 0.07f, 0.36f}, kHair},
          Box{{0, 1.4f, -0.18f}, {0.36f, 0.3f, 0.04f}, kHair}}},
        {HumanHatType::hat_2_cap,
         "humanHatCap",
         5.0f,
         0.0f,
         {Box{{0, kHeadTop, 0}, {0.37f, 0.1f, 0.37f}, kMain},
          Box{{0, kHeadTop, 0.26f}, {0.3f, 0.03f, 0.18f}, kMain}}},
        {HumanHatType::hat_3_capBack,
         "humanHatCapBack",
         5.0f,
         0.1f,
         {Box{{0, kHeadTop, 0}, {0.37f, 0.1f, 0.37f}, kMain},
          Box{{0, kHeadTop, -0.26f}, {0.3f, 0.03f, 0.18f}, kMain}}},
        {HumanHatType::hat_4_helmet,
         "humanHatHelmet",
         25.0f,
         -0.2f,
         {Box{{0, 1.58f, 0}, {0.42f, 0.18f, 0.42f}, kMetal}, Box{{0, 1.56f, 0}, {0.5f, 0.03f, 0.5f}, kMetal},
          Box{{0, 1.76f, 0}, {0.3f, 0.06f, 0.3f}, kMetal}}},
        {HumanHatType::hat_5_punk,
         "humanHatPunk",
         0.0f,
         0.3f,
         {Box{{0, kHeadTop, -0.04f}, {0.08f, 0.2f, 0.34f}, kMain}}},
        {HumanHatType::hat_6_konus,
         "humanHatKonus",
         8.0f,
         0.0f,
         {Box{{0, kHeadTop, 0}, {0.4f, 0.08f, 0.4f}, kMain},
          Box{{0, kHeadTop + 0.08f, 0}, {0.28f, 0.1f, 0.28f}, kWhite},
          Box{{0, kHeadTop + 0.18f, 0}, {0.18f, 0.1f, 0.18f}, kMain},
          Box{{0, kHeadTop + 0.28f, 0}, {0.08f, 0.1f, 0.08f}, kWhite}}},
        {HumanHatType::hat_7_povar,
         "humanHatPovar",
         3.0f,
         0.0f,
         {Box{{0, kHeadTop, 0}, {0.36f, 0.2f, 0.36f}, kWhite},
          Box{{0, kHeadTop + 0.2f, 0}, {0.46f, 0.14f, 0.46f}, kWhite}}},
        {HumanHatType::hat_8_soloma,
         "humanHatSoloma",
         4.0f,
         0.0f,
         {Box{{0, 1.6f, 0}, {0.7f, 0.03f, 0.7f}, kStraw},
          Box{{0, kHeadTop - 0.03f, 0}, {0.36f, 0.14f, 0.36f}, kStraw},
          Box{{0, kHeadTop + 0.01f, 0}, {0.38f, 0.04f, 0.38f}, kMain}}},
        {HumanHatType::hat_9_hvost,
         "humanHatHvost",
         0.0f,
         0.1f,
         {Box{{0, kHeadTop, 0}, {0.36f, 0.07f, 0.36f}, kHair},
          Box{{0, 1.5f, -0.22f}, {0.1f, 0.16f, 0.1f}, kHair},
          Box{{0, 1.22f, -0.26f}, {0.08f, 0.3f, 0.08f}, kHair}}},
        {HumanHatType::hat_10_punk2,
         "humanHatPunk2",
         0.0f,
         0.2f,
         {Box{{-0.12f, kHeadTop, 0}, {0.07f, 0.16f, 0.07f}, kMain},
          Box{{0.12f, kHeadTop, 0}, {0.07f, 0.16f, 0.07f}, kMain},
          Box{{0, kHeadTop, 0.1f}, {0.07f, 0.2f, 0.07f}, kMain},
          Box{{0, kHeadTop, -0.1f}, {0.07f, 0.2f, 0.07f}, kMain},
          Box{{0, kHeadTop, 0}, {0.36f, 0.03f, 0.36f}, kHair}}},
        {HumanHatType::hat_11_treug,
         "humanHatTreug",
         6.0f,
         0.0f,
         {Box{{0, kHeadTop - 0.02f, 0}, {0.56f, 0.06f, 0.5f}, kDark},
          Box{{0, kHeadTop + 0.04f, -0.04f}, {0.4f, 0.1f, 0.36f}, kDark},
          Box{{0, kHeadTop + 0.02f, 0.24f}, {0.2f, 0.08f, 0.06f}, kMain}}},
    };
    for (const HatLook& h : hats) {
        // The values are copied out of the row for the closure, since the table ends with this
        // method while the template lives on.
        const HumanHatType type = h.type;
        const Template& t =
            Piece<HumanHat>(h.name, h.boxes, [type, hp = h.hp, speed = h.speed](HumanHat& hat) {
                hat.humanHatType = type;
                hat.hpChanger = hp;
                hat.speedChanger = speed;
            });
        // The index is not checked, so a type has to be below 12. HumanHatOf dereferences its slot
        // without a test, so each type it can be asked for needs a row in the table.
        humanHats[static_cast<std::size_t>(type)] = &t;
        w.hats.push_back(&t);
    }
}

// The same scheme as for humans, with the lists again serving as item ids. Of these pieces only
// the bodies and the crown contain the main paint; the rest look alike on every side.
void EquipmentTemplates::Store::MakeAliens() {
    Wardrobe& w = wardrobes[1];
    w.bodies = {
        &Body<AlienBody>("alienBodyPlain", kHand, {TORSO(kMain, kMain)}),
        &Body<AlienBody>("alienBodyCrest", kHand,
                         {TORSO(kMain, kMain), Box{{0, 0.8f, -0.2f}, {0.08f, 0.6f, 0.14f}, kGlow},
                          Box{{0, 0.78f, 0.19f}, {0.2f, 0.2f, 0.04f}, kGlow}}),
        &Body<AlienBody>("alienBodySpikes", kHand,
                         {TORSO(kMain, kDark), Box{{-0.42f, 1.3f, 0}, {0.08f, 0.22f, 0.08f}, kMetal},
                          Box{{0.42f, 1.3f, 0}, {0.08f, 0.22f, 0.08f}, kMetal},
                          Box{{0, 0.7f, -0.22f}, {0.5f, 0.56f, 0.08f}, kGlow}}),
    };
    w.boots = {
        &Boots<AlienBoots>("alienBootsPlain", 0.0f, {SHINS(0.3f, 0.2f, kDark)}),
        &Boots<AlienBoots>("alienBootsHover", 0.3f,
                           {SHINS(0.34f, 0.22f, kDark), Box{{-0.14f, 0, 0}, {0.3f, 0.05f, 0.4f}, kGlow},
                            Box{{0.14f, 0, 0}, {0.3f, 0.05f, 0.4f}, kGlow}}),
        &Boots<AlienBoots>(
            "alienBootsClaws", 0.1f,
            {SHINS(0.34f, 0.22f, kMetal), Box{{-0.14f, 0, 0.22f}, {0.22f, 0.06f, 0.12f}, kDark},
             Box{{0.14f, 0, 0.22f}, {0.22f, 0.06f, 0.12f}, kDark}}),
    };
    // Unlike the human and zombie eyes these have no face plate, so the head's own surface shows
    // around them.
    w.eyes = {
        &Eyes<AlienEye>("alienEyeCyclops", 0.0f, 0.0f,
                        {Box{{0, 1.42f, kFace}, {0.16f, 0.14f, 0.04f}, kGlow}}),
        &Eyes<AlienEye>("alienEyesPair", 1.5f, 0.5f,
                        {Box{{-0.08f, 1.44f, kFace}, {0.1f, 0.12f, 0.04f}, kGlass},
                         Box{{0.08f, 1.44f, kFace}, {0.1f, 0.12f, 0.04f}, kGlass}}),
        &Eyes<AlienEye>("alienEyeBand", 3.0f, 1.0f, {Box{{0, 1.42f, kFace}, {0.36f, 0.08f, 0.05f}, kGlow}}),
    };
    // The ball of the antenna starts at kHeadTop + 0.22, exactly the height of the rod. The dome
    // goes from 1.3 to 1.74 and is 0.44 wide, so it encloses the whole head, which ends at 1.66
    // and is 0.34 wide.
    w.hats = {
        &Hat<AlienHat>("alienHatAntenna", 0.0f, 0.0f,
                       {Box{{0, kHeadTop, 0}, {0.03f, 0.22f, 0.03f}, kDark},
                        Box{{0, kHeadTop + 0.22f, 0}, {0.08f, 0.08f, 0.08f}, kGlow}}),
        &Hat<AlienHat>("alienHatDome", 15.0f, -0.1f,
                       {Box{{0, 1.3f, 0}, {0.44f, 0.44f, 0.44f}, kGlass},
                        Box{{0, 1.28f, 0}, {0.48f, 0.05f, 0.48f}, kMetal}}),
        &Hat<AlienHat>("alienHatCrown", 8.0f, 0.1f,
                       {Box{{-0.13f, kHeadTop, 0}, {0.06f, 0.2f, 0.06f}, kMain},
                        Box{{0.13f, kHeadTop, 0}, {0.06f, 0.2f, 0.06f}, kMain},
                        Box{{0, kHeadTop, 0}, {0.06f, 0.28f, 0.06f}, kGlow}}),
    };
}

// The torso boxes are written out because TORSO would add its own hanging arms. An arm of the
// first two bodies is 0.5 deep around z 0.05, so it reaches from -0.2 to 0.3; the hunched body has
// thick arms that hang from 1.2 down to 0.7. Only the bodies use the main paint, so the side's
// colour shows there and not on feet, eyes or hats.
void EquipmentTemplates::Store::MakeZombies() {
    Wardrobe& w = wardrobes[2];
    // Zombie bodies hang their arms forward, as zombies do.
    w.bodies = {
        &Body<ZombieBody>(
            "zombieBodyRags", kHand,
            {Box{{0, 0.6f, 0}, {0.66f, 0.1f, 0.42f}, kDark}, Box{{0, 0.7f, 0}, {0.62f, 0.48f, 0.38f}, kMain},
             Box{{0, 1.18f, 0}, {0.82f, 0.14f, 0.44f}, kMain},
             Box{{-0.39f, 1.1f, 0.05f}, {0.14f, 0.14f, 0.5f}, kRot},
             Box{{0.39f, 1.1f, 0.05f}, {0.14f, 0.14f, 0.5f}, kRot}}),
        &Body<ZombieBody>(
            "zombieBodyRibs", kHand,
            {Box{{0, 0.6f, 0}, {0.66f, 0.1f, 0.42f}, kDark}, Box{{0, 0.7f, 0}, {0.62f, 0.48f, 0.38f}, kMain},
             Box{{0, 1.18f, 0}, {0.82f, 0.14f, 0.44f}, kMain},
             Box{{0, 0.82f, 0.19f}, {0.44f, 0.04f, 0.04f}, kWhite},
             Box{{0, 0.94f, 0.19f}, {0.44f, 0.04f, 0.04f}, kWhite},
             Box{{0, 1.06f, 0.19f}, {0.44f, 0.04f, 0.04f}, kWhite},
             Box{{-0.39f, 1.1f, 0.05f}, {0.14f, 0.14f, 0.5f}, kRot},
             Box{{0.39f, 1.1f, 0.05f}, {0.14f, 0.14f, 0.5f}, kRot}}),
        &Body<ZombieBody>(
            "zombieBodyHunch", kHand,
            {Box{{0, 0.6f, 0}, {0.66f, 0.1f, 0.42f}, kDark}, Box{{0, 0.7f, 0}, {0.62f, 0.48f, 0.38f}, kMain},
             Box{{0, 1.1f, -0.12f}, {0.7f, 0.3f, 0.4f}, kRot},
             Box{{-0.42f, 0.7f, 0.05f}, {0.18f, 0.5f, 0.2f}, kRot},
             Box{{0.42f, 0.7f, 0.05f}, {0.18f, 0.5f, 0.2f}, kRot}}),
    };
    // The two wrappings of zombieFeetRags sit at different heights on purpose of the look: 0.12 to
    // 0.22 on one leg and 0.2 to 0.28 on the other.
    w.boots = {
        &Boots<ZombieBoots>("zombieFeetBare", 0.0f, {SHINS(0.3f, 0.2f, kRot)}),
        &Boots<ZombieBoots>(
            "zombieFeetRags", 0.1f,
            {SHINS(0.3f, 0.2f, kRot), Box{{-0.14f, 0.12f, 0.02f}, {0.24f, 0.1f, 0.34f}, kDark},
             Box{{0.14f, 0.2f, 0.02f}, {0.24f, 0.08f, 0.34f}, kDark}}),
        &Boots<ZombieBoots>(
            "zombieFeetChains", -0.1f,
            {SHINS(0.3f, 0.2f, kRot), Box{{-0.14f, 0.04f, 0.02f}, {0.26f, 0.06f, 0.36f}, kMetal},
             Box{{0.14f, 0.04f, 0.02f}, {0.26f, 0.06f, 0.36f}, kMetal}}),
    };
    // Each face starts with a plate in the rot paint, which covers the front of the head as the
    // skin plate does for humans.
    w.eyes = {
        &Eyes<ZombieEye>("zombieEyesDim", 0.0f, 0.0f,
                         {Box{{0, 1.34f, kFace}, {0.3f, 0.3f, 0.02f}, kRot},
                          Box{{-0.07f, 1.46f, kFace + 0.02f}, {0.07f, 0.07f, 0.02f}, kWhite},
                          Box{{0.07f, 1.46f, kFace + 0.02f}, {0.05f, 0.05f, 0.02f}, kWhite}}),
        &Eyes<ZombieEye>("zombieEyesGlow", 1.0f, 0.5f,
                         {Box{{0, 1.34f, kFace}, {0.3f, 0.3f, 0.02f}, kRot},
                          Box{{-0.07f, 1.46f, kFace + 0.02f}, {0.08f, 0.06f, 0.03f}, kGlow},
                          Box{{0.07f, 1.46f, kFace + 0.02f}, {0.08f, 0.06f, 0.03f}, kGlow}}),
    };
    w.hats = {
        &Hat<ZombieHat>("zombieHatBald", 0.0f, 0.0f, {Box{{0, kHeadTop, 0}, {0.3f, 0.03f, 0.3f}, kRot}}),
        &Hat<ZombieHat>("zombieHatBrain", 5.0f, 0.0f,
                        {Box{{0.04f, kHeadTop - 0.04f, 0.02f}, {0.26f, 0.12f, 0.28f}, kSkin},
                         Box{{-0.08f, kHeadTop + 0.02f, -0.04f}, {0.12f, 0.08f, 0.16f}, kSkin}}),
        &Hat<ZombieHat>("zombieHatBolts", 12.0f, -0.1f,
                        {Box{{-0.2f, 1.4f, 0}, {0.08f, 0.08f, 0.08f}, kMetal},
                         Box{{0.2f, 1.4f, 0}, {0.08f, 0.08f, 0.08f}, kMetal},
                         Box{{0, kHeadTop, 0}, {0.36f, 0.05f, 0.36f}, kDark}}),
    };
}

// Fills only the bodies. The hat, eye and boot lists of this wardrobe stay empty, which the row of
// the bull in OutfitOf matches with -1. The hump stands on the body's top at 0.82, and each horn
// is a flat stub with an upright tip that overlaps it between 0.86 and 0.9.
void EquipmentTemplates::Store::MakeNeutrals() {
    // The bull's hump and horns, in the beast frame (body 0.36 to 0.82 high, head forward at z 0.68).
    wardrobes[3].bodies = {
        &Body<NeutralBody>("neutralBodyBull", {0, 0.6f, 0.8f},
                           {Box{{0, 0.82f, 0.2f}, {0.5f, 0.14f, 0.44f}, kHide},
                            Box{{-0.24f, 0.82f, 0.72f}, {0.1f, 0.08f, 0.08f}, kWhite},
                            Box{{0.24f, 0.82f, 0.72f}, {0.1f, 0.08f, 0.08f}, kWhite},
                            Box{{-0.29f, 0.86f, 0.72f}, {0.06f, 0.18f, 0.06f}, kWhite},
                            Box{{0.29f, 0.86f, 0.72f}, {0.06f, 0.18f, 0.06f}, kWhite}}),
    };
}

#undef TORSO
#undef SHINS

EquipmentTemplates::EquipmentTemplates() : store_(std::make_unique<Store>()) {
    // Row i gives the name and colour of Paint value i. The array has a fixed size, so a row too
    // few still compiles and leaves a null name at the end. The main paint carries the name
    // kMainMaterial and a light grey as its colour before any side's material is applied.
    const std::pair<const char*, Color> paints[kPaints] = {
        {kMainMaterial, Color(0.8f, 0.8f, 0.8f, 1.0f)},   {"stuffDark", Color(0.22f, 0.22f, 0.25f, 1.0f)},
        {"stuffSkin", Color(0.87f, 0.68f, 0.52f, 1.0f)},  {"stuffHair", Color(0.36f, 0.22f, 0.1f, 1.0f)},
        {"stuffGlass", Color(0.25f, 0.65f, 0.95f, 1.0f)}, {"stuffMetal", Color(0.62f, 0.64f, 0.68f, 1.0f)},
        {"stuffGlow", Color(0.45f, 1.0f, 0.35f, 1.0f)},   {"stuffStraw", Color(0.92f, 0.8f, 0.42f, 1.0f)},
        {"stuffWhite", Color(0.95f, 0.95f, 0.93f, 1.0f)}, {"stuffRot", Color(0.45f, 0.58f, 0.36f, 1.0f)},
        {"stuffHide", Color(0.36f, 0.24f, 0.16f, 1.0f)},
    };
    // The materials must exist before the Make methods run: MeshOf copies their raw pointers into
    // the templates, and a null taken there would stay.
    for (int i = 0; i < kPaints; ++i) {
        store_->paints[static_cast<std::size_t>(i)] =
            std::make_unique<Material>(paints[i].first, paints[i].second);
    }
    store_->MakeHumans();
    store_->MakeAliens();
    store_->MakeZombies();
    store_->MakeNeutrals();
}

// Defined here because deleting through the unique_ptr needs the full definition of Store.
EquipmentTemplates::~EquipmentTemplates() = default;

// A side outside the four wardrobes gives a shared empty one instead of an error. A negative value
// is covered as well, since the cast turns it into a very large index.
const EquipmentTemplates::Wardrobe& EquipmentTemplates::ForSide(EnumsList::UnitSide side) const {
    static const Wardrobe none;
    const auto i = static_cast<std::size_t>(side);
    return i < store_->wardrobes.size() ? store_->wardrobes[i] : none;
}

// A type out of range falls back to slot 0, so the caller always gets a template to use.
const Template& EquipmentTemplates::HumanHatOf(HumanHatType type) const {
    const auto i = static_cast<std::size_t>(type);
    return *store_->humanHats[i < store_->humanHats.size() ? i : 0];
}

// Looks up the unit's row and turns its four numbers into pieces of its side. The sniper's 9, 2,
// 1, 1 gives humanHatHvost, humanEyesGoggles, humanBodyVest and humanBootsTall. A unit without a
// row gets an outfit with nothing in it.
EquipmentTemplates::Outfit EquipmentTemplates::OutfitOf(BasicUnit::UnitName unitName) const {
    using N = BasicUnit::UnitName;
    using S = EnumsList::UnitSide;
    // The numbers are positions in the lists of the side's wardrobe, counted from 0; -1 stands for
    // wearing nothing of that kind.
    struct Row {
        N unit;
        S side;
        int hat, eyes, body, boots;
    };
    // Item ids per kind: the better armed a kind, the more it wears.
    static constexpr Row kRows[] = {
        {N::humanPistol, S::humans, 2, 0, 0, 0},   {N::humanShootgun, S::humans, 3, 1, 1, 1},
        {N::humanSniper, S::humans, 9, 2, 1, 1},   {N::humanBazzoka, S::humans, 4, 1, 2, 2},
        {N::humanEngineer, S::humans, 6, 2, 1, 1}, {N::alienRifle, S::aliens, 0, 0, 0, 0},
        {N::alienBlaster, S::aliens, 2, 1, 1, 1},  {N::alienRailgun, S::aliens, 2, 2, 2, 2},
        {N::alienBazzoka, S::aliens, 1, 1, 2, 1},  {N::alienEngeneer, S::aliens, 0, 2, 0, 2},
        {N::zombieMounth, S::zombies, 0, 0, 0, 0}, {N::zombieBomb, S::zombies, 1, 1, 1, 1},
        {N::zombieGigant, S::zombies, 2, 1, 2, 2}, {N::zombieEngeneer, S::zombies, 2, 0, 1, 1},
        {N::neutralBull, S::other, -1, -1, 0, -1},
    };
    // The sign is tested before the cast, as -1 would wrap to a huge number. An id past the end of
    // the list also gives null, which Dress skips.
    const auto pick = [](const std::vector<const Template*>& list, int id) -> const Template* {
        return id >= 0 && static_cast<std::size_t>(id) < list.size() ? list[static_cast<std::size_t>(id)]
                                                                     : nullptr;
    };
    for (const Row& r : kRows) {
        if (r.unit == unitName) {
            const Wardrobe& w = ForSide(r.side);
            // Filled by position, so the order hat, eyes, body, boots has to match the order of
            // the fields in Outfit.
            return {pick(w.hats, r.hat), pick(w.eyes, r.eyes), pick(w.bodies, r.body),
                    pick(w.boots, r.boots)};
        }
    }
    return {};
}

// Creates the piece as a child of the figure, so it moves along with it. The stuff component is
// fetched by its base type and used without a test, so `piece` has to be a template made by
// Store::Piece or one that adds such a component.
BasicStuff& EquipmentTemplates::PutOn(GameObject& figure, const Template& piece, Material* sideColour) {
    GameObject& worn = figure.scene().Instantiate(piece, &figure.transform());
    BasicStuff& stuff = *worn.GetComponent<BasicStuff>();
    // A piece without a model has no renderer to colour, and without a side colour the paints are
    // left as they were built.
    if (sideColour != nullptr && stuff.mmr != nullptr) {
        WearerColour::Apply(*stuff.mmr, sideColour);
    }
    return stuff;
}

// Puts on the pieces that are present and returns the body's component, or null if the outfit has
// no body. Callers have to allow for that null. Nothing already worn is taken off, so dressing a
// figure twice leaves it with two sets.
BasicBody* EquipmentTemplates::Dress(GameObject& figure, const Outfit& outfit, Material* sideColour) {
    BasicBody* body = nullptr;
    for (const Template* piece : {outfit.body, outfit.boots, outfit.eyes, outfit.hat}) {
        if (piece != nullptr) {
            BasicStuff& worn = PutOn(figure, *piece, sideColour);
            // PutOn returns the base type for every piece; the pointer comparison finds the body
            // among them before the cast.
            if (piece == outfit.body) {
                body = dynamic_cast<BasicBody*>(&worn);
            }
        }
    }
    return body;
}

}  // namespace regolith
