/*
 * Gives each blast its damage, radius, sound and pool. Most classes get their settings and pool
 * methods from one macro and differ only in the sound they play; the slime mine, the destroyed
 * base and the water blast write out what they need by hand. The push rocket is the exception: on
 * every activation it derives its push distances from the radius and lists landing nodes, and its
 * damage step later uses both to throw units outwards. A missing world or sound library leaves a
 * blast silent, and missing settings fall back to defaults.
 */
#include "godpowers/skills/SkillImpacts.h"

#include <algorithm>

#include "core/GodSkillsSettings.h"
#include "core/ListExtensions.h"
#include "core/ObjectsController.h"
#include "core/World.h"
#include "map/Chunk.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "platform/Transform.h"
#include "platform/Tweens.h"
#include "presentation/SoundLibrary.h"
#include "units/BasicUnit.h"

namespace regolith {

namespace {

// The fallback is a function-local static, built once on first use, so the returned reference
// stays valid after the call even when the world or its settings are null.
const GodSkillsSettings& Settings(const World* world) {
    static const GodSkillsSettings defaults;
    return world != nullptr && world->godSkillsSettings != nullptr ? *world->godSkillsSettings : defaults;
}

SoundLibrary* Sounds(const World* world) {
    return world != nullptr ? world->soundLibrary : nullptr;
}

}  // namespace

// The pool and both fields are pasted in as member names, so a misspelt one fails to compile.
// Joining does not look for an earlier entry; leaving erases every entry equal to this impact and
// does nothing when there is none.
#define REGOLITH_SKILL_IMPACT(Class, pool, damageField, radiusField) \
    void Class::TakeSettings() {                                     \
        damage = Settings(world).damageField;                        \
        damageRadius = Settings(world).radiusField;                  \
    }                                                                \
    bool Class::JoinPool(ObjectsController& objects) {               \
        objects.pool.push_back(this);                                \
        return true;                                                 \
    }                                                                \
    void Class::LeavePool(ObjectsController& objects) {              \
        std::erase(objects.pool, this);                              \
    }

REGOLITH_SKILL_IMPACT(RocketSkillImpact, rocketImpactList, rocketGodSkillDamage, rocketGodSkillDamageRadius)
REGOLITH_SKILL_IMPACT(MeteorSkillImpact, meteorImpactlist, meteorSkillDamage, meteorSkillDamageRadius)
REGOLITH_SKILL_IMPACT(NukeSkillImpact, nukeImpactlist, nukeGodSkillDamage, nukeGodSkillDamageRadius)
REGOLITH_SKILL_IMPACT(DinamiteSkillImpact, dinamiteImpactList, dinamiteSkillDamage, dinamiteSkillDamageRadius)
REGOLITH_SKILL_IMPACT(FitilBombSkillImpact, fitilBombImpactlist, fitilbombSkillDamage,
                      fitilbombSkillDamageRadius)
REGOLITH_SKILL_IMPACT(LightingGodSkillImpact, lightingImpactList, lightingSkillDamage,
                      lightingSkillDamageRadius)
REGOLITH_SKILL_IMPACT(PushRocketImpact, pushRocketImpactList, pushRocketGodSkillDamage,
                      pushRocketGodSkillDamageRadius)

#undef REGOLITH_SKILL_IMPACT

void RocketSkillImpact::MakeImpactSound() {
    if (SoundLibrary* s = Sounds(world)) {
        s->MakeSound(source, s->rocketImpactSound);
    }
}

void MeteorSkillImpact::MakeImpactSound() {
    if (SoundLibrary* s = Sounds(world)) {
        s->MakeSound(source, s->meteorImpactSound);
    }
}

void NukeSkillImpact::MakeImpactSound() {
    if (SoundLibrary* s = Sounds(world)) {
        s->MakeSound(source, s->nukeImpactSound);
    }
}

// The disc sizes are fixed here, so changing the nuke's damage radius in the settings does not
// change the scorched area.
void NukeSkillImpact::MageGroundDamage() {
    ScorchDiscs(10, 10.0f, 5, 5.0f);
}

void DinamiteSkillImpact::MakeImpactSound() {
    if (SoundLibrary* s = Sounds(world)) {
        s->MakeSound(source, s->GetDinamiteSound());
    }
}

void FitilBombSkillImpact::MakeImpactSound() {
    if (SoundLibrary* s = Sounds(world)) {
        s->MakeSound(source, s->GetFitilExplodeSound());
    }
}

void LightingGodSkillImpact::MakeImpactSound() {
    if (SoundLibrary* s = Sounds(world)) {
        s->MakeSound(source, s->lightingImpactSound);
    }
}

void PushRocketImpact::MakeImpactSound() {
    if (SoundLibrary* s = Sounds(world)) {
        s->MakeSound(source, s->rocketImpactSound);
    }
}

// Cleared after the base start, so that this value is the one that stands.
void PushRocketImpact::Start() {
    BasicImpact::Start();
    withGroundDamage = false;
}

void PushRocketImpact::SetActive() {
    // Taken again for every activation: the settings may have changed, and the landing nodes
    // belong to the new spot.
    TakeSettings();
    // The order matters: the distances come from the radius just taken, and the landing nodes from
    // the distances. A radius of 4 gives a push of 4 and a diagonal of 3.
    pushForce = damageRadius;
    pushForceDiagonal = pushForce - 1;
    withGroundDamage = false;
    MakeRandomPosNodes();
    BasicImpact::SetActive();
}

void PushRocketImpact::MakeRandomPosNodes() {
    // Emptied before the checks, so an early return leaves no nodes of the previous spot behind.
    randomPosNodes.clear();
    Node* here = ImpactNode();
    if (here == nullptr || world == nullptr || world->pathFinding == nullptr ||
        world->pathFinding->pathfindingGrid == nullptr) {
        return;
    }
    const int i = here->x;
    const int j = here->y;
    const int f = pushForce;
    const int d = pushForceDiagonal;
    const int offsets[8][2] = {{0, f}, {f, d}, {f, 0}, {f, -d}, {0, -d}, {-f, -d}, {-f, 0}, {-f, d}};
    for (const auto& o : offsets) {
        // Only nodes off the map are dropped; walkability is tested at the throw. With a push of 4
        // and a diagonal of 3, a blast on node (0, 0) keeps just (0, 4), (4, 3) and (4, 0).
        if (Node* n = world->pathFinding->pathfindingGrid->GetNodeAt(i + o[0], j + o[1])) {
            randomPosNodes.push_back(n);
        }
    }
}

// Ignores its argument. Units are first gathered from the blast's chunk and its neighbours, then
// thrown one by one, so no chunk list is being walked while units move. Turrets and dead units are
// left out, and a distance equal to the radius still counts.
void PushRocketImpact::MakeDamage(bool /*groundDamage*/) {
    Node* here = ImpactNode();
    if (here == nullptr || here->nodeChunk == nullptr || world == nullptr || world->pathFinding == nullptr ||
        world->pathFinding->pathfindingGrid == nullptr) {
        return;
    }
    StaticGrid& grid = *world->pathFinding->pathfindingGrid;
    const Vector3 centre = transform().position();
    const float reach = static_cast<float>(damageRadius);
    pushScratch_.clear();
    const auto gather = [&](const Chunk& chunk) {
        for (BasicUnit* u : chunk.chunkUnits) {
            if (u != nullptr && u->alive && !u->IsTurret() &&
                Vector3::Distance(centre, u->transform().position()) <= reach) {
                pushScratch_.push_back(u);
            }
        }
    };
    gather(*here->nodeChunk);
    for (const Chunk* c : here->nodeChunk->neighboursChunks) {
        if (c != nullptr) {
            gather(*c);
        }
    }
    for (BasicUnit* u : pushScratch_) {
        const Vector3 p = u->transform().position();
        Node* on = BasicUnit::NodeAtPosition(world, p);
        Node* landing = nullptr;
        Vector3 to;
        // A unit on the centre node has no clear outward direction, so it gets a random landing
        // node; if that one is not walkable, it stays where it is.
        if (on == here && !randomPosNodes.empty()) {
            Node* pick = *ListExtensions::GetRandom(randomPosNodes);
            if (pick->walkable) {
                landing = pick;
                to = Vector3(static_cast<float>(pick->x), 0.0f, static_cast<float>(pick->y));
            }
        } else {
            // Height is dropped before normalizing, so the throw is always measured along the
            // ground: half the push force, outwards. With a force of 4 and the centre at x 10, a
            // unit at x 12 on the same z lands at x 14.
            Vector3 dir = p - centre;
            dir.y = 0.0f;
            dir = dir.normalized();
            to = Vector3(p.x + dir.x * 0.5f * static_cast<float>(pushForce), 0.0f,
                         p.z + dir.z * 0.5f * static_cast<float>(pushForce));
            // A landing point off the map keeps the unit where it is.
            Node* n = to.x >= 0.0f && to.z >= 0.0f
                          ? grid.GetNodeAt(static_cast<int>(to.x), static_cast<int>(to.z))
                          : nullptr;
            if (n != nullptr && n->walkable) {
                landing = n;
            }
        }
        if (landing != nullptr) {
            Tweens::Move(u->transform(), to, kMoveTime);
        }
        // Applies to every gathered unit, including those that found no landing place.
        u->SetAllBehavoursIdleState();
    }
    ObjectDamageAndMove();
}

void SlurmMineImpact::MakeImpactSound() {
    if (SoundLibrary* s = Sounds(world)) {
        s->MakeSound(source, s->GetSlurmMineExplodeSound());
    }
}

bool SlurmMineImpact::JoinPool(ObjectsController& objects) {
    objects.slermMineImpactlist.push_back(this);
    return true;
}

void SlurmMineImpact::LeavePool(ObjectsController& objects) {
    std::erase(objects.slermMineImpactlist, this);
}

// The ground damage is set up last, once damage and radius hold their new values.
void BaseDestroyImpact::TakeSettings() {
    damage = Settings(world).baseDestroyDamage;
    damageRadius = Settings(world).baseDestroyDamageRadius;
    SetGroundDamage();
}

void BaseDestroyImpact::MakeImpactSound() {
    if (world != nullptr && world->soundLibrary != nullptr) {
        world->soundLibrary->MakeSound(source, world->soundLibrary->rocketImpactSound);
    }
}

void WaterImpact::TakeSettings() {
    damage = 0.0f;
    damageRadius = 0;
}

}  // namespace regolith
