/*
 * Arms units with a weapon object, a box-built model and an animator. The constructor builds all
 * meshes once, as pairs of a coloured and a dark part in the order of the Model enum, and MeshOf
 * and TrimOf find them by that order. Equip then picks the mount, model and muzzles from the
 * unit's type and name, lets AddWeapon choose the weapon class, and links everything back into the
 * unit. Units share the meshes and materials by pointer, so this object and both materials must
 * outlive them.
 */
#include "content/WeaponTemplates.h"

#include <array>
#include <utility>

#include "content/BoxMesh.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/MeshFilter.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "units/BasicUnit.h"
#include "units/weapons/AlienMeleeWeapons.h"
#include "units/weapons/AlienWeapons.h"
#include "units/weapons/HumanMeleeWeapons.h"
#include "units/weapons/HumanWeapons.h"
#include "units/weapons/MutantWeapons.h"
#include "units/weapons/NeutralWeapons.h"
#include "units/weapons/ZombieMeleeWeapons.h"
#include "units/weapons/ZombieWeapons.h"

namespace regolith {

namespace {

using N = BasicUnit::UnitName;

// A box standing on `base` (the centre of its bottom face); slot 0 takes the faction colour, slot 1
// stays dark.
struct Part {
    // x and z give the middle of the box, but y gives its underside, so the box grows upwards from
    // here.
    Vector3 base;
    Vector3 size;
    int slot;
};

// The coloured parts go into `colour`, the dark ones into `dark`: the two draw with separate
// renderers, so recolouring a unit copies no dark material and its guns batch by side.
void AddBoxes(std::pair<Mesh*, Mesh*> meshes, std::initializer_list<Part> parts) {
    // One pass for each mesh, skipping the parts of the other slot. A model without parts in a
    // slot still gets a mesh, only with no vertices, and Equip checks for that before it adds a
    // renderer. A slot other than 0 or 1 would be drawn by neither.
    for (int slot = 0; slot < 2; ++slot) {
        Mesh& mesh = slot == 0 ? *meshes.first : *meshes.second;
        mesh.Clear();
        std::vector<int> tris;
        for (const Part& p : parts) {
            if (p.slot != slot) {
                continue;
            }
            const Vector3 b = p.base;
            // Half the width and depth go to either side, the full height goes up. The pistol's
            // first box, base (0.12, 0.25, 0.12) and size (0.1, 0.12, 0.38), runs from (0.07,
            // 0.25, -0.07) to (0.17, 0.37, 0.31).
            AppendBox(mesh, tris, {b.x - p.size.x * 0.5f, b.y, b.z - p.size.z * 0.5f},
                      {b.x + p.size.x * 0.5f, b.y + p.size.y, b.z + p.size.z * 0.5f});
        }
        mesh.SetTriangles(tris, 0);
        mesh.RecalculateNormals();
        mesh.RecalculateBounds();
        mesh.MarkModified();
    }
}

GameObject& Child(GameObject& parent, const char* name, Vector3 at = Vector3::zero()) {
    GameObject& child = parent.scene().CreateGameObject(name, &parent.transform());
    child.transform().SetLocalPosition(at);
    return child;
}

// The weapon class of a unit kind.
BasicWeapon& AddWeapon(GameObject& o, N name, BasicUnit::UnitType type) {
    // The type is tested before the name because some names serve both kinds: alienRifle as a
    // turret gets AlienGunTurret, while any other unit of that name gets the laser rifle. Turrets
    // with a name not listed here get the human gun.
    if (type == BasicUnit::UnitType::turret) {
        switch (name) {
            case N::alienRifle:
                return o.AddComponent<AlienGunTurret>();
            case N::zombieScorpionShoot:
                return o.AddComponent<ZombieGunTurret>();
            default:
                return o.AddComponent<HumansGunTurret>();
        }
    }
    // The names do not always match the class: zombieGigant takes a Mutant class and mutantTank a
    // Zombie one, so follow the cases and not the prefixes.
    switch (name) {
        case N::humanPistol:
            return o.AddComponent<HumanAutoGunWeapon>();
        case N::humanShootgun:
            return o.AddComponent<HumanShotgunWeapon>();
        case N::humanSniper:
            return o.AddComponent<HumanSniperWeapon>();
        case N::humanBazzoka:
            return o.AddComponent<HumanBazookaWeapon>();
        case N::humanTank:
            return o.AddComponent<HumanTankGun>();
        case N::humanEngineer:
            return o.AddComponent<HumanEngeneerHummer>();
        case N::humanBasebal:
            return o.AddComponent<HumanBaseBallWeapon>();
        case N::humanTrunchet:
            return o.AddComponent<HumanTrancheonWapon>();
        case N::humanWhiteNinja:
            return o.AddComponent<HumanSwordWeapon>();
        case N::alienRifle:
            return o.AddComponent<AlienLaserRiflePrefub>();
        case N::alienArbalet:
            return o.AddComponent<AlienArbalet>();
        case N::alienPistol:
            return o.AddComponent<AlienLaserPistolPrefub>();
        case N::alienBlaster:
            return o.AddComponent<AlienBlasterPrefub>();
        case N::alienRailgun:
            return o.AddComponent<AlienRailGun>();
        case N::alienBazzoka:
            return o.AddComponent<AlienBazooka>();
        case N::alienStar:
            return o.AddComponent<AlienStar>();
        case N::alienHoverTank:
            return o.AddComponent<AlienHoverTankGun>();
        case N::alienEngeneer:
            return o.AddComponent<AlienEngeenerHummer>();
        case N::d_alienKosa:
            return o.AddComponent<AlienPlasmaBlade>();
        case N::d_alienMolot:
            return o.AddComponent<AlienHummer>();
        case N::zombieMounth:
            return o.AddComponent<ZombiePoisonMouth>();
        case N::zombieBomb:
            return o.AddComponent<ZombieBomb>();
        case N::zombieMiniScorpion:
            return o.AddComponent<ZombieSkorpion>();
        case N::zombieScorpion:
            return o.AddComponent<ZombieScorpionPlant>();
        case N::zombieScorpionShoot:
            return o.AddComponent<ZombieSkorpioShoot>();
        case N::zombiePlantShoot:
            return o.AddComponent<ZombiePlantShoot>();
        case N::zombieZmey:
            return o.AddComponent<ZombieZmey>();
        case N::zombieGigant:
            return o.AddComponent<MutantGigantJump>();
        case N::mutantTank:
            return o.AddComponent<ZombieTankGun>();
        case N::mutantBombThrower:
            return o.AddComponent<MutantBombThrower>();
        case N::zombieEngeneer:
            return o.AddComponent<ZombieEngeneerWeapon>();
        case N::neutralBull:
            return o.AddComponent<NeutralBullWeapon>();
    }
    // Reached by names without a case above, so Equip always gets a weapon to link.
    return o.AddComponent<HumanAutoGunWeapon>();
}

}  // namespace

// Both materials are only borrowed. The meshes have to exist before the first Equip, so they are
// built at once.
WeaponTemplates::WeaponTemplates(Material* main, Material* dark) : main_(main), dark_(dark) {
    MakeMeshes();
}

// Each model owns two neighbouring entries, the coloured mesh first. As none is 0 and has no
// meshes, the index is shifted by one: pistol (1) gives entry 0 and turretHead (12) gives entry
// 22. The check on twice the value returns null for a model whose pair was not built.
Mesh* WeaponTemplates::MeshOf(Model model) const {
    const std::size_t i = static_cast<std::size_t>(model);
    return model == Model::none || 2 * i > meshes_.size() ? nullptr : meshes_[2 * (i - 1)].get();
}

// Same lookup one entry further on: pistol gives 1 and turretHead 23. The mesh may be present yet
// empty, as for the blade, whose single box is coloured.
Mesh* WeaponTemplates::TrimOf(Model model) const {
    const auto i = static_cast<std::size_t>(model);
    return model == Model::none || 2 * i > meshes_.size() ? nullptr : meshes_[2 * (i - 1) + 1].get();
}

void WeaponTemplates::MakeMeshes() {
    // Appends a pair and returns it as coloured and dark. The raw pointers stay good while the
    // vector grows, because only the owning pointers move and not the meshes. One call per model,
    // in enum order, is what makes the lookup work: a model added to the enum needs its call at
    // the same place here.
    auto next = [this]() -> std::pair<Mesh*, Mesh*> {
        meshes_.push_back(std::make_unique<Mesh>());
        meshes_.push_back(std::make_unique<Mesh>());
        return {meshes_[meshes_.size() - 2].get(), meshes_.back().get()};
    };
    // In the order of Model, from pistol on. Forward is +z; the grip is at the origin.
    AddBoxes(next(), {{{0.12f, 0.25f, 0.12f}, {0.1f, 0.12f, 0.38f}, 1},
                      {{0.12f, 0.1f, 0.0f}, {0.08f, 0.16f, 0.1f}, 1}});
    AddBoxes(next(), {{{0.12f, 0.25f, 0.05f}, {0.1f, 0.12f, 0.95f}, 1},
                      {{0.12f, 0.37f, 0.05f}, {0.06f, 0.06f, 0.25f}, 0}});
    AddBoxes(next(), {{{0.12f, 0.24f, 0.05f}, {0.15f, 0.15f, 0.72f}, 1}});
    AddBoxes(next(), {{{0.12f, 0.3f, -0.15f}, {0.2f, 0.2f, 1.1f}, 1},
                      {{0.12f, 0.28f, 0.4f}, {0.26f, 0.24f, 0.12f}, 0}});
    AddBoxes(next(), {{{0.12f, 0.05f, 0.1f}, {0.06f, 0.5f, 0.06f}, 1},
                      {{0.12f, 0.55f, 0.1f}, {0.24f, 0.14f, 0.14f}, 0}});
    AddBoxes(next(), {{{0.12f, 0.05f, 0.1f}, {0.04f, 0.75f, 0.1f}, 0}});
    AddBoxes(next(), {{{-0.2f, 0.7f, 0.15f}, {0.2f, 0.2f, 0.2f}, 0}});
    AddBoxes(next(), {{{-0.2f, 0.2f, -0.35f}, {0.5f, 0.5f, 0.4f}, 1}});
    AddBoxes(next(), {{{0.15f, 0.0f, 0.15f}, {0.14f, 0.9f, 0.14f}, 1}});
    AddBoxes(next(), {{{-0.2f, 0.2f, -0.5f}, {0.08f, 0.08f, 0.4f}, 1}});
    AddBoxes(next(), {{{0.0f, -0.08f, 0.0f}, {0.16f, 0.16f, 1.15f}, 1}});
    AddBoxes(next(), {{{0.0f, 0.0f, 0.0f}, {0.75f, 0.42f, 0.75f}, 0},
                      {{-0.13f, 0.13f, 0.35f}, {0.1f, 0.12f, 0.75f}, 1},
                      {{0.13f, 0.13f, 0.35f}, {0.1f, 0.12f, 0.75f}, 1}});
}

// Expects a unit that has not been armed yet, as each call adds a new weapon object, muzzles and
// animator. The choices are made first, then the objects are built from the mount downwards.
void WeaponTemplates::Equip(GameObject& unit, BasicUnit& u) const {
    using T = BasicUnit::UnitType;
    // A unit without a separate model carries the weapon, mount and animator on itself.
    GameObject& model = u.unitModel != nullptr ? *u.unitModel : unit;

    // Where the weapon hangs and what it looks like; muzzles are in the weapon's own space.
    Transform* mount = u.weaponRoot;
    // Stays none for names the switch below does not list, such as neutralBull; such a unit gets a
    // working weapon but nothing to see.
    Model look = Model::none;
    Vector3 muzzle{0.12f, 0.31f, 0.5f};
    Vector3 secondMuzzle = muzzle;
    if (u.unitType == T::turret) {
        // Turrets and tanks get a mount of their own in place of weaponRoot, so the weapon has a
        // separate transform from the body.
        GameObject& head = Child(model, "turretHead", {0.0f, 0.65f, 0.0f});
        mount = &head.transform();
        look = Model::turretHead;
        muzzle = {-0.13f, 0.19f, 0.75f};
        secondMuzzle = {0.13f, 0.19f, 0.75f};
    } else if (u.unitType == T::tank) {
        GameObject& gun = Child(model, "gunMount", {0.0f, 0.72f, 0.32f});
        mount = &gun.transform();
        look = Model::barrel;
        muzzle = {0.0f, 0.0f, 0.6f};
    } else {
        switch (u.unitName) {
            case N::humanPistol:
            case N::alienPistol:
                look = Model::pistol;
                // Muzzles are matched to the boxes in MakeMeshes: the pistol's barrel is centred
                // at height 0.31 and ends at z 0.31, so the shot leaves 0.02 in front of it.
                // Changing a box means changing its muzzle here too.
                muzzle = {0.12f, 0.31f, 0.33f};
                break;
            case N::humanSniper:
            case N::alienRifle:
            case N::alienRailgun:
            case N::alienArbalet:
            case N::alienStar:
                look = Model::rifle;
                muzzle = {0.12f, 0.31f, 0.53f};
                break;
            case N::humanShootgun:
            case N::alienBlaster:
                look = Model::shotgun;
                muzzle = {0.12f, 0.31f, 0.42f};
                break;
            case N::humanBazzoka:
            case N::alienBazzoka:
                look = Model::bazooka;
                muzzle = {0.12f, 0.4f, 0.45f};
                break;
            case N::humanEngineer:
            case N::alienEngeneer:
            case N::zombieEngeneer:
            case N::d_alienMolot:
            case N::humanTrunchet:
            case N::humanBasebal:
                look = Model::hammer;
                muzzle = {0.12f, 0.3f, 0.3f};
                break;
            case N::humanWhiteNinja:
            case N::d_alienKosa:
                // Sets no muzzle, so the default from above applies; the bomb, club and sting do
                // the same.
                look = Model::blade;
                break;
            case N::zombieMounth:
            case N::zombiePlantShoot:
            case N::zombieZmey:
            case N::zombieScorpionShoot:
                look = Model::sac;
                muzzle = {-0.2f, 0.8f, 0.35f};
                // Has an effect only for the names that count as twin further down; the others
                // sharing this case keep a single muzzle.
                secondMuzzle = {-0.05f, 0.8f, 0.35f};
                break;
            case N::zombieBomb:
            case N::mutantBombThrower:
                look = Model::bomb;
                break;
            case N::zombieGigant:
                look = Model::club;
                break;
            case N::zombieMiniScorpion:
            case N::zombieScorpion:
                look = Model::sting;
                break;
            default:
                break;
        }
    }

    // Without a mount the weapon hangs directly on the model.
    GameObject& w = Child(mount != nullptr ? mount->gameObject() : model, "weapon");
    BasicWeapon& weapon = AddWeapon(w, u.unitName, u.unitType);
    // Weapon and unit point at each other: the owner is set here, the way back through unitWeapon
    // below.
    weapon.weaponOwner = &u;
    weapon.source = &w.AddComponent<AudioSource>();
    weapon.source->spatialBlend = 1.0f;
    // The model sits on a child, so level of detail can hide it without stopping the weapon.
    if (Mesh* mesh = MeshOf(look)) {
        GameObject& shape = Child(w, "weaponModel");
        // Several models, such as the pistol and the club, consist of dark boxes only. They get no
        // coloured renderer, and weaponMr is then left as it was, so code that recolours the
        // weapon must allow for that.
        if (!mesh->vertices.empty()) {
            shape.AddComponent<MeshFilter>(mesh);
            auto& renderer = shape.AddComponent<MeshRenderer>();
            renderer.SetSharedMaterials({main_});
            u.weaponMr = &renderer;
        }
        if (Mesh* trim = TrimOf(look); trim != nullptr && !trim->vertices.empty()) {
            // Hangs under the coloured shape and not beside it, so hiding the shape hides the trim
            // as well.
            GameObject& dark = Child(shape, "weaponTrim");
            dark.AddComponent<MeshFilter>(trim);
            dark.AddComponent<MeshRenderer>().SetSharedMaterials({dark_});
        }
    }
    // Dropped at death, the weapon lands on something.
    auto& collider = w.AddComponent<BoxCollider>();
    // One box for all weapons, whatever their model. It sits on the weapon object itself, so it
    // stays when the visible child is hidden.
    collider.center = {0.1f, 0.25f, 0.1f};
    collider.size = {0.2f, 0.3f, 0.6f};
    // Only the guns that fire from several mouths or barrels get more than one muzzle.
    weapon.muzzlePlaces = {&Child(w, "muzzle", muzzle).transform()};
    const bool twin =
        u.unitType == T::turret || u.unitName == N::zombiePlantShoot || u.unitName == N::zombieZmey;
    if (twin) {
        weapon.muzzlePlaces.push_back(&Child(w, "muzzle2", secondMuzzle).transform());
    }
    // The third mouth continues the row of the other two at the same spacing: x is -0.2, -0.05 and
    // 0.1.
    if (u.unitName == N::zombieZmey) {
        weapon.muzzlePlaces.push_back(&Child(w, "muzzle3", {0.1f, 0.8f, 0.35f}).transform());
    }
    // The far-view marker is the unit itself: its shots leave from its chest.
    weapon.muzzlePlacesLod = {&Child(unit, "muzzleLod", {0.0f, 0.8f, 0.5f}).transform()};
    if (u.unitType == T::turret) {
        // A turret's weapon is reachable through both fields, and they name the same object.
        u.towerWeapon = &weapon;
        u.unitWeapon = &weapon;
    } else {
        u.unitWeapon = &weapon;
    }

    // The animation keeps time while level of detail hides the model, so its strikes still land.
    Animator& animator = model.AddComponent<Animator>();
    animator.AddClip({"Idle", 2.0f, true, {}});
    animator.AddClip({"Run", 0.6f, true, {}});
    // This clip has to be longer than kStrikeTime, or the strike would lie outside it; now it
    // falls halfway, 0.4 into 0.8.
    animator.AddClip({"Shoot", kStrikeClipLength, true, {}});
    animator.BindBool("Shoot", "Shoot");
    animator.BindBool("Run", "Run");
    animator.BindBool("Idle", "Idle");
    animator.KeepRunningFrom(unit);
    u.animator = &animator;
    // Chosen by the class of the weapon and not by the unit's name, so another name mapped to one
    // of these three classes in AddWeapon gets its strike without a change here. Other weapons get
    // no strike event.
    if (auto* jump = dynamic_cast<MutantGigantJump*>(&weapon)) {
        auto& action = model.AddComponent<MutantGigstnJumpAnimAction>();
        action.weapon = jump;
        // The capture refers to the component itself, not to a local, so it holds after Equip
        // returns. Action and animator sit on the same object.
        animator.AddEvent("Shoot", kStrikeTime, [&action] { action.Shoot(); });
    } else if (auto* thrower = dynamic_cast<MutantBombThrower*>(&weapon)) {
        auto& action = model.AddComponent<MutantBombThrowerAnimAction>();
        action.weapon = thrower;
        animator.AddEvent("Shoot", kStrikeTime, [&action] { action.Shoot(); });
    } else if (auto* horns = dynamic_cast<NeutralBullWeapon*>(&weapon)) {
        auto& action = model.AddComponent<NeutralAnimAction>();
        action.weapon = horns;
        animator.AddEvent("Shoot", kStrikeTime, [&action] { action.Shoot(); });
    }
}

}  // namespace regolith
