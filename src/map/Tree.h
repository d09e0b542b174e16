#pragma once

#include <cstdint>

#include "map/BasicMapObject.h"

namespace regolith {

class GameObject;

// A tree grows through three looks; its node stays walkable all its life.
class Tree : public BasicMapObject {
public:
    enum class TreeState : std::int32_t {
        start = 0,
        middle = 1,
        full = 2,
    };

    Tree() { mapObjectType = MapObjectType::tree; }

    TreeState treeState = TreeState::start;
    GameObject* startModel = nullptr;
    GameObject* middleModel = nullptr;
    GameObject* fullModel = nullptr;
    float growTime = 0.0f;

    void Start() override;
    void Update() override;
    void Die(bool flowNeed) override;
    void EraseObject() override;

    // Shows the model of the current stage and hides the other two.
    void ShowStageModel();
};

}  // namespace regolith
