/*
 * Grows a tree by a countdown and removes it again. Start picks the first stage and wait, Update
 * moves on one stage whenever growTime runs out, and ShowStageModel must follow each change of
 * treeState for the visible model to match. Die and EraseObject both unlist the tree, clear its
 * node, announce the change and destroy the object; Die does so once and adds an effect chosen by
 * the stage.
 */
#include "map/Tree.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/ObjectsController.h"
#include "core/ObjectsSettings.h"
#include "core/SystemConfig.h"
#include "core/World.h"
#include "map/Node.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "presentation/VFXController.h"

namespace regolith {

void Tree::Start() {
    BasicMapObject::Start();
    if (world != nullptr && world->objectsController != nullptr) {
        world->objectsController->trees.push_back(this);
    }
    if (objectNode != nullptr) {
        objectNode->canSetItem = false;
    }
    if (world != nullptr && world->objectSettings != nullptr) {
        hp = static_cast<float>(world->objectSettings->treeHp);
    }
    const float grow =
        (world != nullptr && world->systemConfig != nullptr) ? world->systemConfig->treeGrowTime : 45.0f;
    // With the fallback of 45 s the first wait lies between 22.5 and 90 s, so trees created
    // together do not all change at once.
    growTime = Random::Range(0.5f, 2.0f) * grow;
    treeState = Random::Range(0, 2) == 0 ? TreeState::start : TreeState::middle;
    ShowStageModel();
}

void Tree::Update() {
    // Paused time does not count towards growth.
    if (treeState == TreeState::full ||
        (world != nullptr && world->gameConfig != nullptr && world->gameConfig->pause)) {
        return;
    }
    growTime -= Time::deltaTime();
    if (growTime > 0.0f) {
        return;
    }
    // A second wait takes the plain time without the random factor. A tree that becomes full just
    // below gets it too, but Update then returns early and does not count it down.
    growTime =
        (world != nullptr && world->systemConfig != nullptr) ? world->systemConfig->treeGrowTime : 45.0f;
    treeState = treeState == TreeState::start ? TreeState::middle : TreeState::full;
    ShowStageModel();
}

void Tree::ShowStageModel() {
    GameObject* models[] = {startModel, middleModel, fullModel};
    // The index is compared with the enum value, so the array must stay in the order start,
    // middle, full.
    for (int i = 0; i < 3; ++i) {
        if (models[i] != nullptr) {
            models[i]->SetActive(i == static_cast<int>(treeState));
        }
    }
}

namespace {

void Unregister(World* world, BasicMapObject* object) {
    if (world != nullptr && world->objectsController != nullptr) {
        // Erasing a tree that is not in the list does nothing.
        std::erase(world->objectsController->trees, object);
    }
}

}  // namespace

void Tree::Die(bool flowNeed) {
    if (!alive) {
        return;
    }
    BasicObject::Die(flowNeed);
    Unregister(world, this);
    if (objectNode != nullptr) {
        // A tree never blocked its node, so walkability stays as it is.
        objectNode->canSetItem = true;
        objectNode->mapObject = nullptr;
    }
    AnnounceMapChange(objectNode);
    if (VFXController* vfx = Vfx()) {
        const Vector3 p = transform().position();
        switch (treeState) {
            case TreeState::start:
                vfx->MakeVfx(vfx->treeMiniDieVfxPrefub, p.x, p.y + 0.5f, p.z);
                break;
            case TreeState::middle:
                vfx->MakeVfx(vfx->treeMiddleDieVfxPrefub, p.x, p.y + 1.0f, p.z);
                break;
            case TreeState::full:
                vfx->MakeVfx(vfx->treeBigDieVfxPrefub, p.x, p.y + 1.5f, p.z);
                break;
        }
    }
    scene().Destroy(gameObject());
}

void Tree::EraseObject() {
    Unregister(world, this);
    if (objectNode != nullptr) {
        FreeNode(*objectNode);
    }
    AnnounceMapChange(objectNode);
    scene().Destroy(gameObject());
}

}  // namespace regolith
