#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Texture2D.h"

namespace regolith {

class MapController;

// The relief stamps of new maps: craters (a raised rim round a bowl, the big ones with a
// central peak) and ridges (long raised bands). Their red channel raises the height field;
// outside the shape they are transparent black, so they add nothing there.
class ReliefStamps : public Component {
public:
    ReliefStamps();

    const std::vector<std::unique_ptr<Texture2D>>& stamps() const { return stamps_; }
    void WireInto(MapController& mapController) const;

private:
    std::vector<std::unique_ptr<Texture2D>> stamps_;
};

}  // namespace regolith
