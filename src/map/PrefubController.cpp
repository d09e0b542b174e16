/*
 * Hands out random stone, crystal and resource stone templates from the lists held by the
 * controller. Each getter tests a list first, logs and returns null if it is empty, and otherwise
 * leaves the draw to PickFrom, so callers must be ready for null.
 */
#include "map/PrefubController.h"

#include "core/ListExtensions.h"
#include "core/World.h"
#include "platform/Debug.h"

namespace regolith {

namespace {

const Template* PickFrom(const std::vector<const Template*>& list) {
    // GetRandom returns a pointer to a list element, which is itself a pointer, so it is tested
    // before being dereferenced.
    const Template* const* picked = ListExtensions::GetRandom(list);
    return picked != nullptr ? *picked : nullptr;
}

}  // namespace

void PrefubController::Awake() {
    world = World::instance;
}

const Template* PrefubController::GetStonePrefub(int i) const {
    if (stone5x5PrefubList.empty()) {
        Debug::Log("no have stones prefub in prefub list");
        return nullptr;
    }
    if (i == 2) {
        return PickFrom(stone5x5PrefubList);
    }
    if (i == 1) {
        return PickFrom(stone3x3PrefubList);
    }
    return PickFrom(stoneAllSizesPrefubList);
}

const Template* PrefubController::GetCristallPrefub() const {
    if (cristallPrefubList.empty()) {
        Debug::Log("no have cristals prefub in prefub list");
        return nullptr;
    }
    return PickFrom(cristallPrefubList);
}

const Template* PrefubController::GetResStonePrefub() const {
    if (resStonePrefubList.empty()) {
        Debug::Log("no have res stones prefub in prefub list");
        return nullptr;
    }
    return PickFrom(resStonePrefubList);
}

}  // namespace regolith
