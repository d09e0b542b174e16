/*
 * Checks that a battle world written to a save slot and loaded again is the same world. The
 * round-trip tests play a generated battle, snapshot it, pass the slot through the file encoding,
 * restore it into a fresh scene and compare a second snapshot with the first. The other tests
 * write a slot by hand and look at the restored objects themselves: their kinds, sides, ids and
 * links. Both ways load through RestoreInto, and snapshots are compared only after Restorable has
 * cut both sides down to what a restore can bring back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "content/BattleSetup.h"
#include "core/ObjectsController.h"
#include "core/World.h"
#include "map/BasicMapObject.h"
#include "map/Flag.h"
#include "map/MapController.h"
#include "map/MapObjectController.h"
#include "map/NodeType.h"
#include "map/PathFinding.h"
#include "map/PrefubController.h"
#include "map/StoneRes.h"
#include "persistence/SaveSlotFiles.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "progression/SaveLoadController.h"
#include "progression/WorldSnapshot.h"
#include "support/BattleField.h"
#include "units/BasicUnit.h"
#include "units/Faction.h"
#include "units/UnitBase.h"
#include "units/UnitController.h"

#include "SaveTestSupport.h"

namespace regolith {
namespace {

using savetest::NodeAt;
using savetest::PlainSlot;
using Surface = Node::NodeSurfaceName;
using UnitName = BasicUnit::UnitName;

// Sides in the form the slot's s fields hold, so the hand-written slots below can assign and
// compare them directly.
constexpr SavedEnum kHumansBlue = ToSaved(FactionName::humansBlue);
constexpr SavedEnum kMutantsBlue = ToSaved(FactionName::mutantsBlue);
constexpr SavedEnum kNeutralFlag = ToSaved(FactionName::neutralFlag);

// The game scene loads again with the slot handed in and runs its first frame.
void RestoreInto(HeadlessGame& game, const SaveSlot& slot) {
    // No neutral spawner opens on the first frame: where one opens is chance.
    game.gameConfig().gameConfigData.enemySpawnersCount = 0;
    // Stored before LoadScene, so the zero is in the written config as well as in memory when the
    // scene comes up.
    game.gameConfig().SaveGameConfigData();
    game.scenes().LoadScene(HeadlessGame::kGame);
    // The controller gets its own copy, so the caller's slot stays usable for the comparison
    // afterwards. The world is asked for after LoadScene, and the slot is handed over before the
    // frame below, which is the one that restores it.
    game.world().saveLoadController->RestoreOnStart(std::make_unique<SaveSlot>(slot));
    game.Frames(1);
}

// What a restore can give back of a snapshot: no trees or spawners, units of kinds with a
// template (mini-scorpions come back grown), lists in a fixed order, no time.
SaveSlot Restorable(SaveSlot slot) {
    slot.save_slotName.clear();
    for (NodeForSave& node : slot.save_nodeForSave) {
        const auto kind = static_cast<MapObjectType>(ValueOf(node.mot));
        // The object kind in mot counts only when mo is 1; a turret node, for one, has mo 2 and no
        // kind set. Clearing both fields makes a saved tree node equal to the bare node that comes
        // back, while its surface and other fields still have to match.
        if (node.mo == 1 && (kind == MapObjectType::tree || kind == MapObjectType::neutralSpawner)) {
            node.mo = 0;
            node.mot = SavedEnum{0};
        }
    }
    // Rebuilt rather than erased in place, since units are both renamed and dropped on the way.
    std::vector<UnitForSave> units;
    for (UnitForSave unit : slot.save_unitForSave) {
        // Renaming comes before the template check below, so a mini-scorpion is judged as the
        // grown kind it returns as and stays in the list.
        if (unit.unitName == ToSaved(UnitName::zombieMiniScorpion)) {
            unit.unitName = ToSaved(UnitName::zombieScorpion);
        }
        // A kind is kept if its text can be read back as a kind. Both snapshots pass the same
        // filter, so a kind that cannot return is missing from both instead of counting as a loss.
        if (BattleSetup::KindFromText(
                BattleSetup::KindToText(static_cast<UnitName>(ValueOf(unit.unitName))))) {
            units.push_back(unit);
        }
    }
    // The lists are compared element by element, and a restored world need not list its units in
    // the order of the saved one. Sorting both sides the same way leaves only real differences.
    std::sort(units.begin(), units.end(), savetest::UnitLess);
    slot.save_unitForSave = units;
    // Pointers, so that the sort works on the lists inside the slot and not on copies of them.
    for (auto* list : {&slot.save_dinamitesForSave, &slot.save_minesForSave, &slot.save_slurmMinesForSave}) {
        std::sort(list->begin(), list->end(), savetest::FloorLess);
    }
    return slot;
}

// Expects two slots that have already been through Restorable. The ASSERT lines leave only this
// function, so after a size mismatch the calling test still goes on to its next step.
void ExpectSameWorld(const SaveSlot& expected, const SaveSlot& actual) {
    ASSERT_EQ(expected.mapSize, actual.mapSize);
    ASSERT_EQ(expected.save_nodeForSave.size(), actual.save_nodeForSave.size());
    // Caps the output: after five differing nodes the loop ends, as the test has failed by then
    // and a wrong map could print thousands of lines.
    int shown = 0;
    for (std::size_t i = 0; i < expected.save_nodeForSave.size() && shown < 5; ++i) {
        const NodeForSave& a = expected.save_nodeForSave[i];
        const NodeForSave& b = actual.save_nodeForSave[i];
        if (!(a == b)) {
            ++shown;
            // Pairs read saved/restored. When they all look equal, the difference is in something
            // not printed, such as the contents of basesConfigs, of which only the size is shown.
            ADD_FAILURE() << "node " << a.x << "," << a.z << ": t " << ValueOf(a.t) << "/" << ValueOf(b.t)
                          << " mo " << a.mo << "/" << b.mo << " mot " << ValueOf(a.mot) << "/"
                          << ValueOf(b.mot) << " s " << ValueOf(a.s) << "/" << ValueOf(b.s) << " id " << a.id
                          << "/" << b.id << " layouts " << a.basesConfigs.size() << "/"
                          << b.basesConfigs.size() << " flag " << a.canSetSpawnerOrFlagSave << "/"
                          << b.canSetSpawnerOrFlagSave << " danger " << a.dangerZoneSave << "/"
                          << b.dangerZoneSave << " stone " << a.stoneNodeSave << "/" << b.stoneNodeSave;
        }
    }
    EXPECT_TRUE(expected.save_unitForSave == actual.save_unitForSave)
        << expected.save_unitForSave.size() << " units saved, " << actual.save_unitForSave.size() << " back";
    EXPECT_TRUE(expected.save_dinamitesForSave == actual.save_dinamitesForSave);
    EXPECT_TRUE(expected.save_minesForSave == actual.save_minesForSave);
    EXPECT_TRUE(expected.save_slurmMinesForSave == actual.save_slurmMinesForSave);
    // Looks at the restored side alone: whatever the battle had saved as meet points, none may be
    // there after a restore.
    EXPECT_TRUE(actual.save_meetPointsForSave.empty());
}

// A battle on a new map: owned flags growing bases, armies of three races, floor skills.
void RoundTrip(int size, int seconds) {
    // The fixed seed asks for the same map at every run, so a failure can be repeated.
    BattleField field({.seed = 77, .mapSize = size, .startFlags = 1});
    // Everything is placed relative to the middle. With size 128, c is 64 and the flags stand at x
    // 34 and 94; with 512 they stand at 226 and 286.
    const int c = size / 2;
    BattleSetup setup;
    setup.flags = {{FactionName::humansBlue, c - 30, c}, {FactionName::mutantsBlue, c + 30, c}};
    // 12 + 8 + 10 = 30 units. The mini-scorpions are there for the kind that changes on restore.
    setup.armies = {{FactionName::humansBlue, UnitName::humanPistol, 12, c - 20, c - 20},
                    {FactionName::mutantsBlue, UnitName::zombieMiniScorpion, 8, c + 20, c + 20},
                    {FactionName::alienBlue, UnitName::alienRifle, 10, c - 20, c + 20}};
    for (const BattleSetup::FlagOrder& flag : setup.flags) {
        // Cleared before anything is placed. For the first flag on a 128 map this is x 18 to 50
        // and z 48 to 80, which also covers the walls at c + 8 and the base at c - 8 put up later.
        field.ClearGround(flag.x - 16, flag.z - 16, flag.x + 16, flag.z + 16);
    }
    // Place answers with an empty optional when the whole setup could be placed.
    ASSERT_EQ(field.Place(setup), std::nullopt);
    field.game().Seconds(seconds);
    World& world = field.world();
    PrefubController& prefubs = *world.prefubController;
    // The list is deduced from its elements, so the three prefab pointers must have one common
    // type.
    for (const auto& [recipe, x] : {std::pair{prefubs.dinamitePrefub, 10}, std::pair{prefubs.minePrefub, 14},
                                    std::pair{prefubs.slurmMinePrefub, 18}}) {
        ASSERT_NE(recipe, nullptr);
        // Deliberately off the node centre: x 10.7 and z 12.2 have to be saved as node 10, 12,
        // which the snapshot checks below expect.
        world.scene().Instantiate(*recipe, {x + 0.7f, 0.0f, 12.2f}, Quaternion::identity());
    }
    // Buildings of two sides by the flags, as the engineers build them.
    MapObjectController& objects = *world.mapObjectController;
    StaticGrid& grid = *world.pathFinding->pathfindingGrid;
    const Faction* humans = world.unitController->GetFaction(FactionName::humansBlue);
    const Faction* mutants = world.unitController->GetFaction(FactionName::mutantsBlue);
    // Two human walls two nodes apart in x, and a mutant tower by the other flag, all eight nodes
    // beyond the flags in z.
    for (const auto& [faction, recipe, x] : {std::tuple{humans, humans->bigWallVertical, c - 30},
                                             std::tuple{humans, humans->bigWallHorisontal, c - 28},
                                             std::tuple{mutants, mutants->bigTower, c + 30}}) {
        GameObject* wall = objects.SpawnWall(*grid.GetNodeAt(x, c + 8), recipe);
        ASSERT_NE(wall, nullptr);
        // The side is put on by hand after the spawn and taken from the faction's assetSide. It
        // has to be there before the snapshot, which is compared with the restored side.
        wall->GetComponent<BasicMapObject>()->factionName = faction->assetSide;
    }
    ASSERT_NE(humans->unitBase, nullptr);
    GameObject& base = world.scene().Instantiate(*humans->unitBase,
                                                 PathFinding::GetPosFromNode(*grid.GetNodeAt(c - 30, c - 8)),
                                                 Quaternion::identity());
    // Set before the frame below runs, so the base already belongs to the humans in its first
    // frame.
    base.GetComponent<UnitBase>()->factionName = FactionName::humansBlue;
    // Gives the objects just created one frame before the world is saved.
    field.game().Frames(1);

    const std::unique_ptr<SaveSlot> saved = WorldSnapshot::Take(world);
    // An empty string means that the validation found nothing to object to.
    ASSERT_EQ(SaveSlotFiles::Validate(*saved), "");
    EXPECT_EQ(saved->save_dinamitesForSave, (std::vector<FloorGodSkillForSave>{{10, 12}}));
    EXPECT_EQ(saved->save_minesForSave, (std::vector<FloorGodSkillForSave>{{14, 12}}));
    EXPECT_EQ(saved->save_slurmMinesForSave, (std::vector<FloorGodSkillForSave>{{18, 12}}));
    const auto count = [&](MapObjectType kind) {
        return std::count_if(saved->save_nodeForSave.begin(), saved->save_nodeForSave.end(),
                             [kind](const NodeForSave& n) { return n.mo == 1 && n.mot == ToSaved(kind); });
    };
    // These lower limits keep the comparison from passing on an empty world. Three flags are the
    // two ordered ones and the start flag; three walls are those spawned above.
    ASSERT_GE(count(MapObjectType::flag), 3);
    ASSERT_GE(count(MapObjectType::stone) + count(MapObjectType::resStones), 1);
    // Lower than the 30 ordered, because units may fall while the battle runs.
    ASSERT_GE(saved->save_unitForSave.size(), 25u);
    ASSERT_GE(count(MapObjectType::building), 1);
    ASSERT_GE(count(MapObjectType::wall), 3);

    // Through the file layers as well, then into a fresh scene.
    auto file = SaveSlotFiles::Encode(*saved);
    ASSERT_TRUE(file.ok()) << file.error;
    auto read = SaveSlotFiles::DecodeSlot(file.value);
    ASSERT_TRUE(read.ok()) << read.error;
    RestoreInto(field.game(), *read.value);
    // The request to load must be off again after the restore, or a later load of the scene would
    // still carry it.
    ASSERT_FALSE(field.game().gameConfig().gameConfigData.loadFromSaveNow);
    // Asks the field for its world again: the reference taken before the restore belongs to the
    // scene that was replaced.
    const std::unique_ptr<SaveSlot> back = WorldSnapshot::Take(field.world());
    ExpectSameWorld(Restorable(*saved), Restorable(*back));

    // A restored world saves to itself.
    RestoreInto(field.game(), *back);
    // The second pass starts from an already restored world, so anything that shifts a little with
    // each save and load shows up here even if the first comparison let it through.
    ExpectSameWorld(Restorable(*back), Restorable(*WorldSnapshot::Take(field.world())));
}

// The small map gets the longer battle: 20 seconds for the flags to grow bases and the armies to
// meet.
TEST(SavedWorld, BattleOn128ComesBackAsSaved) {
    RoundTrip(128, 20);
}

// Sixteen times the nodes of the small map, 262,144 against 16,384, with the same layout around
// the centre and a shorter battle.
TEST(SavedWorld, BattleOn512ComesBackAsSaved) {
    RoundTrip(512, 5);
}

// One of each thing a slot can hold, on plain ground of 128.
SaveSlot ObjectsSlot() {
    SaveSlot slot = PlainSlot(128);
    // Four surfaces in a row: the first and the last, an unknown value, are expected back as plain
    // ground, the middle two unchanged.
    NodeAt(slot, 10, 10).t = ToSaved(Surface::darkMoonGround);
    NodeAt(slot, 11, 10).t = ToSaved(Surface::slurmGround);
    NodeAt(slot, 12, 10).t = ToSaved(Surface::lightExploded);
    NodeAt(slot, 13, 10).t = SavedEnum{99};
    // Writes a building node of the human side; owner is the id of the flag that the base has to
    // be linked to on restore.
    const auto base = [&](int x, int z, int id, int owner) {
        NodeForSave& n = NodeAt(slot, x, z);
        n.mo = 1;
        n.mot = ToSaved(MapObjectType::building);
        n.s = kHumansBlue;
        n.id = id;
        n.ownerFlagId = owner;
    };
    // Ids 3 and 9 leave a gap, so the next id tells the highest from the count: 10 after the
    // highest, 3 after counting two bases. Both name flag 2, written just below.
    base(40, 40, 3, 2);
    base(44, 40, 9, 2);
    NodeForSave& flag = NodeAt(slot, 40, 50);
    flag.mo = 1;
    flag.mot = ToSaved(MapObjectType::flag);
    flag.s = kHumansBlue;
    flag.id = 2;
    // Layout numbers and centres run in parallel. The first pair is the flag's own place and picks
    // from the start layouts; the others lie 16 nodes away in x and in z and pick from the
    // ordinary ones.
    flag.basesConfigs = {1, 0, 1};
    flag.basesConfigsCenters = {{40.5f, 0, 50.5f}, {56.5f, 0, 50.5f}, {40.5f, 0, 66.5f}};
    NodeForSave& neutral = NodeAt(slot, 90, 90);
    neutral.mo = 1;
    neutral.mot = ToSaved(MapObjectType::flag);
    neutral.s = kNeutralFlag;
    neutral.id = 5;
    neutral.basesConfigs = {0};
    neutral.basesConfigsCenters = {{90.5f, 0, 90.5f}};
    NodeForSave& pebble = NodeAt(slot, 80, 20);
    pebble.mo = 1;
    pebble.mot = ToSaved(MapObjectType::stone);
    pebble.stoneNodeSave = true;
    // Side 77 is unknown, so this flag is skipped. Its id 40 must not count either: the next flag
    // id is expected to be 6, after the neutral flag's 5.
    NodeForSave& lost = NodeAt(slot, 90, 60);
    lost.mo = 1;
    lost.mot = ToSaved(MapObjectType::flag);
    lost.s = SavedEnum{77};
    lost.id = 40;
    NodeForSave& tower = NodeAt(slot, 30, 30);
    tower.mo = 1;
    tower.mot = ToSaved(MapObjectType::wall);
    tower.s = kHumansBlue;
    tower.wallType = ToSaved(WallType::bigTower);
    // With mo 2 the node holds a turret, which comes back as the node's unit and not as its map
    // object.
    NodeForSave& turret = NodeAt(slot, 32, 30);
    turret.mo = 2;
    turret.s = kHumansBlue;
    NodeForSave& tree = NodeAt(slot, 70, 70);
    tree.mo = 1;
    tree.mot = ToSaved(MapObjectType::tree);
    NodeForSave& crystal = NodeAt(slot, 72, 70);
    crystal.mo = 1;
    crystal.mot = ToSaved(MapObjectType::cristall);
    // Only the first and the third are expected back, the first as a scorpion. The alien pistol
    // under a human side and the sniper of unknown side 77 are dropped.
    slot.save_unitForSave = {{60, 60, ToSaved(UnitName::zombieMiniScorpion), 0, kMutantsBlue},
                             {61, 60, ToSaved(UnitName::alienPistol), 0, kHumansBlue},
                             {62, 60, ToSaved(UnitName::humanSniper), 9, kHumansBlue},
                             {63, 60, ToSaved(UnitName::humanSniper), 0, SavedEnum{77}}};
    slot.save_dinamitesForSave = {{20, 20}, {20, 21}, {20, 22}, {20, 23}};
    return slot;
}

TEST(SavedWorld, RestoreRebuildsEachKindAndRelinksIds) {
    // Starts in the dashboard, so the game scene is first loaded by the restore itself.
    HeadlessGame game(HeadlessGame::kDashboard);
    game.Frames(1);
    RestoreInto(game, ObjectsSlot());
    World& world = game.world();
    PathFinding& pf = *world.pathFinding;
    ASSERT_EQ(pf.GetMapNodes().size(), 128u * 128u);
    const auto surface = [&](int x, int z) {
        return pf.pathfindingGrid->GetNodeAt(x, z)->nodeType->nodeSurfaceName;
    };
    // A surface without a painter of its own becomes plain ground, so the next save keeps it.
    EXPECT_EQ(surface(10, 10), Surface::simpleMoonGround);
    EXPECT_EQ(surface(13, 10), Surface::simpleMoonGround);
    EXPECT_EQ(surface(11, 10), Surface::slurmGround);
    EXPECT_EQ(surface(12, 10), Surface::lightExploded);

    const auto objectAt = [&](int x, int z) { return pf.pathfindingGrid->GetNodeAt(x, z)->mapObject; };
    // The cast gives null both for an empty node and for an object of another class, so the checks
    // below cover presence and type together.
    auto* b3 = dynamic_cast<UnitBase*>(objectAt(40, 40));
    auto* b9 = dynamic_cast<UnitBase*>(objectAt(44, 40));
    ASSERT_NE(b3, nullptr);
    ASSERT_NE(b9, nullptr);
    EXPECT_EQ(b3->baseId, 3);
    EXPECT_EQ(b9->baseId, 9);
    EXPECT_EQ(b9->ownerFlagId, 2);
    EXPECT_EQ(b9->factionName, FactionName::humansBlue);
    auto* flag = dynamic_cast<Flag*>(objectAt(40, 50));
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->flagId, 2);
    EXPECT_EQ(flag->factionName, FactionName::humansBlue);
    // The slot holds only the number 2; the pointer has to be found again from it.
    EXPECT_EQ(b9->ownerFlag, flag);
    ASSERT_EQ(flag->baseBuildConfigs.size(), 3u);
    const MapController& maps = *world.mapController;
    EXPECT_EQ(flag->baseBuildConfigs[0].id, 1);
    // The slot's layouts {1, 0, 1} become start layout 1 for the first entry, then ordinary
    // layouts 0 and 1.
    EXPECT_EQ(flag->baseBuildConfigs[0].buildMap, maps.centerStartBaseTexturesConfig[1]);
    EXPECT_EQ(flag->baseBuildConfigs[1].buildMap, maps.centerBaseTexturesConfig[0]);
    EXPECT_EQ(flag->baseBuildConfigs[2].buildMap, maps.centerBaseTexturesConfig[1]);
    EXPECT_EQ(flag->baseBuildConfigs[2].buildingCenter, (Vector3{40.5f, 0, 66.5f}));
    auto* neutral = dynamic_cast<Flag*>(objectAt(90, 90));
    ASSERT_NE(neutral, nullptr);
    EXPECT_EQ(neutral->factionName, FactionName::neutralFlag);
    ASSERT_EQ(neutral->baseBuildConfigs.size(), 1u) << "a neutral flag keeps its start layout";
    EXPECT_EQ(neutral->baseBuildConfigs[0].buildMap, maps.centerStartBaseTexturesConfig[0]);
    // A single-node stone comes back and holds its node.
    ASSERT_NE(objectAt(80, 20), nullptr);
    EXPECT_EQ(objectAt(80, 20)->mapObjectType, MapObjectType::stone);
    EXPECT_FALSE(pf.pathfindingGrid->GetNodeAt(80, 20)->walkable);
    // The neighbour stays free, so the stone takes up one node and no more.
    EXPECT_TRUE(pf.pathfindingGrid->GetNodeAt(81, 20)->walkable);
    EXPECT_EQ(objectAt(90, 60), nullptr) << "a flag of an unknown side is skipped";
    EXPECT_EQ(objectAt(70, 70), nullptr) << "trees are not restored";
    // A crystal comes back as a crystal, and saves as one again.
    const auto* crystal = dynamic_cast<const StoneRes*>(objectAt(72, 70));
    ASSERT_NE(crystal, nullptr) << "a crystal comes back";
    EXPECT_TRUE(crystal->crystal);
    EXPECT_EQ(NodeAt(*WorldSnapshot::Take(world), 72, 70).mot, ToSaved(MapObjectType::cristall));
    ASSERT_NE(objectAt(30, 30), nullptr);
    EXPECT_EQ(objectAt(30, 30)->walltype, WallType::bigTower);
    EXPECT_EQ(objectAt(30, 30)->factionName, FactionName::humansBlue);
    const BasicUnit* turret = pf.pathfindingGrid->GetNodeAt(32, 30)->nodeUnit;
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->factionName, FactionName::humansBlue);

    // New ids follow the highest restored ones.
    ObjectsController& objects = *world.objectsController;
    EXPECT_EQ(objects.GetBaseId(), 10);
    EXPECT_EQ(objects.GetFlagId(), 6);

    // A multiset keeps duplicates, so a unit restored twice fails as surely as one that is
    // missing.
    std::multiset<std::pair<int, int>> units;
    for (const Faction* faction : world.unitController->factionList) {
        for (const BasicUnit* unit : faction->allFactionUnitsList) {
            // Turrets are in the faction lists too; the one at 32, 30 was checked on its node and
            // would spoil the expected pair.
            if (unit->unitType != BasicUnit::UnitType::turret) {
                units.insert({static_cast<int>(unit->unitName), static_cast<int>(unit->factionName)});
            }
        }
    }
    // A mini-scorpion comes back from the scorpion template.
    GameObject& probe = world.scene().Instantiate(*world.prefubController->zombieScorpionPrefub, {1, 0, 1},
                                                  Quaternion::identity());
    // The name is read from an instance of the template instead of being assumed. The probe is
    // created after the units were gathered, so it is not among them.
    const int scorpion = static_cast<int>(probe.GetComponent<BasicUnit>()->unitName);
    world.scene().Destroy(probe);
    EXPECT_EQ(units, (std::multiset<std::pair<int, int>>{
                         {scorpion, ValueOf(kMutantsBlue)},
                         {static_cast<int>(UnitName::humanSniper), ValueOf(kHumansBlue)}}));

    // Floor objects stand on their nodes, each turned on its own.
    ASSERT_EQ(objects.dinamites.size(), 4u);
    // Equal angles fall together in a set, so more than one entry means that at least two of the
    // four are turned differently.
    std::set<float> turns;
    for (const Component* d : objects.dinamites) {
        const Vector3 p = d->transform().position();
        // Node 20 gives 20.5, its centre.
        EXPECT_EQ(p.x, 20.5f);
        turns.insert(d->transform().eulerAngles().y);
    }
    EXPECT_GT(turns.size(), 1u);
}

// Restored objects start in node order, x then z: a base west or south of its flag starts first.
TEST(SavedWorld, EveryRestoredBaseFindsItsFlagWhereverItStands) {
    // An offset from the flag in nodes, with a name for the failure messages.
    struct Place {
        const char* name;
        int dx;
        int dz;
    };
    // Half of the places come before the flag in node order: those with a smaller x, or the same x
    // and a smaller z. Those bases start while the flag has not, the other half after it. With the
    // flag at 64, 64 even the far ones, at 24 and 104, lie on the map.
    const Place places[] = {
        {"far west", -40, 0},   {"near west", -4, 0},  {"near east", 4, 0},  {"far east", 40, 0},
        {"far south", 0, -40},  {"near south", 0, -4}, {"near north", 0, 4}, {"far north", 0, 40},
        {"south-west", -6, -6}, {"north-east", 6, 6},
    };
    constexpr int kFlagX = 64, kFlagZ = 64, kFlagId = 7;
    SaveSlot slot = PlainSlot(128);
    NodeForSave& flag = NodeAt(slot, kFlagX, kFlagZ);
    flag.mo = 1;
    flag.mot = ToSaved(MapObjectType::flag);
    flag.s = kHumansBlue;
    flag.id = kFlagId;
    // Bases get ids 20 to 29, apart from the flag's 7, so a mix-up of the two kinds of id cannot
    // pass.
    int id = 20;
    for (const Place& p : places) {
        NodeForSave& base = NodeAt(slot, kFlagX + p.dx, kFlagZ + p.dz);
        base.mo = 1;
        base.mot = ToSaved(MapObjectType::building);
        base.bt = ToSaved(BuildingType::unitBase);
        base.s = kHumansBlue;
        base.id = id++;
        base.ownerFlagId = kFlagId;
    }
    // Goes through the file encoding, so the owner ids have to survive that as well.
    auto file = SaveSlotFiles::Encode(slot);
    ASSERT_TRUE(file.ok()) << file.error;
    auto read = SaveSlotFiles::DecodeSlot(file.value);
    ASSERT_TRUE(read.ok()) << read.error;

    HeadlessGame game(HeadlessGame::kDashboard);
    game.Frames(1);
    RestoreInto(game, *read.value);
    const StaticGrid& grid = *game.world().pathFinding->pathfindingGrid;
    const auto* restoredFlag = dynamic_cast<const Flag*>(grid.GetNodeAt(kFlagX, kFlagZ)->mapObject);
    ASSERT_NE(restoredFlag, nullptr);
    std::vector<const UnitBase*> bases;
    for (const Place& p : places) {
        const auto* base =
            dynamic_cast<const UnitBase*>(grid.GetNodeAt(kFlagX + p.dx, kFlagZ + p.dz)->mapObject);
        ASSERT_NE(base, nullptr) << p.name;
        // Compares the pointer, not the id: the base must be linked to the very flag object that
        // stands on the map.
        EXPECT_EQ(base->ownerFlag, restoredFlag) << p.name;
        // Added in the order of places, so that bases[i] and places[i] match in the last loop.
        bases.push_back(base);
    }
    // Each period a base draws one of its side's tool buttons and makes a unit only when that is a
    // unit's: a dozen periods leave no linked base without one.
    game.Seconds(12.0 * bases.front()->produseUnitTimeStartTime + 0.1);
    for (std::size_t i = 0; i < bases.size(); ++i) {
        EXPECT_FALSE(bases[i]->spawnedUnits.empty()) << places[i].name << " made no unit";
    }
}

}  // namespace
}  // namespace regolith
