/*
 * Creates the meshes and materials of a health bar once and hangs bars that share them on objects.
 * Attach builds a back with a fill as its child, puts a HealthBar component on the owner and links
 * it with the bar, the fill and the reported object. This object holds the shared assets, so it
 * has to outlive the bars that use them.
 */
#include "content/HealthBarLook.h"

#include "content/BoxMesh.h"
#include "core/BasicObject.h"
#include "platform/GameObject.h"
#include "platform/MeshFilter.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "presentation/HealthBar.h"

namespace regolith {

namespace {

constexpr float kWidth = 1.1f;
constexpr float kHeight = 0.16f;

}  // namespace

HealthBarLook::HealthBarLook() {
    back_ = &NewMesh("healthBarBack");
    // Wider than the fill by 0.08, 1.18 against 1.1, which leaves a rim of 0.04 at the left and
    // right.
    BoxBuilder(*back_).Box({0, -kHeight * 0.5f - 0.04f, 0}, {kWidth + 0.08f, kHeight + 0.08f, 0.02f}, 0);
    // The fill starts at x = 0 so that scaling it along x keeps its left end in place.
    fill_ = &NewMesh("healthBarFill");
    BoxBuilder(*fill_).Box({kWidth * 0.5f, -kHeight * 0.5f, 0}, {kWidth, kHeight, 0.02f}, 0);
    backMaterial_ = &NewMaterial("healthBarBack", Color(0.08f, 0.08f, 0.1f, 1.0f));
    // The order good, worn, low matters: Attach starts with index 0 and passes the array on as it
    // is.
    shades_ = {&NewMaterial("healthBarGood", Color(0.3f, 0.9f, 0.3f, 1.0f)),
               &NewMaterial("healthBarWorn", Color(1.0f, 0.8f, 0.15f, 1.0f)),
               &NewMaterial("healthBarLow", Color(1.0f, 0.25f, 0.15f, 1.0f))};
}

HealthBar& HealthBarLook::Attach(GameObject& owner, BasicObject& object, float height) const {
    Scene& scene = owner.scene();
    GameObject& bar = scene.CreateGameObject("healthBar", &owner.transform());
    bar.transform().SetLocalPosition({0.0f, height, 0.0f});
    bar.AddComponent<MeshFilter>(back_);
    bar.AddComponent<MeshRenderer>().SetSharedMaterial(backMaterial_);
    // The fill mesh runs from 0 to 1.1, so starting it at -0.55 centres it on the back. Scaled to
    // one half it ends at 0.
    GameObject& fill = scene.CreateGameObject("healthBarFill", &bar.transform());
    // In front of the back, towards the camera the bar turns to.
    fill.transform().SetLocalPosition({-kWidth * 0.5f, 0.0f, -0.03f});
    fill.AddComponent<MeshFilter>(fill_);
    auto& fillRenderer = fill.AddComponent<MeshRenderer>();
    fillRenderer.SetSharedMaterial(shades_[0]);

    HealthBar& health = owner.AddComponent<HealthBar>();
    health.bar = &bar;
    health.fill = &fill.transform();
    health.fillRenderer = &fillRenderer;
    health.shades = shades_;
    object.healthBar = &health;
    // Hides only the bar; the HealthBar component sits on the owner and stays active.
    bar.SetActive(false);
    return health;
}

}  // namespace regolith
