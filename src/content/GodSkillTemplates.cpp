/*
 * Builds the templates for the god skills, their impacts and a building puff, and offers them to
 * two registries. The constructor runs three makers, which create the shared meshes and materials
 * first and then pass NewTemplate a recipe lambda that fits out a GameObject with components. Each
 * recipe captures its mesh and material pointers by value, so objects made from one template share
 * them. The makers record pairs of registry slot and template in entries_, which the
 * PrefubController overload of WireInto walks later. Both overloads fill a slot only while it is
 * null, so content set beforehand keeps its place.
 */
#include "content/GodSkillTemplates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "content/BoxMesh.h"
#include "content/ParticleBurst.h"
#include "godpowers/skills/FallingGodSkills.h"
#include "godpowers/skills/FloorGodSkills.h"
#include "godpowers/skills/SkillImpacts.h"
#include "map/PrefubController.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/MeshFilter.h"
#include "platform/ParticleSystem.h"
#include "platform/Renderer.h"
#include "platform/Rigidbody.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "presentation/BlastFx.h"
#include "presentation/VFXController.h"
#include "units/effects/BasicFx.h"

namespace regolith {

namespace {

// A falling skill and its impact draw on the same entry where both exist: the rocket's body and
// its impact particles are both kFire, the meteor's both kRock.
constexpr Color kFire{1.0f, 0.55f, 0.15f, 1.0f};
constexpr Color kRock{0.45f, 0.35f, 0.3f, 1.0f};
constexpr Color kNuke{1.0f, 0.95f, 0.55f, 1.0f};
constexpr Color kSlime{0.2f, 0.85f, 0.3f, 1.0f};
constexpr Color kSpark{0.75f, 0.85f, 1.0f, 1.0f};
constexpr Color kPush{0.6f, 0.8f, 1.0f, 1.0f};
constexpr Color kSmoke{0.75f, 0.75f, 0.75f, 0.7f};

GameObject& Child(GameObject& parent, const char* name) {
    return parent.scene().CreateGameObject(name, &parent.transform());
}

// The mesh sits on a child so that the offset moves only the picture, not the object that carries
// the skill. Callers pass half the mesh's height, which stands a box centred on its own origin on
// the object's origin.
void AddModel(GameObject& o, Mesh* mesh, Material* material, Vector3 offset = Vector3::zero()) {
    GameObject& model = Child(o, "model");
    model.transform().SetLocalPosition(offset);
    model.AddComponent<MeshFilter>(mesh);
    model.AddComponent<MeshRenderer>().SetSharedMaterials({material});
}

// Nodes past the listener's own hearing that a skill's sound carries: a nuke is still heard
// faintly across the map, a mine only nearby.
float SoundCarry(std::string_view templateName) {
    // Keys must equal the template names letter for letter, odd spellings included. A renamed
    // template drops to the default below without any error.
    static constexpr std::pair<std::string_view, float> kCarry[] = {
        {"nukePrefub", 40.0f},
        {"nukeRocketSkillImpactPrefub", 80.0f},
        {"rocketSkillImpactPrefub", 16.0f},
        {"meteorSkillImpactPrefub", 20.0f},
        {"lightingImpactPrefub", 16.0f},
        {"dinomiteSkillImpactPrefub", 10.0f},
        {"fitilBombSkillImpactPrefub", 10.0f},
        {"rocketPrefub", 6.0f},
        {"meteorPrefub", 10.0f},
    };
    for (const auto& [name, carry] : kCarry) {
        if (name == templateName) {
            return carry;
        }
    }
    // Names outside the table end here, for instance pushRocketPrefub and slurmBombPrefub.
    return 1.0f;
}

void AddSource(GameObject& o, std::string_view templateName) {
    AudioSource& source = o.AddComponent<AudioSource>();
    source.spatialBlend = 1.0f;
    // Must be set before maxDistance, which is derived from it: a carry of 80 gives at least 800
    // and the default 1 at least 10, while a larger maxDistance already on the source is kept.
    source.minDistance = SoundCarry(templateName);
    // Past the far corner of the largest map, so a nuke is never cut off.
    source.maxDistance = std::max(source.maxDistance, source.minDistance * 10.0f);
}

}  // namespace

// The puff is kept in its own member instead of entries_ because an Entry can point only at a
// PrefubController slot, and the puff's slot belongs to VFXController.
GodSkillTemplates::GodSkillTemplates() {
    MakeFalling();
    MakeFloor();
    MakeImpacts();
    Material* dust = &NewMaterial("buildDust", Color{0.85f, 0.78f, 0.68f, 0.9f});
    buildPuff_ = &NewTemplate("buildingSpawnVfxPrefub", [dust](GameObject& o) {
        auto& fx = o.AddComponent<BasicFx>();
        fx.lifeTime = 1.0f;
        // The effect keeps a pointer to the particle system on its own object, so the two are
        // reached together through BasicFx.
        fx.ps = &AddBurst(o, dust, Color{0.85f, 0.78f, 0.68f, 0.9f}, 0.15f, 24, 0.6f, 2.0f, 0.35f, false);
    });
}

void GodSkillTemplates::WireInto(VFXController& vfx) const {
    // A puff that is already set wins, and calling this again changes nothing. Only a raw pointer
    // is handed over, so the template must stay alive as long as the effects library uses it.
    if (vfx.buildingSpawnVfxPrefub == nullptr) {
        vfx.buildingSpawnVfxPrefub = buildPuff_;
    }
}

void GodSkillTemplates::MakeFalling() {
    Material* smoke = &NewMaterial("skillSmoke", kSmoke);
    // One row per falling skill. The add function is there because AddComponent needs the concrete
    // class at compile time, while the loop below handles each skill through its FallingGodSkill
    // base.
    struct Kind {
        const char* name;
        const Template* PrefubController::*field;
        GodSkillName skill;
        Color color;
        Vector3 size;
        bool trail;
        std::function<FallingGodSkill&(GameObject&)> add;
    };
    // The name in each row serves three times: as template name, as material name and as the key
    // for SoundCarry.
    const Kind kinds[] = {
        {"rocketPrefub",
         &PrefubController::rocketPrefub,
         GodSkillName::rocket,
         kFire,
         {0.3f, 1.2f, 0.3f},
         true,
         [](GameObject& o) -> FallingGodSkill& { return o.AddComponent<RocketGodSkill>(); }},
        {"meteorPrefub",
         &PrefubController::meteorPrefub,
         GodSkillName::meteor,
         kRock,
         {0.9f, 0.9f, 0.9f},
         true,
         [](GameObject& o) -> FallingGodSkill& { return o.AddComponent<MeteorGodSkill>(); }},
        {"nukePrefub",
         &PrefubController::nukePrefub,
         GodSkillName::nuke,
         kNuke,
         {0.6f, 1.8f, 0.6f},
         true,
         [](GameObject& o) -> FallingGodSkill& { return o.AddComponent<NukeGodSkill>(); }},
        {"pushRocketPrefub",
         &PrefubController::pushRocketPrefub,
         GodSkillName::pushRocket,
         kPush,
         {0.3f, 1.2f, 0.3f},
         true,
         [](GameObject& o) -> FallingGodSkill& { return o.AddComponent<PushRocketSkill>(); }},
        {"slurmBombPrefub",
         &PrefubController::slurmBombPrefub,
         GodSkillName::slurmBomb,
         kSlime,
         {0.7f, 0.7f, 0.7f},
         false,
         [](GameObject& o) -> FallingGodSkill& { return o.AddComponent<SlurmBomb>(); }},
    };
    for (const Kind& k : kinds) {
        Material* body = &NewMaterial(k.name, k.color);
        Mesh* mesh = &NewBoxMesh(k.size.x, k.size.y, k.size.z);
        // The row is copied into the recipe because kinds is a local array that is gone once this
        // method returns, while the template lives on. A reference capture would dangle.
        const Template& t = NewTemplate(k.name, [k, body, mesh, smoke](GameObject& o) {
            AddSource(o, k.name);
            // A steady fall: the finger's start speed, without gravity.
            o.AddComponent<Rigidbody>().useGravity = false;
            FallingGodSkill& skill = k.add(o);
            skill.godSkillName = k.skill;
            skill.factionName = FactionName::skill;
            // Half the height as offset: the nuke is 1.8 tall, so its model is raised by 0.9.
            AddModel(o, mesh, body, Vector3(0.0f, k.size.y * 0.5f, 0.0f));
            if (k.trail) {
                GameObject& trail = Child(o, "smoke");
                // The smoke starts one full body height up, which is the trailing end while the
                // skill falls: 1.2 for the rocket, 1.8 for the nuke.
                trail.transform().SetLocalPosition({0.0f, k.size.y, 0.0f});
                ParticleSystem& puff = AddBurst(trail, smoke, kSmoke, 1.0f, 40, 1.2f, 0.3f, 0.5f, true);
                // Lets the smoke start along with the object, without a separate call to play it.
                puff.main.playOnAwake = true;
                // The skill gets the child object itself, not the particle system. The slurm bomb
                // has no trail, so its smoke member keeps its default value.
                skill.smoke = &trail;
            }
        });
        // Stores the address of the template, so templates must not move in memory when later ones
        // are added.
        entries_.push_back({k.field, &t});
    }
}

// Builds the skills that do not fall; none of these recipes adds a Rigidbody. Each differs enough
// in its parts to be written out by hand instead of coming from a table, but each ends the same
// way, with an entry for its registry slot. A new one needs that entry too, or WireInto will not
// see it.
void GodSkillTemplates::MakeFloor() {
    Material* red = &NewMaterial("dynamite", Color{0.85f, 0.15f, 0.12f, 1.0f});
    Material* dark = &NewMaterial("fuseBomb", Color{0.12f, 0.12f, 0.14f, 1.0f});
    Material* mine = &NewMaterial("mine", Color{0.35f, 0.38f, 0.3f, 1.0f});
    Material* slime = &NewMaterial("slimeMine", kSlime);
    Material* spark = &NewMaterial("spark", kSpark);
    Mesh* sticks = &NewBoxMesh(0.5f, 0.25f, 0.3f);
    Mesh* ball = &NewBoxMesh(0.45f, 0.45f, 0.45f);
    // Shared by the mine and the slime mine, which differ in material and skill class. A change of
    // size here means changing the 0.06 offset in both recipes, as it is half the height.
    Mesh* disc = &NewBoxMesh(0.6f, 0.12f, 0.6f);
    Mesh* bolt = &NewBoxMesh(0.12f, 20.0f, 0.12f);

    const Template& dinamite = NewTemplate("dinamitePrefub", [red, sticks](GameObject& o) {
        // None of the five names in this method is in the carry table, so their own sources get
        // 1.0. The wide reach of the dynamite comes from its impact template, listed there with
        // 10.
        AddSource(o, "dinamitePrefub");
        auto& s = o.AddComponent<DinamiteGodSkill>();
        s.godSkillName = GodSkillName::dinamit;
        AddModel(o, sticks, red, {0.0f, 0.125f, 0.0f});
    });
    entries_.push_back({&PrefubController::dinamitePrefub, &dinamite});

    const Template& fitil = NewTemplate("fitilBombPrefub", [dark, spark, ball](GameObject& o) {
        AddSource(o, "fitilBombPrefub");
        auto& s = o.AddComponent<FitilBomb>();
        s.godSkillName = GodSkillName::fitilBomb;
        AddModel(o, ball, dark, {0.0f, 0.225f, 0.0f});
        GameObject& fuse = Child(o, "fuse");
        // Just above the bomb: the ball is 0.45 high and the fuse sits at 0.5, so a taller ball
        // needs a higher fuse.
        fuse.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
        AddBurst(fuse, spark, kFire, 1.0f, 30, 0.2f, 0.8f, 0.1f, true).main.playOnAwake = true;
    });
    entries_.push_back({&PrefubController::fitilBombPrefub, &fitil});

    const Template& mina = NewTemplate("minePrefub", [mine, disc](GameObject& o) {
        AddSource(o, "minePrefub");
        auto& s = o.AddComponent<MineGodSkill>();
        s.godSkillName = GodSkillName::mina;
        AddModel(o, disc, mine, {0.0f, 0.06f, 0.0f});
    });
    entries_.push_back({&PrefubController::minePrefub, &mina});

    const Template& slurmMina = NewTemplate("slurmMinePrefub", [slime, disc](GameObject& o) {
        AddSource(o, "slurmMinePrefub");
        auto& s = o.AddComponent<SlurmMine>();
        s.godSkillName = GodSkillName::slurmMina;
        AddModel(o, disc, slime, {0.0f, 0.06f, 0.0f});
    });
    entries_.push_back({&PrefubController::slurmMinePrefub, &slurmMina});

    const Template& lighting = NewTemplate("lightingPrefub", [spark, bolt](GameObject& o) {
        AddSource(o, "lightingPrefub");
        auto& s = o.AddComponent<LightingGodSkill>();
        s.godSkillName = GodSkillName::lighting;
        // Half of the bolt's height of 20, so that the column rises from the ground point that was
        // struck.
        AddModel(o, bolt, spark, {0.0f, 10.0f, 0.0f});
    });
    entries_.push_back({&PrefubController::lightingPrefub, &lighting});
}

void GodSkillTemplates::MakeImpacts() {
    // The big blasts' flash, shock ring and smoke: a dome of stacked octagons for the flash and
    // each puff, a flat band of segments for the ring (radius 1; the effect scales them).
    Mesh* dome = &NewMesh("blastDome");
    {
        BoxBuilder b(*dome);
        for (int layer = 0; layer < 3; ++layer) {
            // The radius shrinks with the cosine to round the dome off: 0.5, then about 0.45, then
            // about 0.31, in layers 0.22 high that reach 0.66 in total.
            const float r = 0.5f * std::cos(0.45f * static_cast<float>(layer));
            std::vector<Vector2> octagon;
            for (int k = 0; k < 8; ++k) {
                // Starts at 22.5 degrees and steps by 45, both in radians, so that flat sides and
                // not corners face the axes. The points run anticlockwise, as do those of the ring
                // segments below.
                const float a = 0.3927f + 0.7854f * static_cast<float>(k);
                octagon.push_back({r * std::cos(a), r * std::sin(a)});
            }
            b.Slab(octagon, 0.22f * static_cast<float>(layer), 0.22f * static_cast<float>(layer + 1), 0);
        }
    }
    Mesh* band = &NewMesh("blastRing");
    {
        BoxBuilder b(*band);
        constexpr int kSegments = 32;
        for (int k = 0; k < kSegments; ++k) {
            // Neighbouring segments compute their common angle with the same expression, so their
            // edges meet exactly. The last one ends at 6.2832, a hair past a full turn, which
            // closes the ring without a visible gap.
            const float a0 = 6.2832f * static_cast<float>(k) / kSegments;
            const float a1 = 6.2832f * static_cast<float>(k + 1) / kSegments;
            // Each segment is a four-cornered slab between radius 0.86 and 1, listed inner, outer,
            // outer, inner so that the outline does not cross itself.
            b.Slab({{0.86f * std::cos(a0), 0.86f * std::sin(a0)},
                    {std::cos(a0), std::sin(a0)},
                    {std::cos(a1), std::sin(a1)},
                    {0.86f * std::cos(a1), 0.86f * std::sin(a1)}},
                   0.0f, 0.25f, 0);
        }
    }
    Material* flashMaterial = &NewMaterial("blastFlash", Color{1.0f, 0.97f, 0.82f, 0.85f});
    Material* ringMaterial = &NewMaterial("blastRing", Color{1.0f, 0.9f, 0.7f, 0.7f});
    Material* smokeMaterial = &NewMaterial("blastSmoke", Color{0.3f, 0.28f, 0.26f, 0.85f});
    // Makes one blast template per call. The inner recipe copies the numbers and pointers because
    // the parameters are gone when the helper returns.
    const auto blast = [this, dome, band, flashMaterial, ringMaterial, smokeMaterial](
                           const char* name, float size, float shake, float life, int puffs) {
        return &NewTemplate(name, [=](GameObject& o) {
            auto& fx = o.AddComponent<BlastFx>();
            fx.size = size;
            fx.shake = shake;
            fx.lifeTime = life;
            // Holds the object by reference, which is fine only because it is used within this one
            // run of the recipe. It returns the transform, through which the effect can scale the
            // part.
            const auto part = [&o](const char* partName, Mesh* mesh, Material* material) {
                GameObject& p = Child(o, partName);
                p.AddComponent<MeshFilter>(mesh);
                p.AddComponent<MeshRenderer>().SetSharedMaterials({material});
                return &p.transform();
            };
            fx.flash = part("flash", dome, flashMaterial);
            fx.ring = part("shockRing", band, ringMaterial);
            // The puffs all share one mesh and one material, so a higher count adds objects but no
            // new assets.
            for (int i = 0; i < puffs; ++i) {
                fx.puffs.push_back(part("smoke", dome, smokeMaterial));
            }
        });
    };
    // These must exist before the table below, whose rows copy the pointers. They get no entry in
    // entries_, since they are reached through the blastFx of an impact and not through a registry
    // slot.
    const Template* nukeBlast = blast("nukeBlastFx", 1.0f, 0.9f, 4.5f, 12);
    const Template* rocketBlast = blast("rocketBlastFx", 0.3f, 0.25f, 2.0f, 5);
    const Template* meteorBlast = blast("meteorBlastFx", 0.4f, 0.35f, 2.2f, 6);

    struct Kind {
        const char* name;
        const Template* PrefubController::*field;
        Color color;
        int count;
        float speed;
        float size;
        std::function<BasicImpact&(GameObject&)> add;
        // Null unless a row names a blast; the last six rows leave it out and show their particle
        // burst alone.
        const Template* blastFx = nullptr;
    };
    const Kind kinds[] = {
        {"rocketSkillImpactPrefub", &PrefubController::rocketSkillImpactPrefub, kFire, 60, 5.0f, 0.8f,
         [](GameObject& o) -> BasicImpact& { return o.AddComponent<RocketSkillImpact>(); }, rocketBlast},
        {"meteorSkillImpactPrefub", &PrefubController::meteorSkillImpactPrefub, kRock, 60, 5.0f, 0.9f,
         [](GameObject& o) -> BasicImpact& { return o.AddComponent<MeteorSkillImpact>(); }, meteorBlast},
        {"nukeRocketSkillImpactPrefub", &PrefubController::nukeRocketSkillImpactPrefub, kNuke, 200, 10.0f,
         1.6f, [](GameObject& o) -> BasicImpact& { return o.AddComponent<NukeSkillImpact>(); }, nukeBlast},
        {"dinomiteSkillImpactPrefub", &PrefubController::dinomiteSkillImpactPrefub, kFire, 50, 5.0f, 0.7f,
         [](GameObject& o) -> BasicImpact& { return o.AddComponent<DinamiteSkillImpact>(); }},
        {"fitilBombSkillImpactPrefub", &PrefubController::fitilBombSkillImpactPrefub, kFire, 50, 5.0f, 0.7f,
         [](GameObject& o) -> BasicImpact& { return o.AddComponent<FitilBombSkillImpact>(); }},
        {"lightingImpactPrefub", &PrefubController::lightingImpactPrefub, kSpark, 50, 5.0f, 0.5f,
         [](GameObject& o) -> BasicImpact& { return o.AddComponent<LightingGodSkillImpact>(); }},
        {"pushRocketSkillImpactPrefub", &PrefubController::pushRocketSkillImpactPrefub, kPush, 50, 6.0f, 0.5f,
         [](GameObject& o) -> BasicImpact& { return o.AddComponent<PushRocketImpact>(); }},
        {"slurmMineImpactPrefub", &PrefubController::slurmMineImpactPrefub, kSlime, 50, 4.0f, 0.6f,
         [](GameObject& o) -> BasicImpact& {
             // The slime blast's own values: a small sting to the units around.
             auto& i = o.AddComponent<SlurmMineImpact>();
             // Set in this row's own add step because the shared loop below does not touch damage
             // or radius.
             i.damage = 10.0f;
             i.damageRadius = 2;
             return i;
         }},
        {"waterImpactPrefub", &PrefubController::waterImpactPrefub, kPush, 20, 3.0f, 0.4f,
         [](GameObject& o) -> BasicImpact& { return o.AddComponent<WaterImpact>(); }},
    };
    for (const Kind& k : kinds) {
        Material* m = &NewMaterial(k.name, k.color);
        const Template& t = NewTemplate(k.name, [k, m](GameObject& o) {
            AddSource(o, k.name);
            BasicImpact& impact = k.add(o);
            impact.factionName = FactionName::skill;
            // Count, speed and size come from the row, so the nuke throws 200 particles at speed
            // 10 where the rocket throws 60 at 5. The impact keeps the pointer to its system, and
            // playOnAwake is not set here, unlike on the trails.
            impact.ps = &AddBurst(o, m, k.color, 0.2f, k.count, 0.8f, k.speed, k.size, false);
            impact.blastFx = k.blastFx;
        });
        entries_.push_back({k.field, &t});
    }
}

void GodSkillTemplates::WireInto(PrefubController& prefubs) const {
    for (const Entry& e : entries_) {
        // Reads as prefubs.*(e.field): the entry picks which slot of the registry is tested and
        // filled. A slot that already holds a template is left alone, so a second call has no
        // effect.
        if (prefubs.*e.field == nullptr) {
            prefubs.*e.field = e.recipe;
        }
    }
}

}  // namespace regolith
