/*
 * Switches an object between sets of parts by turning off the parts of all levels and then turning
 * on those of one. On starting it registers with the level controller, which drives later
 * switches, and takes its first level from the camera's zoom. The gathering must come before that
 * first switch, because hiding works from the gathered list.
 */
#include "presentation/LODItem.h"

#include <optional>

#include "core/World.h"
#include "godpowers/CameraMovement.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "presentation/LODController.h"

namespace regolith {

void LODItem::Start() {
    MyStart();
}

void LODItem::MyStart() {
    world = World::instance;
    if (world != nullptr && world->lodController != nullptr) {
        world->lodController->AddLodItem(*this);
    }
    // Cleared first, so that running this again does not list parts twice.
    allLods.clear();
    for (const std::vector<GameObject*>* level : {&lod0, &lod1, &lod2, &lod3}) {
        allLods.insert(allLods.end(), level->begin(), level->end());
    }
    if (world != nullptr && world->cameraMovement != nullptr && world->cameraMovement->cam != nullptr) {
        // Brings an object created after the last level switch to the level in view.
        StartLod(world->cameraMovement->cam->transform().localPosition().z);
    }
}

void LODItem::StartLod(float zoomLevel) {
    if (world == nullptr || world->cameraMovement == nullptr) {
        return;
    }
    const std::optional<LodState> level = world->cameraMovement->LodForZoom(zoomLevel);
    // With no level for this zoom, the parts stay as they were.
    if (!level.has_value()) {
        return;
    }
    switch (*level) {
        case LodState::lod0:
            SetLod0();
            break;
        case LodState::lod1:
            SetLod1();
            break;
        case LodState::lod2:
            SetLod2();
            break;
        case LodState::lod3:
            SetLod3();
            break;
    }
}

void LODItem::Show(const std::vector<GameObject*>& parts) {
    // Hiding comes first, so a part listed in several levels, the wanted one included, ends up
    // shown. An empty level leaves the object with no part showing.
    for (GameObject* part : allLods) {
        if (part != nullptr) {
            part->SetActive(false);
        }
    }
    for (GameObject* part : parts) {
        if (part != nullptr) {
            part->SetActive(true);
        }
    }
}

}  // namespace regolith
