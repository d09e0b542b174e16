#pragma once

#include <vector>

#include "platform/Component.h"

namespace regolith {

class GameObject;
class LODController;
class World;

// The parts of one object shown at each level of detail; any level may have none.
class LODItem : public Component {
public:
    World* world = nullptr;
    std::vector<GameObject*> lod0;
    std::vector<GameObject*> lod1;
    std::vector<GameObject*> lod2;
    std::vector<GameObject*> lod3;
    // Every part of every level, gathered at start.
    std::vector<GameObject*> allLods;
    // The registry that lists this item, so a second registration is found without a search.
    const LODController* registeredIn = nullptr;

    void Start() override;
    // Registers, gathers the parts and takes the level of the camera's current zoom.
    void MyStart();

    void SetLod0() { Show(lod0); }
    void SetLod1() { Show(lod1); }
    void SetLod2() { Show(lod2); }
    void SetLod3() { Show(lod3); }
    // The level of a zoom level (the camera's local z); none changes nothing.
    void StartLod(float zoomLevel);

private:
    void Show(const std::vector<GameObject*>& parts);
};

}  // namespace regolith
