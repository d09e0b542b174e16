#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/ContentStore.h"
#include "content/HealthBarLook.h"
#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/Template.h"
#include "platform/Texture2D.h"

namespace regolith {

class MapController;
class PrefubController;
class VFXController;

// Scene content of the map objects: the templates of walls, towers, trees, stones, resource
// stones, the flag, its banners and the neutral spawner, with their low-poly meshes, materials
// and the base layout masks. Lives in the scene, so everything it made outlives what uses it.
class MapObjectTemplates : public Component, private ContentStore {
public:
    // Name of the material slot that takes the owner's colour (renderers instance it).
    static constexpr const char* kMainMaterial = "main";

    MapObjectTemplates();

    // Fills the map-object fields of the template registry.
    void WireInto(PrefubController& prefubs) const;
    // Gives the map controller the base layouts.
    void WireInto(MapController& mapController) const;
    // Gives the effects library the flag banners.
    void WireInto(VFXController& vfx) const;

    // Banners: one per race and the neutral one (effects library slots humanFlagFx,
    // alienFlagFx, zombieFlagFx, neutralFlagFx).
    const Template* humanFlagSign = nullptr;
    const Template* alienFlagSign = nullptr;
    const Template* zombieFlagSign = nullptr;
    const Template* neutralFlagSign = nullptr;

    // Layout masks of the first base around a flag and of its expansions.
    std::vector<Texture2D*> centerStartBaseTexturesConfig;
    std::vector<Texture2D*> centerBaseTexturesConfig;

private:
    std::vector<std::unique_ptr<Texture2D>> masks_;
    HealthBarLook bars_;

    struct RaceWalls {
        const Template* horizontal = nullptr;
        const Template* vertical = nullptr;
        const Template* tower = nullptr;
    };
    RaceWalls human_;
    RaceWalls alien_;
    RaceWalls zombie_;
    std::vector<const Template*> redTrees_;
    std::vector<const Template*> violetTrees_;
    std::vector<const Template*> stones1x1_;
    std::vector<const Template*> stones3x3_;
    std::vector<const Template*> stones5x5_;
    std::vector<const Template*> stonesAll_;
    std::vector<const Template*> resStones_;
    std::vector<const Template*> crystals_;
    const Template* flag_ = nullptr;
    const Template* spawner_ = nullptr;
};

}  // namespace regolith
