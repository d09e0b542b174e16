#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"

namespace regolith {

class Material;
class VFXController;
struct Template;

// The bursts of the map's own events: trees and stones breaking, bases falling, units arriving,
// crystals shattering and flags changing hands. Each is a short particle burst in its own colour.
class WorldEffectTemplates : public Component {
public:
    WorldEffectTemplates();
    ~WorldEffectTemplates() override;

    // Fills the effect slots nobody else filled.
    void WireInto(VFXController& vfx) const;

private:
    std::vector<std::unique_ptr<Material>> materials_;
    std::vector<std::unique_ptr<Template>> templates_;
};

}  // namespace regolith
