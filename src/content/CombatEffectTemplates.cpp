/*
 * Builds the templates of shots, impacts, explosions, deaths and building work, and hangs them on
 * the controllers that spawn them. The constructor runs the Make steps; each creates materials and
 * meshes once, registers a recipe that fits out a given object, and files the template under the
 * name of a controller field. The two WireInto calls then match those names against the
 * controller's fields and fill the ones still null. Recipes and controllers hold bare pointers, so
 * the materials, meshes and templates must stay in place for as long as either is used.
 */
#include "content/CombatEffectTemplates.h"

#include <array>
#include <cstring>

#include "content/ParticleBurst.h"
#include "map/PrefubController.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/MeshFilter.h"
#include "platform/ParticleSystem.h"
#include "platform/Renderer.h"
#include "platform/Rigidbody.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "presentation/VFXController.h"
#include "units/BasicBullet.h"
#include "units/effects/BasicFx.h"
#include "units/impacts/BazookaImpact.h"
#include "units/impacts/BulletImpact.h"
#include "units/impacts/FireImpact.h"
#include "units/impacts/MiniMutantBomb.h"
#include "units/impacts/MuzzleFlire.h"
#include "units/impacts/ZombieBombImpact.h"

namespace regolith {

namespace {

using BT = BasicBullet::BulletType;
using IT = BulletImpact::ImpactType;
using FT = MuzzleFlire::FlireType;
using XT = BazookaImpact::ImpactType;

// Decides two movement flags and gravity in MakeProjectiles: parabolic sets parabolicMove and
// turns gravity on, upAndDown sets upAndDownMove without gravity, and straight leaves all three
// off.
enum class Flight { straight, parabolic, upAndDown };

// One row of the projectile table; MakeProjectiles turns it into a template without further
// per-kind code.
struct ProjectileKind {
    // Serves as template name, as the stem of material names and as the key WireInto looks up, so
    // it must equal the controller field's name exactly.
    const char* field;
    BT type;
    Flight flight;
    bool smoke;
    // Copied into haveImpactDamage; it has no effect on the model or the particles built here.
    bool impactOnly;
    bool factionTint;
    Color color;
    // Runs along the body's z axis, while width is used for both x and y.
    float length;
    float width;
};

// Bright colours on purpose: a bullet is a few pixels from the far camera.
constexpr Color kTracer{1.0f, 0.9f, 0.35f, 1.0f};
constexpr Color kLaser{0.35f, 1.0f, 1.0f, 1.0f};
constexpr Color kPoison{0.55f, 1.0f, 0.2f, 1.0f};
constexpr Color kRocket{1.0f, 0.55f, 0.15f, 1.0f};
constexpr Color kPlasma{1.0f, 0.35f, 0.9f, 1.0f};

// Row order is free, since rows are found by name. A misspelt field raises no error: its template
// is still built, but WireInto finds no slot for it and the controller's pointer stays as it was.
constexpr ProjectileKind kProjectiles[] = {
    {"humanPistolFireWeaponBullet", BT::humanPistol, Flight::straight, false, false, false, kTracer, 0.35f,
     0.06f},
    {"humanRifleFireWeaponBullet", BT::humanRifle, Flight::straight, false, false, false, kTracer, 0.45f,
     0.06f},
    {"humanBazookaWeaponBullet", BT::humanBazzoka, Flight::straight, true, true, false, kRocket, 0.5f, 0.14f},
    {"alienLaserPistolBullet", BT::alienPistol, Flight::straight, false, false, true, kLaser, 0.45f, 0.07f},
    {"alienLaserRifleBullet", BT::alienRifle, Flight::straight, false, false, true, kLaser, 0.6f, 0.07f},
    {"alienLaserRailGunBullet", BT::alienRailGun, Flight::straight, false, false, true, kLaser, 1.0f, 0.08f},
    {"alienBazookaBullet", BT::alienBazooka, Flight::straight, true, true, true, kPlasma, 0.5f, 0.16f},
    {"alienBlasterBullet", BT::alienBlaster, Flight::straight, false, true, true, kPlasma, 0.3f, 0.18f},
    {"alienStarBullet", BT::alienStar, Flight::straight, false, false, true, kLaser, 0.2f, 0.2f},
    {"alienHoverTankBullet", BT::alienHoverTankBullet, Flight::parabolic, false, true, true, kPlasma, 0.4f,
     0.22f},
    {"zombiePoisonBullet", BT::zombiePoison, Flight::straight, false, false, false, kPoison, 0.25f, 0.14f},
    {"zombieScorpionShootBullet", BT::zombieScorpionShoot, Flight::straight, false, false, false, kPoison,
     0.3f, 0.1f},
    {"zombieZmeyBullet", BT::zombieZmeyBullet, Flight::straight, false, false, false, kPoison, 0.3f, 0.12f},
    {"mutantTankPoisonBulletPrefub", BT::mutantTankBullet, Flight::upAndDown, true, true, false, kPoison,
     0.45f, 0.25f},
};

// A row for a weapon hit; the one colour goes to both the material and the particles.
struct HitKind {
    const char* field;
    IT type;
    Color color;
};

constexpr HitKind kHits[] = {
    {"alienHitMileeWeaponImpact", IT::alienMeleeKickImpact, kLaser},
    {"alienPistolBulletImpact", IT::alienPistolImpact, kLaser},
    {"alienRifleBulletImpact", IT::alienRfleImpact, kLaser},
    {"humanHitMileeWeaponImpact", IT::humanMeleeKickImpact, Color{1.0f, 0.3f, 0.2f, 1.0f}},
    {"humanPistolBulletImpact", IT::humanPistolImpact, kTracer},
    {"humanRifleBulletImpact", IT::humanRifleImpact, kTracer},
    {"zombieHitMileeWeaponImpact", IT::zombieMeleeImpact, kPoison},
    {"zombiePoisonImpact", IT::zombiePoisonImpact, kPoison},
    {"zombieScorpioShootImpact", IT::zombieSkorpionImpact, kPoison},
    {"zombieZmeyImpact", IT::zombieZmeyImpact, kPoison},
    {"zombieGigantBitaImpact", IT::zombieGigantBita, Color{0.8f, 0.6f, 0.3f, 1.0f}},
};

// Like HitKind, but for the flash at the muzzle, which gets no sound source.
struct FlashKind {
    const char* field;
    FT type;
    Color color;
};

constexpr FlashKind kFlashes[] = {
    {"alienLaserMuzzleFlire", FT::alienLaserMuzzleFlire, kLaser},
    {"zombiePoisonMuzzleFlire", FT::zombiePoisonMuzzleFlire, kPoison},
    {"zombieZmeyMuzzleFlire", FT::zombieZmeyMuzzleFlire, kPoison},
    {"humanPistolRifleFireMuzzleFlire", FT::humanPistolRifleFireMuzzleFlire, kTracer},
    {"humanBazookaFireMuzzleFlire", FT::humanBazookaFireMuzzleFlire, kRocket},
    {"mutantTankMuzzleFlire", FT::mutantTankMuzzleFlire, kPoison},
};

// A row for the explosions that share BazookaImpact; those with a component class of their own are
// written out in MakeBlasts.
struct BlastKind {
    const char* field;
    XT type;
    Color color;
};

constexpr BlastKind kBlasts[] = {
    {"alienBazookaImpact", XT::alienBazookalImpact, kPlasma},
    {"humanBazookaImpact", XT::humanBazookalImpact, kRocket},
    {"mutantBazookaImpact", XT::mutantBulletExplodeImpact, kPoison},
};

// Passing the parent's transform makes the new object's local position an offset from the parent,
// so the part moves along with it.
GameObject& Child(GameObject& parent, const char* name) {
    return parent.scene().CreateGameObject(name, &parent.transform());
}

}  // namespace

// No step reads what another has made, so their order only sets the order of the entries. Both
// entry lists are complete once this returns, which is what the WireInto calls rely on.
CombatEffectTemplates::CombatEffectTemplates() {
    MakeProjectiles();
    MakeFlashesAndHits();
    MakeBlasts();
    MakeDeathEffects();
    MakeBuildEffects();
}

// Materials and the mesh are made outside the recipe, once per row, so that the bullets built from
// one template share them instead of each making its own.
void CombatEffectTemplates::MakeProjectiles() {
    // One material serves the three rows that smoke: the human and alien bazookas and the mutant
    // tank.
    Material* smokeMaterial = &NewMaterial("smoke", Color{0.75f, 0.75f, 0.75f, 0.8f});
    for (const ProjectileKind& k : kProjectiles) {
        // A tinted projectile's body slot is named as the faction slots, so faction colouring finds it.
        Material* body = &NewMaterial(k.factionTint ? "main" : k.field, k.color);
        // The suffix keeps the glow's name apart from the body's, as in "alienStarBulletGlow"; a
        // tinted row's glow therefore never carries the faction slot name.
        Material* glow = &NewMaterial(std::string(k.field) + "Glow", k.color);
        Mesh* mesh = &NewBoxMesh(k.width, k.width, k.length);
        // The row and the pointers are captured by value because the loop's locals are gone when
        // the recipe is used later.
        const Template& t = NewTemplate(k.field, [k, body, glow, mesh, smokeMaterial](GameObject& o) {
            auto& bullet = o.AddComponent<BasicBullet>();
            bullet.bulletType = k.type;
            bullet.parabolicMove = k.flight == Flight::parabolic;
            bullet.upAndDownMove = k.flight == Flight::upAndDown;
            bullet.haveImpactDamage = k.impactOnly;
            bullet.setFactionColor = k.factionTint;
            auto& rb = o.AddComponent<Rigidbody>();
            // Only alienHoverTankBullet is parabolic in the table, so it alone falls under
            // gravity; the mutant tank's upAndDown shot gets none from its body.
            rb.useGravity = k.flight == Flight::parabolic;
            rb.groundContact = false;
            rb.angularDrag = 0.0f;
            bullet.rb = &rb;

            // The visible box sits on a child, while the root keeps the bullet logic and the
            // rigidbody.
            GameObject& model = Child(o, "body");
            model.AddComponent<MeshFilter>(mesh);
            auto& renderer = model.AddComponent<MeshRenderer>();
            renderer.SetSharedMaterials({body});
            // Only tinted kinds hand over their renderer. The others leave mmr at its default, so
            // code that reads it has to go by setFactionColor or test the pointer.
            if (k.factionTint) {
                bullet.mmr = &renderer;
            }
            GameObject& glowObject = Child(o, "glow");
            // The glow grows with the body's width: 0.06 gives 0.15 for a pistol bullet, and 0.25
            // gives 0.625 for the mutant tank's shot.
            bullet.bulletBodyPs =
                &AddBurst(glowObject, glow, k.color, 1.0f, 30, 0.12f, 0.2f, k.width * 2.5f, true);

            if (k.smoke) {
                GameObject& trail = Child(o, "smoke");
                // Half a body length back along z, so the smoke starts behind the bullet's origin:
                // a rocket of length 0.5 puts it at -0.25.
                trail.transform().SetLocalPosition({0.0f, 0.0f, -k.length * 0.5f});
                ParticleSystem& puff = AddBurst(trail, smokeMaterial, Color{0.8f, 0.8f, 0.8f, 0.7f}, 1.0f, 40,
                                                0.8f, 0.3f, 0.35f, true);
                // Set after AddBurst so that it has the last word. This is the only burst in these
                // recipes whose start setting is changed; the others keep what AddBurst gives
                // them.
                puff.main.playOnAwake = true;
                // The bullet gets both the trail object and its particle renderer. Kinds without
                // smoke never reach this, so both members keep their defaults there.
                bullet.smoke = &trail;
                bullet.particleSmoke = trail.GetComponent<ParticleSystemRenderer>();
            }
        });
        // Stores the template's address, not a copy, so templates registered later must not move
        // the earlier ones.
        prefubEntries_.push_back({k.field, &t});
    }
}

// These effects have no model: component and particles sit together on the root object. Hits also
// get a sound source, flashes do not.
void CombatEffectTemplates::MakeFlashesAndHits() {
    for (const HitKind& k : kHits) {
        Material* m = &NewMaterial(k.field, k.color);
        const Template& t = NewTemplate(k.field, [k, m](GameObject& o) {
            auto& effect = o.AddComponent<BulletImpact>();
            effect.impactType = k.type;
            effect.source = &o.AddComponent<AudioSource>();
            // A blend of 1 makes the sound positional, so it depends on where the hit lands.
            effect.source->spatialBlend = 1.0f;
            effect.ps = &AddBurst(o, m, k.color, 0.1f, 10, 0.3f, 2.0f, 0.18f, false);
        });
        prefubEntries_.push_back({k.field, &t});
    }
    for (const FlashKind& k : kFlashes) {
        Material* m = &NewMaterial(k.field, k.color);
        const Template& t = NewTemplate(k.field, [k, m](GameObject& o) {
            auto& flash = o.AddComponent<MuzzleFlire>();
            flash.flireType = k.type;
            flash.ps = &AddBurst(o, m, k.color, 0.06f, 6, 0.08f, 1.5f, 0.3f, false);
        });
        prefubEntries_.push_back({k.field, &t});
    }
}

// Handles the table of bazooka blasts first, then the effects that need their own component class,
// and last the small bomb, which is a thrown body rather than an effect.
void CombatEffectTemplates::MakeBlasts() {
    for (const BlastKind& k : kBlasts) {
        Material* m = &NewMaterial(k.field, k.color);
        const Template& t = NewTemplate(k.field, [k, m](GameObject& o) {
            auto& blast = o.AddComponent<BazookaImpact>();
            blast.impactType = k.type;
            blast.source = &o.AddComponent<AudioSource>();
            blast.source->spatialBlend = 1.0f;
            // A shell's blast carries further than a shot.
            blast.source->minDistance = 10.0f;
            blast.ps = &AddBurst(o, m, k.color, 0.15f, 40, 0.6f, 4.0f, 0.5f, false);
        });
        prefubEntries_.push_back({k.field, &t});
    }

    Material* fire = &NewMaterial("alienFireImpact", kPlasma);
    const Template& fireTemplate = NewTemplate("alienFireImpact", [fire](GameObject& o) {
        auto& burn = o.AddComponent<FireImpact>();
        burn.source = &o.AddComponent<AudioSource>();
        burn.source->spatialBlend = 1.0f;
        // The final true matches the bullets' glow and smoke; the blasts in this method pass false
        // instead.
        burn.ps = &AddBurst(o, fire, kPlasma, 1.0f, 40, 0.5f, 1.2f, 0.35f, true);
    });
    prefubEntries_.push_back({"alienFireImpact", &fireTemplate});

    // Shared by the two recipes below. Its name lacks the "Prefub" ending of the template, which
    // does no harm because WireInto compares template names, not material names.
    Material* slime = &NewMaterial("zombieBombImpact", kPoison);
    const Template& zombieBlast = NewTemplate("zombieBombImpactPrefub", [slime](GameObject& o) {
        auto& blast = o.AddComponent<ZombieBombImpact>();
        blast.source = &o.AddComponent<AudioSource>();
        // minDistance is left at its default here and for the mini bomb's blast, unlike the
        // bazooka blasts above, which raise it to 10.
        blast.source->spatialBlend = 1.0f;
        blast.ps = &AddBurst(o, slime, kPoison, 0.15f, 50, 0.7f, 4.5f, 0.55f, false);
    });
    prefubEntries_.push_back({"zombieBombImpactPrefub", &zombieBlast});

    const Template& miniBlast = NewTemplate("mutantMiniBombImpactPrefub", [slime](GameObject& o) {
        auto& blast = o.AddComponent<MiniMutantBombImact>();
        blast.source = &o.AddComponent<AudioSource>();
        blast.source->spatialBlend = 1.0f;
        blast.ps = &AddBurst(o, slime, kPoison, 0.1f, 25, 0.5f, 3.0f, 0.4f, false);
    });
    prefubEntries_.push_back({"mutantMiniBombImpactPrefub", &miniBlast});

    // Called "main" for the same reason as a tinted projectile's body: faction colouring looks for
    // that name, so renaming it would leave the bomb in its poison colour.
    Material* shell = &NewMaterial("main", kPoison);
    Mesh* bombMesh = &NewBoxMesh(0.3f, 0.3f, 0.3f);
    const Template& bomb = NewTemplate("mutantMiniBombPrefub", [shell, bombMesh](GameObject& o) {
        auto& b = o.AddComponent<MiniMutantBomb>();
        // Gravity and ground contact keep their defaults here, whereas the bullets set both
        // explicitly.
        auto& rb = o.AddComponent<Rigidbody>();
        rb.friction = 2.0f;
        b.rb = &rb;
        GameObject& model = Child(o, "body");
        // The lift is half of the box's 0.3 edge; change the two numbers together.
        model.transform().SetLocalPosition({0.0f, 0.15f, 0.0f});
        model.AddComponent<MeshFilter>(bombMesh);
        auto& renderer = model.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterials({shell});
        // Set without a condition, as there is only one kind of bomb and its material has the
        // faction slot name.
        b.mmr = &renderer;
    });
    prefubEntries_.push_back({"mutantMiniBombPrefub", &bomb});
}

// Files its templates in vfxEntries_, not prefubEntries_, so they reach the VFXController overload
// of WireInto only.
void CombatEffectTemplates::MakeDeathEffects() {
    struct DeathKind {
        const char* field;
        // Picks the component class in the switch below; it is a plain number local to this
        // method, not a faction value.
        int race;  // 0 human, 1 alien, 2 zombie, 3 neutral
        Color color;
    };
    static constexpr DeathKind kDeaths[] = {
        {"humanDieVfx", 0, Color{0.85f, 0.1f, 0.1f, 1.0f}},
        {"alienDieVfx", 1, Color{0.2f, 1.0f, 0.6f, 1.0f}},
        {"zombieDieVfx", 2, Color{0.5f, 0.85f, 0.15f, 1.0f}},
        {"neutralDieVfx", 3, Color{0.6f, 0.4f, 0.25f, 1.0f}},
    };
    for (const DeathKind& k : kDeaths) {
        Material* m = &NewMaterial(k.field, k.color);
        const Template& t = NewTemplate(k.field, [k, m](GameObject& o) {
            // Held through the base class so that the settings common to the four kinds are
            // written once, after the switch.
            BasicFx* fx = nullptr;
            switch (k.race) {
                case 0:
                    fx = &o.AddComponent<HumanDieFx>();
                    break;
                case 1:
                    fx = &o.AddComponent<AlienDieFx>();
                    break;
                case 2:
                    fx = &o.AddComponent<ZombieDieFx>();
                    break;
                // Takes the neutral row and would take any unknown number too, so fx is never null
                // past the switch.
                default:
                    fx = &o.AddComponent<BasicFx>();
                    break;
            }
            fx->lifeTime = 1.5f;
            fx->source = &o.AddComponent<AudioSource>();
            fx->source->spatialBlend = 1.0f;
            fx->ps = &AddBurst(o, m, k.color, 0.12f, 24, 0.7f, 2.5f, 0.3f, false);
        });
        vfxEntries_.push_back({k.field, &t});
    }
}

// Both effects use plain BasicFx and set no sound source; they differ mainly in how long they
// last, 1.5 against 30.
void CombatEffectTemplates::MakeBuildEffects() {
    // The dust a building or turret raises as it lands.
    const Color dust{0.75f, 0.72f, 0.65f, 1.0f};
    Material* dustMaterial = &NewMaterial("buildingSpawnVfxPrefub", dust);
    const Template& landing = NewTemplate("buildingSpawnVfxPrefub", [dust, dustMaterial](GameObject& o) {
        auto& fx = o.AddComponent<BasicFx>();
        fx.lifeTime = 1.5f;
        fx.ps = &AddBurst(o, dustMaterial, dust, 0.2f, 40, 0.8f, 2.5f, 0.45f, false);
    });
    vfxEntries_.push_back({"buildingSpawnVfxPrefub", &landing});

    // Sparks off the engineer's hammer for as long as the work goes on; the engineer removes it
    // when the building drops in, and its life only bounds one that nobody removes.
    const Color spark{1.0f, 0.8f, 0.3f, 1.0f};
    Material* sparkMaterial = &NewMaterial("buildingSpawnInitVfxPrefub", spark);
    // The colour is captured by value, since the local it comes from ends with this method.
    const Template& sparks = NewTemplate("buildingSpawnInitVfxPrefub", [spark, sparkMaterial](GameObject& o) {
        auto& fx = o.AddComponent<BasicFx>();
        fx.lifeTime = 30.0f;
        fx.ps = &AddBurst(o, sparkMaterial, spark, 1.0f, 12, 0.35f, 1.8f, 0.12f, true);
    });
    vfxEntries_.push_back({"buildingSpawnInitVfxPrefub", &sparks});
}

// Fills the controller's fields by name and leaves alone any that already hold a template, so one
// set beforehand wins and a second call changes nothing. The fields receive bare pointers, so the
// templates must outlive the controller's use of them.
void CombatEffectTemplates::WireInto(PrefubController& p) const {
    struct Slot {
        // Must repeat the field name used when the template was made, letter for letter, odd
        // spellings included.
        const char* field;
        // Points at the controller's own member, so writing through it changes the controller and
        // not this table.
        const Template** slot;
    };
    // Built on each call because it takes addresses inside the given controller. A new template
    // needs a row here as well as an entry from a Make step; without it the entry is skipped
    // silently.
    const Slot slots[] = {
        {"zombiePoisonBullet", &p.zombiePoisonBullet},
        {"mutantTankPoisonBulletPrefub", &p.mutantTankPoisonBulletPrefub},
        {"zombieZmeyBullet", &p.zombieZmeyBullet},
        {"zombieScorpionShootBullet", &p.zombieScorpionShootBullet},
        {"alienStarBullet", &p.alienStarBullet},
        {"alienBlasterBullet", &p.alienBlasterBullet},
        {"alienBazookaBullet", &p.alienBazookaBullet},
        {"alienHoverTankBullet", &p.alienHoverTankBullet},
        {"alienLaserRailGunBullet", &p.alienLaserRailGunBullet},
        {"alienLaserRifleBullet", &p.alienLaserRifleBullet},
        {"alienLaserPistolBullet", &p.alienLaserPistolBullet},
        {"humanRifleFireWeaponBullet", &p.humanRifleFireWeaponBullet},
        {"humanPistolFireWeaponBullet", &p.humanPistolFireWeaponBullet},
        {"humanBazookaWeaponBullet", &p.humanBazookaWeaponBullet},
        {"mutantTankMuzzleFlire", &p.mutantTankMuzzleFlire},
        {"humanBazookaFireMuzzleFlire", &p.humanBazookaFireMuzzleFlire},
        {"humanPistolRifleFireMuzzleFlire", &p.humanPistolRifleFireMuzzleFlire},
        {"zombieZmeyMuzzleFlire", &p.zombieZmeyMuzzleFlire},
        {"zombiePoisonMuzzleFlire", &p.zombiePoisonMuzzleFlire},
        {"alienLaserMuzzleFlire", &p.alienLaserMuzzleFlire},
        {"zombieZmeyImpact", &p.zombieZmeyImpact},
        {"zombieScorpioShootImpact", &p.zombieScorpioShootImpact},
        {"zombiePoisonImpact", &p.zombiePoisonImpact},
        {"zombieHitMileeWeaponImpact", &p.zombieHitMileeWeaponImpact},
        {"zombieGigantBitaImpact", &p.zombieGigantBitaImpact},
        {"mutantBazookaImpact", &p.mutantBazookaImpact},
        {"humanBazookaImpact", &p.humanBazookaImpact},
        {"humanRifleBulletImpact", &p.humanRifleBulletImpact},
        {"humanPistolBulletImpact", &p.humanPistolBulletImpact},
        {"humanHitMileeWeaponImpact", &p.humanHitMileeWeaponImpact},
        {"alienBazookaImpact", &p.alienBazookaImpact},
        {"alienFireImpact", &p.alienFireImpact},
        {"alienRifleBulletImpact", &p.alienRifleBulletImpact},
        {"alienPistolBulletImpact", &p.alienPistolBulletImpact},
        {"alienHitMileeWeaponImpact", &p.alienHitMileeWeaponImpact},
        {"zombieBombImpactPrefub", &p.zombieBombImpactPrefub},
        {"mutantMiniBombImpactPrefub", &p.mutantMiniBombImpactPrefub},
        {"mutantMiniBombPrefub", &p.mutantMiniBombPrefub},
    };
    for (const Entry& e : prefubEntries_) {
        for (const Slot& s : slots) {
            // Compares the text, since equal literals need not share an address. For example, the
            // "alienStarBullet" entry passes over the other rows and lands in p.alienStarBullet if
            // that is still null.
            if (std::strcmp(s.field, e.field) == 0 && *s.slot == nullptr) {
                *s.slot = e.recipe;
            }
        }
    }
}

// Does the same for the death and building effects, with the same rule that a field already set is
// kept.
void CombatEffectTemplates::WireInto(VFXController& vfx) const {
    // Paired with names by index: slots[3] and names[3] both mean neutralDieVfx. Reordering one
    // array alone would wire the wrong effect without any error.
    const Template** slots[] = {&vfx.humanDieVfx,
                                &vfx.alienDieVfx,
                                &vfx.zombieDieVfx,
                                &vfx.neutralDieVfx,
                                &vfx.buildingSpawnVfxPrefub,
                                &vfx.buildingSpawnInitVfxPrefub};
    const char* names[] = {"humanDieVfx",
                           "alienDieVfx",
                           "zombieDieVfx",
                           "neutralDieVfx",
                           "buildingSpawnVfxPrefub",
                           "buildingSpawnInitVfxPrefub"};
    for (const Entry& e : vfxEntries_) {
        // The bound comes from names only, so slots must have at least as many elements or the
        // loop would read past its end.
        for (std::size_t i = 0; i < std::size(names); ++i) {
            if (std::strcmp(names[i], e.field) == 0 && *slots[i] == nullptr) {
                *slots[i] = e.recipe;
            }
        }
    }
}

}  // namespace regolith
