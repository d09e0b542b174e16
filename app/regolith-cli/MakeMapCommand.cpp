/*
 * Builds map files by running a short headless game session for each text source. Run reads the
 * options, parses each source, hands it to Build and reads the finished file back for the report.
 * Build writes the ground as a save slot in a temporary data folder, loads it into the game scene,
 * places what the source lists, runs a few frames and saves the result as a map. The data folder,
 * seed and clock are shared by the whole process, so they are set before the scene exists and
 * undone afterwards. The first problem ends the run.
 */
#include "MakeMapCommand.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "MakeMapSource.h"
#include "WorldSaveOptions.h"
#include "common/Arguments.h"
#include "content/BattleSetup.h"
#include "content/SceneBuilders.h"
#include "core/GameConfig.h"
#include "core/ObjectsController.h"
#include "core/SystemConfig.h"
#include "core/World.h"
#include "godpowers/GodFinger.h"
#include "map/Flag.h"
#include "map/MapObjectController.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "persistence/SaveSlotFiles.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/RandomSeed.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessRunner.h"
#include "progression/SaveLoadController.h"
#include "units/Faction.h"
#include "units/UnitBase.h"
#include "units/UnitController.h"

namespace regolith {

namespace {

constexpr int kUsageError = 2;
constexpr float kFrameTime = 1.0f / 60.0f;

constexpr const char* kUsage =
    "usage: regolith-cli make-map [--sources DIR] [--out DIR] [--only N]\n"
    "\n"
    "Builds the ready-made maps 11-16 from DIR/mapN.txt (default: maps/src of the game's data)\n"
    "into the files mapN of the output folder (default: maps of the game's data). --only N\n"
    "builds one. Prints each map's size, file size and what stands on it.\n";

using Surface = Node::NodeSurfaceName;

// The marks *, ^ and $ also stand for an object, yet still need ground beneath it, which is why
// several characters share a surface. A character with no case of its own gets simpleMoonGround
// rather than an error.
Surface SurfaceOf(char cell) {
    switch (cell) {
        case '-':
        case '*':
            return Surface::lightMoonGround;
        case '=':
        case '^':
        case '$':
            return Surface::middleMoonGround;
        case '~':
            return Surface::slurmGround;
        case 'x':
            return Surface::darkExploded;
        case '+':
            return Surface::lightExploded;
        default:
            return Surface::simpleMoonGround;
    }
}

// The ground alone, in the form the game restores: every node with its surface, open for flags.
std::unique_ptr<SaveSlot> GroundOf(const MapSource& source) {
    auto slot = std::make_unique<SaveSlot>();
    slot->save_slotName = SaveTimeTitle(0.0);
    slot->mapSize = source.size;
    slot->saveVersion = currentVersionForSaves;
    slot->save_nodeForSave.reserve(static_cast<std::size_t>(source.size) *
                                   static_cast<std::size_t>(source.size));
    for (int x = 0; x < source.size; ++x) {
        for (int z = 0; z < source.size; ++z) {
            NodeForSave& node = slot->save_nodeForSave.emplace_back();
            node.x = x;
            node.z = z;
            node.t = ToSaved(SurfaceOf(source.CellAt(x, z)));
            node.canSetSpawnerOrFlagSave = true;
            // Ids run along z first, then x: with a size of 128, node 2,3 gets 2 * 128 + 3 = 259,
            // which is also its index in the list.
            node.pixelId = x * source.size + z;
        }
    }
    return slot;
}

std::string Where(const MapSource::Item& item) {
    return "line " + std::to_string(item.line) + ": node " + std::to_string(item.x) + "," +
           std::to_string(item.z);
}

// A null node counts as not free, so callers can pass the result of GetNodeAt straight in.
// Otherwise the node must be walkable, open for items and hold no object, unit or stone.
bool Free(const Node* node) {
    return node != nullptr && node->walkable && node->canSetItem && node->mapObject == nullptr &&
           node->nodeUnit == nullptr && !node->stoneNode;
}

// A stone whose whole footprint is free ground; false (nothing placed) otherwise.
bool PlaceStone(World& world, int x, int z, int size) {
    StaticGrid& grid = *world.pathFinding->pathfindingGrid;
    // size is a radius: 1 covers 3 x 3 nodes, 2 covers 5 x 5. Positions without a node are
    // skipped, so a stone may hang over the map's edge, but its centre must be on the map because
    // that node is dereferenced below. The ground is checked in full before the stone is spawned.
    for (int dx = -size; dx <= size; ++dx) {
        for (int dz = -size; dz <= size; ++dz) {
            Node* n = grid.GetNodeAt(x + dx, z + dz);
            if (n != nullptr && !Free(n)) {
                return false;
            }
        }
    }
    world.mapObjectController->SpawnStone(*grid.GetNodeAt(x, z), size);
    return true;
}

// The cells' own objects: ridges tiled with stones of size 1 (a 3 x 3 footprint on every third
// node, so neighbouring ridge cells close up), crystals and resource stones in cell centres.
void PlaceCellObjects(World& world, const MapSource& source) {
    StaticGrid& grid = *world.pathFinding->pathfindingGrid;
    // Picks one node per cell in each direction: with a scale of 8 half is 4, so nodes 4, 12, 20
    // and so on qualify.
    const int half = source.scale() / 2;
    for (int x = 0; x < source.size; ++x) {
        for (int z = 0; z < source.size; ++z) {
            const char cell = source.CellAt(x, z);
            // Stone centres fall on 1, 4, 7 and so on, whose footprints 0-2, 3-5 and 6-8 meet
            // without overlapping. The result is ignored: a ridge stone that does not fit is left
            // out and does not stop the build.
            if (cell == '^' && x % 3 == 1 && z % 3 == 1) {
                PlaceStone(world, x, z, 1);
            } else if ((cell == '*' || cell == '$') && x % source.scale() == half &&
                       z % source.scale() == half) {
                Node* node = grid.GetNodeAt(x, z);
                if (Free(node)) {
                    if (cell == '*') {
                        world.mapObjectController->SpawnCristall(*node);
                    } else {
                        world.mapObjectController->SpawnResStone(*node);
                    }
                }
            }
        }
    }
}

// A building of a side through the finger's building step, as the tool strip places it.
std::optional<std::string> PlaceBuilding(World& world, const MapSource::Item& item, int x, int z) {
    Faction* faction =
        world.unitController != nullptr ? world.unitController->GetFaction(item.side) : nullptr;
    if (faction == nullptr) {
        return Where(item) + ": " + std::string(FactionNameToText(item.side)) + " has no buildings";
    }
    SystemConfig& selection = *world.systemConfig;
    // The choice of what to build is handed to the finger through these shared fields. Both
    // pointers are cleared first, so a choice left by an earlier call cannot stand beside the new
    // one, and the null test below can tell that the side lacks the building.
    selection.currentFacionNameForSpawn = item.side;
    selection.buildingForSpawn = nullptr;
    selection.unitForSpawn = nullptr;
    switch (item.order) {
        case MapSource::Order::base:
            selection.buildingForSpawn = faction->unitBase;
            break;
        case MapSource::Order::tower:
            selection.buildingForSpawn = faction->bigTower;
            break;
        case MapSource::Order::hwall:
            selection.buildingForSpawn = faction->bigWallHorisontal;
            break;
        case MapSource::Order::vwall:
            selection.buildingForSpawn = faction->bigWallVertical;
            break;
        default:
            // A turret is chosen as a unit, while the other orders are chosen as buildings.
            selection.unitForSpawn = faction->gunTurret;
            break;
    }
    if (selection.buildingForSpawn == nullptr && selection.unitForSpawn == nullptr) {
        return Where(item) + ": " + std::string(FactionNameToText(item.side)) + " has no such building";
    }
    // The ground is tested here because no result is taken from BuildingAt, and a refusal must
    // reach the user with its source line. The message names the item's start and then the node
    // tried, which differ further along a wall.
    Node* node = world.pathFinding->pathfindingGrid->GetNodeAt(x, z);
    if (!Free(node)) {
        return Where(item) + ": node " + std::to_string(x) + "," + std::to_string(z) + " is not free ground";
    }
    world.godFinger->BuildingAt(x, z);
    selection.buildingForSpawn = nullptr;
    selection.unitForSpawn = nullptr;
    return std::nullopt;
}

// Returns the first problem and leaves what was already placed standing; Build then gives up the
// whole scene. item.count is the radius for a stone and the number of pieces for a wall.
std::optional<std::string> PlaceItem(World& world, const MapSource::Item& item) {
    StaticGrid& grid = *world.pathFinding->pathfindingGrid;
    switch (item.order) {
        case MapSource::Order::stone:
            if (!PlaceStone(world, item.x, item.z, item.count)) {
                return Where(item) + ": the stone's ground is not free";
            }
            return std::nullopt;
        case MapSource::Order::crystal:
        case MapSource::Order::resStone: {
            Node* node = grid.GetNodeAt(item.x, item.z);
            if (!Free(node)) {
                return Where(item) + " is not free ground";
            }
            if (item.order == MapSource::Order::crystal) {
                world.mapObjectController->SpawnCristall(*node);
            } else {
                world.mapObjectController->SpawnResStone(*node);
            }
            return std::nullopt;
        }
        case MapSource::Order::flag: {
            auto problem = BattleSetup::PlaceFlag(world, {item.side, item.x, item.z});
            return problem ? std::optional<std::string>("line " + std::to_string(item.line) + ": " + *problem)
                           : std::nullopt;
        }
        case MapSource::Order::army: {
            auto problem = BattleSetup::PlaceArmy(world, item.army);
            return problem ? std::optional<std::string>("line " + std::to_string(item.line) + ": " + *problem)
                           : std::nullopt;
        }
        case MapSource::Order::hwall:
        case MapSource::Order::vwall:
            // An hwall grows along x and a vwall along z: with a count of 3 from 10,20 the first
            // takes 10,20, 11,20 and 12,20, the second 10,20, 10,21 and 10,22.
            for (int i = 0; i < item.count; ++i) {
                const bool row = item.order == MapSource::Order::hwall;
                if (auto problem =
                        PlaceBuilding(world, item, item.x + (row ? i : 0), item.z + (row ? 0 : i))) {
                    return problem;
                }
            }
            return std::nullopt;
        default:
            return PlaceBuilding(world, item, item.x, item.z);
    }
}

// Each base of the source belongs to the nearest flag of its side (the first of equals in the
// order the flags were placed), so it produces while that flag is the side's.
std::optional<std::string> TieBasesToFlags(World& world) {
    if (world.objectsController == nullptr || world.unitController == nullptr) {
        return std::string("the game scene has no registries");
    }
    for (Faction* faction : world.unitController->factionList) {
        if (faction == nullptr) {
            continue;
        }
        for (UnitBase* base : faction->allFactionUnitsBase) {
            // A nonzero ownerFlagId means the base already has its flag, and that link is kept.
            if (base == nullptr || base->ownerFlagId != 0) {
                continue;
            }
            const Vector3 at = base->transform().position();
            Flag* nearest = nullptr;
            float best = 0.0f;
            for (Flag* flag : world.objectsController->flags) {
                if (flag == nullptr || flag->factionName != base->factionName) {
                    continue;
                }
                // Squared distances order the same way as distances, so no root is needed: offsets
                // of 3,4 and 0,6 give 25 and 36, and the first wins. The strict comparison below
                // keeps the earlier flag on a tie.
                const float d = (flag->transform().position() - at).sqrMagnitude();
                if (nearest == nullptr || d < best) {
                    nearest = flag;
                    best = d;
                }
            }
            if (nearest == nullptr) {
                return "the base of " + std::string(FactionNameToText(base->factionName)) + " at node " +
                       std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.z)) +
                       " has no flag of its side";
            }
            base->ownerFlagId = nearest->flagId;
            base->ownerFlag = nearest;
        }
    }
    return std::nullopt;
}

// The folder for the one authoring run: SaveMap1 writes into the data folder.
std::optional<std::string> MakeTempFolder(std::string& out) {
    std::string pattern = (std::filesystem::temp_directory_path() / "regolith-make-map-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer that ends in a
    // zero, and the X characters must stay last in the name.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
        return std::string("cannot make a temporary data folder");
    }
    out = buffer.data();
    return std::nullopt;
}

}  // namespace

std::optional<std::string> MakeMapCommand::Build(const MapSource& source, int number,
                                                 const std::string& outPath) {
    std::string folder;
    if (auto problem = MakeTempFolder(folder)) {
        return problem;
    }
    // Undoes the process-wide settings and removes the folder on every return below. It is
    // declared ahead of the scene block, so the scene is gone before the data path changes back.
    // remove_all takes an error code because a destructor must not throw.
    struct Cleanup {
        std::string folder;
        ~Cleanup() {
            Application::SetPersistentDataPath(std::nullopt);
            RandomSeed::Clear();
            Time::Reset();
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    } cleanup{folder};
    Time::Reset();
    // The title of the map is its save time: one fixed moment for every build.
    Time::SetLocalClock([] { return 0.0; });
    // The seed comes from the map number alone, so a map built with --only starts from the same
    // seed as in a full run.
    RandomSeed::Set(static_cast<std::uint64_t>(number));
    Application::SetPersistentDataPath(folder);

    // The ground goes in through the menu's load of a slot, as a player's saved world would.
    constexpr int kGroundSlot = 0;
    SaveSlotName groundName;
    groundName.saveVersion = currentVersionForSaves;
    if (auto written = SaveSlotFiles::WriteSlot(SaveSlotFiles::SlotPath(folder, kGroundSlot),
                                                SaveSlotFiles::SlotNamePath(folder, kGroundSlot),
                                                *GroundOf(source), groundName);
        !written) {
        return written.error;
    }
    std::optional<std::string> problem;
    {
        // The inner block ends the scene before the map file is copied. runner is declared after
        // scenes, which it uses, and so is destroyed first.
        SceneManager scenes;
        RegisterScenes(scenes);
        HeadlessRunner runner(scenes, kFrameTime);
        // Neutral spawners come and go in play; a map ships without them.
        if ((problem = WorldSaveOptions::AskForLoad(scenes, runner, kGroundSlot, 0))) {
            return problem;
        }
        if (!scenes.LoadScene(GameConfig::gameSceneBuildIndex) || World::instance == nullptr) {
            return std::string("no game scene");
        }
        World& world = *World::instance;
        runner.RunFrames(1);
        // The frame may have replaced the world, so the instance is compared before world is used.
        // Each pointer is tested ahead of what is reached through it, and the width shows that the
        // restored grid has the source's size.
        if (World::instance != &world || world.saveLoadController == nullptr ||
            world.saveLoadController->loadedGameSlotData == nullptr || world.pathFinding == nullptr ||
            world.pathFinding->pathfindingGrid == nullptr ||
            world.pathFinding->pathfindingGrid->width() != source.size || world.godFinger == nullptr ||
            world.systemConfig == nullptr || world.mapObjectController == nullptr) {
            return std::string("the game scene did not restore the ground");
        }
        // Cell objects go first and skip taken ground silently. Items come after them and report
        // it, so a stone or building item whose ground is taken by then stops the build.
        PlaceCellObjects(world, source);
        for (const MapSource::Item& item : source.items) {
            if ((problem = PlaceItem(world, item))) {
                return problem;
            }
        }
        // This order matters: the flow is made once the objects stand, the settle frames let bases
        // and flags join their sides, and only then can TieBasesToFlags find them. Saving comes
        // last so that it sees the links.
        world.pathFinding->MakeNodesFlow();
        runner.RunFrames(kSettleFrames);
        if ((problem = TieBasesToFlags(world))) {
            return problem;
        }
        if (!world.saveLoadController->SaveMap1(number)) {
            return "map " + std::to_string(number) +
                   " was not written: " + world.saveLoadController->lastError;
        }
    }
    // The map was saved into the temporary folder, which is deleted on return, so its bytes are
    // copied out here. outPath is not touched until the steps before have succeeded.
    std::vector<std::uint8_t> bytes;
    std::string error;
    const std::string written = SaveSlotFiles::MapPath(folder, number);
    if (!Files::ReadAllBytes(written, bytes, error)) {
        return "cannot read " + written + ": " + error;
    }
    if (!Files::WriteAllBytes(outPath, bytes, error)) {
        return "cannot write " + outPath + ": " + error;
    }
    return std::nullopt;
}

int MakeMapCommand::Run(int argc, char** argv) {
    std::string sources = Files::Combine(Application::dataPath(), "maps/src");
    std::string out = Files::Combine(Application::dataPath(), "maps");
    int first = kFirstMap;
    int last = kLastMap;
    // The first two arguments are the program and the command, so options start at 2. A repeated
    // option overrides the earlier one, and --help ends the run as soon as it is met.
    for (int i = 2; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (name != "--sources" && name != "--out" && name != "--only") {
            std::cerr << "regolith-cli: " << Arguments::UnknownOption(name) << "\n" << kUsage;
            return kUsageError;
        }
        if (i + 1 >= argc) {
            std::cerr << "regolith-cli: " << Arguments::MissingValue(name) << "\n" << kUsage;
            return kUsageError;
        }
        const std::string_view value = argv[++i];
        std::optional<std::string> problem;
        if (name == "--only") {
            std::int64_t n = 0;
            problem = Arguments::WholeNumber(name, value, kFirstMap, kLastMap, n);
            first = last = static_cast<int>(n);
        } else {
            problem = Arguments::NonEmpty(name, value, "a folder");
            (name == "--out" ? out : sources) = std::string(value);
        }
        if (problem) {
            std::cerr << "regolith-cli: " << *problem << "\n" << kUsage;
            return kUsageError;
        }
    }
    std::string error;
    if (!Files::CreateDirectory(out, error)) {
        std::cerr << "regolith-cli: cannot make " << out << ": " << error << "\n";
        return 1;
    }
    nlohmann::ordered_json report = nlohmann::ordered_json::array();
    // Maps are written one by one, but the report is printed only at the end: if map 13 fails in a
    // full run, 11 and 12 are already in the output folder and no report appears.
    for (int n = first; n <= last; ++n) {
        const std::string sourcePath = Files::Combine(sources, "map" + std::to_string(n) + ".txt");
        std::string text;
        if (!Files::ReadAllText(sourcePath, text, error)) {
            std::cerr << "regolith-cli: cannot read " << sourcePath << ": " << error << "\n";
            return 1;
        }
        MapSource source;
        if (auto problem = MapSource::Parse(text, source)) {
            std::cerr << "regolith-cli: " << sourcePath << ": " << *problem << "\n";
            return 1;
        }
        const std::string outPath = Files::Combine(out, "map" + std::to_string(n));
        if (auto problem = Build(source, n, outPath)) {
            std::cerr << "regolith-cli: map " << n << " (" << sourcePath << "): " << *problem << "\n";
            return 1;
        }
        // What the game will read back, checked as the game checks it.
        auto read = SaveSlotFiles::ReadSlot(outPath);
        if (!read) {
            std::cerr << "regolith-cli: map " << n << " does not read back: " << read.error << "\n";
            return 1;
        }
        // Counts the nodes whose saved mo is not zero; each comparison adds 0 or 1.
        int objects = 0;
        for (const NodeForSave& node : read.value->save_nodeForSave) {
            objects += node.mo != 0;
        }
        std::error_code ec;
        nlohmann::ordered_json entry;
        entry["map"] = n;
        entry["name"] = source.name;
        entry["mapSize"] = read.value->mapSize;
        entry["bytes"] = std::filesystem::file_size(outPath, ec);
        entry["objects"] = objects;
        entry["units"] = read.value->save_unitForSave.size();
        report.push_back(entry);
    }
    std::cout << report.dump() << "\n";
    return 0;
}

}  // namespace regolith
