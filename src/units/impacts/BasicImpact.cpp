/*
 * Runs a pooled explosion from activation to rest. Start loads the settings, activates the impact
 * and registers it; activation plays the particles, makes the extra effect, sounds and deals the
 * damage in one go, and Update then counts down until the impact is free again. Damage goes in a
 * fixed order: units, then map objects and floor skills, then scorch marks. Derived impacts
 * override single steps, and isActive tells whether the instance is still busy.
 */
#include "units/impacts/BasicImpact.h"

#include <algorithm>

#include "core/ObjectsController.h"
#include "core/World.h"
#include "godpowers/skills/BasicGodSkill.h"
#include "map/BasicMapObject.h"
#include "map/Chunk.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "map/TilesController.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "presentation/VFXController.h"
#include "units/BasicUnit.h"

namespace regolith {

void BasicImpact::Awake() {
    BasicObject::Awake();
    if (ps == nullptr) {
        ps = gameObject().GetComponentInChildren<ParticleSystem>();
    }
    if (source == nullptr) {
        source = gameObject().GetComponent<AudioSource>();
    }
}

void BasicImpact::Start() {
    alive = true;
    // Settings come first because SetActive deals damage at once with the stored radius and
    // damage; in the other order the first blast would use the default zeros.
    TakeSettings();
    SetActive();
    if (world != nullptr && world->objectsController != nullptr) {
        // Joined after activation, so the impact is already busy when it appears in the list. The
        // result is kept so that OnDestroy leaves a list only if one was joined.
        inPool_ = JoinPool(*world->objectsController);
    }
}

void BasicImpact::OnDestroy() {
    if (!inPool_ || world == nullptr || world->objectsController == nullptr) {
        return;
    }
    // The pool holds raw pointers, so an impact that stayed listed after its destruction would
    // leave a dangling entry.
    LeavePool(*world->objectsController);
    inPool_ = false;
}

void BasicImpact::Update() {
    ActiveTimer();
}

void BasicImpact::ActiveTimer() {
    if (!isActive) {
        return;
    }
    activeTime -= Time::deltaTime();
    if (activeTime <= 0.0f) {
        activeTime = activeTimeCONST;
        SetUnActive();
    }
}

void BasicImpact::SetActive() {
    isActive = true;
    activeTime = activeTimeCONST;
    if (ps != nullptr) {
        ps->Play();
    }
    if (blastFx != nullptr && world != nullptr && world->vFXController != nullptr) {
        const Vector3 p = transform().position();
        world->vFXController->MakeVfx(blastFx, p.x, 0.0f, p.z);
    }
    MakeImpactSound();
    MakeDamage(withGroundDamage);
}

void BasicImpact::SetUnActive() {
    isActive = false;
    if (ps != nullptr) {
        ps->Stop();
    }
}

Node* BasicImpact::ImpactNode() const {
    return BasicUnit::NodeAtPosition(world, transform().position());
}

void BasicImpact::MakeDamage(bool groundDamage) {
    // Off the map nothing is dealt at all, neither damage nor marks.
    if (ImpactNode() == nullptr) {
        return;
    }
    DamageUnits();
    ObjectDamageAndMove();
    if (groundDamage) {
        MageGroundDamage();
    }
}

void BasicImpact::DamageUnits() {
    Node* here = ImpactNode();
    if (here == nullptr || here->nodeChunk == nullptr) {
        return;
    }
    const Vector3 centre = transform().position();
    const float reach = static_cast<float>(damageRadius);
    unitsScratch_.clear();
    const auto gather = [&](const Chunk& chunk) {
        for (BasicUnit* u : chunk.chunkUnits) {
            // The reach is inclusive and measured in 3D, so height counts: with radius 3, a unit 3
            // away is hit and one 3.1 away is not.
            if (u != nullptr && u->alive && Vector3::Distance(centre, u->transform().position()) <= reach) {
                unitsScratch_.push_back(u);
            }
        }
    };
    gather(*here->nodeChunk);
    for (const Chunk* c : here->nodeChunk->neighboursChunks) {
        if (c != nullptr) {
            gather(*c);
        }
    }
    // Gathered first: a death here can set off another explosion that walks the same chunks (an
    // impact is busy from its activation, so it never runs inside its own pass).
    for (BasicUnit* u : unitsScratch_) {
        // An earlier hit in this loop may have killed this unit through a chained blast.
        if (!u->alive) {
            continue;
        }
        if (cause) {
            u->GetCausedDamage(damage, *cause, centre);
        } else {
            u->GetDamage(damage, nullptr, centre);
        }
    }
}

void BasicImpact::ObjectDamageAndMove() {
    Node* here = ImpactNode();
    if (here == nullptr || world == nullptr || world->pathFinding == nullptr ||
        world->pathFinding->pathfindingGrid == nullptr) {
        return;
    }
    StaticGrid& grid = *world->pathFinding->pathfindingGrid;
    const Vector3 centre = transform().position();
    // The square has 2r + 1 nodes a side, so radius 3 visits 7 x 7 = 49 nodes, corners included.
    // Damage is dealt per node: a living object linked from several nodes is hit once for each.
    for (int i = -damageRadius; i <= damageRadius; ++i) {
        for (int j = -damageRadius; j <= damageRadius; ++j) {
            Node* n = grid.GetNodeAt(here->x + i, here->y + j);
            if (n == nullptr || (n->mapObject == nullptr && n->flooreGodSkill == nullptr)) {
                continue;
            }
            if (BasicMapObject* o = n->mapObject) {
                // A moving object shields its node: neither it nor a floor skill on the same node
                // is touched.
                if (o->inMove) {
                    continue;
                }
                if (o->alive) {
                    o->GetDamage(damage, nullptr, centre);
                }
            }
            // Blasts chain through the dynamite and mines in reach.
            if (n->flooreGodSkill != nullptr) {
                n->flooreGodSkill->SetFireUp();
            }
        }
    }
}

void BasicImpact::MageGroundDamage() {
    ScorchDiscs(5, 2.0f, 3, 1.0f);
}

void BasicImpact::ScorchDiscs(int darkWaves, float darkDist, int lightWaves, float lightDist) {
    Node* here = ImpactNode();
    if (here == nullptr || world == nullptr || world->pathFinding == nullptr ||
        world->tilesController == nullptr) {
        return;
    }
    paintNodes = world->pathFinding->MakeCircleNodes(*here, darkWaves, darkDist);
    for (Node* n : paintNodes) {
        world->tilesController->SetDarkExplodedTile(*n);
    }
    // The light disc comes second, so a node in both discs gets the light call last.
    paintNodes = world->pathFinding->MakeCircleNodes(*here, lightWaves, lightDist);
    for (Node* n : paintNodes) {
        world->tilesController->SetLightExplodedTile(*n);
    }
}

}  // namespace regolith
