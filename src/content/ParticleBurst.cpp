/*
 * Gives an object a particle system set up from a few numbers, plus the renderer that draws it
 * with the given material.
 */
#include "content/ParticleBurst.h"

#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"

namespace regolith {

ParticleSystem& AddBurst(GameObject& o, Material* material, Color color, float time, int count, float life,
                         float speed, float size, bool loop) {
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.main.duration = time;
    ps.main.loop = loop;
    ps.main.startLifetime = life;
    ps.main.startSpeed = speed;
    ps.main.startSize = size;
    ps.main.startColor = MinMaxGradient(color);
    ps.main.maxParticles = count * 4;
    ps.main.playOnAwake = false;
    // Spreads the count over the duration, so 20 particles in 0.5 s is 40 a second; time must be
    // above zero.
    ps.emission.rateOverTime = static_cast<float>(count) / time;
    o.AddComponent<ParticleSystemRenderer>().SetSharedMaterial(material);
    return ps;
}

}  // namespace regolith
