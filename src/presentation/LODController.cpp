/*
 * Holds weak references to the registered items and passes each level switch on to those still
 * alive. Update drops the dead entries whenever cleanTime runs out; between cleanings ApplyToAll
 * steps over them. The setters also record lodMode: levels 0 and 1 are modelView, 2 and 3
 * arrowview.
 */
#include "presentation/LODController.h"

#include "core/World.h"
#include "platform/Time.h"
#include "presentation/LODItem.h"

namespace regolith {

void LODController::Awake() {
    world = World::instance;
}

void LODController::Update() {
    cleanTime -= Time::deltaTime();
    if (cleanTime > 0.0f) {
        return;
    }
    cleanTime = cleanTimeCONST;
    lodItemsExist.clear();
    // Survivors keep their order. The swap hands the old list's storage to the scratch list for
    // the next cleaning.
    for (const WeakRef<LODItem>& item : lodItems) {
        if (item) {
            lodItemsExist.push_back(item);
        }
    }
    lodItems.swap(lodItemsExist);
    lodItemsExist.clear();
}

void LODController::AddLodItem(LODItem& item) {
    if (item.registeredIn == this) {
        return;
    }
    item.registeredIn = this;
    lodItems.emplace_back(item);
}

template <class Apply>
void LODController::ApplyToAll(Apply apply) {
    for (const WeakRef<LODItem>& item : lodItems) {
        if (LODItem* live = item.get()) {
            apply(*live);
        }
    }
}

void LODController::SetLod0() {
    lodMode = LodMode::modelView;
    ApplyToAll([](LODItem& item) { item.SetLod0(); });
}

void LODController::SetLod1() {
    lodMode = LodMode::modelView;
    ApplyToAll([](LODItem& item) { item.SetLod1(); });
}

void LODController::SetLod2() {
    lodMode = LodMode::arrowview;
    ApplyToAll([](LODItem& item) { item.SetLod2(); });
}

void LODController::SetLod3() {
    lodMode = LodMode::arrowview;
    ApplyToAll([](LODItem& item) { item.SetLod3(); });
}

}  // namespace regolith
