/*
 * Runs a burrow from its opening to its collapse. Start enters it in the shared list of spawners
 * and claims its node; Update counts down and lets SpawnBull release an animal while the map has
 * room. The animal that completes the burrow's share leads to CloseSpawner, which undoes the entry
 * and the claim. MapObjectController limits new burrows by the size of that list, so each entry
 * must be taken out again.
 */
#include "map/NeutralSpawner.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/ListExtensions.h"
#include "core/ObjectsController.h"
#include "core/World.h"
#include "map/MapController.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "map/PrefubController.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "presentation/SoundLibrary.h"
#include "units/UnitController.h"

namespace regolith {

void NeutralSpawner::Start() {
    BasicMapObject::Start();
    if (world != nullptr && world->objectsController != nullptr) {
        world->objectsController->nSpawners.push_back(this);
    }
    // The first animal is due after one second; later waits are drawn in Update.
    spawnBugTime = 1.0f;
    if (objectNode != nullptr) {
        // Keeps TryOpenNeutralSpawner from choosing this node for a second burrow.
        objectNode->canSetSpawnerOrFlag = false;
    }
}

void NeutralSpawner::Update() {
    // A pause freezes the countdown, and a missing configuration counts as not paused.
    if (!alive || (world != nullptr && world->gameConfig != nullptr && world->gameConfig->pause)) {
        return;
    }
    spawnBugTime -= Time::deltaTime();
    if (spawnBugTime > 0.0f) {
        return;
    }
    // With the default of 10 the wait is 5 to 20 seconds. It is drawn before the limit is tested,
    // so on a full map the burrow waits again instead of asking every frame.
    spawnBugTime = Random::Range(0.5f, 2.0f) * spawnBugTimeConst;
    if (world == nullptr || world->unitController == nullptr || world->mapController == nullptr) {
        return;
    }
    // The map holds at most one neutral animal per 8 nodes of its side.
    if (world->unitController->GetNeutralUnitsCount() >= world->mapController->mapSize / 8) {
        return;
    }
    SpawnBull();
}

// Relies on Update having checked that world is set. Without a template or a node, nothing is
// counted towards the share.
void NeutralSpawner::SpawnBull() {
    const Template* bull =
        world->prefubController != nullptr ? world->prefubController->neutralBullPrefub : nullptr;
    if (bull == nullptr || objectNode == nullptr) {
        return;
    }
    scene().Instantiate(*bull, PathFinding::GetPosFromNode(*objectNode),
                        Quaternion::Euler(0.0f, static_cast<float>(Random::Range(0, 359)), 0.0f));
    if (SoundLibrary* sounds = world->soundLibrary) {
        if (const AudioClip* const* clip = ListExtensions::GetRandom(sounds->neutralSpawnSounds)) {
            sounds->MakeGameSoundWithFullSoundAndSource(source, *clip);
        }
    }
    unitCountForSpawn += 1;
    // With the default share the tenth animal closes the burrow.
    if (unitCountForSpawn >= maxUnitCountForspawn) {
        CloseSpawner();
    }
}

void NeutralSpawner::CloseSpawner() {
    // Makes a second call harmless; the flag also stops Update.
    if (!alive) {
        return;
    }
    alive = false;
    if (world != nullptr && world->objectsController != nullptr) {
        // Frees a place under the limit, so MapObjectController can open another burrow.
        std::erase(world->objectsController->nSpawners, this);
    }
    if (objectNode != nullptr) {
        objectNode->canSetSpawnerOrFlag = true;
        objectNode->canSetItem = true;
        objectNode->mapObject = nullptr;
    }
    for (Node* n : nodesPlaceForAttack) {
        n->canSetItem = true;
    }
    // Comes after the nodes are released, so that the announced state is already the new one.
    AnnounceMapChange(objectNode);
    scene().Destroy(gameObject());
    // The burrow caves in: a meteor blast without ground marks.
    if (world != nullptr && world->objectsController != nullptr) {
        const Template* blast =
            world->prefubController != nullptr ? world->prefubController->meteorSkillImpactPrefub : nullptr;
        world->objectsController->GetImpactFromList(world->objectsController->meteorImpactlist,
                                                    transform().position(), Quaternion::identity(), blast,
                                                    false);
    }
}

}  // namespace regolith
