/*
 * Ages and moves live particles, then births new ones at the emission rate: Update calls Simulate,
 * which calls Emit, which calls Birth. Play and Stop only change the cycle state that the next
 * Simulate reads. A particle copies its position, velocity and start settings at birth, so later
 * changes to the emitter leave it alone.
 */
#include "platform/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace regolith {

namespace {

constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};

}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) {
    if (!withChildren) {
        return {this};
    }
    return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* s : Systems(withChildren)) {
        // A finished one-shot cycle rests at its duration. Without this rewind the next Simulate
        // would find no time left and stop emitting at once.
        if (!s->emitting_ && s->time_ >= s->main.duration) {
            s->time_ = 0.0f;
        }
        s->emitting_ = true;
    }
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    for (ParticleSystem* s : Systems(withChildren)) {
        s->emitting_ = false;
        s->time_ = 0.0f;
        s->emitDebt_ = 0.0f;
        if (behavior == StopBehavior::StopEmittingAndClear) {
            s->particles_.clear();
        }
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : Systems(withChildren)) {
        s->particles_.clear();
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        Birth();
    }
}

void ParticleSystem::Birth() {
    // At the cap a birth is dropped, not postponed, because Simulate has already taken it off
    // emitDebt_. A negative maxParticles counts as zero.
    if (int(particles_.size()) >= std::max(main.maxParticles, 0)) {
        return;
    }
    Particle p;
    p.position = transform().position();
    p.velocity = transform().forward() * main.startSpeed;
    p.startColor =
        main.startColor.Evaluate(main.duration > 0.0f ? std::clamp(time_ / main.duration, 0.0f, 1.0f) : 0.0f);
    p.size = main.startSize;
    p.lifetime = main.startLifetime;
    particles_.push_back(p);
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    if (!colorOverLifetime.enabled) {
        return p.startColor;
    }
    // A lifetime of zero or less reads the end of the gradient, which avoids the division.
    const float t = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    return p.startColor * colorOverLifetime.color.Evaluate(t);
}

void ParticleSystem::Simulate(float dt) {
    dt *= std::max(main.simulationSpeed, 0.0f);
    // Written as a negation so that NaN is refused too. A simulationSpeed of zero freezes ageing,
    // movement and births together.
    if (!(dt > 0.0f)) {
        return;
    }
    // Velocity changes before position, so gravity already acts on this step's movement: with a
    // modifier of 1 and dt 0.1, a resting particle gains -0.981 and moves -0.0981.
    const Vector3 fall = kGravity * (main.gravityModifier * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += fall;
        p.position += p.velocity * dt;
    }
    // Removing the dead before the births below frees their places under maxParticles. Newborns
    // keep age 0 until the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!emitting_) {
        return;
    }
    const float duration = std::max(main.duration, 0.0f);
    float emitFor = dt;
    // The last step of a one-shot cycle emits only for the time left: at 4.9 of 5 seconds, a dt of
    // 0.3 emits for 0.1.
    if (!main.loop && time_ + dt >= duration) {
        emitFor = std::max(duration - time_, 0.0f);
        emitting_ = false;
    }
    time_ += emitFor;
    if (emission.enabled && emission.rateOverTime > 0.0f) {
        emitDebt_ += emission.rateOverTime * emitFor;
        // The tolerance keeps sums such as 3 x 0.3 s at 10 per second from losing a particle.
        const int born = int(std::floor(emitDebt_ + 1e-4f));
        // The fraction carries over: at 10 per second, steps of 0.25 s give 2 particles, then 3.
        emitDebt_ -= float(born);
        Emit(born);
    }
    // Wrapping comes after the births, so those in a step that crosses the end take the gradient's
    // end colour, through the clamp in Birth.
    if (main.loop && duration > 0.0f) {
        time_ = std::fmod(time_, duration);
    }
}

void ParticleSystem::Awake() {
    if (main.playOnAwake) {
        Play(false);
    }
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

Bounds ParticleSystemRenderer::bounds() const {
    const ParticleSystem* system = gameObject().GetComponent<ParticleSystem>();
    if (system == nullptr || system->particles().empty()) {
        return Renderer::bounds();
    }
    Bounds b{system->particles().front().position, Vector3::zero()};
    float size = 0.0f;
    for (const Particle& p : system->particles()) {
        b.Encapsulate(p.position);
        size = std::max(size, p.size);
    }
    // The box so far holds only particle centres. Half the largest size is added on each axis, so
    // sizes 1 and 3 add 1.5 to each extent.
    b.extents += Vector3{size, size, size} * 0.5f;
    return b;
}

}  // namespace regolith
