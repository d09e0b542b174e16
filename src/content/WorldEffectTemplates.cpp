/*
 * Builds the one-shot particle bursts of the world, for things such as felled trees, broken
 * stones, fallen bases, arrivals and captures, from a single table. The constructor turns each
 * table row into a material and a template whose recipe sets up the particle system when an
 * instance is made. WireInto then puts the templates into the effect controller's fields. The
 * templates point at materials owned here, so this object must outlive the controller's use of
 * them and the effects made from them.
 */
#include "content/WorldEffectTemplates.h"

#include <string>

#include "godpowers/skills/SkillImpacts.h"
#include "platform/AudioSource.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/ParticleSystem.h"
#include "platform/Template.h"
#include "presentation/VFXController.h"
#include "units/effects/BasicFx.h"

namespace regolith {

namespace {

struct Burst {
    // Pointer to the controller's field that this burst fills, which lets WireInto handle all rows
    // in one loop.
    const Template* VFXController::*slot;
    const char* name;
    Color color;
    // Number of particles for the whole burst, not a rate per second; the recipe converts it.
    int count;
    float speed;
    float size;
    // The fall of a base or turret: the burst carries the blast that hurts and scorches around it.
    bool blast = false;
};

// Wood, stone, the sides' colours (red humans, green aliens, slime zombies, brown beasts), the
// crystals' own colours and the arrival glow.
const Burst kBursts[] = {
    {&VFXController::treeBigDieVfxPrefub, "treeBigDieVfxPrefub", Color{0.35f, 0.6f, 0.2f, 1.0f}, 40, 3.0f,
     0.4f},
    {&VFXController::treeMiddleDieVfxPrefub, "treeMiddleDieVfxPrefub", Color{0.35f, 0.6f, 0.2f, 1.0f}, 28,
     2.5f, 0.32f},
    {&VFXController::treeMiniDieVfxPrefub, "treeMiniDieVfxPrefub", Color{0.35f, 0.6f, 0.2f, 1.0f}, 16, 2.0f,
     0.25f},
    {&VFXController::stoneDieVfxPrefub, "stoneDieVfxPrefub", Color{0.55f, 0.53f, 0.5f, 1.0f}, 24, 2.5f, 0.3f},
    {&VFXController::tallStoneDieVfxPrefub, "tallStoneDieVfxPrefub", Color{0.55f, 0.53f, 0.5f, 1.0f}, 36,
     3.0f, 0.35f},
    {&VFXController::humanBaseDestroy, "humanBaseDestroy", Color{0.85f, 0.2f, 0.15f, 1.0f}, 60, 5.0f, 0.6f,
     true},
    {&VFXController::alienBaseDestroy, "alienBaseDestroy", Color{0.2f, 1.0f, 0.6f, 1.0f}, 60, 5.0f, 0.6f,
     true},
    {&VFXController::zombieBaseDestroy, "zombieBaseDestroy", Color{0.5f, 0.85f, 0.15f, 1.0f}, 60, 5.0f, 0.6f,
     true},
    {&VFXController::neutralBaseDestroy, "neutralBaseDestroy", Color{0.6f, 0.4f, 0.25f, 1.0f}, 60, 5.0f, 0.6f,
     true},
    {&VFXController::humanSpawnVfx, "humanSpawnVfx", Color{1.0f, 0.85f, 0.75f, 1.0f}, 20, 1.5f, 0.3f},
    {&VFXController::alienSpawnVfx, "alienSpawnVfx", Color{0.6f, 1.0f, 0.85f, 1.0f}, 20, 1.5f, 0.3f},
    {&VFXController::zombieSpawnVfx, "zombieSpawnVfx", Color{0.75f, 1.0f, 0.5f, 1.0f}, 20, 1.5f, 0.3f},
    {&VFXController::neutralSpawnVfx, "neutralSpawnVfx", Color{0.85f, 0.75f, 0.6f, 1.0f}, 20, 1.5f, 0.3f},
    {&VFXController::redCristalDie, "redCristalDie", Color{0.95f, 0.2f, 0.25f, 1.0f}, 30, 3.0f, 0.3f},
    {&VFXController::greenCristalDie, "greenCristalDie", Color{0.25f, 0.95f, 0.35f, 1.0f}, 30, 3.0f, 0.3f},
    {&VFXController::blueCristalDie, "blueCristalDie", Color{0.25f, 0.5f, 1.0f, 1.0f}, 30, 3.0f, 0.3f},
    {&VFXController::yellowCristalDie, "yellowCristalDie", Color{1.0f, 0.9f, 0.2f, 1.0f}, 30, 3.0f, 0.3f},
    {&VFXController::humanCapitureFx, "humanCapitureFx", Color{0.85f, 0.2f, 0.15f, 1.0f}, 36, 2.0f, 0.35f},
    {&VFXController::alienCapitureFx, "alienCapitureFx", Color{0.2f, 1.0f, 0.6f, 1.0f}, 36, 2.0f, 0.35f},
    {&VFXController::zombieCapitureFx, "zombieCapitureFx", Color{0.5f, 0.85f, 0.15f, 1.0f}, 36, 2.0f, 0.35f},
    {&VFXController::neutralCapitureFx, "neutralCapitureFx", Color{0.9f, 0.9f, 0.9f, 1.0f}, 36, 2.0f, 0.35f},
};

constexpr float kBurstTime = 0.15f;
constexpr float kParticleLife = 0.8f;
// Has to exceed the two times above together: the last particle starts at 0.15 and is gone at
// 0.95, well within 1.5. Raise it if either of them grows past that.
constexpr float kEffectLife = 1.5f;

}  // namespace

WorldEffectTemplates::WorldEffectTemplates() {
    for (const Burst& b : kBursts) {
        materials_.push_back(std::make_unique<Material>(b.name, b.color));
        // The raw pointer stays valid while materials_ grows, since the vector moves only the
        // owning pointers.
        Material* material = materials_.back().get();
        templates_.push_back(std::make_unique<Template>(
            Template{b.name,
                     [b, material](GameObject& o) {
                         // Runs for each instance, long after the loop has ended; the table row is
                         // therefore captured by value.
                         auto& fx = o.AddComponent<BasicFx>();
                         fx.lifeTime = kEffectLife;
                         auto& ps = o.AddComponent<ParticleSystem>();
                         ps.main.duration = kBurstTime;
                         ps.main.loop = false;
                         ps.main.startLifetime = kParticleLife;
                         ps.main.startSpeed = b.speed;
                         ps.main.startSize = b.size;
                         ps.main.startColor = MinMaxGradient(b.color);
                         // Room for four times the planned number, so the cap never cuts a burst
                         // short: 160 for a count of 40.
                         ps.main.maxParticles = b.count * 4;
                         ps.main.playOnAwake = false;
                         // Spreads the count over the emission time: 40 particles in 0.15 seconds
                         // is a rate of about 267 per second.
                         ps.emission.rateOverTime = float(b.count) / kBurstTime;
                         o.AddComponent<ParticleSystemRenderer>().SetSharedMaterial(material);
                         fx.ps = &ps;
                         // Only the four base falls set this flag; the other bursts get neither a
                         // sound source nor an impact from here.
                         if (b.blast) {
                             o.AddComponent<AudioSource>().spatialBlend = 1.0f;
                             o.AddComponent<BaseDestroyImpact>();
                         }
                     },
                     nullptr}));
    }
}

WorldEffectTemplates::~WorldEffectTemplates() = default;

void WorldEffectTemplates::WireInto(VFXController& vfx) const {
    // Template i belongs to table row i, because the constructor adds exactly one template per row
    // in table order. Skipping or reordering rows there would put effects into the wrong fields.
    for (std::size_t i = 0; i < templates_.size(); ++i) {
        const Template*& slot = vfx.*(kBursts[i].slot);
        // A field that already holds a template keeps it, so whatever was wired earlier wins and a
        // second call changes nothing.
        if (slot == nullptr) {
            slot = templates_[i].get();
        }
    }
}

}  // namespace regolith
