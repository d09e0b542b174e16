/*
 * Drives the debug controller of a headless game through its methods and a hidden button, and
 * checks what changes in the world: switches, log text, stress spawns, tile overlays and flag
 * layouts. DebugScene starts a game and runs its first frame, and a test builds its own, so no
 * switch or spawn carries over. The Stress methods take a table number and a node and return
 * whether they accepted the pair; their tests set accepted pairs against refused ones. The last
 * test listens to the log while the analytics start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/ObjectsController.h"
#include "core/World.h"
#include "godpowers/skills/BasicGodSkill.h"
#include "map/BasicMapObject.h"
#include "map/Flag.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "map/PrefubController.h"
#include "map/StaticGrid.h"
#include "map/TilesController.h"
#include "platform/Button.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Tilemap.h"
#include "presentation/AnalyticsInit.h"
#include "presentation/DebugController.h"
#include "presentation/UiWindow.h"
#include "presentation/WindowsController.h"
#include "support/HeadlessGame.h"
#include "units/BasicUnit.h"
#include "units/Faction.h"
#include "units/UnitController.h"

namespace regolith::test {
namespace {

// A game scene after its first frame, with the debug controller.
class DebugScene {
public:
    // The controller is read from the world only after the first frame has run. It may still be
    // null, which the first test asserts against.
    explicit DebugScene(HeadlessGame::Options options = {}) : game(HeadlessGame::kGame, options) {
        game.Frames(1);
        debug = world().debugController;
    }
    World& world() const { return game.world(); }
    PathFinding& grid() const { return *world().pathFinding; }

    // A walkable node that takes an item, with nothing on it.
    Node& FreeNode(int from = 0) const {
        int seen = 0;
        for (Node* n : grid().mapNodes) {
            // seen++ stands last so that it runs only when the other conditions hold, and thus
            // counts free nodes, not all nodes.
            if (n->walkable && n->canSetItem && n->mapObject == nullptr && n->flooreGodSkill == nullptr &&
                n->nodeUnit == nullptr && seen++ >= from) {
                return *n;
            }
        }
        ADD_FAILURE() << "no free node";
        return *grid().mapNodes.front();
    }

    HeadlessGame game;
    DebugController* debug = nullptr;
};

TEST(DebugController, TheSixthTapOnTheHiddenTargetOpensTheWindowAndTheSeventhClosesIt) {
    DebugScene s;
    ASSERT_NE(s.debug, nullptr);
    UiWindow& window = *s.world().windowsController->debugWindow;
    GameObject* target = s.game.scene().Find("DebugTapTarget");
    ASSERT_NE(target, nullptr);
    Button& button = *target->GetComponent<Button>();
    for (int tap = 1; tap <= 5; ++tap) {
        ASSERT_TRUE(button.Press());
        EXPECT_FALSE(window.ifShowed) << "tap " << tap;
    }
    button.Press();
    EXPECT_TRUE(window.ifShowed);
    button.Press();
    EXPECT_FALSE(window.ifShowed);
    // The eighth tap opens the window at once: after the sixth, single taps switch it and no new
    // count of six is needed.
    button.Press();
    EXPECT_TRUE(window.ifShowed);
}

TEST(DebugController, EachSwitchFlipsItsPictureAndItsDisplay) {
    DebugScene s;
    DebugController& d = *s.debug;
    ASSERT_NE(d.onBtnSprite, nullptr);
    ASSERT_NE(d.fpsGO, nullptr);
    ASSERT_NE(d.logObj, nullptr);
    EXPECT_FALSE(d.fpsGO->activeSelf());
    EXPECT_FALSE(d.logObj->activeSelf());
    // Pointers to members let one loop check four switches. A null display marks a switch that has
    // only a picture to change.
    struct Case {
        void (DebugController::*flip)();
        bool DebugController::*on;
        Image* DebugController::*image;
        GameObject* DebugController::*display;
    };
    const Case cases[] = {
        {&DebugController::SwitchLogShow, &DebugController::log, &DebugController::logButtonImage,
         &DebugController::logObj},
        {&DebugController::SwitchFPSShow, &DebugController::fps, &DebugController::fpsButtonImage,
         &DebugController::fpsGO},
        {&DebugController::SwitchQuickEngeneers, &DebugController::quickEngeneers,
         &DebugController::quickEngeneersButtonImage, nullptr},
        {&DebugController::SpawnDebugSwitch, &DebugController::debugSpawnStarted,
         &DebugController::debugSpawnButtonImage, nullptr},
    };
    for (const Case& c : cases) {
        Image* image = d.*c.image;
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->sprite, d.offBtnSprite);
        // Two flips, on and off again, so a switch that only ever turns on would fail.
        for (const bool expected : {true, false}) {
            (d.*c.flip)();
            EXPECT_EQ(d.*c.on, expected);
            EXPECT_EQ(image->sprite, expected ? d.onBtnSprite : d.offBtnSprite);
            if (c.display != nullptr) {
                EXPECT_EQ((d.*c.display)->activeSelf(), expected);
            }
        }
    }
}

TEST(DebugController, WithTheLogOnAnExceptionPausesTheGameAndShowsItsKind) {
    DebugScene s;
    DebugController& d = *s.debug;
    GameConfig& config = s.game.gameConfig();
    // Logged while the log is off, this must leave no trace: the text checked further down begins
    // with the exception.
    Debug::LogError("not shown: the log is off");
    EXPECT_FALSE(config.pause);
    EXPECT_FALSE(Debug::debugLinesShown());
    d.SwitchLogShow();
    EXPECT_TRUE(Debug::debugLinesShown()) << "the shown log asks for the developers' lines";
    Debug::LogWarning("a warning is no reason to stop");
    EXPECT_FALSE(config.pause);
    EXPECT_EQ(d.logText->text, "");
    Debug::LogException("the reactor broke");
    EXPECT_TRUE(config.pause);
    // An entry starts with a line break and its kind, and new entries are added at the end, as the
    // forced error shows next.
    EXPECT_EQ(d.logText->text, "\n [Exception] : the reactor broke");
    d.ForceError();
    EXPECT_EQ(d.logText->text, "\n [Exception] : the reactor broke\n [Error] : " +
                                   std::string(DebugController::kForcedErrorText));
    // With the exception and the forced error already queued, this goes 7 entries over the limit,
    // and the queue must still hold exactly the limit.
    for (std::size_t i = 0; i < DebugController::kMaxLogEntries + 5; ++i) {
        Debug::LogError("again");
    }
    EXPECT_EQ(d.myLogQueue.size(), DebugController::kMaxLogEntries) << "the newest entries stay";
    d.SwitchLogShow();
    EXPECT_FALSE(Debug::debugLinesShown());
}

TEST(DebugController, TheStressTestTriesAUnitASkillAndAWallEveryFifthOfASecond) {
    // The tick comes on the frame that reaches 0.2 s, also when float frame steps add up a hair short.
    struct Case {
        float frameTime;
        int framesPerTick;
    };
    // The frames of a tick add up to 0.2 s in each case: 2 at 0.1, 12 at 1/60 and 6 at 1/30.
    for (const Case k : {Case{0.1f, 2}, Case{1.0f / 60.0f, 12}, Case{1.0f / 30.0f, 6}}) {
        HeadlessGame::Options options;
        options.frameTime = k.frameTime;
        DebugScene s(options);
        DebugController& d = *s.debug;
        d.SpawnDebugSwitch();
        for (int tick = 1; tick <= 10; ++tick) {
            // Stops one frame short to prove that the tick is not early; the next frame proves it
            // is not late. Ten rounds would also bring out an error that grows from tick to tick.
            s.game.Frames(k.framesPerTick - 1);
            EXPECT_EQ(d.stress.unitsTried, tick - 1) << k.framesPerTick;
            s.game.Frames(1);
            EXPECT_EQ(d.stress.unitsTried, tick) << k.framesPerTick;
            EXPECT_EQ(d.stress.skillsTried, tick);
            EXPECT_EQ(d.stress.wallsTried, tick);
        }
        d.SpawnDebugSwitch();
        // Time for four more ticks passes after switching off, and the count must stay at 10.
        s.game.Frames(4 * k.framesPerTick);
        EXPECT_EQ(d.stress.unitsTried, 10) << "off again";
    }
}

TEST(DebugController, TheUnitTableReachesItsLastEntryAndGivesARandomSideOfTheRace) {
    DebugScene s;
    DebugController& d = *s.debug;
    // One node serves the four units in turn, so a unit made there earlier must not make
    // StressUnit refuse the next.
    Node& free = s.FreeNode();
    struct Case {
        int r;
        BasicUnit::UnitName name;
        Race race;
    };
    const Case cases[] = {
        {1, BasicUnit::UnitName::alienRifle, Race::aliens},
        {10, BasicUnit::UnitName::humanEngineer, Race::humans},
        {14, BasicUnit::UnitName::zombieBomb, Race::mutants},
        {18, BasicUnit::UnitName::mutantTank, Race::mutants},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        ASSERT_TRUE(d.StressUnit(c.r, free));
        s.game.Frames(1);
        const BasicUnit* made = nullptr;
        // Keeps the last living unit with the wanted name.
        for (const BasicUnit* unit : s.game.scene().FindObjectsOfType<BasicUnit>()) {
            if (unit->unitName == c.name && unit->alive) {
                made = unit;
            }
        }
        ASSERT_NE(made, nullptr);
        // The side is random within a race, so the race is looked up through the unit's own
        // faction instead of expecting one faction.
        const Faction* faction = s.world().unitController->GetFaction(made->factionName);
        ASSERT_NE(faction, nullptr);
        EXPECT_EQ(faction->race, c.race);
    }
    // Number 0 is refused on a good node; below, the valid number 5 is refused because of the node
    // alone.
    EXPECT_FALSE(d.StressUnit(0, free));
    Node* blocked = nullptr;
    for (Node* n : s.grid().mapNodes) {
        if (!n->walkable) {
            blocked = n;
            break;
        }
    }
    ASSERT_NE(blocked, nullptr);
    EXPECT_FALSE(d.StressUnit(5, *blocked));
}

TEST(DebugController, EveryFloorSkillTakesItsNodeAtOnceAndNeedsAFreeOne) {
    DebugScene s;
    DebugController& d = *s.debug;
    struct Case {
        int r;
        bool laid;
    };
    // Dynamite, fuse bomb, mine and slime mine lie on the floor; rocket, lightning and nuke do not.
    const Case cases[] = {{3, true}, {6, true}, {7, true}, {9, true}, {1, false}, {4, false}, {5, false}};
    int from = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        Node& node = s.FreeNode(from);
        // Moves 40 free nodes further along for the next case, so the skills do not share a node.
        from += 40;
        ASSERT_TRUE(d.StressSkill(c.r, node));
        // Checked before a frame has run: laying the skill has to close the node within the call,
        // or a second one could be accepted in the same frame.
        EXPECT_EQ(node.canSetItem, !c.laid);
        EXPECT_EQ(node.flooreGodSkill != nullptr, c.laid);
        if (c.laid) {
            EXPECT_FALSE(d.StressSkill(9, node)) << "a second skill on the same node";
            EXPECT_FALSE(d.StressSkill(3, node));
        }
    }
    EXPECT_FALSE(d.StressSkill(0, s.FreeNode()));
    // The link from the skill back to its node is checked only after a frame.
    s.game.Frames(1);
    for (const Node* n : s.grid().mapNodes) {
        if (n->flooreGodSkill != nullptr) {
            EXPECT_EQ(n->flooreGodSkill->objectNode, n) << "each skill took the node it was laid on";
        }
    }
    // Numbers 3 and 9 were each accepted once and refused four times, so a size of 1 shows that a
    // refused call leaves nothing behind.
    EXPECT_EQ(s.world().objectsController->dinamites.size(), 1u);
    EXPECT_EQ(s.world().objectsController->slurmMines.size(), 1u);
}

TEST(DebugController, TheWallTableBuildsOnlyOnFreeNodesAndClosesThem) {
    DebugScene s;
    DebugController& d = *s.debug;
    // Walls that stand from the start are counted first; the test looks for one more than this.
    const std::size_t walls = s.world().objectsController->walls.size();
    Node& node = s.FreeNode();
    // The node is free, so these are refused for their number alone.
    for (const int r : {0, 10, 13}) {
        EXPECT_FALSE(d.StressWall(r, node)) << r;
    }
    ASSERT_TRUE(d.StressWall(9, node));
    // The node closes within the call, before a frame has run, which is why a second wall is
    // refused at once.
    EXPECT_FALSE(node.walkable);
    EXPECT_FALSE(node.canSetItem);
    EXPECT_FALSE(d.StressWall(1, node)) << "the node is taken";
    s.game.Frames(1);
    ASSERT_EQ(s.world().objectsController->walls.size(), walls + 1);
    // The new wall is taken from the end of the list.
    const BasicMapObject& wall = *s.world().objectsController->walls.back();
    EXPECT_EQ(node.mapObject, &wall);
    EXPECT_EQ(s.world().unitController->GetFaction(wall.factionName)->race, Race::mutants);
}

TEST(DebugController, TheOverlaysMarkEveryNodeAndHide) {
    DebugScene s;
    DebugController& d = *s.debug;
    TilesController& tiles = *s.world().tilesController;
    Tilemap& overlay = *tiles.walkableMap;
    Node& node = s.FreeNode();
    ASSERT_TRUE(d.StressWall(1, node));
    node.canSetItem = true;  // walkable no, can set item yes: the two overlays differ here
    d.ShowUnwalkable();
    EXPECT_TRUE(overlay.gameObject().activeSelf());
    // Counting red tiles guards against a map where all nodes are walkable and the comparison
    // would prove little.
    int red = 0;
    for (const Node* n : s.grid().mapNodes) {
        const Tile* tile = overlay.GetTile({n->x, n->y, 0});
        ASSERT_EQ(tile, n->walkable ? tiles.greenTile : tiles.redTile);
        red += tile == tiles.redTile;
    }
    EXPECT_GT(red, 0);
    EXPECT_EQ(overlay.GetTile({node.x, node.y, 0}), tiles.redTile);
    // Paints the same tilemap again, so the tiles of the first overlay must be replaced: the
    // prepared node goes from red to green.
    d.ShowCanSetItem();
    for (const Node* n : s.grid().mapNodes) {
        ASSERT_EQ(overlay.GetTile({n->x, n->y, 0}), n->canSetItem ? tiles.greenTile : tiles.redTile);
    }
    EXPECT_EQ(overlay.GetTile({node.x, node.y, 0}), tiles.greenTile);
    d.ResetMaps();
    EXPECT_FALSE(overlay.gameObject().activeSelf());
}

TEST(DebugController, TheNextBuildLevelAddsOneLayoutToEveryFlagThatHasRoom) {
    DebugScene s;
    const std::vector<Flag*>& flags = s.world().objectsController->flags;
    ASSERT_GE(flags.size(), 2u);
    // Takes the building room from the second flag only; it must keep its layouts while the others
    // gain one.
    flags[1]->possibleNodesForBuild.clear();
    std::vector<std::size_t> layouts;
    for (const Flag* flag : flags) {
        // Sizes before the call, in the order of the flags, so index i below refers to the same
        // flag.
        layouts.push_back(flag->baseBuildConfigs.size());
    }
    // Makes sure that at least one flag has room, so the test cannot pass with nothing added.
    ASSERT_FALSE(flags[0]->possibleNodesForBuild.empty());
    s.debug->AddNextLevelForBuild();
    for (std::size_t i = 0; i < flags.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(flags[i]->baseBuildConfigs.size(), layouts[i] + (i == 1 ? 0 : 1));
    }
}

TEST(AnalyticsInit, StartsQuietlyWithTheScene) {
    HeadlessGame game(HeadlessGame::kGame);
    int reports = 0;
    // Subscribed before the first frame, so errors from the start of the scene are counted. It is
    // declared after reports and so destroyed before it, which keeps the captured reference valid.
    LogSubscription listen =
        Debug::Subscribe([&reports](const std::string&, const std::string&, LogType type) {
            // Adds 1 for an error, an exception or an assert, and 0 for other kinds such as
            // warnings.
            reports += type == LogType::Error || type == LogType::Exception || type == LogType::Assert;
        });
    game.Frames(2);
    const AnalyticsInit* analytics = game.scene().FindObjectOfType<AnalyticsInit>();
    ASSERT_NE(analytics, nullptr);
    // Two frames have run, so a start repeated on each frame would give more than 1.
    EXPECT_EQ(analytics->startCalls, 1);
    EXPECT_EQ(reports, 0);
    const std::filesystem::path logs = std::filesystem::path(game.dataDir()) / "logs";
    // A missing folder passes as well as an empty one. Existence is tested first because is_empty
    // throws on a missing path.
    EXPECT_TRUE(!std::filesystem::exists(logs) || std::filesystem::is_empty(logs)) << "no report written";
}

}  // namespace
}  // namespace regolith::test
