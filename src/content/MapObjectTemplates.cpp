/*
 * Builds in code the models and templates of the things that stand on the map, and hands them to
 * the controllers that use them. ShapeBuilder turns boxes and pyramids into a mesh whose submesh
 * numbers follow the material list given to AddModel. The constructor makes the materials first,
 * then meshes, then templates whose lambdas hold pointers to both and fill in the GameObject they
 * are given, and last the base layout masks. The WireInto overloads pass on pointers, so this
 * component has to stay alive while the controllers or templates are in use.
 */
#include "content/MapObjectTemplates.h"

#include <array>
#include <tuple>
#include <utility>

#include "content/BaseLayouts.h"
#include "map/Flag.h"
#include "map/FlagSign.h"
#include "map/MapController.h"
#include "map/NeutralSpawner.h"
#include "map/PrefubController.h"
#include "map/Stone.h"
#include "map/StoneRes.h"
#include "map/Tree.h"
#include "map/Wall.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/MeshFilter.h"
#include "platform/ParticleSystem.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "presentation/VFXController.h"

namespace regolith {

namespace {

// Collects flat-shaded shapes into one mesh, one submesh per material slot.
class ShapeBuilder {
public:
    // `zUp` models stand along +z: their object is turned -90 degrees about x when placed.
    explicit ShapeBuilder(Mesh& mesh, bool zUp = false) : mesh_(mesh), zUp_(zUp) { mesh_.Clear(); }
    // The destructor writes the triangle lists, normals and bounds, so a mesh is complete only
    // once its builder is gone. Named builders below therefore end with a brace block or loop
    // body, and unnamed ones at the end of their statement. Normals are computed from the
    // triangles, so they must follow the loop.
    ~ShapeBuilder() {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            mesh_.SetTriangles(slots_[i], static_cast<int>(i));
        }
        mesh_.RecalculateNormals();
        mesh_.RecalculateBounds();
        mesh_.MarkModified();
    }
    // A copy would bring a second destructor that writes to the same mesh.
    ShapeBuilder(const ShapeBuilder&) = delete;
    ShapeBuilder& operator=(const ShapeBuilder&) = delete;

    // An axis-aligned box standing on `base` (its bottom centre).
    ShapeBuilder& Box(Vector3 base, Vector3 size, int slot) {
        const float hx = size.x * 0.5f;
        const float hz = size.z * 0.5f;
        // Corners 0 to 3 go round the bottom and corner i + 4 lies directly above corner i; the
        // faces below rely on this numbering.
        const std::array<Vector3, 8> c{
            Vector3(base.x - hx, base.y, base.z - hz),
            Vector3(base.x + hx, base.y, base.z - hz),
            Vector3(base.x + hx, base.y, base.z + hz),
            Vector3(base.x - hx, base.y, base.z + hz),
            Vector3(base.x - hx, base.y + size.y, base.z - hz),
            Vector3(base.x + hx, base.y + size.y, base.z - hz),
            Vector3(base.x + hx, base.y + size.y, base.z + hz),
            Vector3(base.x - hx, base.y + size.y, base.z + hz),
        };
        // Each face lists its corners so that (b - a) x (c - a) points out of the box. The top
        // goes from corner 4 along +z to 7, then along +x to 6, which gives +y. Reversing a list
        // would turn that face inwards.
        Quad(c[4], c[7], c[6], c[5], slot);  // top
        Quad(c[0], c[1], c[2], c[3], slot);  // bottom
        Quad(c[0], c[4], c[5], c[1], slot);  // front (-z)
        Quad(c[2], c[6], c[7], c[3], slot);  // back (+z)
        Quad(c[3], c[7], c[4], c[0], slot);  // left (-x)
        Quad(c[1], c[5], c[6], c[2], slot);  // right (+x)
        return *this;
    }

    // A four-sided pyramid on a square base.
    ShapeBuilder& Pyramid(Vector3 base, float halfWidth, float height, int slot) {
        const Vector3 top(base.x, base.y + height, base.z);
        const std::array<Vector3, 4> c{Vector3(base.x - halfWidth, base.y, base.z - halfWidth),
                                       Vector3(base.x + halfWidth, base.y, base.z - halfWidth),
                                       Vector3(base.x + halfWidth, base.y, base.z + halfWidth),
                                       Vector3(base.x - halfWidth, base.y, base.z + halfWidth)};
        for (int i = 0; i < 4; ++i) {
            Triangle(c[static_cast<std::size_t>(i)], top, c[static_cast<std::size_t>((i + 1) % 4)], slot);
        }
        Quad(c[0], c[1], c[2], c[3], slot);
        return *this;
    }

    // Two pyramids base to base: a crystal.
    ShapeBuilder& Diamond(Vector3 centre, float halfWidth, float halfHeight, int slot) {
        Pyramid(centre, halfWidth, halfHeight, slot);
        Pyramid(centre, halfWidth, -halfHeight, slot);
        return *this;
    }

private:
    // Each triangle gets three vertices of its own, even where it shares corners with a neighbour.
    // The computed normals then belong to a single face and the edges stay hard. A box costs 6
    // faces x 2 triangles x 3 = 36 vertices.
    void Triangle(Vector3 a, Vector3 b, Vector3 c, int slot) {
        const int first = static_cast<int>(mesh_.vertices.size());
        mesh_.vertices.insert(mesh_.vertices.end(), {Local(a), Local(b), Local(c)});
        auto& list = Slot(slot);
        list.insert(list.end(), {first, first + 1, first + 2});
    }
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, int slot) {
        Triangle(a, b, c, slot);
        Triangle(a, c, d, slot);
    }
    // Turns a point drawn with y up into one for a z-up model: (1, 5, 2) becomes (1, -2, 5).
    // Rotating the object by -90 degrees about x brings it back to (1, 5, 2), so shapes are
    // described the same way for both kinds.
    Vector3 Local(Vector3 v) const { return zUp_ ? Vector3(v.x, -v.z, v.y) : v; }
    std::vector<int>& Slot(int slot) {
        // Slots may be first used in any order: asking for slot 2 first, as the walls do, makes
        // empty lists for 0 and 1, so submesh numbers still match the materials. The number must
        // not be negative, as the cast would make it huge.
        if (slots_.size() <= static_cast<std::size_t>(slot)) {
            slots_.resize(static_cast<std::size_t>(slot) + 1);
        }
        return slots_[static_cast<std::size_t>(slot)];
    }

    Mesh& mesh_;
    bool zUp_ = false;
    std::vector<std::vector<int>> slots_;
};

// Banner on the pole top, crossbar and a ground ring around the plate; slot 0 is the cloth
// (the owner's colour), slot 1 the metal. The ring shows the owner from steep camera angles.
void BuildBanner(ShapeBuilder& b) {
    // Half the width of the flag's 0.36 pole, so the two must change together. The cloth starts at
    // the pole's face and spans x from 0.18 to 2.68, with a tail under its outer end from 1.88.
    // The crossbar starts at 0.13, slightly inside the pole, which leaves no gap.
    constexpr float kPoleHalf = 0.18f;
    constexpr float kTop = 5.0f;
    b.Box({kPoleHalf + 1.25f, kTop - 1.6f, 0}, {2.5f, 1.6f, 0.1f}, 0)
        .Box({kPoleHalf + 2.1f, kTop - 2.05f, 0}, {0.8f, 0.45f, 0.1f}, 0)
        .Box({kPoleHalf + 1.3f, kTop, 0}, {2.7f, 0.12f, 0.14f}, 1);
    constexpr float kRingOuter = 2.3f;
    constexpr float kRingWidth = 0.3f;
    constexpr float kRingHeight = 0.16f;
    // The bars are centred 1.0 from the middle and cover 0.85 to 1.15, so they show beyond the
    // flag's 1.9 wide plate, whose edge is at 0.95. The two side bars are shortened to 1.7 to fit
    // between the others without overlapping.
    const float edge = (kRingOuter - kRingWidth) * 0.5f;
    b.Box({0, 0, -edge}, {kRingOuter, kRingHeight, kRingWidth}, 0)
        .Box({0, 0, edge}, {kRingOuter, kRingHeight, kRingWidth}, 0)
        .Box({-edge, 0, 0}, {kRingWidth, kRingHeight, kRingOuter - 2 * kRingWidth}, 0)
        .Box({edge, 0, 0}, {kRingWidth, kRingHeight, kRingOuter - 2 * kRingWidth}, 0);
}

// Material i is drawn on submesh i, so the list has to follow the slot numbers used when the mesh
// was built. Mesh and materials are passed as plain pointers and must outlive the object.
MeshRenderer& AddModel(GameObject& object, Mesh& mesh, std::vector<Material*> materials) {
    object.AddComponent<MeshFilter>(&mesh);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterials(std::move(materials));
    return renderer;
}

GameObject& AddChildModel(GameObject& parent, const char* name, Mesh& mesh,
                          std::vector<Material*> materials) {
    GameObject& child = parent.scene().CreateGameObject(name, &parent.transform());
    AddModel(child, mesh, std::move(materials));
    return child;
}

}  // namespace

MapObjectTemplates::MapObjectTemplates() {
    // Faction parts are "main": a renderer instances it as "main (Instance)", which colouring swaps.
    Material* main = &NewMaterial(kMainMaterial, Color(0.8f, 0.8f, 0.8f, 1.0f));
    Material* concrete = &NewMaterial("concrete", Color(0.55f, 0.55f, 0.58f, 1.0f));
    Material* rock = &NewMaterial("rock", Color(0.45f, 0.42f, 0.40f, 1.0f));
    Material* ore = &NewMaterial("ore", Color(0.75f, 0.55f, 0.25f, 1.0f));
    Material* crystal = &NewMaterial("crystal", Color(0.35f, 0.85f, 0.95f, 1.0f));
    Material* bark = &NewMaterial("bark", Color(0.40f, 0.27f, 0.18f, 1.0f));
    Material* leafGreen = &NewMaterial("leaves", Color(0.30f, 0.66f, 0.28f, 1.0f));
    Material* leafLight = &NewMaterial("lightLeaves", Color(0.45f, 0.74f, 0.30f, 1.0f));
    Material* firGreen = &NewMaterial("firNeedles", Color(0.16f, 0.48f, 0.30f, 1.0f));
    Material* firDark = &NewMaterial("darkFirNeedles", Color(0.12f, 0.38f, 0.26f, 1.0f));
    Material* metal = &NewMaterial("metal", Color(0.30f, 0.30f, 0.33f, 1.0f));
    Material* burrow = &NewMaterial("burrow", Color(0.30f, 0.22f, 0.15f, 1.0f));
    Material* neutralWhite = &NewMaterial("neutralCloth", Color::white());

    // Walls and towers, as their tool icons draw them: coursed concrete blocks over a dark core,
    // capped in the owner's colour; a tower has a window slit on each face and battlements.
    Mesh* wallH = &NewMesh("bigWallHorisontal");
    Mesh* wallV = &NewMesh("bigWallVertical");
    for (auto [mesh, alongX] : {std::pair{wallH, true}, std::pair{wallV, false}}) {
        ShapeBuilder b(*mesh);
        // Here `at` and `length` run along the wall and `depth` across it, so both wall meshes
        // come from one set of numbers.
        const auto box = [&b, along = alongX](float at, float y, float length, float height, float depth,
                                              int slot) {
            b.Box(along ? Vector3(at, y, 0) : Vector3(0, y, at),
                  along ? Vector3(length, height, depth) : Vector3(depth, height, length), slot);
        };
        // The core is 0.44 deep against the blocks' 0.5, so it lies 0.03 behind their faces. Its
        // height equals the three courses, 3 x 0.35 = 1.05, which is where the cap begins.
        box(0, 0, 0.96f, 1.05f, 0.44f, 2);
        constexpr float kCourse = 0.35f;
        for (int row = 0; row < 3; ++row) {
            const float y = kCourse * static_cast<float>(row);
            // Courses alternate three whole blocks with two whole and two halves, as bricks lie.
            const std::vector<std::pair<float, float>> blocks =
                row % 2 == 0 ? std::vector<std::pair<float, float>>{{-1.0f / 3.0f, 1.0f / 3.0f},
                                                                    {0, 1.0f / 3.0f},
                                                                    {1.0f / 3.0f, 1.0f / 3.0f}}
                             : std::vector<std::pair<float, float>>{{-5.0f / 12.0f, 1.0f / 6.0f},
                                                                    {-1.0f / 6.0f, 1.0f / 3.0f},
                                                                    {1.0f / 6.0f, 1.0f / 3.0f},
                                                                    {5.0f / 12.0f, 1.0f / 6.0f}};
            // Each course adds up to a length of 1. In the middle one the halves cover -1/2 to
            // -1/3 and 1/3 to 1/2 and the whole blocks meet at 0, so its joints fall on the
            // centres of the blocks above and below.
            for (auto [centre, length] : blocks) {
                // Taking 0.03 off length and height and lifting by 0.015 leaves 0.03 wide joints,
                // through which the dark core shows.
                box(centre, y + 0.015f, length - 0.03f, kCourse - 0.03f, 0.5f, 0);
            }
        }
        box(0, 1.05f, 1.04f, 0.18f, 0.58f, 1);
    }
    Mesh* tower = &NewMesh("bigTower");
    {
        ShapeBuilder b(*tower);
        b.Box({0, 0, 0}, {0.9f, 1.8f, 0.9f}, 0).Box({0, 1.8f, 0}, {1.0f, 0.22f, 1.0f}, 1);
        // Centred at 0.36 and 0.28 wide, the corner blocks end at 0.5, flush with the 1.0 wide
        // slab under them.
        for (float x : {-0.36f, 0.36f}) {
            for (float z : {-0.36f, 0.36f}) {
                b.Box({x, 2.02f, z}, {0.28f, 0.3f, 0.28f}, 1);
            }
        }
        // Two crossed bars run right through the 0.9 wide body and stick out 0.01 at each end. Two
        // boxes thus give four slits, and none lies in the same plane as a wall face.
        b.Box({0, 1.05f, 0}, {0.16f, 0.45f, 0.92f}, 2).Box({0, 1.05f, 0}, {0.92f, 0.45f, 0.16f}, 2);
    }
    struct WallKind {
        const char* suffix;
        Mesh* mesh;
        WallType type;
    };
    // The order has to match the members of RaceWalls, because the loop below fills that struct by
    // position.
    const std::array<WallKind, 3> wallKinds{{{"BigWallHorisontal", wallH, WallType::bigHorisontal},
                                             {"BigWallVertical", wallV, WallType::bigVertical},
                                             {"BigTower", tower, WallType::bigTower}}};
    for (auto [race, slots] :
         {std::pair{"human", &human_}, std::pair{"alien", &alien_}, std::pair{"zombie", &zombie_}}) {
        std::array<const Template*, 3> made{};
        for (std::size_t k = 0; k < wallKinds.size(); ++k) {
            // A copy, because the lambda can run after the loop and its array are gone. `bars`
            // points at a member of this component instead and is valid as long as the component
            // is.
            const WallKind kind = wallKinds[k];
            const HealthBarLook* bars = &bars_;
            made[k] = &NewTemplate(std::string(race) + kind.suffix,
                                   [kind, concrete, main, metal, bars](GameObject& o) {
                                       Wall& wall = o.AddComponent<Wall>();
                                       wall.walltype = kind.type;
                                       wall.mmr = &AddModel(o, *kind.mesh, {concrete, main, metal});
                                       bars->Attach(o, wall, kind.type == WallType::bigTower ? 2.8f : 1.8f);
                                   });
        }
        *slots = {made[0], made[1], made[2]};
    }

    // Trees, as the tool's icon draws them: a leafy crown on a trunk, and a fir of stacked cones;
    // three sizes each, one child model per stage.
    std::array<Mesh*, 3> leafy{&NewMesh("treeCrownStart"), &NewMesh("treeCrownMiddle"),
                               &NewMesh("treeCrownFull")};
    std::array<Mesh*, 3> firs{&NewMesh("firStart"), &NewMesh("firMiddle"), &NewMesh("firFull")};
    for (std::size_t s = 0; s < leafy.size(); ++s) {
        // The stages get scales 0.4, 0.7 and 1.0. The trunk grows more slowly, to 0.53, 0.665 and
        // 0.8, and its box reaches 0.1 into the crown so that the two join without a gap.
        const float scale = 0.4f + 0.3f * static_cast<float>(s);
        const float trunk = 0.35f + 0.45f * scale;
        ShapeBuilder(*leafy[s])
            .Box({0, 0, 0}, {0.16f * scale + 0.06f, trunk + 0.1f, 0.16f * scale + 0.06f}, 0)
            .Box({0, trunk, 0}, {0.95f * scale, 0.65f * scale, 0.95f * scale}, 1)
            .Box({0, trunk + 0.15f * scale, 0}, {1.25f * scale, 0.38f * scale, 0.6f * scale}, 1)
            .Box({0, trunk + 0.15f * scale, 0}, {0.6f * scale, 0.38f * scale, 1.25f * scale}, 1)
            .Box({0, trunk + 0.65f * scale, 0}, {0.55f * scale, 0.3f * scale, 0.55f * scale}, 1);
        ShapeBuilder fir(*firs[s]);
        fir.Box({0, 0, 0}, {0.14f * scale + 0.05f, 0.3f * scale + 0.1f, 0.14f * scale + 0.05f}, 0);
        // At full size the tiers start at 0.3, 0.75 and 1.2 and end at 1.15, 1.5 and 1.85. Each
        // begins below the tip of the one beneath it and is narrower, which gives the stepped
        // outline.
        for (int tier = 0; tier < 3; ++tier) {
            const float t = static_cast<float>(tier);
            fir.Pyramid({0, (0.3f + 0.45f * t) * scale, 0}, (0.6f - 0.15f * t) * scale,
                        (0.85f - 0.1f * t) * scale, 1);
        }
    }
    for (auto [list, crowns, leaves, name] : {std::tuple{&redTrees_, leafy, leafGreen, "leafy"},
                                              std::tuple{&violetTrees_, firs, firGreen, "fir"}}) {
        for (int variant = 0; variant < 2; ++variant) {
            Material* leafMaterial = variant == 0 ? leaves : (leaves == leafGreen ? leafLight : firDark);
            list->push_back(&NewTemplate(
                std::string(name) + "Tree" + std::to_string(variant),
                [crowns, leafMaterial, bark](GameObject& o) {
                    Tree& tree = o.AddComponent<Tree>();
                    // Both crown kinds use slot 0 for the trunk and slot 1 for the foliage, so one
                    // lambda serves leafy trees and firs.
                    tree.startModel = &AddChildModel(o, "startModel", *crowns[0], {bark, leafMaterial});
                    tree.middleModel = &AddChildModel(o, "middleModel", *crowns[1], {bark, leafMaterial});
                    tree.fullModel = &AddChildModel(o, "fullModel", *crowns[2], {bark, leafMaterial});
                }));
        }
    }

    // Stones: a low block with a pointed top over the whole footprint.
    for (int size = 0; size <= 2; ++size) {
        Mesh* mesh = &NewMesh("stone" + std::to_string(2 * size + 1));
        // Sizes 0, 1 and 2 give sides of 1, 3 and 5. Size 1 is a block 2.7 wide and 0.8 high, with
        // a top whose base is 2.4 wide and so rests within the block.
        const float side = static_cast<float>(2 * size + 1);
        ShapeBuilder(*mesh)
            .Box({0, 0, 0}, {side * 0.9f, 0.5f + 0.3f * size, side * 0.9f}, 0)
            .Pyramid({0, 0.5f + 0.3f * size, 0}, side * 0.4f, 0.6f + 0.4f * size, 0);
        const Template& t =
            NewTemplate("stone" + std::to_string(2 * size + 1) + "x" + std::to_string(2 * size + 1),
                        [size, mesh, rock](GameObject& o) {
                            o.AddComponent<Stone>().size = size;
                            AddModel(o, *mesh, {rock});
                        });
        stonesAll_.push_back(&t);
        if (size == 0) {
            stones1x1_.push_back(&t);
        } else if (size == 1) {
            stones3x3_.push_back(&t);
        } else if (size == 2) {
            stones5x5_.push_back(&t);
        }
    }

    // Resource stones and the scattered crystals (which are resource stones too).
    Mesh* oreMesh = &NewMesh("resStone");
    ShapeBuilder(*oreMesh).Pyramid({0, 0, 0}, 0.4f, 0.7f, 0).Box({0.15f, 0, 0.1f}, {0.25f, 0.3f, 0.25f}, 1);
    Mesh* crystalMesh = &NewMesh("cristall");
    ShapeBuilder(*crystalMesh)
        .Diamond({0, 0.5f, 0}, 0.25f, 0.5f, 0)
        .Diamond({0.25f, 0.3f, 0.15f}, 0.12f, 0.3f, 0);
    resStones_.push_back(&NewTemplate("resStone", [oreMesh, rock, ore](GameObject& o) {
        o.AddComponent<StoneRes>();
        AddModel(o, *oreMesh, {rock, ore});
    }));
    crystals_.push_back(&NewTemplate("cristallResStone", [crystalMesh, crystal](GameObject& o) {
        o.AddComponent<StoneRes>().crystal = true;
        AddModel(o, *crystalMesh, {crystal});
    }));

    // The flag: plate, stepped foot, a thick pole and a tip, tall enough to read from the default
    // camera; the banner is its own object.
    Mesh* pole = &NewMesh("flagPole");
    ShapeBuilder(*pole)
        .Box({0, 0, 0}, {1.9f, 0.22f, 1.9f}, 1)
        .Box({0, 0.22f, 0}, {0.9f, 0.25f, 0.9f}, 0)
        .Box({0, 0.47f, 0}, {0.36f, 4.6f, 0.36f}, 0)
        .Pyramid({0, 5.07f, 0}, 0.3f, 0.45f, 0);
    // Captures `this` because neutralFlagSign is still null at this point of the constructor and
    // is read only when the lambda runs. A flag made while it is null gets no banner.
    flag_ = &NewTemplate("flag", [this, pole, metal, concrete](GameObject& o) {
        Flag& flag = o.AddComponent<Flag>();
        AddModel(o, *pole, {metal, concrete});
        // An untaken flag flies the neutral banner, placed as a fall back to neutral places it.
        if (neutralFlagSign != nullptr) {
            // The neutral cloth is modelled with z up, so this turn stands it upright at the
            // position the flag has now. The banner is reached from the flag through
            // flagColorObject.
            GameObject& banner = o.scene().Instantiate(*neutralFlagSign, o.transform().position(),
                                                       Quaternion::Euler(-90.0f, 0.0f, 0.0f));
            flag.flagColorObject = banner.GetComponent<FlagSign>();
            if (flag.flagColorObject != nullptr) {
                flag.flagColorObject->factionName = FactionName::neutralFlag;
            }
        }
    });
    // Captured banners are placed upright; the neutral one is placed turned -90 degrees about x.
    Mesh* cloth = &NewMesh("flagCloth");
    {
        ShapeBuilder b(*cloth);
        BuildBanner(b);
    }
    Mesh* neutralCloth = &NewMesh("neutralFlagCloth");
    {
        ShapeBuilder b(*neutralCloth, true);
        BuildBanner(b);
    }
    // A null cloth material means the owner's colour, so the cloth gets the shared `main`
    // material. The neutral banner passes its own white one and has no slot under that name.
    auto sign = [this, main, metal](const char* name, Mesh* mesh, Material* clothMaterial) {
        return &NewTemplate(name, [mesh, clothMaterial, main, metal](GameObject& o) {
            FlagSign& banner = o.AddComponent<FlagSign>();
            banner.bodyRenderer =
                &AddModel(o, *mesh, {clothMaterial != nullptr ? clothMaterial : main, metal});
            banner.ps = &o.AddComponent<ParticleSystem>();
        });
    };
    humanFlagSign = sign("humanFlagSign", cloth, nullptr);
    alienFlagSign = sign("alienFlagSign", cloth, nullptr);
    zombieFlagSign = sign("zombieFlagSign", cloth, nullptr);
    neutralFlagSign = sign("neutralFlagSign", neutralCloth, neutralWhite);

    // The neutral spawner: a burrow ringed with rocks.
    Mesh* burrowMesh = &NewMesh("neutralSpawner");
    {
        ShapeBuilder b(*burrowMesh);
        b.Box({0, 0, 0}, {1.2f, 0.1f, 1.2f}, 0);
        // Each pass sets one rock on the x axis and one on the z axis, at -0.6 and then at 0.6.
        // The four stand on the middles of the plate's edges, the pair on x being 0.1 higher.
        for (int i = -1; i <= 1; i += 2) {
            b.Pyramid({0.6f * static_cast<float>(i), 0, 0}, 0.25f, 0.5f, 1)
                .Pyramid({0, 0, 0.6f * static_cast<float>(i)}, 0.25f, 0.4f, 1);
        }
    }
    spawner_ = &NewTemplate("neutralSpawner", [burrowMesh, burrow, rock](GameObject& o) {
        auto& spawner = o.AddComponent<NeutralSpawner>();
        spawner.source = &o.AddComponent<AudioSource>();
        spawner.source->spatialBlend = 1.0f;
        AddModel(o, *burrowMesh, {burrow, rock});
    });

    // Base layouts.
    int n = 0;
    for (const auto& drawing : BaseLayouts::StartBaseDrawings()) {
        // masks_ owns the textures and the config lists hold plain pointers. These stay valid when
        // masks_ grows, since that moves the owners and not the textures.
        masks_.push_back(BaseLayouts::MakeMask(drawing, "startBase" + std::to_string(n++)));
        centerStartBaseTexturesConfig.push_back(masks_.back().get());
    }
    n = 0;
    for (const auto& drawing : BaseLayouts::ExpansionDrawings()) {
        masks_.push_back(BaseLayouts::MakeMask(drawing, "base" + std::to_string(n++)));
        centerBaseTexturesConfig.push_back(masks_.back().get());
    }
}

// The constructor has finished all these templates, so this can run as soon as the component
// exists, but it must come before the fields are read. A new race or wall kind needs its own lines
// here as well.
void MapObjectTemplates::WireInto(PrefubController& prefubs) const {
    prefubs.cristallPrefubList = crystals_;
    prefubs.resStonePrefubList = resStones_;
    prefubs.stone1x1PrefubList = stones1x1_;
    prefubs.stone3x3PrefubList = stones3x3_;
    prefubs.stone5x5PrefubList = stones5x5_;
    prefubs.stoneAllSizesPrefubList = stonesAll_;
    prefubs.redTreesPrefubList = redTrees_;
    prefubs.violeteTreesPrefubList = violetTrees_;
    prefubs.flagPrefub = flag_;
    prefubs.neutralSpawnerPrefub = spawner_;
    prefubs.humanBigWallHorisontal = human_.horizontal;
    prefubs.humanBigWallVertical = human_.vertical;
    prefubs.humanBigTower = human_.tower;
    prefubs.alienBigWallHorisontal = alien_.horizontal;
    prefubs.alienBigWallVertical = alien_.vertical;
    prefubs.alienBigTower = alien_.tower;
    prefubs.zombieBigWallHorisontal = zombie_.horizontal;
    prefubs.zombieBigWallVertical = zombie_.vertical;
    prefubs.zombieBigTower = zombie_.tower;
}

void MapObjectTemplates::WireInto(MapController& mapController) const {
    mapController.centerStartBaseTexturesConfig = centerStartBaseTexturesConfig;
    mapController.centerBaseTexturesConfig = centerBaseTexturesConfig;
}

// The neutral entry is the same template the flag's lambda places, so a banner made from it has
// the same model as the one on an untaken flag.
void MapObjectTemplates::WireInto(VFXController& vfx) const {
    vfx.humanFlagFx = humanFlagSign;
    vfx.alienFlagFx = alienFlagSign;
    vfx.zombieFlagFx = zombieFlagSign;
    vfx.neutralFlagFx = neutralFlagSign;
}

}  // namespace regolith
