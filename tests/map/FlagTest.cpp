/*
 * Exercises a flag from placement through layout scans, capture, damage and expansion to erasure,
 * and checks the drawn layouts the scans read. The fixture opens a plain map, places flags through
 * templates and turns character drawings into masks. A scan reads the flag's masks and fills its
 * lists of wall, turret and base sites, which the tests compare with the drawing. Flags and map
 * nodes share state: a flag marks the nodes around it when placed, and erasing it must undo those
 * marks without disturbing another flag's.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/BaseLayouts.h"
#include "map/BasicBuilding.h"
#include "map/Flag.h"
#include "map/MapObjectsScene.h"
#include "map/TilesController.h"
#include "platform/Tilemap.h"
#include "units/Unit.h"

namespace regolith::test {
namespace {

struct FlagScene : MapObjectsScene {
    explicit FlagScene(int side = 64) : MapObjectsScene(Open(side)) {
        // Layouts come from each test, not from the scene's lists.
        mapController->centerStartBaseTexturesConfig.clear();
        // With this list empty too, the scans see just the masks a test adds, so site counts can
        // be derived from its drawing.
        mapController->centerBaseTexturesConfig.clear();
        tiles = world().tilesController;
        // A controller the world already has is reused; a second one would leave two objects
        // competing for the same role.
        if (tiles == nullptr) {
            tiles = &scene().CreateGameObject("TilesController").AddComponent<TilesController>();
            world().tilesController = tiles;
        }
        overlay = &scene().CreateGameObject("canSetFlagGroundMap").AddComponent<Tilemap>();
        tiles->canSetFlagGroundMap = overlay;
        // The controller gets the addresses of this fixture's own tiles, so a test can tell a
        // green cell from a red one by comparing pointers.
        tiles->greenTile = &green;
        tiles->redTile = &red;
    }

    // The side is written while the recipe builds the object, before the frame that starts the
    // flag. On return the flag has registered itself and marked its nodes.
    Flag& PlaceFlag(int x, int y, FactionName side = FactionName::neutralFlag) {
        Template recipe{"flag", [side](GameObject& o) { o.AddComponent<Flag>().factionName = side; }};
        Flag& flag = *Place(recipe, x, y).GetComponent<Flag>();
        Frame();
        return flag;
    }

    void AddLayout(Flag& flag, const std::vector<std::string>& drawing) {
        // The config stores a raw pointer and this list owns the texture. Adding more masks may
        // move the owning pointers but not the textures, so earlier configs stay valid.
        masks.push_back(BaseLayouts::MakeMask(drawing, "test"));
        flag.baseBuildConfigs.push_back({0, masks.back().get(), flag.transform().position()});
    }

    // A unit of a side that never starts (its object stays inactive).
    BasicUnit& Attacker(FactionName side) {
        GameObject& o = scene().CreateGameObject("attacker");
        // Deactivated before the unit is added, so the component does not spend even a moment on
        // an active object.
        o.SetActive(false);
        Unit& unit = o.AddComponent<Unit>();
        unit.factionName = side;
        return unit;
    }

    TilesController* tiles = nullptr;
    Tilemap* overlay = nullptr;
    Tile green{"green"};
    Tile red{"red"};
    std::vector<std::unique_ptr<Texture2D>> masks;
};

TEST(FlagTest, StartsNeutralEvenWithASideChosen) {
    FlagScene s;
    Flag& flag = s.PlaceFlag(32, 32, FactionName::humansRed);
    EXPECT_EQ(flag.factionName, FactionName::neutralFlag);
    EXPECT_EQ(flag.lastSide, FactionName::neutralFlag);
    EXPECT_EQ(flag.flagId, 1);
    EXPECT_FLOAT_EQ(flag.hp, 50.0f);
    EXPECT_EQ(s.objects->flags, std::vector<Flag*>{&flag});
    EXPECT_EQ(s.map.at(32, 32).mapObject, &flag);
    // The diagonal neighbour is blocked and the node two cells away is free, so the flag's own
    // footprint reaches one cell out.
    EXPECT_FALSE(s.map.at(33, 31).canSetItem);
    EXPECT_TRUE(s.map.at(34, 32).canSetItem);
    // The circle closed to spawners and other flags is much wider than the footprint: 13 cells
    // away is still inside, 16 is outside.
    EXPECT_FALSE(s.map.at(32, 45).canSetSpawnerOrFlag) << "inside the circle";
    EXPECT_TRUE(s.map.at(32, 48).canSetSpawnerOrFlag) << "beyond the circle";
    EXPECT_EQ(flag.allBuildingSides.size(), 4u);
    EXPECT_EQ(flag.possibleNodesForBuild.size(), 4u);
    // A neutral flag's timers stand still.
    s.Seconds(40.0);
    EXPECT_FLOAT_EQ(flag.timeForCheckBuildings, Flag::TIME_START_FOR_CHECK_BUILDINGS);
}

TEST(FlagTest, WallPixelsBecomeTowersAtCornersAndWallsAlongSides) {
    FlagScene s;
    Flag& flag = s.PlaceFlag(32, 32);
    s.AddLayout(flag, {
                          ".......",
                          ".WWWWW.",
                          ".W...W.",
                          ".W.C.W.",
                          ".W...W.",
                          ".WWWWW.",
                          ".......",
                      });
    flag.CheckAndSetBaseConfig();
    // The outline of a 5 by 5 square: 25 cells less the 9 inside it.
    ASSERT_EQ(flag.wallsForBuild.size(), 16u);
    auto kindAt = [&](float dx, float dz) {
        for (const Flag::BuildItem& item : flag.wallsForBuild) {
            // Exact float comparison works here: whole steps from 32.5 have no rounding error.
            if (item.pos.x == 32.5f + dx && item.pos.z == 32.5f + dz) {
                return item.itemType;
            }
        }
        // ADD_FAILURE does not leave the lambda, so a value must follow. A base is none of the
        // expected kinds, so the caller's check fails as well.
        ADD_FAILURE() << "no site at " << dx << "," << dz;
        return Flag::BuildItemType::unitBase;
    };
    using K = Flag::BuildItemType;
    // The C cell lies on the flag and the first line of the drawing has the highest z, so (-2, 2)
    // is the top left corner.
    EXPECT_EQ(kindAt(-2, 2), K::highTower);
    EXPECT_EQ(kindAt(2, -2), K::highTower);
    EXPECT_EQ(kindAt(0, 2), K::horrisontalWall);
    EXPECT_EQ(kindAt(-1, -2), K::horrisontalWall);
    EXPECT_EQ(kindAt(-2, 0), K::verticalWall);
    EXPECT_EQ(kindAt(2, 1), K::verticalWall);
    // A second scan adds nothing twice.
    flag.CheckAndSetBaseConfig();
    EXPECT_EQ(flag.wallsForBuild.size(), 16u);

    // Sites keep their identity while the lists are rescanned, reordered and pruned: an engineer
    // holding a copy can tell whether its site is still listed.
    std::set<int> ids;
    for (const Flag::BuildItem& item : flag.wallsForBuild) {
        EXPECT_NE(item.id, 0);
        ids.insert(item.id);
    }
    EXPECT_EQ(ids.size(), flag.wallsForBuild.size());
    // A copy, since reordering and erasing would leave a reference pointing at another site. Of 16
    // sites, index 3 moves to 12 on reversal; the one erased is the former last, so the held site
    // survives.
    const Flag::BuildItem held = flag.wallsForBuild[3];
    std::reverse(flag.wallsForBuild.begin(), flag.wallsForBuild.end());
    flag.wallsForBuild.erase(flag.wallsForBuild.begin());
    flag.CheckAndSetBaseConfig();  // puts the erased site back under a new id
    const Flag::BuildItem* found = flag.FindItemForBuild(held.id);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->pos, held.pos);
    // Removal goes by the held copy, although its site has since changed place in the list. The
    // rescan had restored the count to 16, so 15 remain.
    Flag::RemoveItemForBuild(held, flag.wallsForBuild);
    EXPECT_EQ(flag.FindItemForBuild(held.id), nullptr);
    EXPECT_EQ(flag.wallsForBuild.size(), 15u);
}

TEST(FlagTest, NoSitesWithinTheEdgeMargin) {
    FlagScene s;
    Flag& flag = s.PlaceFlag(12, 52);
    std::vector<std::string> drawing(11, std::string(11, 'B'));
    drawing[5][5] = 'C';
    s.AddLayout(flag, drawing);
    flag.CheckAndSetBaseConfig();
    // x from 7.5 to 17.5 and z from 47.5 to 57.5: only x >= 10 and 64 - z >= 10 count.
    EXPECT_EQ(flag.basesForBuild.size(), 8u * 7u - 1u);
    for (const Flag::BuildItem& item : flag.basesForBuild) {
        EXPECT_GE(item.pos.x, 10.0f);
        EXPECT_LE(item.pos.z, 54.0f);
    }
    EXPECT_EQ(flag.nodeWithBuildings.size(), flag.basesForBuild.size());
}

TEST(FlagTest, TurretSitesKeepTheirDistanceFromStandingTurrets) {
    for (const auto& [offset, expected] :
         {std::pair{8, 0u}, std::pair{-8, 0u}, std::pair{9, 1u}, std::pair{-9, 1u}}) {
        SCOPED_TRACE(offset);
        FlagScene s;
        Flag& flag = s.PlaceFlag(32, 32);
        s.AddLayout(flag, {"...", ".C.", "..T"});  // the site is at (33, 31)
        BasicUnit& turret = s.Attacker(FactionName::humansRed);
        // The unit is entered on the node alone and its object is not moved, so the scan has to
        // find it through the map. Integer division truncates toward zero: offset 9 gives (42, 35)
        // and -9 gives (24, 27), keeping the cases symmetric.
        s.map.at(33 + offset, 31 + offset / 2).nodeUnit = &turret;
        flag.CheckAndSetBaseConfig();
        EXPECT_EQ(flag.turretsForBuild.size(), expected);
    }
}

TEST(FlagTest, CaptureByAnAnimalDestroysTheOwnersBases) {
    FlagScene s;
    Flag& flag = s.PlaceFlag(32, 32);
    s.AddLayout(flag, {"...", ".CB", "..."});
    BasicUnit& human = s.Attacker(FactionName::humansRed);
    // Entered by hand, as the unit never runs and cannot join the attackers itself. The capture
    // has to empty the list.
    flag.attackers.push_back(&human);
    flag.Capitureflag(human);
    EXPECT_EQ(flag.factionName, FactionName::humansRed);
    EXPECT_NE(flag.flagColorObject, nullptr) << "a captured flag flies its owner's banner";
    EXPECT_TRUE(flag.attackers.empty());
    EXPECT_EQ(human.mapObjectForAttack, nullptr);

    // No direct call to the scan this time: once owned, the flag runs it from its own timer, which
    // stands still while it is neutral.
    s.Seconds(5.5);  // one layout scan
    ASSERT_EQ(flag.basesForBuild.size(), 1u);
    Template baseRecipe{"base", [](GameObject& o) { o.AddComponent<BasicBuilding>(); }};
    // Stands on the node of the layout's one B cell, right of the flag.
    BasicBuilding& base = *s.Place(baseRecipe, 33, 32).GetComponent<BasicBuilding>();
    s.Frame();
    ASSERT_EQ(s.map.at(33, 32).mapObject, &base);

    // The animal's side differs from a neutral flag's, and the flag must end up with the latter
    // rather than copy its captor's.
    BasicUnit& animal = s.Attacker(FactionName::neutralUnitOrBuilding);
    flag.defenders.push_back(&human);
    human.defender = true;
    flag.Capitureflag(animal);
    EXPECT_EQ(flag.factionName, FactionName::neutralFlag);
    EXPECT_EQ(flag.lastSide, FactionName::neutralFlag);
    EXPECT_FALSE(base.alive);
    EXPECT_FALSE(human.defender);
    EXPECT_TRUE(flag.defenders.empty());
    // The plan stays for the next owner.
    EXPECT_EQ(flag.baseBuildConfigs.size(), 1u);
}

TEST(FlagTest, DamageTurnsAnOwnedFlagNeutralInsteadOfKillingIt) {
    FlagScene s;
    Flag& flag = s.PlaceFlag(32, 32);
    BasicUnit& alien = s.Attacker(FactionName::alienBlue);
    flag.Capitureflag(alien);
    // Added after the capture, because capturing clears the attackers.
    flag.attackers.push_back(&alien);
    // 60 damage exceeds the 50 hit points. Instead of dying at -10, the flag goes back to 50 and
    // loses its owner.
    flag.GetDamage(60.0f, &alien, {});
    EXPECT_TRUE(flag.alive);
    EXPECT_FLOAT_EQ(flag.hp, 50.0f);
    EXPECT_EQ(flag.factionName, FactionName::neutralFlag);
    EXPECT_TRUE(flag.attackers.empty());
    EXPECT_GE(alien.findEnemyTime, 0.1f);
    EXPECT_LE(alien.findEnemyTime, 0.5f);
}

TEST(FlagTest, NextLevelBuildWithoutCandidatesAddsNothing) {
    FlagScene s;
    Flag& flag = s.PlaceFlag(32, 32);
    // A layout is on offer from the start, so the first call can add nothing for one reason alone:
    // there is no candidate node.
    s.mapController->centerBaseTexturesConfig = {s.content->centerBaseTexturesConfig.front()};
    flag.possibleNodesForBuild.clear();
    flag.NextLevelBuild();
    EXPECT_TRUE(flag.baseBuildConfigs.empty());
    flag.possibleNodesForBuild = {&s.map.at(48, 32)};
    flag.NextLevelBuild();
    ASSERT_EQ(flag.baseBuildConfigs.size(), 1u);
    EXPECT_EQ(flag.baseBuildConfigs.front().buildingCenter, Vector3(48.5f, 0.0f, 32.5f));
    // Counts the used node instead of expecting an empty list, so the call may put new candidates
    // in.
    EXPECT_EQ(
        std::count(flag.possibleNodesForBuild.begin(), flag.possibleNodesForBuild.end(), &s.map.at(48, 32)),
        0);
}

TEST(FlagTest, EraseReopensTheCircleButNotANeighboursPart) {
    FlagScene s;
    Flag& first = s.PlaceFlag(20, 32);
    // Node (32, 32) is 12 cells from either flag, while (10, 32) is 10 from the first and 34 from
    // the second.
    Flag& second = s.PlaceFlag(44, 32);  // circles overlap around x = 32
    Node& shared = s.map.at(32, 32);
    Node& onlyFirst = s.map.at(10, 32);
    ASSERT_FALSE(shared.canSetSpawnerOrFlag);
    for (Node* n : s.map.pf.GetMapNodes()) {
        // A number the room search would not hand out, so the later check for room 1 proves that
        // erasing ran the search again.
        n->roomNum = -7;
    }
    // Wipes the dirty marks left by the setup, so those found afterwards come from the erase.
    s.ClearMarks();
    first.EraseObject();
    EXPECT_EQ(s.objects->flags, std::vector<Flag*>{&second});
    EXPECT_TRUE(onlyFirst.canSetSpawnerOrFlag);
    EXPECT_EQ(s.overlay->GetTile({10, 32, 0}), &s.green);
    EXPECT_FALSE(shared.canSetSpawnerOrFlag) << "still inside the other flag's circle";
    EXPECT_EQ(s.overlay->GetTile({32, 32, 0}), &s.red);
    Node& node = s.map.at(20, 32);
    EXPECT_EQ(node.mapObject, nullptr);
    EXPECT_TRUE(node.walkable && node.canSetItem);
    EXPECT_TRUE(s.map.at(21, 33).canSetItem);
    EXPECT_TRUE(s.chunk.chunkIsDirty);
    EXPECT_TRUE(s.mapController->mapIsDirty);
    EXPECT_EQ(s.map.pf.GetRoomNum(s.map.at(0, 0)), 1) << "rooms recomputed";
    // The object is counted after another frame, whereas the map and the flag list must be right
    // as soon as the erase returns.
    s.Frame();
    EXPECT_EQ(s.scene().FindObjectsOfType<Flag>().size(), 1u);
}

TEST(FlagTest, MutantFlagSlimesOutwardFromItself) {
    FlagScene s;
    Flag& flag = s.PlaceFlag(32, 32);
    ASSERT_EQ(flag.GetNearUnsettedTile(), &s.map.at(32, 32));
    s.map.at(32, 32).nodeType = &s.map.slime;
    Node* next = flag.GetNearUnsettedTile();
    ASSERT_NE(next, nullptr);
    // A distance of 1 in steps means one of the four side neighbours, not a diagonal.
    EXPECT_EQ(std::abs(next->x - 32) + std::abs(next->y - 32), 1);
    for (Node* n : flag.flagNodes) {
        n->nodeType = &s.map.slime;
    }
    EXPECT_EQ(flag.GetNearUnsettedTile(), nullptr);
}

TEST(BaseLayoutsTest, EachCharacterLandsInItsRedBand) {
    const auto mask = BaseLayouts::MakeMask({"CTWB.", "W"}, "bands");
    ASSERT_EQ(mask->width(), 5);
    ASSERT_EQ(mask->height(), 5);
    struct Band {
        int x, y;
        float low, high;
    };
    // The first line is the top row of the mask.
    for (const Band b : {Band{0, 4, 0.98f, 0.99f}, Band{1, 4, 0.94f, 0.95f}, Band{2, 4, 0.86f, 0.87f},
                         Band{3, 4, 0.78f, 0.79f}, Band{0, 3, 0.86f, 0.87f}}) {
        const float r = mask->GetPixel(b.x, b.y).r;
        EXPECT_GT(r, b.low) << b.x << "," << b.y;
        EXPECT_LT(r, b.high) << b.x << "," << b.y;
    }
    // Three ways to be free: a drawn dot, a cell past the end of a short line, and a row with no
    // line at all.
    for (const auto& [x, y] : {std::pair{4, 4}, std::pair{1, 3}, std::pair{4, 0}}) {
        EXPECT_EQ(mask->GetPixel(x, y).r, 1.0f) << "free pixels are exactly white";
    }
}

TEST(BaseLayoutsTest, EveryLayoutGivesAWalledBaseWithTurretsAndBases) {
    std::vector<std::vector<std::string>> drawings = BaseLayouts::StartBaseDrawings();
    for (const auto& d : BaseLayouts::ExpansionDrawings()) {
        drawings.push_back(d);
    }
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        // The index counts start layouts first and expansions after them.
        SCOPED_TRACE(i);
        const std::vector<std::string>& drawing = drawings[i];
        auto count = [&](char c) {
            std::size_t n = 0;
            for (const std::string& line : drawing) {
                n += static_cast<std::size_t>(std::count(line.begin(), line.end(), c));
            }
            return n;
        };
        ASSERT_EQ(count('C'), 1u);
        FlagScene s;
        Flag& flag = s.PlaceFlag(32, 32);
        s.AddLayout(flag, drawing);
        flag.CheckAndSetBaseConfig();
        // Equal counts mean no site was dropped or doubled. A flag at the middle of the 64-cell
        // map leaves about 22 cells each way before the edge margin cuts in.
        EXPECT_EQ(flag.wallsForBuild.size(), count('W'));
        EXPECT_EQ(flag.turretsForBuild.size(), count('T'));
        EXPECT_EQ(flag.basesForBuild.size(), count('B'));
        // Without these minimums, a layout lacking turrets or bases would pass the comparisons
        // above as 0 equals 0.
        EXPECT_GE(count('T'), 1u);
        EXPECT_GE(count('B'), 1u);
        std::size_t towers = 0;
        for (const Flag::BuildItem& item : flag.wallsForBuild) {
            towers += item.itemType == Flag::BuildItemType::highTower ? 1 : 0;
        }
        // Four corners and the posts of four gates.
        EXPECT_GE(towers, 4u);
        // Keeps straight runs in the majority: if the scan took side cells for corners, towers
        // would reach half the wall cells.
        EXPECT_LT(towers, count('W') / 2);
    }
}

}  // namespace
}  // namespace regolith::test
