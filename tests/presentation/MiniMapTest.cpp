#include <gtest/gtest.h>

#include <array>

#include "core/World.h"
#include "godpowers/CameraMovement.h"
#include "map/MapController.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "presentation/MiniMapView.h"
#include "support/HeadlessGame.h"
#include "units/BasicUnit.h"

namespace regolith {
namespace {

Touch At(Vector2 position, TouchPhase phase) {
    Touch t;
    t.fingerId = 0;
    t.position = position;
    t.phase = phase;
    return t;
}

// Inside a convex outline given corner by corner.
bool Inside(const std::array<Vector2, 4>& quad, Vector2 p) {
    int side = 0;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vector2 a = quad[i], b = quad[(i + 1) % quad.size()];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const int s = cross > 0.0f ? 1 : cross < 0.0f ? -1 : 0;
        if (s != 0 && side != 0 && s != side) {
            return false;
        }
        side = s != 0 ? s : side;
    }
    return true;
}

class MiniMap : public ::testing::Test {
protected:
    void SetUp() override {
        game.Seconds(1.0);
        view = game.scene().FindObjectOfType<MiniMapView>();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->panel, nullptr);
    }

    void Tap(Vector2 at) {
        HeadlessRunner& runner = game.runner();
        runner.At(runner.frame(), [at](InputState& s) { s.touches = {At(at, TouchPhase::Began)}; });
        game.Frames(1);
        runner.At(runner.frame(), [at](InputState& s) { s.touches = {At(at, TouchPhase::Ended)}; });
        game.Frames(1);
        runner.At(runner.frame(), [](InputState& s) { s.touches.clear(); });
        game.Frames(2);
    }

    // Soldiers of the tool's side (the map's spawners add bulls of their own meanwhile).
    std::size_t Units() const {
        std::size_t n = 0;
        for (const BasicUnit* u : game.scene().FindObjectsOfType<BasicUnit>()) {
            n += u->factionName == FactionName::humansRed ? 1 : 0;
        }
        return n;
    }

    HeadlessGame game{HeadlessGame::kGame};
    MiniMapView* view = nullptr;
};

// A tap on the picture centres the camera on the spot tapped, while a unit tool is chosen: the tool
// does not act under the picture, and the outline of the view follows the camera there.
TEST_F(MiniMap, ATapMovesTheCameraThereAndReachesNoTool) {
    World& world = game.world();
    ASSERT_TRUE(view->panel->activeSelf()) << "shown over the map at the middle zoom";
    GameObject* category = game.scene().Find("humansCategory");
    ASSERT_NE(category, nullptr);
    ASSERT_TRUE(category->GetComponent<Button>()->Press());
    game.Frames(1);
    GameObject* soldier = game.scene().Find("humanAutoGunMan");
    ASSERT_NE(soldier, nullptr);
    ASSERT_TRUE(soldier->GetComponent<Button>()->Press());
    const std::size_t before = Units();

    const float size = float(world.mapController->mapSize);
    const Rect r = view->frame->ScreenRect();
    const Vector2 spot{r.x + 0.7f * r.width, r.y + 0.3f * r.height};
    Tap(spot);

    const Vector3 rig = world.cameraMovement->transform().position();
    EXPECT_NEAR(rig.x, 0.7f * size, 1.0f);
    EXPECT_NEAR(rig.z, 0.3f * size, 1.0f);
    EXPECT_EQ(Units(), before) << "the unit tool acted under the minimap";
    EXPECT_TRUE(Inside(view->footprintCorners(), {rig.x, rig.z}));
}

// Off the picture a point moves nothing; the far view, which is the picture itself, hides it.
TEST_F(MiniMap, OnlyThePictureMovesTheCameraAndTheFarViewHidesIt) {
    CameraMovement& rig = *game.world().cameraMovement;
    const Vector3 start = rig.transform().position();
    const Rect r = view->frame->ScreenRect();
    EXPECT_FALSE(view->MoveCameraTo({r.xMax() + 5.0f, r.y + 0.5f * r.height}));
    EXPECT_FALSE(view->MoveCameraTo({r.x + 0.5f * r.width, r.y - 5.0f}));
    EXPECT_EQ(rig.transform().position(), start);

    rig.cam->transform().SetLocalPosition({0.0f, 0.0f, -rig.maxZoom});
    rig.MiniMapSwitch(-rig.maxZoom);
    game.Frames(1);
    ASSERT_TRUE(rig.miniMapActive);
    EXPECT_FALSE(view->panel->activeSelf());
}

}  // namespace
}  // namespace regolith
