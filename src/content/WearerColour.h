#pragma once

#include "platform/Component.h"

namespace regolith {

class Material;
class Renderer;

// Gives a worn piece or a stand-in its wearer's side colour when it starts. The side's material
// goes into every "main" slot as a shared link, not a copy, so all pieces of one side draw in one
// batch however many units wear them. Neutral wearers and figures that are not units keep the
// piece's own colours.
class WearerColour : public Component {
public:
    Renderer* target = nullptr;

    void Start() override;

    // Links `colour` into every slot of `renderer` that holds a material named "main".
    static void Apply(Renderer& renderer, Material* colour);
};

}  // namespace regolith
