#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentStore.h"
#include "content/HealthBarLook.h"
#include "content/WeaponTemplates.h"
#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/Template.h"

namespace regolith {

class EquipmentTemplates;
class SlotLooks;
class GameObject;
class ObjectsController;
class PrefubController;

// Scene content of the units: the four faction colour materials, the templates of every unit
// kind and the unit bases of each race, with their low-poly bodies. Lives in the scene, so
// everything it made outlives what uses it.
class UnitTemplates : public Component, private ContentStore {
public:
    // Name of the material slot that takes the faction colour (renderers instance it).
    static constexpr const char* kMainMaterial = "main";

    UnitTemplates();
    ~UnitTemplates() override;

    // The colour materials of the registry.
    void WireInto(ObjectsController& objects) const;
    // The unit, engineer, turret and base templates of the template registry.
    void WireInto(PrefubController& prefubs) const;

    Material* redColorMat = nullptr;
    Material* blueColorMat = nullptr;
    Material* yelowColorMat = nullptr;
    Material* violeteColorMat = nullptr;

    // Unit templates by the registry field they fill.
    struct Entry {
        const char* field;
        const Template* recipe;
    };
    const std::vector<Entry>& entries() const { return entries_; }
    // The pieces the units wear.
    const EquipmentTemplates& equipment() const { return *equipment_; }

private:
    void MakeUnits();

    std::vector<Entry> entries_;
    HealthBarLook bars_;
    std::unique_ptr<WeaponTemplates> weapons_;
    std::unique_ptr<EquipmentTemplates> equipment_;
    // What the shop's slots dress the soldiers in.
    std::unique_ptr<SlotLooks> slotLooks_;
};

}  // namespace regolith
