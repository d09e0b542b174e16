#pragma once

#include "core/BasicObject.h"

namespace regolith {

class Faction;
class ParticleSystem;
class Renderer;

// The banner above a flag, in its owner's colour.
class FlagSign : public BasicObject {
public:
    Faction* unitFactionAsset = nullptr;
    ParticleSystem* ps = nullptr;
    // Body and low-detail renderers; scene content wires them.
    Renderer* bodyRenderer = nullptr;
    Renderer* lowDetailRenderer = nullptr;

    void Start() override;
};

}  // namespace regolith
