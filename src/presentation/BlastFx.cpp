#include "presentation/BlastFx.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/World.h"
#include "godpowers/CameraMovement.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ShakeTweens.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/TweenManager.h"

namespace regolith {

namespace {

constexpr float kFlashRise = 0.1f;
constexpr float kFlashFall = 0.35f;
constexpr float kRingTime = 1.1f;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Quick at first, slow at the end, as a shock front spends itself.
float EaseOut(float t) {
    const float u = 1.0f - Clamp01(t);
    return 1.0f - u * u * u;
}

}  // namespace

void BlastFx::Start() {
    ShakeCamera();
    Pose();
}

void BlastFx::Update() {
    age_ += Time::deltaTime();
    if (age_ >= lifeTime) {
        scene().Destroy(gameObject());
        return;
    }
    Pose();
}

void BlastFx::Pose() {
    if (flash != nullptr) {
        const float f = age_ < kFlashRise ? age_ / kFlashRise : 1.0f - (age_ - kFlashRise) / kFlashFall;
        const float s = size * 14.0f * Clamp01(f);
        flash->gameObject().SetActive(s > 0.01f);
        flash->SetLocalScale({s, s * 0.8f, s});
    }
    if (ring != nullptr) {
        const float t = age_ / kRingTime;
        const float r = size * (1.5f + 22.0f * EaseOut(t));
        ring->gameObject().SetActive(t < 1.0f);
        // Thins as it spreads, so it fades into the ground instead of stopping at a hard edge.
        ring->SetLocalScale({r, std::max(0.05f, 1.0f - t), r});
    }
    const float n = float(std::max<std::size_t>(puffs.size(), 1));
    for (std::size_t i = 0; i < puffs.size(); ++i) {
        // Each puff on its own bearing and pace, spread by the golden angle.
        const float bearing = float(i) * 2.39996f;
        const float pace = 0.75f + 0.5f * float(i % 3) / 2.0f;
        const float t = Clamp01(age_ / lifeTime * pace);
        const float out = size * (1.0f + 9.0f * EaseOut(t)) * (0.5f + 0.5f * float(i) / n);
        const float grow = size * (3.0f + 6.0f * EaseOut(t)) * (t > 0.7f ? (1.0f - t) / 0.3f : 1.0f);
        puffs[i]->SetLocalPosition(
            {std::cos(bearing) * out, size * (0.6f + 7.0f * t), std::sin(bearing) * out});
        puffs[i]->SetLocalScale({grow, grow * 0.8f, grow});
    }
}

void BlastFx::ShakeCamera() {
    const World* world = World::instance;
    if (shake <= 0.0f || world == nullptr || world->cameraMovement == nullptr) {
        return;
    }
    CameraMovement& rig = *world->cameraMovement;
    Transform& target = rig.tilter != nullptr ? *rig.tilter : rig.transform();
    const Vector3 here = transform().position();
    const Vector3 eye = rig.transform().position();
    const float reach = 40.0f + 80.0f * size;
    const float strength = shake * Clamp01(1.0f - Vector3::Distance(here, eye) / reach);
    if (strength < 0.02f) {
        return;
    }
    // A shake still running ends at rest first, so that two blasts never leave the view off centre.
    scene().tweens().KillTarget(&target, true);
    std::uint32_t x = 0;
    std::uint32_t z = 0;
    std::memcpy(&x, &here.x, sizeof x);
    std::memcpy(&z, &here.z, sizeof z);
    const std::uint64_t seed = (std::uint64_t(x) << 32) ^ z;
    Tweens::ShakePosition(target, 0.35f + 0.5f * size, Vector3(strength, strength, 0.0f), 20, 90.0f, false,
                          true, seed);
}

}  // namespace regolith
