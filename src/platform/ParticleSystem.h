#pragma once

#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Gradient.h"
#include "platform/Renderer.h"
#include "platform/Vector.h"

namespace regolith {

// A colour setting that is either one colour or a gradient.
struct MinMaxGradient {
    enum class Mode { Color, Gradient };

    MinMaxGradient() = default;
    MinMaxGradient(Color c) : mode(Mode::Color), color(c) {}
    MinMaxGradient(Gradient g) : mode(Mode::Gradient), gradient(std::move(g)) {}

    Mode mode = Mode::Color;
    Color color = Color::white();
    Gradient gradient;

    // The colour, or the gradient at t in [0, 1].
    Color Evaluate(float t) const { return mode == Mode::Color ? color : gradient.Evaluate(t); }
};

struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color startColor;
    float size = 1.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
};

// A particle emitter simulated on the frame (scaled time). The main settings say how long one
// cycle lasts and what a new particle starts with; emission says how many are born per second.
// In gradient mode a particle's start colour is the gradient at the cycle time it was born.
class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        MinMaxGradient startColor;
        float gravityModifier = 0.0f;
        int maxParticles = 1000;
        bool playOnAwake = true;
        float simulationSpeed = 1.0f;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
    };
    // Tints every particle over its life (multiplied with its start colour).
    struct ColorOverLifetimeModule {
        bool enabled = false;
        MinMaxGradient color;
    };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    MainModule main;
    EmissionModule emission;
    ColorOverLifetimeModule colorOverLifetime;

    // Starts (or resumes) emitting from the current cycle time; child systems too unless asked not.
    void Play(bool withChildren = true);
    // Stops emitting and rewinds the cycle; live particles finish their life unless cleared.
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Births `count` particles now, playing or not (within maxParticles).
    void Emit(int count);

    // Emitting, or particles from the last emission still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !isPlaying(); }
    int particleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    // The colour a particle shows now (start colour times colour over lifetime).
    Color CurrentColor(const Particle& p) const;

    // Advances by dt seconds (Update calls it with the frame time).
    void Simulate(float dt);
    void Awake() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> Systems(bool withChildren);
    void Birth();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;
};

// Draws the particles of the ParticleSystem on the same object as camera-facing quads with its
// material (its texture, tinted by each particle's colour).
class ParticleSystemRenderer : public Renderer {
public:
    Bounds bounds() const override;
};

}  // namespace regolith
