/*
 * Builds the templates that units and unit bases are made from, with their meshes and materials
 * generated in code. The constructor makes the four side colours and then runs MakeUnits, which
 * creates the shared meshes, weapons and equipment first and turns each row of the kind table,
 * then each base, into a recipe that fills a game object. Recipes hold raw pointers to those
 * shared parts, so the parts have to live as long as a recipe can run. Finished templates collect
 * in entries_ under a field name, and the two WireInto methods hand the colours and templates to
 * the controllers, so they are of use only after construction.
 */
#include "content/UnitTemplates.h"

#include <array>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>

#include "content/BoxMesh.h"
#include "content/EquipmentTemplates.h"
#include "content/HealthBarLook.h"
#include "content/SlotLooks.h"
#include "content/SlotOutfit.h"
#include "content/UnitLooks.h"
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

// One row of data per unit template. The field is the key that WireInto matches as text against
// the controller's slots, while the name is what the template itself is called.
struct Kind {
    const char* field;
    const char* name;
    // Not unique: humanGunTurret carries humanPistol, just as the pistol man does, so code that
    // must tell a turret from a soldier has to look at unitType.
    BasicUnit::UnitName unitName;
    BasicUnit::UnitType unitType;
    BasicUnit::UnitWeaponType weaponType;
    bool isCivilian;
    // Cast straight to UnitLooks::Shape, so these numbers must follow the order of that enum.
    int mesh;  // 0 soldier, 1 tank, 2 turret, 3 animal
    // Also an index into the per-race arrays of MakeUnits.
    Race race;
};

using N = BasicUnit::UnitName;
using T = BasicUnit::UnitType;
using W = BasicUnit::UnitWeaponType;

// A new row needs a matching line in the slot table of WireInto; without one the template is built
// but reaches no controller field, and nothing reports it.
constexpr Kind kKinds[] = {
    {"humanPistolManPrefub", "humanPistolMan", N::humanPistol, T::unit, W::range, false, 0, Race::humans},
    {"humanShootGunManPrefub", "humanShootGunMan", N::humanShootgun, T::unit, W::range, false, 0,
     Race::humans},
    {"humanSniperManPrefub", "humanSniperMan", N::humanSniper, T::unit, W::range, false, 0, Race::humans},
    {"humanBazookaManPrefub", "humanBazookaMan", N::humanBazzoka, T::unit, W::range, false, 0, Race::humans},
    {"humanTankPrefub", "humanTank", N::humanTank, T::tank, W::range, false, 1, Race::humans},
    {"humanEngneerPrefub", "humanEngineer", N::humanEngineer, T::unit, W::engeneer, true, 0, Race::humans},
    {"humanGunTurret", "humanGunTurret", N::humanPistol, T::turret, W::range, false, 2, Race::humans},
    {"alienRiflePrefub", "alienRifle", N::alienRifle, T::unit, W::range, false, 0, Race::aliens},
    {"alienBlasterPrefub", "alienBlaster", N::alienBlaster, T::unit, W::range, false, 0, Race::aliens},
    {"alienRailGunPrefub", "alienRailGun", N::alienRailgun, T::unit, W::range, false, 0, Race::aliens},
    {"alienBazzookaPrefub", "alienBazooka", N::alienBazzoka, T::unit, W::range, false, 0, Race::aliens},
    {"alienHoverTankPrefub", "alienHoverTank", N::alienHoverTank, T::tank, W::range, false, 1, Race::aliens},
    {"alienEngineerPrefub", "alienEngineer", N::alienEngeneer, T::unit, W::engeneer, true, 0, Race::aliens},
    {"aliensGunTurret", "alienGunTurret", N::alienRifle, T::turret, W::range, false, 2, Race::aliens},
    {"zombieScorpionPrefub", "zombieMiniScorpion", N::zombieMiniScorpion, T::unit, W::melee, false, 3,
     Race::mutants},
    {"zombieMouthPrefub", "zombieMouth", N::zombieMounth, T::unit, W::range, false, 0, Race::mutants},
    {"zombieBombPrefub", "zombieBomb", N::zombieBomb, T::unit, W::melee, false, 0, Race::mutants},
    {"zombieGigantPrefub", "zombieGigant", N::zombieGigant, T::unit, W::melee, false, 0, Race::mutants},
    {"mutantTankPrefub", "mutantTank", N::mutantTank, T::tank, W::range, false, 1, Race::mutants},
    {"zombieEngeneerPrefub", "zombieEngineer", N::zombieEngeneer, T::unit, W::engeneer, true, 0,
     Race::mutants},
    {"zombieGunTurret", "zombieGunTurret", N::zombieScorpionShoot, T::turret, W::range, false, 2,
     Race::mutants},
    {"neutralBullPrefub", "neutralBull", N::neutralBull, T::unit, W::melee, false, 3, Race::neutral},
};

// Picks the component class by the first test that fits. Type goes first because a gun turret
// otherwise looks like a soldier: humanGunTurret has a range weapon and a soldier's unitName, and
// would fall through to Unit.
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
    // Tanks, soldiers and the mutants' melee units all end here; they differ by their data and not
    // by class.
    return o.AddComponent<Unit>();
}

GameObject& Child(GameObject& parent, const char* name) {
    GameObject& child = parent.scene().CreateGameObject(name, &parent.transform());
    return child;
}

}  // namespace

// Defaulted here, where the types behind the owning pointers are complete, as deleting them
// requires.
UnitTemplates::~UnitTemplates() = default;

// The side colours are only stored here for WireInto to pass on; the templates themselves start
// out in neutral materials.
UnitTemplates::UnitTemplates() {
    redColorMat = &NewMaterial("redColorMat", Color::red());
    blueColorMat = &NewMaterial("blueColorMat", Color::blue());
    yelowColorMat = &NewMaterial("yelowColorMat", Color::yellow());
    violeteColorMat = &NewMaterial("violeteColorMat", Color::magenta());
    MakeUnits();
}

void UnitTemplates::MakeUnits() {
    // The light grey that slot 0 holds until a side's colour replaces it.
    Material* main = &NewMaterial(kMainMaterial, Color(0.8f, 0.8f, 0.8f, 1.0f));
    Material* dark = &NewMaterial("dark", Color(0.25f, 0.25f, 0.28f, 1.0f));
    Material* hide = &NewMaterial("hide", Color(0.45f, 0.30f, 0.20f, 1.0f));
    // Made before any recipe, since each unit recipe keeps this raw pointer and calls Equip
    // through it.
    weapons_ = std::make_unique<WeaponTemplates>(main, dark);
    const WeaponTemplates* weapons = weapons_.get();

    // Slot 0 takes the faction colour. The renderers a unit recolours hold only that slot, and the
    // dark parts and the race's trim sit on renderers of their own linking shared materials, so a
    // side's units draw in a few batches however many there are.
    constexpr std::size_t kRaces = 4;
    // Race and shape values index these arrays directly, so both must stay within 0 to 3. A fifth
    // race or shape needs the matching count raised.
    constexpr std::size_t kShapes = 4;
    struct Look {
        Mesh* rig = nullptr;      // the recoloured model
        Mesh* dark = nullptr;     // its dark parts
        Mesh* trim = nullptr;     // the race's mark on it
        Mesh* standIn = nullptr;  // the middle-distance stand-in
    };
    std::array<std::array<Look, kShapes>, kRaces> looks{};
    std::array<Mesh*, kRaces> arrows{};
    std::array<Material*, kRaces> trims{};
    // Trim materials and arrows depend on race alone, so they are made once per race, the
    // materials being named raceTrim0 to raceTrim3.
    for (std::size_t r = 0; r < kRaces; ++r) {
        const Race race = static_cast<Race>(r);
        trims[r] = &NewMaterial("raceTrim" + std::to_string(r), UnitLooks::TrimColour(race));
        arrows[r] = &NewMesh();
        UnitLooks::Arrow(race, *arrows[r]);
    }
    // Builds the four meshes of a race and shape on first request, with a null rig marking a pair
    // not yet built. The kind table uses 11 of the 16 pairs, so 44 meshes serve all the units; the
    // seven human kinds, for example, share three looks. The result is a copy because recipes keep
    // it after the local array is gone.
    const auto lookOf = [this, &looks](Race race, int shape) -> Look {
        Look& l = looks[static_cast<std::size_t>(race)][static_cast<std::size_t>(shape)];
        if (l.rig == nullptr) {
            l = {&NewMesh(), &NewMesh(), &NewMesh(), &NewMesh()};
            const auto s = static_cast<UnitLooks::Shape>(shape);
            UnitLooks::Model(race, s, *l.rig, *l.dark, *l.trim);
            UnitLooks::StandIn(race, s, *l.standIn);
        }
        return l;
    };
    // The ragdoll is the whole figure in one piece: thrown at death, it needs no worn pieces.
    Mesh* doll = &NewMesh();
    // A box is placed by its lower edge in y and by its centre in x and z. The torso starts at 0.7
    // and is 0.48 high, so it ends at 1.18 where the shoulders start, and those end at 1.32 under
    // the head.
    BoxBuilder(*doll)
        .Box({-0.14f, 0, 0}, {0.22f, 0.65f, 0.28f}, 0)
        .Box({0.14f, 0, 0}, {0.22f, 0.65f, 0.28f}, 0)
        .Box({0, 0.7f, 0}, {0.62f, 0.48f, 0.38f}, 0)
        .Box({0, 1.18f, 0}, {0.82f, 0.14f, 0.44f}, 0)
        .Box({0, 1.32f, 0}, {0.34f, 0.34f, 0.34f}, 0);

    equipment_ = std::make_unique<EquipmentTemplates>();
    const EquipmentTemplates* equipment = equipment_.get();
    // Built from the equipment, so it has to come second.
    slotLooks_ = std::make_unique<SlotLooks>(*equipment);
    SlotLooks* slotLooks = slotLooks_.get();

    // Everything that depends on the kind is looked up here, once, leaving the recipe with copies
    // and pointers.
    for (const Kind& k : kKinds) {
        const Look look = lookOf(k.race, k.mesh);
        const HealthBarLook* bars = &bars_;
        Mesh* arrow = arrows[static_cast<std::size_t>(k.race)];
        Material* trimMaterial = trims[static_cast<std::size_t>(k.race)];
        Material* skin = k.unitName == N::neutralBull ? hide : main;
        const EquipmentTemplates::Outfit outfit = equipment->OutfitOf(k.unitName);
        // All captures are by value, since the recipe can run after the locals of this function
        // are gone; a reference to look or outfit would dangle.
        const Template& t = NewTemplate(
            k.name, [k, look, doll, skin, dark, trimMaterial, weapons, arrow, outfit, bars, slotLooks](GameObject& o) {
                BasicUnit& u = AddUnitComponent(o, k);
                u.unitName = k.unitName;
                u.unitType = k.unitType;
                u.unitWeaponType = k.weaponType;
                u.isCivilian = k.isCivilian;
                auto& collider = o.AddComponent<BoxCollider>();
                // Centre 0.5 with height 1 puts the box from the ground at 0 up to 1. Tanks and
                // turrets get the same box as soldiers, whatever the size of their model.
                collider.center = {0.0f, 0.5f, 0.0f};
                collider.size = {0.6f, 1.0f, 0.6f};
                u.mainCollider = &collider;

                GameObject& model = Child(o, "model");
                u.unitModel = &model;
                GameObject& body = Child(model, "mainRig");
                u.mainRig = &body;
                // The type decides which renderer field is filled: mr for walking units, mmr for
                // tanks and turrets. Only walking units get a ragdoll, so this recipe leaves rdMr,
                // dollRb and dollRig unset on the others. The scorpion and the bull count as
                // walking units and share the upright doll.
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
                // The child called trim holds the dark parts and the one called raceTrim the
                // race's mark. Empty meshes get no child: a soldier's dark mesh is cleared by
                // UnitLooks::Model, so soldiers have raceTrim alone.
                for (auto [name, mesh, material] :
                     {std::tuple{"trim", look.dark, dark}, std::tuple{"raceTrim", look.trim, trimMaterial}}) {
                    if (!mesh->vertices.empty()) {
                        GameObject& part = Child(body, name);
                        part.AddComponent<MeshFilter>(mesh);
                        part.AddComponent<MeshRenderer>().SetSharedMaterials({material});
                    }
                }
                // The worn pieces hang on the rig, so they show and hide with it.
                EquipmentTemplates::Dress(body, outfit);
                if (k.unitType == T::unit) {
                    o.AddComponent<SlotOutfit>().looks = slotLooks;
                }

                GameObject& standIn = Child(model, "lodStandIn");
                standIn.AddComponent<MeshFilter>(look.standIn);
                auto& standInRenderer = standIn.AddComponent<MeshRenderer>();
                // The order follows the mesh slots: side colour, dark parts, trim. Swapping two
                // would paint the wrong boxes.
                standInRenderer.SetSharedMaterials({skin, dark, trimMaterial});
                // No field of the unit points at this renderer, so the component is told which one
                // to colour.
                standIn.AddComponent<WearerColour>().target = &standInRenderer;
                GameObject& marker = Child(model, "lodArrow");
                auto& markerRenderer = marker.AddComponent<SkinnedMeshRenderer>();
                markerRenderer.sharedMesh = arrow;
                // The arrow mesh puts its trim in slot 1, not 2, so the dark material is left out
                // here.
                markerRenderer.SetSharedMaterials({skin, trimMaterial});
                u.lod_mr = &markerRenderer;
                GameObject& weaponRoot = Child(model, "weaponRoot");
                weaponRoot.transform().SetLocalPosition({0.2f, 0.6f, 0.2f});
                u.weaponRoot = &weaponRoot.transform();
                // A child of the unit and not of the model, so hiding the model leaves the camera
                // point active.
                GameObject& cam = Child(o, "unitCam");
                cam.transform().SetLocalPosition({0.0f, 1.2f, 0.0f});
                u.unitCam = &cam.transform();
                GameObject& camWeapon = Child(cam, "weaponCamRoot");
                // Relative to the camera point: with that at height 1.2, the gun sits at 0.9, a
                // little right of centre and 0.5 ahead.
                camWeapon.transform().SetLocalPosition({0.25f, -0.3f, 0.5f});
                u.weaponCamRoot = &camWeapon.transform();
                // Has to come before the detail lists below, which look up the gun's model through
                // u.unitWeapon.
                weapons->Equip(o, u);
                if (k.unitType == T::turret) {
                    bars->Attach(o, u, 1.9f);
                }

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
                // The two farthest levels share one marker, so passing between them changes
                // nothing on screen.
                lod.lod2 = {&marker};
                lod.lod3 = {&marker};
                standIn.SetActive(false);
                marker.SetActive(false);
            });
        // The template is kept by address, so it must not move in memory once made.
        entries_.push_back({k.field, &t});
    }

    // A unit base, as its tool icon draws it: a house in the side's colour under a dark stepped
    // roof, with a door, a band of the race's trim and a yellow pennant on a pole.
    Material* ink = &NewMaterial("ink", Color(0.08f, 0.08f, 0.1f, 1.0f));
    Material* roof = &NewMaterial("roof", Color(0.36f, 0.37f, 0.42f, 1.0f));
    Material* pennant = &NewMaterial("pennant", Color(1.0f, 0.85f, 0.2f, 1.0f));
    const HealthBarLook* bars = &bars_;
    // There is no neutral base; each base's field also serves as its template's name.
    const std::pair<const char*, Race> bases[] = {{"humanBasePrefub", Race::humans},
                                                  {"alienBasePrefub", Race::aliens},
                                                  {"zombieBasePrefub", Race::mutants}};
    for (auto [field, race] : bases) {
        Mesh* baseMesh = &NewMesh();
        BoxBuilder house(*baseMesh);
        house.Box({0, 0.08f, 0}, {0.9f, 0.7f, 0.9f}, 0).Box({0, 0, 0}, {1.04f, 0.08f, 1.04f}, 1);
        // Four steps, each 0.25 narrower and 0.13 higher than the last: sides of 1.04, 0.79, 0.54
        // and 0.29, starting at 0.78 on top of the walls and ending at 1.3.
        for (int step = 0; step < 4; ++step) {
            const float side = 1.04f - 0.25f * static_cast<float>(step);
            house.Box({0, 0.78f + 0.13f * static_cast<float>(step), 0}, {side, 0.13f, side}, 1);
        }
        // The door is centred on the wall's face at 0.45 and 0.04 thick, so it stands out by 0.02,
        // as does the band, 0.94 wide on walls of 0.9. Flush faces would flicker against each
        // other. The pole ends at 1.68, just above the pennant's top at 1.66.
        house.Box({0, 0.08f, 0.45f}, {0.3f, 0.45f, 0.04f}, 2)
            .Box({0, 0.64f, 0}, {0.94f, 0.08f, 0.94f}, 3)
            .Box({0.4f, 0.78f, -0.4f}, {0.06f, 0.9f, 0.06f}, 2)
            .Box({0.54f, 1.48f, -0.4f}, {0.24f, 0.18f, 0.03f}, 4);
        Material* trim = trims[static_cast<std::size_t>(race)];
        const Template& t =
            NewTemplate(field, [baseMesh, main, roof, ink, trim, pennant, bars](GameObject& o) {
                auto& base = o.AddComponent<UnitBase>();
                base.source = &o.AddComponent<AudioSource>();
            base.source->spatialBlend = 1.0f;
                o.AddComponent<BoxCollider>().size = {1.0f, 1.0f, 1.0f};
                GameObject& body = Child(o, "model");
                body.AddComponent<MeshFilter>(baseMesh);
                auto& renderer = body.AddComponent<MeshRenderer>();
                // Slots 0 to 4 in the order the boxes above use them: walls, roof and footing,
                // door and pole, band, pennant.
                renderer.SetSharedMaterials({main, roof, ink, trim, pennant});
                base.mmr = &renderer;
                bars->Attach(o, base, 2.0f);
            });
        entries_.push_back({field, &t});
    }
}

// Hands over pointers only, so the controller relies on these materials staying alive.
void UnitTemplates::WireInto(ObjectsController& objects) const {
    objects.redColorMat = redColorMat;
    objects.blueColorMat = blueColorMat;
    objects.yelowColorMat = yelowColorMat;
    objects.violeteColorMat = violeteColorMat;
}

// Fills the controller's empty template slots by matching field names, which keeps the kind table
// free of pointers into the controller.
void UnitTemplates::WireInto(PrefubController& p) const {
    struct Slot {
        const char* field;
        // The address of the controller's own member, so that writing through it sets the field.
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
    // Compares every entry with every slot, cheap for 25 of each. A filled slot is never
    // overwritten, so a second call changes nothing, and if two entries shared a field the first
    // would win.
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
