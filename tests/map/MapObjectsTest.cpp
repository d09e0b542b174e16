/*
 * Checks map objects (stones, walls, trees, crystals, flags, spawners) against the nodes, registry
 * lists and rooms they change. Most tests draw a map, place a template on a node and run one frame
 * so that the object's start step runs. They then damage, kill or erase it and read the node
 * flags, the dirty marks and the room numbers. Room numbers can be stale after a change: RoomCount
 * and GetRoomNum bring them up to date, while reading roomNum directly does not. The last tests
 * run the real game scene and its generated map.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/Cristall.h"
#include "map/Flag.h"
#include "map/FlagSign.h"
#include "map/MapObjectsScene.h"
#include "map/NeutralSpawner.h"
#include "map/Stone.h"
#include "map/StoneRes.h"
#include "map/Tree.h"
#include "map/Wall.h"
#include "platform/Debug.h"
#include "platform/Material.h"
#include "platform/Renderer.h"
#include "units/Faction.h"
#include "units/UnitController.h"

namespace regolith::test {
namespace {

// A 16 x 16 map cut in two by a blocked column with one gap at (8, 8).
std::vector<std::string> SplitMap() {
    std::vector<std::string> lines = MapObjectsScene::Open(16);
    for (int y = 0; y < 16; ++y) {
        // The first index is the line (y) and the second the column (x), so the blocked cells run
        // along y and part x 0..7 from x 9..15. With the gap closed the map has two rooms, with it
        // open one.
        lines[static_cast<std::size_t>(y)][8] = y == 8 ? '.' : '#';
    }
    return lines;
}

TEST(StoneTest, FootprintIsClippedToTheMap) {
    struct Case {
        int x, y, size, blocked;
    };
    // The footprint reaches size nodes to each side, so the full block has a side of 2 * size + 1:
    // 25, 9 and 1 nodes for sizes 2, 1 and 0. At (0, 0) size 2 keeps x 0..2 and y 0..2, which is 9
    // nodes. At (15, 7) it keeps x 13..15 and y 5..9, which is 3 * 5 = 15.
    for (const Case c :
         {Case{8, 8, 2, 25}, Case{0, 0, 2, 9}, Case{15, 7, 2, 15}, Case{8, 8, 1, 9}, Case{8, 8, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << "stone " << c.size << " at " << c.x << "," << c.y);
        MapObjectsScene s(MapObjectsScene::Open(16));
        Template recipe{"stone", [&](GameObject& o) { o.AddComponent<Stone>().size = c.size; }};
        Stone& stone = *s.Place(recipe, c.x, c.y).GetComponent<Stone>();
        // Called by hand because no frame has run since the stone was placed, so the node checks
        // below see the work of this one call.
        stone.MakeNodes();
        int blocked = 0;
        for (Node* n : s.map.pf.GetMapNodes()) {
            // The expected footprint is computed from the case alone and compared on every node of
            // the map, so a node marked outside the block fails just like one missed inside it.
            const bool inside = std::abs(n->x - c.x) <= c.size && std::abs(n->y - c.y) <= c.size;
            EXPECT_EQ(n->stoneNode, inside) << n->x << "," << n->y;
            EXPECT_EQ(n->walkable, !inside) << n->x << "," << n->y;
            blocked += inside ? 1 : 0;
        }
        EXPECT_EQ(blocked, c.blocked);
        EXPECT_EQ(static_cast<int>(stone.stoneNodesList.size()), c.blocked);
        // Runs the stone's start step on a footprint that is already taken. Dying must still
        // release every node of it afterwards.
        s.Frame();
        stone.GetDamage(1000.0f, nullptr, {});
        EXPECT_TRUE(stone.alive) << "stones cannot be damaged";
        stone.Die(true);
        // The map began fully open, so after the death no node at all may stay blocked, not just
        // those of the old footprint.
        for (Node* n : s.map.pf.GetMapNodes()) {
            EXPECT_FALSE(n->stoneNode);
            EXPECT_TRUE(n->walkable && n->canSetItem);
        }
        EXPECT_TRUE(s.objects->stones.empty());
    }
}

TEST(StoneTest, SpawnTakesTheFootprintAtOnce) {
    MapObjectsScene s(MapObjectsScene::Open(16));
    s.placer->SpawnStone(s.map.at(8, 8), 2);
    // No frame has run: the rest of the map building must already see the 5 x 5 block.
    EXPECT_TRUE(s.map.at(6, 6).stoneNode);
    // Size 2 around 8 covers 6..10 on both axes, so 10 is the last blocked index and 11 the first
    // free one.
    EXPECT_FALSE(s.map.at(10, 10).walkable);
    EXPECT_FALSE(s.map.at(11, 10).stoneNode);
    ASSERT_NE(s.map.at(8, 8).mapObject, nullptr);
    EXPECT_EQ(s.map.at(8, 8).mapObject->mapObjectType, MapObjectType::stone);
}

// Every kind that blocks its node reopens the gap on death: node freed, chunk dirty, map-changed
// signal raised, and the two halves become one room again.
TEST(MapObjectDeathTest, FreesTheNodeAndJoinsTheRooms) {
    // One row of the table: how to add the component, and which list of ObjectsController it
    // registers in. The list is a pointer to member because each round builds a new scene, and so
    // a new controller to apply it to.
    struct Kind {
        const char* name;
        std::function<BasicMapObject&(GameObject&)> add;
        std::vector<BasicMapObject*> ObjectsController::*registry;
    };
    const std::vector<Kind> kinds{
        {"resStone", [](GameObject& o) -> BasicMapObject& { return o.AddComponent<StoneRes>(); },
         &ObjectsController::resStones},
        {"cristall", [](GameObject& o) -> BasicMapObject& { return o.AddComponent<Cristall>(); },
         &ObjectsController::cristals},
        {"wall", [](GameObject& o) -> BasicMapObject& { return o.AddComponent<Wall>(); },
         &ObjectsController::walls},
        {"stone", [](GameObject& o) -> BasicMapObject& { return o.AddComponent<Stone>(); },
         &ObjectsController::stones},
    };
    for (const Kind& kind : kinds) {
        // Erasing through the placer and dying by itself are separate entry points that must leave
        // the same state behind, so both run the same checks in a scene of their own.
        for (const bool erase : {false, true}) {
            SCOPED_TRACE(std::string(kind.name) + (erase ? " erased" : " killed"));
            MapObjectsScene s(SplitMap());
            Template recipe{kind.name, [&](GameObject& o) { kind.add(o); }};
            BasicMapObject& object = *s.Place(recipe, 8, 8).GetComponent<BasicMapObject>();
            // The object takes its node and enters its registry list in its start step, so the
            // asserts below need this frame.
            s.Frame();
            Node& gap = s.map.at(8, 8);
            ASSERT_FALSE(gap.walkable);
            ASSERT_FALSE(gap.canSetItem);
            ASSERT_EQ((s.objects->*kind.registry).size(), 1u);
            s.map.pf.MakeNodesFlow();
            ASSERT_EQ(s.RoomCount(), 2);
            // Placing the object may have set the marks too. Clearing them last means that a mark
            // found below was set by the removal.
            s.ClearMarks();

            if (erase) {
                ASSERT_TRUE(s.placer->EraseNodeObject(gap));
            } else {
                object.Die(true);
            }
            EXPECT_TRUE(gap.walkable);
            EXPECT_TRUE(gap.canSetItem);
            EXPECT_EQ(gap.mapObject, nullptr);
            EXPECT_TRUE(s.chunk.chunkIsDirty);
            EXPECT_TRUE(s.mapController->mapIsDirty);
            // This has to come before the comparison of roomNum: RoomCount brings stale rooms up
            // to date, while the plain field reads on the next line would return old numbers.
            EXPECT_EQ(s.RoomCount(), 1);
            EXPECT_EQ(s.map.at(0, 0).roomNum, s.map.at(15, 15).roomNum);
            EXPECT_TRUE((s.objects->*kind.registry).empty());
            // The registry list is empty at once, but the game object itself is only looked for
            // after a frame, when its destruction has been carried out.
            s.Frame();
            EXPECT_EQ(s.scene().Find(kind.name), nullptr) << "destroyed";
        }
    }
}

TEST(MapObjectDeathTest, WallRecomputesRoomsOnlyWhenAsked) {
    MapObjectsScene s(SplitMap());
    Template recipe{"wall", [](GameObject& o) { o.AddComponent<Wall>(); }};
    Wall& wall = *s.Place(recipe, 8, 8).GetComponent<Wall>();
    s.Frame();
    s.map.pf.MakeNodesFlow();
    s.ClearMarks();
    // The argument decides whether the death asks for new rooms. With false the node is freed and
    // both marks are set, yet the flow is not made stale, so RoomCount finds nothing to rebuild
    // and still reports the two rooms from before.
    wall.Die(false);
    EXPECT_TRUE(s.map.at(8, 8).walkable);
    EXPECT_TRUE(s.chunk.chunkIsDirty);
    EXPECT_TRUE(s.mapController->mapIsDirty);
    EXPECT_EQ(s.RoomCount(), 2) << "a base losing many walls recomputes once, afterwards";
}

TEST(MapObjectDeathTest, ANukeOverABaseRebuildsTheRoomsOnceForTheFirstReader) {
    // A base: a closed ring of walls around (8, 8) on an open map.
    MapObjectsScene s(MapObjectsScene::Open(24));
    Template recipe{"wall", [](GameObject& o) { o.AddComponent<Wall>(); }};
    std::vector<Wall*> walls;
    for (int x = 3; x <= 13; ++x) {
        for (int y = 3; y <= 13; ++y) {
            // Keeps only the border of the 11 x 11 square from 3 to 13: 121 - 81 = 40 walls, the
            // number asserted below. The 9 x 9 nodes inside form the second room.
            if (x == 3 || x == 13 || y == 3 || y == 13) {
                walls.push_back(s.Place(recipe, x, y).GetComponent<Wall>());
            }
        }
    }
    s.Frame();
    s.map.pf.MakeNodesFlow();
    ASSERT_EQ(s.RoomCount(), 2);
    ASSERT_EQ(walls.size(), 40u);
    // The loops run x first and then y, so index 1 is the wall at (3, 4). It is asked for an
    // attack place after its death, which relies on no frame running in between, as a frame would
    // carry out its destruction.
    Wall& inner = *walls[1];
    // Taken after RoomCount, so the build behind the two rooms is already counted and any increase
    // comes from the deaths or from the readers after them.
    const std::uint64_t builds = s.map.pf.NodesFlowBuilds();

    for (Wall* wall : walls) {
        wall->GetDamage(1e6f, nullptr, Vector3::zero());
    }
    // Asking whether the flow is stale and how often it was built does not rebuild it. Forty
    // deaths have therefore left one pending rebuild and no work done.
    EXPECT_TRUE(s.map.pf.NodesFlowStale());
    EXPECT_EQ(s.map.pf.NodesFlowBuilds(), builds) << "no reader yet";
    // The first reader sees the rooms an eager rebuild would give: one room.
    EXPECT_EQ(s.map.pf.GetRoomNum(s.map.at(8, 8)), s.map.pf.GetRoomNum(s.map.at(20, 20)));
    EXPECT_EQ(s.map.pf.NodesFlowBuilds(), builds + 1);
    // The rooms are current by now, so the attack place and the room count are served from the
    // same build and the counter stays at builds + 1.
    EXPECT_NE(inner.GetNodePlaceForAttack(s.map.at(20, 20)), Vector3::zero());
    EXPECT_EQ(s.RoomCount(), 1);
    EXPECT_EQ(s.map.pf.NodesFlowBuilds(), builds + 1);
}

TEST(MapObjectDeathTest, EveryReaderSeesTheRoomsRightAfterAChange) {
    MapObjectsScene s(SplitMap());
    Template recipe{"wall", [](GameObject& o) { o.AddComponent<Wall>(); }};
    Wall& wall = *s.Place(recipe, 8, 4).GetComponent<Wall>();  // inside the dividing column
    Wall& gap = *s.Place(recipe, 8, 8).GetComponent<Wall>();
    s.Frame();
    s.map.pf.MakeNodesFlow();
    ASSERT_EQ(s.RoomCount(), 2);
    // Node centres lie at index + 0.5, so a wall in column 8 has its neighbours at x = 7.5 and x =
    // 9.5. An attacker at (0, 0) is in the left room and may only be given the left side.
    EXPECT_FLOAT_EQ(wall.GetNodePlaceForAttack(s.map.at(0, 0)).x, 7.5f);
    EXPECT_TRUE(s.map.pf.FindPathToPos({0, 0}, {15, 15}, false).empty());
    // The gap opens: the attack place reader and the path search see one room at once.
    gap.GetDamage(1e6f, nullptr, Vector3::zero());
    bool right = false;
    // Once the rooms are joined a call may give a place on either side, so a single left answer
    // proves nothing. The loop stops at the first right one. The exact comparison works because
    // 9.5 has an exact float value.
    for (int i = 0; i < 40 && !right; ++i) {
        right = wall.GetNodePlaceForAttack(s.map.at(0, 0)).x == 9.5f;
    }
    EXPECT_TRUE(right) << "the far side is in the attacker's room now";
    EXPECT_FALSE(s.map.pf.FindPathToPos({0, 0}, {15, 15}, false).empty());
}

TEST(BasicMapObjectTest, AttackPlacesAreTakenFromTheAttackersRoom) {
    MapObjectsScene s(SplitMap());
    Template recipe{"wall", [](GameObject& o) { o.AddComponent<Wall>(); }};
    Wall& wall = *s.Place(recipe, 8, 4).GetComponent<Wall>();  // inside the dividing column
    s.Frame();
    // Writing the flag directly tells the path finder nothing, so the rooms have to be made again
    // by hand on the next line.
    s.map.at(8, 8).walkable = false;  // close the gap: two rooms
    s.map.pf.MakeNodesFlow();
    ASSERT_EQ(s.RoomCount(), 2);
    // The list holds the whole 3 x 3 block around the wall, including blocked nodes. Which of them
    // suit an attacker is settled on each call, by room.
    EXPECT_EQ(wall.nodesPlaceForAttack.size(), 9u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FLOAT_EQ(wall.GetNodePlaceForAttack(s.map.at(0, 0)).x, 7.5f);
        EXPECT_FLOAT_EQ(wall.GetNodePlaceForAttack(s.map.at(15, 15)).x, 9.5f);
    }
    // This node is not part of the map and its room number matches no place, which shows the
    // answer for an attacker without a reachable side: the zero vector. Callers have to treat that
    // as no place, not as a position.
    Node nowhere(40, 40);
    nowhere.roomNum = 99;
    EXPECT_EQ(wall.GetNodePlaceForAttack(nowhere), Vector3::zero());
    // At a corner only the part inside the map is kept.
    BasicMapObject& corner = *s.Place(recipe, 0, 0).GetComponent<BasicMapObject>();
    s.Frame();
    // Around (0, 0) only x 0..1 and y 0..1 exist, hence 4.
    EXPECT_EQ(corner.nodesPlaceForAttack.size(), 4u);
}

TEST(BasicMapObjectTest, DroppedWallFallsSlowlyFirstThenLands) {
    MapObjectsScene s(MapObjectsScene::Open(16));
    // The flag is set while the object is being built, so it is in place before the start step
    // runs in the first frame.
    Template recipe{"wall", [](GameObject& o) { o.AddComponent<Wall>().needDropStart = true; }};
    GameObject& o = s.scene().Instantiate(recipe, {4.5f, 5.0f, 4.5f}, Quaternion::identity());
    s.Frame();
    EXPECT_EQ(o.GetComponent<Wall>()->finalPos, Vector3(4.5f, 0.0f, 4.5f));
    s.Seconds(0.15);
    // At half time a quartic ease-in has covered 0.5^4 = 0.0625 of the 5 units, leaving the wall
    // near 4.69. A steady fall would be at 2.5 and fail the bound.
    EXPECT_GT(o.transform().position().y, 4.0f) << "a quartic ease-in has covered little by half time";
    s.Seconds(0.2);
    EXPECT_FLOAT_EQ(o.transform().position().y, 0.0f);
    EXPECT_FLOAT_EQ(o.transform().position().x, 4.5f);
}

TEST(TreeTest, KeepsItsNodeWalkableAndFreesItOnDeath) {
    MapObjectsScene s(MapObjectsScene::Open(16));
    Tree& tree = *s.Place(*s.prefubs->redTreesPrefubList.front(), 4, 4).GetComponent<Tree>();
    s.Frame();
    Node& n = s.map.at(4, 4);
    EXPECT_TRUE(n.walkable);
    // Unlike the blocking kinds, a tree leaves its node open to paths and only forbids placing
    // another item there. Its death therefore has canSetItem and mapObject to restore.
    EXPECT_FALSE(n.canSetItem);
    EXPECT_EQ(n.mapObject, &tree);
    EXPECT_FLOAT_EQ(tree.hp, 10.0f);
    EXPECT_GE(tree.growTime, 22.5f);
    EXPECT_LE(tree.growTime, 90.0f);
    EXPECT_NE(tree.treeState, Tree::TreeState::full);
    s.ClearMarks();
    // The damage equals the tree's 10 hp exactly, so reaching zero already counts as death.
    tree.GetDamage(10.0f, nullptr, {});
    EXPECT_FALSE(tree.alive);
    EXPECT_TRUE(n.walkable);
    EXPECT_TRUE(n.canSetItem);
    EXPECT_EQ(n.mapObject, nullptr);
    EXPECT_TRUE(s.chunk.chunkIsDirty);
    EXPECT_TRUE(s.mapController->mapIsDirty);
    EXPECT_TRUE(s.objects->trees.empty());
}

TEST(TreeTest, MiddleGrowsToFullOnceAndStays) {
    MapObjectsScene s(MapObjectsScene::Open(16));
    Tree& tree = *s.Place(*s.prefubs->violeteTreesPrefubList.front(), 4, 4).GetComponent<Tree>();
    s.Frame();
    tree.treeState = Tree::TreeState::middle;
    tree.growTime = 0.5f;
    // The stage is forced from outside, so the visible model has to be brought in line with it
    // before time runs on.
    tree.ShowStageModel();
    s.Seconds(1.0);
    EXPECT_EQ(tree.treeState, Tree::TreeState::full);
    EXPECT_TRUE(tree.fullModel->activeSelf());
    EXPECT_FALSE(tree.middleModel->activeSelf());
    EXPECT_FALSE(tree.startModel->activeSelf());
    const float left = tree.growTime;
    EXPECT_GT(left, 44.0f) << "reset to the growth interval";
    // Much longer than the time left on the growth timer's first cycles: a timer that still
    // counted would show a different value afterwards.
    s.Seconds(200.0);
    EXPECT_EQ(tree.treeState, Tree::TreeState::full);
    EXPECT_FLOAT_EQ(tree.growTime, left) << "a full tree stops counting";
}

TEST(MapObjectControllerTest, ErasingAnEmptyNodeDoesNothing) {
    MapObjectsScene s(MapObjectsScene::Open(16));
    Node& n = s.map.at(3, 3);
    // Read before the erase, so that the same call at the end can show that the room did not
    // change.
    const int room = s.map.pf.GetRoomNum(n);
    EXPECT_FALSE(s.placer->EraseNodeObject(n));
    EXPECT_TRUE(n.walkable);
    EXPECT_TRUE(n.canSetItem);
    EXPECT_FALSE(s.chunk.chunkIsDirty);
    EXPECT_FALSE(s.mapController->mapIsDirty);
    EXPECT_EQ(s.map.pf.GetRoomNum(n), room);
}

TEST(PrefubControllerTest, EmptyListsLogAndGiveNothing) {
    PrefubController prefubs;
    std::vector<std::string> lines;
    LogSubscription sub = Debug::Subscribe(
        [&](const std::string& text, const std::string&, LogType) { lines.push_back(text); });
    EXPECT_EQ(prefubs.GetStonePrefub(2), nullptr);
    EXPECT_EQ(prefubs.GetCristallPrefub(), nullptr);
    EXPECT_EQ(prefubs.GetResStonePrefub(), nullptr);
    // The whole log is compared, so each failed lookup must write exactly one line, in call order.
    EXPECT_EQ(lines, (std::vector<std::string>{"no have stones prefub in prefub list",
                                               "no have cristals prefub in prefub list",
                                               "no have res stones prefub in prefub list"}));
    // With 5 x 5 stones only, the other sizes have nothing to give, silently.
    Template five{"five", nullptr};
    // The template is never built, only its address is compared, so it needs no build function.
    // Argument 2 selects the 5 x 5 list, since the side is 2 * size + 1.
    prefubs.stone5x5PrefubList = {&five};
    lines.clear();
    EXPECT_EQ(prefubs.GetStonePrefub(2), &five);
    EXPECT_EQ(prefubs.GetStonePrefub(1), nullptr);
    EXPECT_EQ(prefubs.GetStonePrefub(0), nullptr);
    EXPECT_TRUE(lines.empty());
}

// A stand-in animal: counted as a living neutral unit from its start until it is destroyed.
class CountedAnimal : public Component {
public:
    void Start() override {
        faction = World::instance->unitController->GetFaction(FactionName::neutralUnitOrBuilding);
        // The null entry only raises the length of the faction's list by one. Code that follows
        // the pointers in this list cannot run in these scenes.
        faction->allFactionUnitsList.push_back(nullptr);
    }
    void OnDestroy() override {
        // An animal destroyed before its start step has no faction and was never counted. Taking
        // the last entry instead of its own is enough, because the animals' entries are all the
        // same null.
        if (faction != nullptr && !faction->allFactionUnitsList.empty()) {
            faction->allFactionUnitsList.pop_back();
        }
    }
    Faction* faction = nullptr;
};

// A scene ready to open spawners: it supplies the animal template, lets the spawn timer run out at
// once and offers the 128 nodes of row y = 1 as places. The tests still have to set
// enemySpawnersCount before running a frame.
struct SpawnerScene : MapObjectsScene {
    SpawnerScene() : MapObjectsScene(Open(128)) {
        prefubs->neutralBullPrefub = &bull;
        placer->neutralSpawnerSpawnTime = 0.0f;  // the next frame tries to open one
        for (int x = 0; x < 128; ++x) {
            map.pf.nodesForSpawners.push_back(&map.at(x, 1));
        }
    }
    int Bulls() const { return static_cast<int>(scene().FindObjectsOfType<CountedAnimal>().size()); }
    Template bull{"bull", [](GameObject& o) { o.AddComponent<CountedAnimal>(); }};
};

TEST(NeutralSpawnerTest, ClosesAfterTenAnimals) {
    SpawnerScene s;
    s.config().gameConfigData.enemySpawnersCount = 1;
    s.Frame();
    ASSERT_EQ(s.objects->nSpawners.size(), 1u);
    NeutralSpawner& spawner = *s.objects->nSpawners.front();
    // The node belongs to the map and outlives the spawner, so it can still be checked after the
    // spawner has closed and been destroyed.
    Node& node = *spawner.objectNode;
    EXPECT_FALSE(node.canSetSpawnerOrFlag);
    spawner.spawnBugTimeConst = 0.1f;
    s.config().gameConfigData.enemySpawnersCount = 0;  // no replacement opens meanwhile
    // At 0.1 s per animal ten need about one second. The other four would show an eleventh.
    s.Seconds(5.0);
    EXPECT_EQ(s.Bulls(), 10);
    EXPECT_TRUE(s.objects->nSpawners.empty());
    EXPECT_TRUE(node.canSetSpawnerOrFlag);
    EXPECT_TRUE(node.canSetItem);
    EXPECT_EQ(node.mapObject, nullptr);
    EXPECT_TRUE(s.scene().FindObjectsOfType<NeutralSpawner>().empty());
}

TEST(NeutralSpawnerTest, SpawnsNothingWhileTheMapHoldsItsShare) {
    SpawnerScene s;
    // These animals count only once their start step has run, in the same frame that opens the
    // spawner. Sixteen is the share at which this 128 map lets no more out.
    for (int i = 0; i < 16; ++i) {
        s.Place(s.bull, 60, 60);
    }
    s.config().gameConfigData.enemySpawnersCount = 1;
    s.Frame();
    ASSERT_EQ(s.objects->nSpawners.size(), 1u);
    NeutralSpawner& spawner = *s.objects->nSpawners.front();
    spawner.spawnBugTimeConst = 0.1f;
    s.Seconds(3.0);
    EXPECT_EQ(s.Bulls(), 16);
    EXPECT_EQ(spawner.unitCountForSpawn, 0);
    // The bound is twice the interval. A timer that had added up the blocked 3 seconds would stand
    // near 3.
    EXPECT_LE(spawner.spawnBugTime, 0.2f) << "the timer keeps running";
    // One animal fewer and the spawner lets the next one out.
    s.scene().Destroy(s.scene().FindObjectsOfType<CountedAnimal>().front()->gameObject());
    // Time for several intervals, yet only one animal may appear, because it fills the share
    // again.
    s.Seconds(0.5);
    EXPECT_EQ(s.Bulls(), 16);
    EXPECT_EQ(spawner.unitCountForSpawn, 1);
}

TEST(NeutralSpawnerTest, OpensNoMoreThanTheConfiguredCount) {
    for (const int count : {0, 1, 3}) {
        SCOPED_TRACE(count);
        SpawnerScene s;
        s.config().gameConfigData.enemySpawnersCount = count;
        s.Seconds(60.0);
        // Equality catches both a spawner too many and one that never opened.
        EXPECT_EQ(static_cast<int>(s.objects->nSpawners.size()), count);
    }
}

TEST(MapObjectTemplatesTest, GameSceneWiresTheTemplatesAndLayouts) {
    HeadlessGame game(HeadlessGame::kGame);
    game.Frames(1);
    const PrefubController* prefubs = game.world().prefubController;
    ASSERT_NE(prefubs, nullptr);
    EXPECT_EQ(prefubs->stone3x3PrefubList.size(), 1u);
    EXPECT_EQ(prefubs->stone5x5PrefubList.size(), 1u);
    EXPECT_EQ(prefubs->stoneAllSizesPrefubList.size(), 3u);
    EXPECT_FALSE(prefubs->redTreesPrefubList.empty());
    EXPECT_FALSE(prefubs->violeteTreesPrefubList.empty());
    EXPECT_FALSE(prefubs->cristallPrefubList.empty());
    EXPECT_FALSE(prefubs->resStonePrefubList.empty());
    for (const Template* t :
         {prefubs->flagPrefub, prefubs->neutralSpawnerPrefub, prefubs->humanBigWallHorisontal,
          prefubs->humanBigWallVertical, prefubs->humanBigTower, prefubs->alienBigWallHorisontal,
          prefubs->alienBigWallVertical, prefubs->alienBigTower, prefubs->zombieBigWallHorisontal,
          prefubs->zombieBigWallVertical, prefubs->zombieBigTower}) {
        EXPECT_NE(t, nullptr);
    }
    // The layout lists are only checked when the scene has a map controller.
    if (const MapController* mc = game.world().mapController) {
        EXPECT_FALSE(mc->centerStartBaseTexturesConfig.empty());
        EXPECT_FALSE(mc->centerBaseTexturesConfig.empty());
    }
}

// Walls take the owner's colour on their "main" parts only.
TEST(MapObjectTemplatesTest, WallsWearTheirFactionColour) {
    MapObjectsScene s(MapObjectsScene::Open(16));
    Template recipe = *s.prefubs->humanBigTower;
    // The recipe is a copy, so the shared tower template keeps its own build step. The old step is
    // captured by value and runs first. The faction has to be set here because the wall takes its
    // faction's asset and colour when it starts.
    recipe.build = [base = s.prefubs->humanBigTower->build](GameObject& o) {
        base(o);
        o.GetComponent<Wall>()->factionName = FactionName::humansBlue;
    };
    Wall& wall = *s.Place(recipe, 5, 5).GetComponent<Wall>();
    s.Frame();
    Faction* blue = s.world().unitController->GetFaction(FactionName::humansBlue);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(wall.unitFactionAsset, blue);
    ASSERT_NE(wall.mmr, nullptr);
    const std::vector<Material*>& materials = wall.mmr->sharedMaterials();
    // Concrete, the owner's colour on the battlements, dark window slits.
    ASSERT_EQ(materials.size(), 3u);
    EXPECT_EQ(materials[1], blue->factionMaterialColor);
    EXPECT_NE(materials[0], blue->factionMaterialColor);
    EXPECT_NE(materials[2], blue->factionMaterialColor);
    EXPECT_EQ(wall.walltype, WallType::bigTower);
    EXPECT_FLOAT_EQ(wall.hp, 80.0f);
}

}  // namespace
}  // namespace regolith::test

namespace regolith::test {
namespace {

// The generated map with its flags, stones and spawners runs with the objects' own timers.
TEST(GeneratedMapTest, FlagsAndSpawnersKeepTheirLimits) {
    HeadlessGame game(HeadlessGame::kGame);
    game.Seconds(25.0);
    const ObjectsController& objects = *game.world().objectsController;
    EXPECT_FALSE(objects.flags.empty());
    for (const Flag* flag : objects.flags) {
        EXPECT_EQ(flag->factionName, FactionName::neutralFlag);
        // The link must hold in both directions: the flag knows its node and the node names this
        // same flag.
        EXPECT_EQ(flag->objectNode->mapObject, flag);
        // An untaken flag flies the neutral banner.
        ASSERT_NE(flag->flagColorObject, nullptr);
        EXPECT_EQ(flag->flagColorObject->factionName, FactionName::neutralFlag);
    }
    const int cap = game.gameConfig().gameConfigData.enemySpawnersCount;
    // Only an upper bound, since spawners open and close on their own timers and fewer may be
    // standing at this moment.
    EXPECT_LE(static_cast<int>(objects.nSpawners.size()), cap);
    for (const NeutralSpawner* spawner : objects.nSpawners) {
        EXPECT_TRUE(spawner->objectNode->dangerZone) << "spawners open on the border band";
    }
}

}  // namespace
}  // namespace regolith::test
