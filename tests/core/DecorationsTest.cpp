/*
 * Ticks small scenes by hand and compares what the components did with values worked out beside
 * them. The rotators are run at two frame times and must end at the same angles, and the
 * visibility component must keep its flag current while its log lines appear only when developer
 * lines are switched on. The clock and the developer-line switch are shared between tests, so each
 * test puts back the one it touched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LocalRotator.h"
#include "core/ViewObject.h"
#include "platform/Debug.h"
#include "platform/Quaternion.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace regolith {
namespace {

// A quaternion and its negative describe the same rotation, so the absolute dot product is
// compared with 1.
void ExpectSameRotation(Quaternion got, Quaternion want) {
    EXPECT_NEAR(std::abs(Quaternion::Dot(got, want)), 1.0f, 1e-5f);
}

// The amounts are per frame: the frame time must not matter.
TEST(Rotators, TurnByTheirAmountEveryFrame) {
    for (const float dt : {1.0f / 60.0f, 0.25f}) {
        Time::Reset();
        Scene scene;
        auto& local = scene.CreateGameObject("Local").AddComponent<LocalRotator>();
        local.rotateSpeedX = 2.0f;
        local.rotateSpeedY = 3.0f;
        local.rotateSpeedZ = 4.0f;
        auto& x = scene.CreateGameObject("X").AddComponent<Xrotator>();
        x.speed = 5.0f;
        auto& y = scene.CreateGameObject("Y").AddComponent<Yratator>();
        y.rotateSpeed = 7.0f;

        Quaternion wantLocal = Quaternion::identity();
        for (int frame = 0; frame < 3; ++frame) {
            scene.Tick(dt);
            // Multiplying on the right applies each turn about the axes as already turned, so
            // three steps are not the same as one Euler turn of (6, 9, 12).
            wantLocal = wantLocal * Quaternion::Euler(2.0f, 3.0f, 4.0f);
        }
        ExpectSameRotation(local.transform().localRotation(), wantLocal);
        ExpectSameRotation(x.transform().localRotation(), Quaternion::Euler(15.0f, 0.0f, 0.0f));
        // Three frames of 7 degrees give 21, and this component turns the negative way.
        ExpectSameRotation(y.transform().localRotation(), Quaternion::Euler(0.0f, -21.0f, 0.0f));
    }
    Time::Reset();
}

TEST(ViewObject, FollowsVisibilityAndLogsItForDevelopers) {
    std::vector<std::string> lines;
    LogSubscription subscription =
        Debug::Subscribe([&lines](const std::string& text, const std::string&, LogType type) {
            lines.push_back(text);
            EXPECT_EQ(type, LogType::Debug);
        });
    Scene scene;
    GameObject& object = scene.CreateGameObject("Seen");
    auto& view = object.AddComponent<ViewObject>();
    scene.SetVisible(object, true);
    EXPECT_TRUE(view.isVisible);
    EXPECT_TRUE(lines.empty()) << "a developer's line, left out unless asked for";
    Debug::SetDebugLinesShown(true);
    scene.SetVisible(object, false);
    scene.SetVisible(object, true);
    Debug::SetDebugLinesShown(false);
    EXPECT_TRUE(view.isVisible);
    EXPECT_EQ(lines, (std::vector<std::string>{"false", "true"}));
}

}  // namespace
}  // namespace regolith
