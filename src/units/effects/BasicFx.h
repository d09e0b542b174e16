#pragma once

#include <vector>

#include "platform/Component.h"

namespace regolith {

class AudioSource;
class ParticleSystem;
class World;

// A one-shot effect: plays once where it was made and is gone after its life time.
class BasicFx : public Component {
public:
    World* world = nullptr;
    ParticleSystem* ps = nullptr;
    bool needColorChange = false;
    std::vector<ParticleSystem*> psList;
    float lifeTime = 2.0f;
    AudioSource* source = nullptr;

    void Awake() override;
    void Start() override;

    virtual void UseFx();
    // Every system of psList takes the effects controller's violet texture.
    void ChangeColor();
};

// Death effects: the burst plays with a death cry of the race.
class HumanDieFx : public BasicFx {
public:
    void UseFx() override;
};

class AlienDieFx : public BasicFx {
public:
    void UseFx() override;
};

class ZombieDieFx : public BasicFx {
public:
    void UseFx() override;
};

}  // namespace regolith
