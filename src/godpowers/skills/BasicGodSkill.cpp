/*
 * Shared behaviour of the god skills: spreading slime over nodes, falling to an impact, and lying
 * on a node until set off. A falling skill checks its height each update and makes its impact
 * once. A floor skill claims its node at the start, burns its fuse only when armed, and gives the
 * node back through NodeThingsAfterDie. A mine adds a timed search for units, which leads to the
 * same Explode as the fuse.
 */
#include "godpowers/skills/BasicGodSkill.h"

#include <cmath>

#include "core/World.h"
#include "map/Chunk.h"
#include "map/Node.h"
#include "map/TilesController.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "units/BasicUnit.h"

namespace regolith {

namespace {

// The slime walk stops after this many nodes whatever happens, and after four waves.
constexpr int kSlurmSteps = 1001;
constexpr int kSlurmWaves = 4;
// Compared with the distance times 0.99, so a node exactly 2 away still passes (1.98), while one
// at 2 and 1 does not (about 2.21).
constexpr float kSlurmDistance = 2.0f;

}  // namespace

void BasicGodSkill::Awake() {
    BasicObject::Awake();
    if (source == nullptr) {
        source = gameObject().GetComponent<AudioSource>();
    }
}

Node* BasicGodSkill::NodeUnder() const {
    return BasicUnit::NodeAtPosition(world, transform().position());
}

void BasicGodSkill::ExplodeSlurm() {
    checked_hashset.clear();
    nNodes.clear();
    nextWaveListFlags.clear();
    currentWaveListFlags.clear();
    Node* start = NodeUnder();
    TilesController* tiles = world != nullptr ? world->tilesController : nullptr;
    if (start == nullptr || tiles == nullptr) {
        return;
    }
    currentWaveListFlags.push_back(start);
    int waves = 0;
    for (int step = 0; step < kSlurmSteps; ++step) {
        if (currentWaveListFlags.empty()) {
            break;
        }
        Node* n = currentWaveListFlags.back();
        currentWaveListFlags.pop_back();
        checked_hashset.insert(n);
        tiles->SetSlurmTile(*n);
        for (Node* nextNode : n->neighbors()) {
            Node& next = *nextNode;
            if (!checked_hashset.insert(&next).second) {
                continue;
            }
            // Painted before the distance test, so the slime reaches one ring of neighbours past
            // the nodes that carry the walk on.
            tiles->SetSlurmTile(next);
            const float dx = static_cast<float>(next.x - start->x);
            const float dy = static_cast<float>(next.y - start->y);
            if (std::sqrt(dx * dx + dy * dy) * 0.99f < kSlurmDistance) {
                nextWaveListFlags.push_back(&next);
            }
        }
        // The wave is used up, so the nodes gathered from it become the next one. The start node
        // alone is the first wave.
        if (currentWaveListFlags.empty()) {
            currentWaveListFlags.swap(nextWaveListFlags);
            nextWaveListFlags.clear();
            if (++waves >= kSlurmWaves) {
                break;
            }
        }
    }
    nextWaveListFlags.clear();
    currentWaveListFlags.clear();
}

void FallingGodSkill::Awake() {
    BasicGodSkill::Awake();
    if (rb == nullptr) {
        rb = gameObject().GetComponent<Rigidbody>();
    }
}

void FallingGodSkill::Start() {
    alive = true;
    const Vector3 down = transform().up() * -static_cast<float>(speed);
    if (rb != nullptr) {
        rb->velocity = down;
        rb->WakeUp();
    }
    PlayStartSound();
}

void FallingGodSkill::Update() {
    if (!alive) {
        return;
    }
    if (rb == nullptr) {
        // Without a body the skill keeps its first speed.
        transform().SetPosition(transform().position() +
                                transform().up() * (-static_cast<float>(speed) * Time::deltaTime()));
    }
    // At speed 10 and 0.02 s a frame the fall is 0.2 a step: 0.8 goes on falling, 0.6 makes the
    // impact.
    if (transform().position().y >= kImpactHeight) {
        return;
    }
    alive = false;
    ChangeImpact();
    if (smoke != nullptr) {
        // Detached first, so the trail outlasts the skill's own object, which is destroyed below.
        smoke->transform().SetParent(nullptr);
        scene().Destroy(*smoke, kSmokeLinger);
        smoke = nullptr;
    }
    scene().Destroy(gameObject());
}

void FallingGodSkill::ChangeImpact() {
    MakeImpact();
}

void FallingGodSkill::MakeImpact() {}

void FloorGodSkill::Start() {
    alive = true;
    fireUp = false;
    // objectNode stays set even when the claim fails; NodeThingsAfterDie therefore checks that the
    // node's link is this skill.
    objectNode = NodeUnder();
    ClaimNode();
    KindStart();
}

bool FloorGodSkill::ClaimNode() {
    // A node that holds another skill, or that is closed to items (a wall, a flag), stays as it is,
    // so that freeing it later cannot open it.
    if (objectNode == nullptr || objectNode->flooreGodSkill != nullptr || !objectNode->canSetItem) {
        return false;
    }
    objectNode->canSetItem = false;
    objectNode->flooreGodSkill = this;
    return true;
}

void FloorGodSkill::Update() {
    FuseStep();
}

void FloorGodSkill::FuseStep() {
    if (!fireUp) {
        return;
    }
    // Time runs only while armed, so a fuse left at 0 goes off on the first armed step.
    timeForExplode -= Time::deltaTime();
    if (timeForExplode <= 0.0f) {
        Explode();
    }
}

void FloorGodSkill::Explode() {
    alive = false;
}

void FloorGodSkill::NodeThingsAfterDie() {
    if (objectNode == nullptr || objectNode->flooreGodSkill != this) {
        return;
    }
    objectNode->canSetItem = true;
    objectNode->flooreGodSkill = nullptr;
}

void BasicMine::Update() {
    FuseStep();
    timeForExplodeCheck -= Time::deltaTime();
    if (timeForExplodeCheck <= 0.0f) {
        // Restarts from the full 0.6 s without carrying the overshoot: with frames of 0.25 s the
        // search runs every third frame.
        timeForExplodeCheck = TIMEFOREXPLODECONST;
        MineExplodeCheck();
    }
}

bool BasicMine::Triggers(const BasicUnit& /*unit*/) const {
    return true;
}

// Searches the units listed in the chunk of the mine's node. One living unit that Triggers
// accepts, closer than 1.5, is enough, and the list is not read again after Explode.
void BasicMine::MineExplodeCheck() {
    if (!alive || objectNode == nullptr || objectNode->nodeChunk == nullptr) {
        return;
    }
    const Vector3 here = transform().position();
    for (BasicUnit* u : objectNode->nodeChunk->chunkUnits) {
        if (u == nullptr || !u->alive || !Triggers(*u)) {
            continue;
        }
        if (Vector3::Distance(here, u->transform().position()) < kTriggerDistance) {
            Explode();
            return;
        }
    }
}

}  // namespace regolith
