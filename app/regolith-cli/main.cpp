// Headless tools of Regolith. First command: build a game world and report what it holds.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "MakeMapCommand.h"
#include "SaveCommand.h"
#include "WorldAudioCapture.h"
#include "WorldSaveOptions.h"
#include "WorldStress.h"
#include "common/Arguments.h"
#include "common/BattleArguments.h"
#include "content/BattleSetup.h"
#include "content/GodHandOrders.h"
#include "content/SceneBuilders.h"
#include "content/SoundExport.h"
#include "core/GameConfig.h"
#include "core/ObjectsController.h"
#include "core/World.h"
#include "map/BasicMapObject.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/RandomSeed.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessRunner.h"
#include "presentation/BattleStats.h"
#include "presentation/BattleTimeline.h"
#include "presentation/WorldHash.h"
#include "units/Faction.h"
#include "units/UnitBase.h"
#include "units/UnitController.h"

namespace {

using namespace regolith;

// Runs the game without a window: main picks a command by its first word, and the world command
// builds a map, simulates a battle on it and reports the result. ParseWorld gathers the arguments
// into one WorldOptions, whose parts read their own values and are then called by RunWorld at set
// points: before the game scene, after the first frame, before later frames and after the last
// one. These steps share the World::instance hub, so they have to wait until the scene has made
// it. In RunWorld, problems go to stderr with exit code 1 for a failed run and 2 for orders that
// do not fit the map, and the JSON goes to stdout.
constexpr int kUsageError = 2;
// Fixed step of the simulation, independent of how long a frame really takes. The runner, the
// frame count, the drop times and the reported seconds all use it, so they stay in step when it
// changes.
constexpr float kFrameTime = 1.0f / 60.0f;
// A day of game time is far beyond any check; the bound keeps a typo from running for ever.
constexpr double kMaxSeconds = 86400.0;

// Goes to stdout when help is asked for and to stderr after a problem. The option names are
// spelled again in ParseWorld and RunSounds, so a new option has to be added in both places.
constexpr const char* kUsage =
    "usage: regolith-cli world [--size N] [--seed S] [--seconds T] [--data-dir DIR]\n"
    "                          [--army SIDE:KIND:COUNT@X,Z]... [--flag SIDE@X,Z]...\n"
    "                          [--drop SKILL@X,Z[@SECONDS]]... [--paint SURFACE@X,Z,BRUSH]...\n"
    "                          [--load N] [--save N] [--capture-audio FILE.wav [--listen X,Z]]\n"
    "       regolith-cli save list|show|export|import ... (regolith-cli save --help)\n"
    "       regolith-cli make-map [--out DIR] [--sources DIR] [--only N]\n"
    "                          [--stress]\n"
    "       regolith-cli sounds --out DIR\n"
    "       regolith-cli --help\n"
    "\n"
    "sounds    write every sound clip of the game and 30 s of its music as 16-bit WAV files\n"
    "          into DIR (made if missing), one file per clip named after it\n"
    "world     start a game scene headless with a new map, run T seconds of game time\n"
    "          (default 0: the first frame only) at 1/60 s a frame, print the world as JSON\n"
    "--size N  map size 128, 256, 384 or 512 of this world, also stored in the configuration\n"
    "          as the menu does; without it the configuration's map size and start flags apply\n"
    "--seed S  seed of every random generator (unsigned integer), for replayable runs\n"
    "--data-dir DIR  the data folder holding the configuration (default: the game's own)\n"
    "--army SIDE:KIND:COUNT@X,Z  after the first frame, COUNT units of KIND (a unit name such as\n"
    "          humanPistol or alienRifle) for SIDE (a faction name such as humansBlue) on free\n"
    "          ground around node X,Z; repeatable\n"
    "--flag SIDE@X,Z  a flag owned by SIDE (neutralFlag: nobody's) at node X,Z; repeatable. On the\n"
    "          node of a flag that stands already (the map's start flags), SIDE takes that flag as\n"
    "          a capture would: its banner, its engineer and the base growing on its layouts\n"
    "--drop SKILL@X,Z[@SECONDS]  the god finger drops SKILL (rocket, meteor, nuke, dinamit, lighting,\n"
    "          fitilBomb, pushRocket, mina, slurmMina, slurmBomb) on node X,Z after SECONDS of game\n"
    "          time (default: after the first frame); repeatable\n"
    "--paint SURFACE@X,Z,BRUSH  after the first frame, one stroke of SURFACE (lightMoonGround,\n"
    "          middleMoonGround, simpleMoonGround, slurmGround) with BRUSH (mini, medium, big,\n"
    "          superBig) centred on node X,Z; repeatable\n"
    "--load N  start from save slot N (0-5) or ready-made map N (11-16) instead of a new map\n"
    "--save N  at the end, save the world into slot N (0-5) of the data folder\n"
    "--capture-audio FILE.wav  record the run's sound as a player would hear it and write it at\n"
    "          the end as 16-bit stereo WAV at 22050 Hz; the JSON adds capturedAudio\n"
    "--listen X,Z  the camera of --capture-audio looks at node X,Z for the whole run (default:\n"
    "          the map's centre), so what happens left of it is heard on the left\n"
    "make-map  build the ready-made maps 11-16 from their sources (assets/maps/src) into DIR\n"
    "          (default: assets/maps of the game's data)\n"
    "--stress  from the first frame on, the debug window's stress test: every 0.2 s of game time\n"
    "          a random unit, god skill and wall on random nodes; the JSON adds what it tried\n"
    "          and what it made (stress)\n"
    "\n"
    "The JSON adds per side the units spawned, alive and dead, kills, shots fired, damage dealt\n"
    "and flags captured, and per unit kind of the side (byKind; gunTurret for its turrets) the\n"
    "shots and swings, hits and damage on other sides' units, kills and losses; blasts count for\n"
    "the kind whose shot or death set them off. Then the scorched nodes of the map (dark, light; craters "
    "heal as time runs),\n"
    "and the mean and 99th percentile of the frame's simulation time in ms\n"
    "(frameTimeMs; the only part that differs between two runs of one seed).\n"
    "It adds the timeline: per side, every 10 s of game time, the units alive, the kills so far\n"
    "and the flags and buildings (unit bases and turrets) owned.\n"
    "--timeline-csv FILE  also write the timeline as CSV (time,side,alive,kills,flags,buildings)\n";

// Everything the world command was asked for. An empty optional means the option was not given and
// the configuration or default stays in force. RunWorld takes it by non-const reference, because
// the orders and the audio capture are driven from it while the frames run.
struct WorldOptions {
    std::optional<int> size;
    std::optional<std::uint64_t> seed;
    // Zero still runs one frame, since the first frame is what builds the world.
    double seconds = 0.0;
    std::optional<std::string> dataDir;
    BattleSetup battle;
    GodHandOrders godHand;
    WorldStress stress;
    WorldSaveOptions saves;
    std::optional<std::string> timelineCsv;
    WorldAudioCapture audio;
};

// Prints to stderr so that stdout stays free for the JSON, and returns the exit code so that
// callers can write return Usage(...) in one step.
int Usage(const std::string& problem) {
    std::cerr << "regolith-cli: " << problem << "\n" << kUsage;
    return kUsageError;
}

// Nothing when the arguments are fine; otherwise the problem.
std::optional<std::string> ParseWorld(int argc, char** argv, WorldOptions& options) {
    // Starts at 2, as argv[0] is the program and argv[1] the command word main has already
    // matched.
    for (int i = 2; i < argc; ++i) {
        const std::string_view name = argv[i];
        // Tested ahead of the value handling below: this switch takes no value, and would
        // otherwise swallow the next option as one.
        if (WorldStress::Handles(name)) {
            options.stress.on = true;
            continue;
        }
        // Unknown names are turned away before a value is looked for, so a mistyped last option is
        // reported as unknown and not as lacking its value. The list must match the branches
        // below: a name added here without a branch would fall into the last one and be read as a
        // data folder.
        if (name != "--size" && name != "--seed" && name != "--seconds" && name != "--data-dir" &&
            name != "--drop" && name != "--paint" && name != "--timeline-csv" &&
            !BattleArguments::Handles(name) && !WorldSaveOptions::Handles(name) &&
            !WorldAudioCapture::Handles(name)) {
            return Arguments::UnknownOption(name);
        }
        if (i + 1 >= argc) {
            return Arguments::MissingValue(name);
        }
        // Moves i onto the value, so the loop's own increment then lands on the next option. In
        // "--size 256 --seed 7", i goes from 2 to 3 here and to 4 for --seed.
        const std::string_view value = argv[++i];
        std::optional<std::string> problem;
        if (name == "--timeline-csv") {
            if (value.empty()) {
                problem = Arguments::MissingValue(name);
            }
            options.timelineCsv = std::string(value);
        } else if (name == "--drop") {
            problem = options.godHand.AddDrop(value);
        } else if (name == "--paint") {
            problem = options.godHand.AddStroke(value);
        } else if (WorldSaveOptions::Handles(name)) {
            problem = options.saves.Take(name, value);
        } else if (WorldAudioCapture::Handles(name)) {
            problem = options.audio.Take(name, value);
        } else if (BattleArguments::Handles(name)) {
            problem = BattleArguments::Take(name, value, options.battle);
        } else if (name == "--size") {
            int size = 0;
            problem = Arguments::MapSize(name, value, size);
            // Stored even when MapSize found a problem. That does no harm, because the problem
            // returned below stops main before RunWorld sees the options. A repeated option
            // overwrites the earlier value.
            options.size = size;
        } else if (name == "--seed") {
            std::uint64_t seed = 0;
            problem = Arguments::UnsignedNumber(name, value, seed);
            options.seed = seed;
        } else if (name == "--seconds") {
            problem = Arguments::DecimalNumber(name, value, 0.0, kMaxSeconds, options.seconds);
        } else {
            problem = Arguments::DataFolder(name, value);
            options.dataDir = std::string(value);
        }
        if (problem) {
            return problem;
        }
    }
    // Can only be judged after the loop, since the two options may come in either order. RunWorld
    // relies on it: it would otherwise request a new size for a world being restored.
    if (options.size && options.saves.load) {
        return std::string("--size and --load exclude each other: a saved world keeps its size");
    }
    return options.audio.Check();
}

// A side's totals per unit kind, in the order the kinds first showed up.
nlohmann::ordered_json KindsJson(const BattleStats& stats, FactionName side) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const BattleStats::KindRow& k : stats.KindsOf(side)) {
        // Turrets are counted under a kind value of their own, which has to be caught before the
        // cast, because it is not meant to be looked up as a unit name.
        const std::string name =
            k.kind == BattleStats::kGunTurretKind
                ? std::string("gunTurret")
                : std::string(BattleSetup::KindToText(static_cast<BasicUnit::UnitName>(k.kind)));
        out[name] = {{"shots", k.shots},
                     {"hits", k.hits},
                     {"kills", k.kills},
                     {"damage", k.damage},
                     {"losses", k.losses}};
    }
    return out;
}

// The battle totals of every side that fielded a unit or holds a flag, in faction order.
nlohmann::ordered_json FactionsJson(const World& world) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // Without either table the answer is an empty object, not null, so "factions" keeps its type
    // for whoever reads the JSON.
    if (world.unitController == nullptr || world.battleStats == nullptr) {
        return out;
    }
    for (const Faction* faction : world.unitController->factionList) {
        const BattleStats::Side& s = world.battleStats->Of(faction->assetSide);
        const auto alive = static_cast<std::int64_t>(faction->allFactionUnitsList.size());
        // A side appears once it has spawned units, living units, captures, turrets or unit bases.
        // Walls or engineers alone do not bring it into the report.
        if (s.unitsSpawned == 0 && alive == 0 && s.flagsCaptured == 0 && faction->gunTurretsList.empty() &&
            faction->allFactionUnitsBase.empty()) {
            continue;
        }
        // What the side's flags grew: its walls and towers, turrets, unit bases and what they made.
        std::int64_t walls = 0;
        if (world.objectsController != nullptr) {
            for (const BasicObject* wall : world.objectsController->walls) {
                // The whole condition is one bool, added as 0 or 1. The null test comes first
                // because the later parts read through the pointer. The list holds the walls of
                // all sides, so it is walked once for each side reported.
                walls += wall != nullptr && wall->alive && wall->factionName == faction->assetSide;
            }
        }
        std::int64_t baseUnits = 0;
        std::int64_t producing = 0;
        for (const UnitBase* base : faction->allFactionUnitsBase) {
            // A null entry adds nothing here or to the producing count below. The second count is
            // of bases that have made at least one unit, not of the units: bases with 3, 0 and 5
            // made give 2.
            baseUnits += base != nullptr ? static_cast<std::int64_t>(base->spawnedUnits.size()) : 0;
            producing += base != nullptr && base->unitsMade > 0;
        }
        nlohmann::ordered_json side;
        side["spawned"] = s.unitsSpawned;
        side["alive"] = alive;
        side["dead"] = s.unitsDied;
        side["kills"] = s.kills;
        side["shotsFired"] = s.shotsFired;
        side["damageDealt"] = s.damageDealt;
        side["flagsCaptured"] = s.flagsCaptured;
        side["engineers"] = faction->engeneers.size();
        side["walls"] = walls;
        side["turrets"] = faction->gunTurretsList.size();
        side["unitBases"] = faction->allFactionUnitsBase.size();
        side["unitsOfBases"] = baseUnits;
        side["unitBasesProducing"] = producing;
        side["byKind"] = KindsJson(*world.battleStats, faction->assetSide);
        out[faction->assetIdString] = side;
    }
    return out;
}

// Per side that took part, a row every 10 s of game time.
nlohmann::ordered_json TimelineJson(const BattleTimeline& timeline) {
    nlohmann::ordered_json out;
    out["intervalSeconds"] = BattleTimeline::kInterval;
    // Made as an object, and each side's rows as an array, so that a timeline without sides or
    // rows prints {} or [] where a default value would print null.
    nlohmann::ordered_json sides = nlohmann::ordered_json::object();
    for (const FactionName side : timeline.Sides()) {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const BattleTimeline::Row& row : timeline.rows()) {
            // The side's enum value is the index into the row's counts, so the numbering of
            // FactionName and the layout of the rows have to agree.
            const BattleTimeline::Counts& c = row.sides[std::size_t(side)];
            rows.push_back({{"time", row.time},
                            {"alive", c.alive},
                            {"kills", c.kills},
                            {"flags", c.flags},
                            {"buildings", c.buildings}});
        }
        sides[std::string(FactionNameToText(side))] = rows;
    }
    out["sides"] = sides;
    return out;
}

// Wall-clock milliseconds of the frames after the first (which builds the world).
nlohmann::ordered_json FrameTimesJson(std::vector<double> ms) {
    nlohmann::ordered_json out;
    out["frames"] = ms.size();
    double mean = 0.0, p99 = 0.0;
    if (!ms.empty()) {
        for (double m : ms) {
            mean += m;
        }
        mean /= static_cast<double>(ms.size());
        // Index of the 99th percentile by nearest rank: 99 % of the count rounded up, less one for
        // counting from zero. For 200 frames it is (19800 + 99) / 100 - 1 = 197, and for a single
        // frame 198 / 100 - 1 = 0. With 10 frames it is 9, the slowest one.
        const std::size_t k = (ms.size() * 99 + 99) / 100 - 1;
        // Puts just the k-th smallest value in its place, which is all that is needed and cheaper
        // than a full sort.
        std::nth_element(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(k), ms.end());
        p99 = ms[k];
    }
    out["mean"] = mean;
    out["p99"] = p99;
    return out;
}

// Takes a run from the options to the printed report. The order matters: folder and seed first,
// then the scene, the requested size, the frame that builds the world, the orders laid on it, the
// remaining frames, the save and last the JSON. Each failure returns before the print, so its
// stdout holds either a whole report or nothing.
int RunWorld(WorldOptions& options) {
    // The folder and the seed are set before any scene is registered or loaded, so that
    // configuration, saves and random choices start out from them.
    if (options.dataDir) {
        Application::SetPersistentDataPath(*options.dataDir);
    }
    if (options.seed) {
        RandomSeed::Set(*options.seed);
    }
    SceneManager scenes;
    RegisterScenes(scenes);
    HeadlessRunner runner(scenes, kFrameTime);
    // Comes before the game scene is loaded, because a load is asked for through the main menu's
    // configuration and carried out by the scene that follows.
    if (const auto problem = options.saves.BeforeGameScene(scenes, runner)) {
        std::cerr << "regolith-cli: " << *problem << "\n";
        return 1;
    }
    if (!scenes.LoadScene(GameConfig::gameSceneBuildIndex)) {
        std::cerr << "regolith-cli: no game scene\n";
        return 1;
    }
    if (options.size) {
        // Handed over in memory: the record stores it too, but a data folder that cannot be written
        // must not change the size of the world built now.
        GameConfig* config = World::instance != nullptr ? World::instance->gameConfig : nullptr;
        if (config == nullptr) {
            std::cerr << "regolith-cli: the game scene has no configuration\n";
            return 1;
        }
        config->requestedMapSize = *options.size;
    }
    // The first frame builds the world; the battle is placed on it and the seconds run on.
    const double frames = std::ceil(options.seconds / static_cast<double>(kFrameTime) - 1e-9);
    // At least one frame, also for 0 seconds. This also keeps total - 1 from going below zero
    // where the list of frame times is reserved.
    const std::int64_t total = std::max<std::int64_t>(1, static_cast<std::int64_t>(frames));
    std::int64_t ran = runner.RunFrames(1);
    if (World::instance == nullptr) {
        std::cerr << "regolith-cli: the game scene has no hub\n";
        return 1;
    }
    // Checked before anything is placed, so that a battle is not laid on a new map when a saved
    // one was asked for.
    if (const auto problem = options.saves.AfterFirstFrame(*World::instance)) {
        std::cerr << "regolith-cli: " << *problem << "\n";
        return 1;
    }
    // Whether the orders fit can be told only now that the map stands. A bad one is still the
    // caller's mistake, hence the usage exit code so late in the run.
    if (const auto problem = options.battle.Place(*World::instance)) {
        std::cerr << "regolith-cli: " << *problem << "\n";
        return kUsageError;
    }
    if (const auto problem = options.godHand.DropOffMap(*World::instance)) {
        std::cerr << "regolith-cli: " << *problem << "\n";
        return kUsageError;
    }
    options.godHand.Paint(*World::instance);
    if (const char* problem = options.stress.Start(*World::instance)) {
        std::cerr << "regolith-cli: " << problem << "\n";
        return 1;
    }
    // Started before the first drop is made below, so the recording is already running when the
    // god finger acts.
    if (options.audio.on()) {
        if (const auto problem = options.audio.Start(*World::instance)) {
            std::cerr << "regolith-cli: " << *problem << "\n";
            return kUsageError;
        }
    }
    // Needed for a run of a single frame, which never enters the loop. In longer runs the first
    // pass calls it again with the same time, so an order that was carried out must not be carried
    // out twice.
    options.godHand.DropDue(*World::instance, static_cast<double>(ran) * kFrameTime);
    std::vector<double> frameMs;
    frameMs.reserve(static_cast<std::size_t>(total - 1));
    while (ran < total) {
        if (World::instance != nullptr) {
            // The time is computed from the frame count and not summed up, so rounding errors do
            // not pile up: after 120 frames it is 2 s. The last call comes before the last frame,
            // at 59/60 s for a run of 1 s.
            options.godHand.DropDue(*World::instance, static_cast<double>(ran) * kFrameTime);
            if (options.audio.on()) {
                options.audio.Hold(*World::instance);
            }
        }
        // Starts after the drops and the camera hold, so that only the frame itself is measured.
        // The steady clock does not jump when the system time is set.
        const auto start = std::chrono::steady_clock::now();
        // A runner that ends early ends the loop without an error. The report then uses ran, so
        // its frames and seconds tell what was really simulated.
        if (runner.RunFrames(1) != 1) {
            break;
        }
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ++ran;
    }
    // Looked up again instead of kept from the first frame, because the hub may have gone away or
    // been replaced while the frames ran.
    World* world = World::instance;
    if (world == nullptr) {
        std::cerr << "regolith-cli: the game scene has no hub\n";
        return 1;
    }
    if (const auto problem = options.saves.AfterRun(*world)) {
        std::cerr << "regolith-cli: " << *problem << "\n";
        return 1;
    }
    if (options.audio.on()) {
        if (const auto problem = options.audio.Finish()) {
            std::cerr << "regolith-cli: " << *problem << "\n";
            return 1;
        }
    }
    const WorldStats stats = WorldStats::Collect(*world);
    // Sixteen hex digits and the closing zero. The hash is written as text because many JSON
    // readers hold numbers as doubles, which are exact only up to 2^53. Leading zeros are kept, so
    // hashes have one length and compare as strings.
    char hash[17];
    std::snprintf(hash, sizeof(hash), "%016llx", static_cast<unsigned long long>(WorldHash::Compute(*world)));
    nlohmann::ordered_json out;
    out["worldHash"] = hash;
    out["mapSize"] = stats.mapSize;
    out["roomsCount"] = stats.roomsCount;
    out["frames"] = ran;
    out["seconds"] = static_cast<double>(ran) * static_cast<double>(kFrameTime);
    out["nodesBySurface"] = stats.nodesBySurface;
    out["objectsByKind"] = stats.objectsByKind;
    out["unitsByFaction"] = stats.unitsByFaction;
    out["factions"] = FactionsJson(*world);
    if (world->battleTimeline != nullptr) {
        out["timeline"] = TimelineJson(*world->battleTimeline);
        // Written before the JSON is printed, so a file that cannot be written ends the run with
        // exit code 1 and no report.
        if (options.timelineCsv) {
            std::string error;
            if (!Files::WriteAllText(*options.timelineCsv, world->battleTimeline->Csv(), error)) {
                std::cerr << "regolith-cli: " << error << "\n";
                return 1;
            }
        }
    }
    const GodHandOrders::Scorch scorch = GodHandOrders::CountScorch(*world);
    out["scorchedNodes"] = {
        {"dark", scorch.dark}, {"light", scorch.light}, {"total", scorch.dark + scorch.light}};
    if (options.stress.on) {
        out["stress"] = WorldStress::Json(*world);
    }
    if (options.audio.on()) {
        out["capturedAudio"] = options.audio.Json();
    }
    out["frameTimeMs"] = FrameTimesJson(frameMs);
    std::cout << out.dump() << "\n";
    return 0;
}

// Writes the synthesised sound bank as WAV files.
int RunSounds(int argc, char** argv) {
    std::optional<std::string> out;
    // Arguments are taken strictly in order: --help counts when the loop reaches it, so an unknown
    // option before it is reported instead.
    for (int i = 2; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (name != "--out") {
            return Usage(Arguments::UnknownOption(name));
        }
        // An empty value is treated like a missing one, as it names no folder. The length test has
        // to come first, since it guards the read of argv[i + 1].
        if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
            return Usage(Arguments::MissingValue(name));
        }
        out = argv[++i];
    }
    if (!out) {
        return Usage("sounds needs --out DIR");
    }
    int written = 0;
    // Success is told by an empty error text; the number of files comes back through the second
    // argument.
    const std::string error = ExportSoundBank(*out, written);
    if (!error.empty()) {
        std::cerr << "regolith-cli: " << error << "\n";
        return 1;
    }
    nlohmann::ordered_json report;
    report["folder"] = *out;
    report["files"] = written;
    std::cout << report.dump() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return Usage("no command");
    }
    const std::string_view command = argv[1];
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << kUsage;
        return 0;
    }
    if (command == "sounds") {
        return RunSounds(argc, argv);
    }
    // These commands get the untouched argument list and read their own options from it; their
    // result becomes the exit code.
    if (command == "save") {
        return SaveCommand::Run(argc, argv);
    }
    if (command == "make-map") {
        return MakeMapCommand::Run(argc, argv);
    }
    if (command != "world") {
        return Usage("unknown command " + std::string(command));
    }
    // Looked for across all arguments before any is parsed, so help wins over mistakes elsewhere
    // on the line, and even where a value should stand, as in "--save --help".
    for (int i = 2; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help") {
            std::cout << kUsage;
            return 0;
        }
    }
    WorldOptions options;
    if (const auto problem = ParseWorld(argc, argv, options)) {
        return Usage(*problem);
    }
    return RunWorld(options);
}
