#include "content/UnitTemplates.h"

#include <array>
#include <cstring>

#include "content/BoxMesh.h"
#include "content/EquipmentTemplates.h"
#include "content/WearerColour.h"
#include "core/ObjectsController.h"
#include "map/PrefubController.h"
#include "platform/AudioSource.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/MeshFilter.h"
#include "platform/Renderer.h"
#include "platform/Rigidbody.h"
#include "platform/Transform.h"
#include "presentation/LODItem.h"
#include "units/BasicWeapon.h"
#include "units/EngneerUnit.h"
#include "units/NeutralUnit.h"
#include "units/TurretUnit.h"
#include "units/Unit.h"
#include "units/UnitBase.h"

namespace regolith {

namespace {

// Adds axis-aligned boxes to a mesh, one submesh per material slot.
class BoxBuilder {
public:
    explicit BoxBuilder(Mesh& mesh) : mesh_(mesh) { mesh_.Clear(); }
    ~BoxBuilder() {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            mesh_.SetTriangles(slots_[i], static_cast<int>(i));
        }
        mesh_.RecalculateNormals();
        mesh_.RecalculateBounds();
        mesh_.MarkModified();
    }
    BoxBuilder(const BoxBuilder&) = delete;
    BoxBuilder& operator=(const BoxBuilder&) = delete;

    // A box standing on `base` (centre of its bottom face).
    BoxBuilder& Box(Vector3 base, Vector3 size, int slot) {
        if (slots_.size() <= static_cast<std::size_t>(slot)) {
            slots_.resize(static_cast<std::size_t>(slot) + 1);
        }
        AppendBox(mesh_, slots_[static_cast<std::size_t>(slot)],
                  {base.x - size.x * 0.5f, base.y, base.z - size.z * 0.5f},
                  {base.x + size.x * 0.5f, base.y + size.y, base.z + size.z * 0.5f});
        return *this;
    }

private:
    Mesh& mesh_;
    std::vector<std::vector<int>> slots_;
};

struct Kind {
    const char* field;
    const char* name;
    BasicUnit::UnitName unitName;
    BasicUnit::UnitType unitType;
    BasicUnit::UnitWeaponType weaponType;
    bool isCivilian;
    int mesh;  // 0 soldier, 1 tank, 2 turret, 3 animal
};

using N = BasicUnit::UnitName;
using T = BasicUnit::UnitType;
using W = BasicUnit::UnitWeaponType;

constexpr Kind kKinds[] = {
    {"humanPistolManPrefub", "humanPistolMan", N::humanPistol, T::unit, W::range, false, 0},
    {"humanShootGunManPrefub", "humanShootGunMan", N::humanShootgun, T::unit, W::range, false, 0},
    {"humanSniperManPrefub", "humanSniperMan", N::humanSniper, T::unit, W::range, false, 0},
    {"humanBazookaManPrefub", "humanBazookaMan", N::humanBazzoka, T::unit, W::range, false, 0},
    {"humanTankPrefub", "humanTank", N::humanTank, T::tank, W::range, false, 1},
    {"humanEngneerPrefub", "humanEngineer", N::humanEngineer, T::unit, W::engeneer, true, 0},
    {"humanGunTurret", "humanGunTurret", N::humanPistol, T::turret, W::range, false, 2},
    {"alienRiflePrefub", "alienRifle", N::alienRifle, T::unit, W::range, false, 0},
    {"alienBlasterPrefub", "alienBlaster", N::alienBlaster, T::unit, W::range, false, 0},
    {"alienRailGunPrefub", "alienRailGun", N::alienRailgun, T::unit, W::range, false, 0},
    {"alienBazzookaPrefub", "alienBazooka", N::alienBazzoka, T::unit, W::range, false, 0},
    {"alienHoverTankPrefub", "alienHoverTank", N::alienHoverTank, T::tank, W::range, false, 1},
    {"alienEngineerPrefub", "alienEngineer", N::alienEngeneer, T::unit, W::engeneer, true, 0},
    {"aliensGunTurret", "alienGunTurret", N::alienRifle, T::turret, W::range, false, 2},
    {"zombieScorpionPrefub", "zombieMiniScorpion", N::zombieMiniScorpion, T::unit, W::melee, false, 3},
    {"zombieMouthPrefub", "zombieMouth", N::zombieMounth, T::unit, W::range, false, 0},
    {"zombieBombPrefub", "zombieBomb", N::zombieBomb, T::unit, W::melee, false, 0},
    {"zombieGigantPrefub", "zombieGigant", N::zombieGigant, T::unit, W::melee, false, 0},
    {"mutantTankPrefub", "mutantTank", N::mutantTank, T::tank, W::range, false, 1},
    {"zombieEngeneerPrefub", "zombieEngineer", N::zombieEngeneer, T::unit, W::engeneer, true, 0},
    {"zombieGunTurret", "zombieGunTurret", N::zombieScorpionShoot, T::turret, W::range, false, 2},
    {"neutralBullPrefub", "neutralBull", N::neutralBull, T::unit, W::melee, false, 3},
};

BasicUnit& AddUnitComponent(GameObject& o, const Kind& k) {
    if (k.unitType == T::turret) {
        return o.AddComponent<TurretUnit>();
    }
    if (k.weaponType == W::engeneer) {
        return o.AddComponent<EngneerUnit>();
    }
    if (k.unitName == N::neutralBull) {
        return o.AddComponent<NeutralUnit>();
    }
    return o.AddComponent<Unit>();
}

GameObject& Child(GameObject& parent, const char* name) {
    GameObject& child = parent.scene().CreateGameObject(name, &parent.transform());
    return child;
}

}  // namespace

UnitTemplates::~UnitTemplates() = default;

UnitTemplates::UnitTemplates() {
    redColorMat = &NewMaterial("redColorMat", Color::red());
    blueColorMat = &NewMaterial("blueColorMat", Color::blue());
    yelowColorMat = &NewMaterial("yelowColorMat", Color::yellow());
    violeteColorMat = &NewMaterial("violeteColorMat", Color::magenta());
    MakeUnits();
}

void UnitTemplates::MakeUnits() {
    Material* main = &NewMaterial(kMainMaterial, Color(0.8f, 0.8f, 0.8f, 1.0f));
    Material* dark = &NewMaterial("dark", Color(0.25f, 0.25f, 0.28f, 1.0f));
    Material* hide = &NewMaterial("hide", Color(0.45f, 0.30f, 0.20f, 1.0f));
    weapons_ = std::make_unique<WeaponTemplates>(main, dark);
    const WeaponTemplates* weapons = weapons_.get();

    // Slot 0 takes the faction colour; forward is +z. The renderers a unit recolours hold only
    // that slot, and the dark parts sit on renderers of their own linking the shared material, so
    // a side's units draw in a few batches however many there are.
    enum Shape : std::size_t { kSoldier, kTank, kTurret, kBeast, kShapes };
    struct Look {
        Mesh* rig;      // the recoloured model
        Mesh* trim;     // its dark parts, or null
        Mesh* standIn;  // the middle-distance stand-in
    };
    std::array<Look, kShapes> looks{};
    for (Look& l : looks) {
        l = {&NewMesh(), nullptr, &NewMesh()};
    }
    for (Shape shape : {kTank, kTurret, kBeast}) {
        looks[shape].trim = &NewMesh();
    }
    // Soldiers: thighs and head; the worn body, boots, eyes and hat make the rest of the figure.
    BoxBuilder(*looks[kSoldier].rig)
        .Box({-0.14f, 0.28f, 0}, {0.2f, 0.36f, 0.26f}, 0)
        .Box({0.14f, 0.28f, 0}, {0.2f, 0.36f, 0.26f}, 0)
        .Box({0, 1.32f, 0}, {0.34f, 0.34f, 0.34f}, 0);
    // Tanks: coloured hull and turret, wide dark tracks and hatch; the barrel is the weapon.
    BoxBuilder(*looks[kTank].rig)
        .Box({0, 0.12f, 0}, {0.95f, 0.42f, 1.6f}, 0)
        .Box({0, 0.54f, -0.1f}, {0.8f, 0.38f, 0.85f}, 0);
    BoxBuilder(*looks[kTank].trim)
        .Box({-0.62f, 0, 0}, {0.36f, 0.42f, 1.8f}, 0)
        .Box({0.62f, 0, 0}, {0.36f, 0.42f, 1.8f}, 0)
        .Box({0, 0.92f, -0.25f}, {0.3f, 0.08f, 0.3f}, 0);
    // Gun turrets: coloured neck on a dark footing; the turning head with its barrels is the gun.
    BoxBuilder(*looks[kTurret].rig).Box({0, 0.3f, 0}, {0.45f, 0.35f, 0.45f}, 0);
    BoxBuilder(*looks[kTurret].trim).Box({0, 0, 0}, {1.0f, 0.3f, 1.0f}, 0);
    // Beasts: a long body and a head; four dark legs and a tail.
    BoxBuilder(*looks[kBeast].rig)
        .Box({0, 0.36f, 0}, {0.62f, 0.46f, 1.15f}, 0)
        .Box({0, 0.5f, 0.68f}, {0.4f, 0.36f, 0.38f}, 0);
    {
        BoxBuilder legs(*looks[kBeast].trim);
        for (float x : {-0.2f, 0.2f}) {
            for (float z : {-0.32f, 0.32f}) {
                legs.Box({x, 0, z}, {0.15f, 0.38f, 0.15f}, 0);
            }
        }
        legs.Box({0, 0.68f, -0.72f}, {0.08f, 0.08f, 0.32f}, 0);
    }
    // Stand-ins for the middle distance: each shape in two or three boxes, coloured above dark;
    // the gun is the weapon's own model.
    // Their colour is a shared link (see WearerColour), so the dark slot costs no copies.
    BoxBuilder(*looks[kSoldier].standIn)
        .Box({0, 0, 0}, {0.5f, 0.65f, 0.3f}, 1)
        .Box({0, 0.65f, 0}, {0.8f, 0.65f, 0.42f}, 0)
        .Box({0, 1.3f, 0}, {0.36f, 0.36f, 0.36f}, 0);
    BoxBuilder(*looks[kTank].standIn)
        .Box({0, 0, 0}, {1.6f, 0.42f, 1.8f}, 1)
        .Box({0, 0.42f, 0}, {0.95f, 0.12f, 1.6f}, 0)
        .Box({0, 0.54f, -0.1f}, {0.8f, 0.38f, 0.85f}, 0);
    BoxBuilder(*looks[kTurret].standIn)
        .Box({0, 0, 0}, {1.0f, 0.3f, 1.0f}, 1)
        .Box({0, 0.3f, 0}, {0.5f, 0.35f, 0.5f}, 0);
    BoxBuilder(*looks[kBeast].standIn)
        .Box({0, 0, 0}, {0.55f, 0.38f, 0.8f}, 1)
        .Box({0, 0.36f, 0}, {0.62f, 0.46f, 1.15f}, 0)
        .Box({0, 0.5f, 0.68f}, {0.4f, 0.36f, 0.38f}, 0);
    // The ragdoll is the whole figure in one piece: thrown at death, it needs no worn pieces.
    Mesh* doll = &NewMesh();
    BoxBuilder(*doll)
        .Box({-0.14f, 0, 0}, {0.22f, 0.65f, 0.28f}, 0)
        .Box({0.14f, 0, 0}, {0.22f, 0.65f, 0.28f}, 0)
        .Box({0, 0.7f, 0}, {0.62f, 0.48f, 0.38f}, 0)
        .Box({0, 1.18f, 0}, {0.82f, 0.14f, 0.44f}, 0)
        .Box({0, 1.32f, 0}, {0.34f, 0.34f, 0.34f}, 0);

    // The far-view marker: a flat arrow along the unit's forward, above heads so armies read as
    // streams of their side's colour; one mesh and one material per side for every unit.
    Mesh* arrow = &NewMesh();
    BoxBuilder(*arrow)
        .Box({0, 2.2f, -0.8f}, {0.9f, 0.15f, 1.8f}, 0)
        .Box({0, 2.2f, 0.3f}, {2.6f, 0.15f, 0.5f}, 0)
        .Box({0, 2.2f, 0.8f}, {1.7f, 0.15f, 0.5f}, 0)
        .Box({0, 2.2f, 1.3f}, {0.8f, 0.15f, 0.5f}, 0);

    equipment_ = std::make_unique<EquipmentTemplates>();
    const EquipmentTemplates* equipment = equipment_.get();

    for (const Kind& k : kKinds) {
        const Look look = looks[static_cast<std::size_t>(k.mesh)];
        Material* skin = k.unitName == N::neutralBull ? hide : main;
        const EquipmentTemplates::Outfit outfit = equipment->OutfitOf(k.unitName);
        const Template& t =
            NewTemplate(k.name, [k, look, doll, skin, dark, weapons, arrow, outfit](GameObject& o) {
                BasicUnit& u = AddUnitComponent(o, k);
                u.unitName = k.unitName;
                u.unitType = k.unitType;
                u.unitWeaponType = k.weaponType;
                u.isCivilian = k.isCivilian;
                auto& collider = o.AddComponent<BoxCollider>();
                collider.center = {0.0f, 0.5f, 0.0f};
                collider.size = {0.6f, 1.0f, 0.6f};
                u.mainCollider = &collider;

                GameObject& model = Child(o, "model");
                u.unitModel = &model;
                GameObject& body = Child(model, "mainRig");
                u.mainRig = &body;
                if (k.unitType == T::unit) {
                    auto& skinned = body.AddComponent<SkinnedMeshRenderer>();
                    skinned.sharedMesh = look.rig;
                    skinned.SetSharedMaterials({skin});
                    u.mr = &skinned;

                    // The ragdoll waits hidden until the death blast throws it.
                    GameObject& ragdoll = Child(o, "ragdoll");
                    auto& dollRenderer = ragdoll.AddComponent<SkinnedMeshRenderer>();
                    dollRenderer.sharedMesh = doll;
                    dollRenderer.SetSharedMaterials({skin});
                    u.rdMr = &dollRenderer;
                    u.dollRb = &ragdoll.AddComponent<Rigidbody>();
                    ragdoll.AddComponent<BoxCollider>().size = {0.5f, 1.0f, 0.4f};
                    u.dollRig = &ragdoll;
                    ragdoll.SetActive(false);
                } else {
                    body.AddComponent<MeshFilter>(look.rig);
                    auto& renderer = body.AddComponent<MeshRenderer>();
                    renderer.SetSharedMaterials({skin});
                    u.mmr = &renderer;
                }
                if (look.trim != nullptr) {
                    GameObject& trim = Child(body, "trim");
                    trim.AddComponent<MeshFilter>(look.trim);
                    trim.AddComponent<MeshRenderer>().SetSharedMaterials({dark});
                }
                // The worn pieces hang on the rig, so they show and hide with it.
                EquipmentTemplates::Dress(body, outfit);

                GameObject& standIn = Child(model, "lodStandIn");
                standIn.AddComponent<MeshFilter>(look.standIn);
                auto& standInRenderer = standIn.AddComponent<MeshRenderer>();
                standInRenderer.SetSharedMaterials({skin, dark});
                standIn.AddComponent<WearerColour>().target = &standInRenderer;
                GameObject& marker = Child(model, "lodArrow");
                auto& markerRenderer = marker.AddComponent<SkinnedMeshRenderer>();
                markerRenderer.sharedMesh = arrow;
                markerRenderer.SetSharedMaterials({skin});
                u.lod_mr = &markerRenderer;
                GameObject& weaponRoot = Child(model, "weaponRoot");
                weaponRoot.transform().SetLocalPosition({0.2f, 0.6f, 0.2f});
                u.weaponRoot = &weaponRoot.transform();
                GameObject& cam = Child(o, "unitCam");
                cam.transform().SetLocalPosition({0.0f, 1.2f, 0.0f});
                u.unitCam = &cam.transform();
                GameObject& camWeapon = Child(cam, "weaponCamRoot");
                camWeapon.transform().SetLocalPosition({0.25f, -0.3f, 0.5f});
                u.weaponCamRoot = &camWeapon.transform();
                weapons->Equip(o, u);

                // Near: the model and its gun; middle: the stand-in and the gun, which shows where
                // the unit aims and lies where it fell; far: the arrow alone. The gun's model hides,
                // not the weapon, which keeps firing out of sight.
                LODItem& lod = o.AddComponent<LODItem>();
                lod.lod0 = {&body};
                lod.lod1 = {&standIn};
                if (u.unitWeapon != nullptr) {
                    if (Transform* gun = u.unitWeapon->transform().Find("weaponModel")) {
                        lod.lod0.push_back(&gun->gameObject());
                        lod.lod1.push_back(&gun->gameObject());
                    }
                }
                lod.lod2 = {&marker};
                lod.lod3 = {&marker};
                standIn.SetActive(false);
                marker.SetActive(false);
            });
        entries_.push_back({k.field, &t});
    }

    Mesh* baseMesh = &NewMesh();
    BoxBuilder(*baseMesh).Box({0, 0, 0}, {0.95f, 0.6f, 0.95f}, 1).Box({0, 0.6f, 0}, {0.7f, 0.35f, 0.7f}, 0);
    for (const char* field : {"humanBasePrefub", "alienBasePrefub", "zombieBasePrefub"}) {
        const Template& t = NewTemplate(field, [baseMesh, main, dark](GameObject& o) {
            auto& base = o.AddComponent<UnitBase>();
            base.source = &o.AddComponent<AudioSource>();
            base.source->spatialBlend = 1.0f;
            o.AddComponent<BoxCollider>().size = {1.0f, 1.0f, 1.0f};
            GameObject& body = Child(o, "model");
            body.AddComponent<MeshFilter>(baseMesh);
            auto& renderer = body.AddComponent<MeshRenderer>();
            renderer.SetSharedMaterials({main, dark});
            base.mmr = &renderer;
        });
        entries_.push_back({field, &t});
    }
}

void UnitTemplates::WireInto(ObjectsController& objects) const {
    objects.redColorMat = redColorMat;
    objects.blueColorMat = blueColorMat;
    objects.yelowColorMat = yelowColorMat;
    objects.violeteColorMat = violeteColorMat;
}

void UnitTemplates::WireInto(PrefubController& p) const {
    struct Slot {
        const char* field;
        const Template** slot;
    };
    const Slot slots[] = {
        {"humanPistolManPrefub", &p.humanPistolManPrefub},
        {"humanShootGunManPrefub", &p.humanShootGunManPrefub},
        {"humanSniperManPrefub", &p.humanSniperManPrefub},
        {"humanBazookaManPrefub", &p.humanBazookaManPrefub},
        {"humanTankPrefub", &p.humanTankPrefub},
        {"humanEngneerPrefub", &p.humanEngneerPrefub},
        {"humanGunTurret", &p.humanGunTurret},
        {"alienRiflePrefub", &p.alienRiflePrefub},
        {"alienBlasterPrefub", &p.alienBlasterPrefub},
        {"alienRailGunPrefub", &p.alienRailGunPrefub},
        {"alienBazzookaPrefub", &p.alienBazzookaPrefub},
        {"alienHoverTankPrefub", &p.alienHoverTankPrefub},
        {"alienEngineerPrefub", &p.alienEngineerPrefub},
        {"aliensGunTurret", &p.aliensGunTurret},
        {"zombieScorpionPrefub", &p.zombieScorpionPrefub},
        {"zombieMouthPrefub", &p.zombieMouthPrefub},
        {"zombieBombPrefub", &p.zombieBombPrefub},
        {"zombieGigantPrefub", &p.zombieGigantPrefub},
        {"mutantTankPrefub", &p.mutantTankPrefub},
        {"zombieEngeneerPrefub", &p.zombieEngeneerPrefub},
        {"zombieGunTurret", &p.zombieGunTurret},
        {"neutralBullPrefub", &p.neutralBullPrefub},
        {"humanBasePrefub", &p.humanBasePrefub},
        {"alienBasePrefub", &p.alienBasePrefub},
        {"zombieBasePrefub", &p.zombieBasePrefub},
    };
    for (const Entry& e : entries_) {
        for (const Slot& s : slots) {
            // Slots the map-object content already filled keep their templates.
            if (std::strcmp(s.field, e.field) == 0 && *s.slot == nullptr) {
                *s.slot = e.recipe;
            }
        }
    }
}

}  // namespace regolith
