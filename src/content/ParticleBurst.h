#pragma once

#include "platform/Color.h"

namespace regolith {

class GameObject;
class Material;
class ParticleSystem;

// A one-off burst: `count` particles within `time` seconds, each living `life` seconds.
ParticleSystem& AddBurst(GameObject& o, Material* material, Color color, float time, int count, float life,
                         float speed, float size, bool loop);

}  // namespace regolith
