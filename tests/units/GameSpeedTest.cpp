#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/BattleSetup.h"
#include "core/World.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "presentation/TimeController.h"
#include "presentation/WorldHash.h"
#include "support/BattleField.h"
#include "units/UnitsTestSupport.h"

namespace regolith::test {
namespace {

using UnitName = BasicUnit::UnitName;

void SetSpeed(World& world, float speed) {
    TimeController& clock = *world.timeController;
    clock.NormalSpeed();
    while (clock.speed() < speed) {
        clock.Faster();
    }
    while (clock.speed() > speed) {
        clock.Slower();
    }
    ASSERT_FLOAT_EQ(clock.speed(), speed);
}

// The longest step of game time any Update of the scene saw.
class StepWatch : public Component {
public:
    void Update() override { longest = std::max(longest, Time::deltaTime()); }
    float longest = 0.0f;
};

TEST(GameSpeedTest, EachSpeedReachesTheSameGameTimeInFewerFramesWithShortSteps) {
    struct Case {
        float speed;
        int frames;  // to ten seconds of game time at 1/60 s a frame
    };
    for (const Case c : {Case{0.5f, 1200}, Case{1.0f, 600}, Case{2.0f, 300}, Case{4.0f, 150}}) {
        SCOPED_TRACE(c.speed);
        HeadlessGame game(HeadlessGame::kGame);
        game.Frames(1);
        SetSpeed(game.world(), c.speed);
        StepWatch& watch = game.scene().CreateGameObject("watch").AddComponent<StepWatch>();
        const double start = game.scene().sceneTime();
        int frames = 0;
        while (game.scene().sceneTime() - start < 10.0 - 1e-3 && frames < 5000) {
            game.Frames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_LE(watch.longest, TimeController::kMaxStepTime * 1.0001f);
    }
}

// The same armies and seed for the same game time. The fast run takes its steps of 1/60 s as the
// normal one does, in the same order, and nothing of the simulation reads the real clock, so the
// two worlds are the same to the bit: a looser count would hide a rule that runs once a frame.
std::uint64_t BattleAtSpeed(float speed) {
    BattleField::Options options;
    options.seed = 11;
    options.mapSize = 128;
    BattleField field(options);
    BattleSetup setup;
    setup.armies.push_back({FactionName::humansBlue, UnitName::humanPistol, 10, 44, 64});
    setup.armies.push_back({FactionName::humansBlue, UnitName::humanBazzoka, 3, 44, 64});
    setup.armies.push_back({FactionName::alienOrange, UnitName::alienRifle, 10, 84, 64});
    setup.armies.push_back({FactionName::alienOrange, UnitName::alienHoverTank, 2, 84, 64});
    const auto problem = field.Place(setup);
    EXPECT_FALSE(problem.has_value()) << problem.value_or("");
    SetSpeed(field.world(), speed);
    field.game().Frames(std::int64_t(std::lround(40.0 * 60.0 / speed)));
    return WorldHash::Compute(field.world());
}

TEST(GameSpeedTest, ABattleAtFourTimesEndsAsTheSameBattleAtNormalSpeed) {
    EXPECT_EQ(BattleAtSpeed(4.0f), BattleAtSpeed(1.0f));
}

// Follows a unit through every step of the frame loop.
class WalkWatch : public Component {
public:
    UnitsScene* map = nullptr;
    Unit* unit = nullptr;
    Vector3 target;
    Vector3 last;
    float longest = 0.0f;
    bool arrived = false;
    bool inRock = false;
    void Start() override { last = unit->transform().position(); }
    void Update() override {
        const Vector3 p = unit->transform().position();
        longest = std::max(longest, (p - last).magnitude());
        last = p;
        inRock = inRock || !map->node(int(std::floor(p.x)), int(std::floor(p.z))).walkable;
        arrived = arrived || (p - target).magnitude() < 0.01f;
    }
};

// Units walking round a rock line through its one gap, at four times the speed: whatever their
// speed, no step of theirs is longer than a normal frame's, and none ever stands in the rock.
TEST(GameSpeedTest, UnitsNeverStepThroughAWallLineAtFourTimes) {
    std::vector<std::string> rows(24, std::string(24, '.'));
    for (int y = 0; y < 24; ++y) {
        if (y != 20) {
            rows[std::size_t(y)][12] = '#';
        }
    }
    for (const float speed : {1.0f, 3.0f, 6.0f, 12.0f}) {
        SCOPED_TRACE(speed);
        UnitsScene map(rows);
        Unit& unit = map.AddUnit(FactionName::humansBlue, 4.5f, 4.5f);
        map.game.Frames(1);
        unit.moveSpeed = speed;
        SetSpeed(map.world(), 4.0f);
        WalkWatch& watch = map.scene().CreateGameObject("watch").AddComponent<WalkWatch>();
        watch.map = &map;
        watch.unit = &unit;
        watch.target = {19.5f, 0.0f, 4.5f};
        unit.SetCurrentPath(watch.target);
        ASSERT_FALSE(unit.currentPath.empty());
        unit.SetUnitMoveToPosState();
        for (int frame = 0; frame < 3000 && !watch.arrived; ++frame) {
            map.game.Frames(1);
        }
        EXPECT_TRUE(watch.arrived);
        EXPECT_FALSE(watch.inRock);
        EXPECT_GT(watch.longest, 0.0f);
        EXPECT_LE(watch.longest, speed / 60.0f * 1.01f);
    }
}

}  // namespace
}  // namespace regolith::test
