#pragma once

#include <vector>

#include "platform/Component.h"

namespace regolith {

class Transform;

// The weight of a big blast, made where it goes off: a white flash that swells and dies in a
// blink, a shock ring racing out over the ground, smoke that rises and spreads, and a shake of the
// camera that fades with the distance from the blast. All of it is drawn from its own time alone,
// never from a generator the simulation shares.
class BlastFx : public Component {
public:
    // 1 for a nuke; rockets and meteors take a smaller share.
    float size = 1.0f;
    float lifeTime = 3.0f;
    // How far the camera jolts when the blast is under it (world units); none at 0.
    float shake = 0.0f;
    Transform* flash = nullptr;
    Transform* ring = nullptr;
    std::vector<Transform*> puffs;

    void Start() override;
    void Update() override;

    float age() const { return age_; }

private:
    void Pose();
    void ShakeCamera();

    float age_ = 0.0f;
};

}  // namespace regolith
