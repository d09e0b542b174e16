#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/WeakRef.h"
#include "presentation/LODItem.h"

namespace regolith {

class World;

enum class LodMode : std::int32_t { modelView = 0, arrowview = 1 };

// The registry of objects with detail levels. A level switch reaches every registered object
// that still exists; destroyed ones are dropped from the registry every few seconds.
class LODController : public Component {
public:
    World* world = nullptr;
    std::vector<WeakRef<LODItem>> lodItems;
    // Scratch list of the cleaning, kept to reuse its storage.
    std::vector<WeakRef<LODItem>> lodItemsExist;
    float cleanTimeCONST = 5.0f;
    float cleanTime = 5.0f;
    // Read by the weapons: visible projectiles only in model view.
    LodMode lodMode = LodMode::modelView;

    void Awake() override;
    void Update() override;

    // Registers an object once; a second call changes nothing.
    void AddLodItem(LODItem& item);

    void SetLod0();
    void SetLod1();
    void SetLod2();
    void SetLod3();

private:
    template <class Apply>
    void ApplyToAll(Apply apply);
};

}  // namespace regolith
