#pragma once

#include "platform/Component.h"

namespace regolith {

class GameObject;
class Texture2D;
class World;
struct Template;

// The effect templates other objects play, and the one way they are placed in the scene.
class VFXController : public Component {
public:
    World* world = nullptr;

    const Template* treeBigDieVfxPrefub = nullptr;
    const Template* treeMiddleDieVfxPrefub = nullptr;
    const Template* treeMiniDieVfxPrefub = nullptr;
    const Template* stoneDieVfxPrefub = nullptr;
    const Template* tallStoneDieVfxPrefub = nullptr;
    const Template* humanBaseDestroy = nullptr;
    const Template* alienBaseDestroy = nullptr;
    const Template* zombieBaseDestroy = nullptr;
    const Template* neutralBaseDestroy = nullptr;
    const Template* buildingSpawnVfxPrefub = nullptr;
    const Template* buildingSpawnInitVfxPrefub = nullptr;
    const Template* zombieDieVfx = nullptr;
    const Template* humanDieVfx = nullptr;
    const Template* alienDieVfx = nullptr;
    const Template* neutralDieVfx = nullptr;
    const Template* zombieSpawnVfx = nullptr;
    const Template* humanSpawnVfx = nullptr;
    const Template* alienSpawnVfx = nullptr;
    const Template* neutralSpawnVfx = nullptr;
    const Template* redCristalDie = nullptr;
    const Template* greenCristalDie = nullptr;
    const Template* blueCristalDie = nullptr;
    const Template* yellowCristalDie = nullptr;
    const Template* zombieFlagFx = nullptr;
    const Template* humanFlagFx = nullptr;
    const Template* alienFlagFx = nullptr;
    const Template* neutralFlagFx = nullptr;
    const Template* alienCapitureFx = nullptr;
    const Template* humanCapitureFx = nullptr;
    const Template* zombieCapitureFx = nullptr;
    const Template* neutralCapitureFx = nullptr;
    Texture2D* yelowTexture = nullptr;
    Texture2D* violeteTexture = nullptr;

    void Awake() override;

    // An effect at a world position, unrotated. A missing template places nothing.
    void MakeVfx(const Template* vfx, float x, float y, float z);
    GameObject* MakeVfxReturn(const Template* vfx, float x, float y, float z);
    // Turned -90 degrees about x, so that an effect made upright lies flat on the ground.
    GameObject* MakeVfxwithRotation(const Template* vfx, float x, float y, float z);
};

}  // namespace regolith
