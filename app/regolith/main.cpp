// The game: opens a window at the main menu (or at the scene asked for) and runs it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Arguments.h"
#include "common/BattleArguments.h"
#include "content/BattleSetup.h"
#include "content/SceneBuilders.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/World.h"
#include "godpowers/CameraController.h"
#include "godpowers/CameraMovement.h"
#include "map/MapController.h"
#include "map/PathFinding.h"
#include "platform/Application.h"
#include "platform/AudioListener.h"
#include "platform/Camera.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/RandomSeed.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/sdl/SdlRunner.h"
#include "presentation/LocalizedTextManager.h"
#include "units/BasicUnit.h"

namespace regolith {
namespace {

// Starts the game in a window and, when asked, scripts it: battles, camera, unit control and
// pointer events. main reads all options first, sets the process-wide settings, loads the start
// scene, leaves size and language requests on its objects and hands over to SdlRunner. What needs
// a built map waits in the beforeFrame hook, whose frame number is the count of frames already
// run: the camera is made before the first frame, zoom and battle follow at 1, the look at the
// battle at 2 and unit control at 10. A problem found in the hook is kept until the runner has
// returned and then decides the exit code.
constexpr const char* kUsage =
    "usage: regolith [options]\n"
    "  --help                  show this help and exit\n"
    "  --version               show the version and exit\n"
    "  --data-dir DIR          folder of saves and settings\n"
    "  --seed N                replay every random choice of a run\n"
    "  --scene dashboard|game|shop  the scene to start in (default: dashboard; game when\n"
    "                          --army, --flag, --zoom or --control are given)\n"
    "  --map-size N            size of the next new map: 128, 256, 384 or 512\n"
    "  --lang en|ru|pt|tr|es   language of every text (stored like the settings' choice)\n"
    "  --window WxH            window size in points (default 1280x720)\n"
    "  --fullscreen            fill the screen\n"
    "  --frames N              run N frames, then exit\n"
    "  --screenshot FILE.png   save the last frame (with --frames)\n"
    "  --zoom near|arrows|far  zoom the camera all the way in, to where units turn into arrows,\n"
    "                          or all the way out first\n"
    "  --army SIDE:KIND:COUNT@X,Z  COUNT units of KIND (humanPistol, alienRifle, ...) for SIDE\n"
    "                          (humansBlue, alienOrange, ...) around node X,Z once the map stands;\n"
    "                          repeatable\n"
    "  --flag SIDE@X,Z         a flag owned by SIDE (neutralFlag: nobody's) at node X,Z; repeatable;\n"
    "                          on a start flag's node, SIDE takes that flag as a capture would\n"
    "  --control X,Z           hand the unit nearest to node X,Z to the camera after the first frames\n"
    "  --input FILE            feed pointer events through the window's event queue; one a line:\n"
    "                          FRAME mouse|touch down|up|move X Y (window points from the top left)\n";

// Where --zoom puts the camera; asScene leaves it as the scene sets it.
enum class StartZoom { asScene, near, arrows, far };

// The parsed command line. An empty optional means the option was not given, so the stored setting
// or default stays. The run part goes to SdlRunner as it is, with the beforeFrame hook added by
// main.
struct Options {
    SdlRunner::Options run;
    std::optional<std::uint64_t> seed;
    std::optional<int> scene;
    std::optional<std::int32_t> mapSize;
    std::optional<GameConfig::Language> lang;
    std::optional<std::string> dataDir;
    StartZoom zoom = StartZoom::asScene;
    BattleSetup battle;
    std::optional<Vector3> control;
};

// Reads a pointer script (see the usage); the problem, if any, names the line.
std::optional<std::string> ReadPointerScript(const std::string& path,
                                             std::vector<SdlRunner::PointerEvent>& out) {
    // One MiB, 1048576 bytes, handed to the reader as its limit, so that a wrong file name does
    // not pull a huge file into memory.
    constexpr std::uint64_t kMaxScriptBytes = 1u << 20;
    std::string text, error;
    if (!Files::ReadAllText(path, text, error, kMaxScriptBytes)) {
        return "--input: " + error;
    }
    std::istringstream lines(text);
    std::string line;
    // Counts blank and comment lines too, so the number in a message is the one a text editor
    // shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) {
            w.push_back(word);
        }
        // The empty test must come first, as a blank line has no w[0]. The word itself is never
        // empty, because reading with >> skips white space, so front() is valid.
        if (w.empty() || w[0].front() == '#') {
            continue;
        }
        const std::string where = "--input line " + std::to_string(number);
        // The count is tested first, which makes the reads of w[1] and w[2] valid. A good line is
        // "30 mouse down 640 360"; extra words make a line bad as well.
        if (w.size() != 5 || (w[1] != "mouse" && w[1] != "touch") ||
            (w[2] != "down" && w[2] != "up" && w[2] != "move")) {
            return where + " needs FRAME mouse|touch down|up|move X Y, not \"" + line + "\"";
        }
        std::int64_t frame = 0, x = 0, y = 0;
        // Reads the three numbers with one check and one message form. The upper bound fits a
        // 32-bit int and long, so the casts below lose nothing. Negative positions are refused.
        for (const auto& [word, value] : {std::pair{&w[0], &frame}, {&w[3], &x}, {&w[4], &y}}) {
            if (auto problem = Arguments::WholeNumber(where, *word, 0, 100000000, *value)) {
                return problem;
            }
        }
        SdlRunner::PointerEvent e;
        e.frame = long(frame);
        e.touch = w[1] == "touch";
        // Anything other than down or up can only be move here, since the test above let no fourth
        // word through.
        e.kind = w[2] == "down" ? SdlRunner::PointerEvent::Kind::down
                 : w[2] == "up" ? SdlRunner::PointerEvent::Kind::up
                                : SdlRunner::PointerEvent::Kind::move;
        e.x = int(x);
        e.y = int(y);
        // Events keep the order of the file; nothing here sorts them by frame.
        out.push_back(e);
    }
    return std::nullopt;
}

// A scene without a camera of its own gets a plain one looking down at the map centre at a fixed tilt,
// made before the first frame (map building reads it).
void PlaceCamera(Scene& scene, StartZoom zoom) {
    // The hook calls this before every frame. Once there is a main camera, the scene's own or the
    // one made here, it does nothing.
    if (Camera::main() != nullptr) {
        return;
    }
    int size = 0;
    // Before the first frame the map may not have its size yet. The configuration's size is then
    // used, and 128 if that is missing too, which puts the centre at 64,64.
    if (const MapController* map = scene.FindObjectOfType<MapController>(); map != nullptr) {
        size = map->mapSize;
    }
    if (const GameConfig* config = scene.FindObjectOfType<GameConfig>(); size <= 0 && config != nullptr) {
        size = config->gameConfigData.mapSize;
    }
    const float half = float(size > 0 ? size : 128) * 0.5f;
    // Without a camera rig, this distance is what --zoom changes: 25 for near, 60 when it is not
    // given, and 180 for both arrows and far. The far plane follows it, 340 for a distance of 60,
    // so the map stays in view.
    const float distance = zoom == StartZoom::near ? 25.0f : zoom == StartZoom::asScene ? 60.0f : 180.0f;
    GameObject& object = scene.CreateGameObject("Main Camera");
    object.AddComponent<Camera>().farClipPlane = distance * 4.0f + 100.0f;
    object.AddComponent<AudioListener>();
    const Quaternion tilt = Quaternion::Euler(55.0f, 0.0f, 0.0f);
    // Steps back from the centre against the view direction, so the centre stays in the middle of
    // the picture at any distance. At 60 and a tilt of 55 degrees on a map of 128, the camera
    // stands about 49 high at x 64, z 29.6.
    object.transform().SetPositionAndRotation(
        Vector3{half, 0.0f, half} - (tilt * Vector3::forward()) * distance, tilt);
}

// --zoom puts the camera rig at its nearest or farthest zoom once the map has set the limits, as a
// player's wheel or pinch would at the end of its travel (the minimap switches in the same way), or
// in the middle of the band where units are arrows over the ground.
void ScriptZoom(Scene& scene, long frame, StartZoom zoom) {
    CameraMovement* rig = scene.FindObjectOfType<CameraMovement>();
    // Acts once, after the frame that built the map. A scene without a rig is left alone, as
    // PlaceCamera has already used the zoom for its distance.
    if (zoom == StartZoom::asScene || frame != 1 || rig == nullptr || rig->cam == nullptr) {
        return;
    }
    // Halfway between the two thresholds, so a small change of either still leaves the camera
    // inside the band. The thresholds are used as local z values as they are, while minZoom and
    // maxZoom are distances and need the minus sign.
    const float arrows = 0.5f * float(rig->lod1_max_lod2_min + rig->lod2_max_lod3_min);
    const float z = zoom == StartZoom::near     ? -rig->minZoom
                    : zoom == StartZoom::arrows ? arrows
                                                : -rig->maxZoom;
    rig->cam->transform().SetLocalPosition({0.0f, 0.0f, z});
    // The position is set straight on the transform, so the minimap has to be told of the new zoom
    // separately.
    rig->MiniMapSwitch(z);
}

// --control: the unit-control tool's tap, on the live unit nearest to a point.
void ScriptControl(Scene& scene, long frame, const std::optional<Vector3>& at) {
    constexpr long kControlFrame = 10;
    // Acts once, before the eleventh frame, when placed units have had time to join the game. A
    // run with --frames 10 or fewer ends before that.
    if (!at || frame != kControlFrame || World::instance == nullptr ||
        World::instance->cameraController == nullptr) {
        return;
    }
    BasicUnit* nearest = nullptr;
    float best = 0.0f;
    for (BasicUnit* unit : scene.FindObjectsOfType<BasicUnit>()) {
        const float d = Vector3::Distance(unit->transform().position(), *at);
        // The first living unit is taken whatever its distance, so best needs no large start
        // value. Dead units are passed over: with a dead one at 1 and living ones at 3 and 2, the
        // one at 2 is chosen. On a tie the earlier one stays.
        if (unit->alive && (nearest == nullptr || d < best)) {
            nearest = unit;
            best = d;
        }
    }
    // With no living unit on the map the option has no effect and the run goes on.
    if (nearest != nullptr) {
        World::instance->cameraController->SetControlledUnitAndUnitCamera(*nearest);
    }
}

// A scripted battle opens on what it placed: its biggest army, else its first flag.
void LookAtBattle(World& world, const BattleSetup& battle) {
    // The third test is also the action: LookAtBiggestArmy moves the camera and returns true when
    // there was an army to show. It must stay behind the null tests, and the flag list is asked
    // last, so front() below has an element.
    if (world.cameraController == nullptr || world.cameraMovement == nullptr ||
        world.cameraController->LookAtBiggestArmy() || battle.flags.empty()) {
        return;
    }
    const BattleSetup::FlagOrder& first = battle.flags.front();
    // Half a node is added to aim at the middle of the node: a flag at 10,20 is looked at from
    // 10.5,20.5.
    world.cameraMovement->CentreOn({float(first.x) + 0.5f, 0.0f, float(first.z) + 0.5f});
}

// --control names a node of the map, which is known once the first frame has built it.
std::optional<std::string> ControlOffMap(const World& world, const Vector3& at) {
    const PathFinding* pf = world.pathFinding;
    // The cast drops the half that ParsePoint added, so 12.5 becomes node 12 again, the number the
    // user typed.
    const int x = static_cast<int>(at.x);
    const int z = static_cast<int>(at.z);
    // Without a grid there is nothing to check against, and the point counts as good.
    if (pf == nullptr || pf->pathfindingGrid == nullptr || pf->IsInside(x, z)) {
        return std::nullopt;
    }
    return "--control: node " + std::to_string(x) + "," + std::to_string(z) + " is off the map (size " +
           std::to_string(pf->pathfindingGrid->width()) + ")";
}

// "X,Z" in nodes.
std::optional<std::string> ParsePoint(std::string_view option, std::string_view text,
                                      std::optional<Vector3>& out) {
    // Splits at the first comma, and the rest must be one whole number. The texts WholeNumber
    // returns are dropped in favour of a single message that shows the whole value. "12,34"
    // becomes the point 12.5, 0, 34.5, the middle of that node.
    const std::size_t comma = text.find(',');
    std::int64_t x = 0;
    std::int64_t z = 0;
    if (comma == std::string_view::npos ||
        Arguments::WholeNumber(option, text.substr(0, comma), 0, 4096, x) ||
        Arguments::WholeNumber(option, text.substr(comma + 1), 0, 4096, z)) {
        return std::string(option) + " needs X,Z in nodes, not \"" + std::string(text) + "\"";
    }
    out = Vector3(float(x) + 0.5f, 0.0f, float(z) + 0.5f);
    return std::nullopt;
}

}  // namespace
}  // namespace regolith

int main(int argc, char** argv) {
    using namespace regolith;
    Options args;
    // Prints the reason and the usage to stderr and gives exit code 2, which main returns for
    // wrong arguments.
    const auto fail = [](const std::string& why) {
        std::fprintf(stderr, "regolith: %s\n%s", why.c_str(), kUsage);
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Help and version act as soon as the loop reaches them, so a mistake earlier on the line
        // is reported first.
        if (a == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--version") {
            std::printf("regolith %s\n", Application::version().c_str());
            return 0;
        } else if (a == "--fullscreen") {
            args.run.fullscreen = true;
            continue;
        }
        // Names that take a value, besides those BattleArguments handles. The list must match the
        // branches below: the last two belong to --zoom without testing the name, so an option
        // added here without its own branch would be read as a zoom.
        constexpr std::string_view kWithValue[] = {"--data-dir", "--seed",    "--map-size",   "--lang",
                                                   "--window",   "--frames",  "--screenshot", "--zoom",
                                                   "--input",    "--control", "--scene"};
        if (std::find(std::begin(kWithValue), std::end(kWithValue), a) == std::end(kWithValue) &&
            !BattleArguments::Handles(a)) {
            return fail(Arguments::UnknownOption(a));
        }
        if (i + 1 >= argc) {
            return fail(Arguments::MissingValue(a));
        }
        const std::string_view value = argv[++i];
        std::optional<std::string> problem;
        if (BattleArguments::Handles(a)) {
            problem = BattleArguments::Take(a, value, args.battle);
        } else if (a == "--data-dir") {
            problem = Arguments::DataFolder(a, value);
            args.dataDir = std::string(value);
        } else if (a == "--seed") {
            std::uint64_t seed = 0;
            problem = Arguments::UnsignedNumber(a, value, seed);
            args.seed = seed;
        } else if (a == "--map-size") {
            int size = 0;
            problem = Arguments::MapSize(a, value, size);
            args.mapSize = size;
        } else if (a == "--lang") {
            args.lang = LocalizedTextManager::LanguageOfCode(value);
            if (!args.lang) {
                problem = "--lang needs en, ru, pt, tr or es, not \"" + std::string(value) + "\"";
            }
        } else if (a == "--window") {
            problem = Arguments::Size(a, value, 64, 16384, args.run.width, args.run.height);
        } else if (a == "--frames") {
            std::int64_t frames = 0;
            problem = Arguments::WholeNumber(a, value, 1, 100000000, frames);
            // One is the smallest number accepted, which leaves 0 to mean that --frames was not
            // given in the test after the loop.
            args.run.frames = long(frames);
        } else if (a == "--screenshot") {
            problem = Arguments::NonEmpty(a, value, "a file name");
            args.run.screenshot = std::string(value);
        } else if (a == "--control") {
            problem = ParsePoint(a, value, args.control);
        } else if (a == "--scene") {
            if (value == "dashboard") {
                args.scene = GameConfig::dashboardBuildIndex;
            } else if (value == "game") {
                args.scene = GameConfig::gameSceneBuildIndex;
            } else if (value == "shop") {
                args.scene = GameConfig::shopSceneBuildIndex;
            } else {
                problem = "--scene needs dashboard, game or shop, not \"" + std::string(value) + "\"";
            }
        } else if (a == "--input") {
            problem = Arguments::NonEmpty(a, value, "a file name");
            // An empty name is reported before any file is opened. The script is read during
            // parsing, so a bad line stops the program before a window appears.
            if (!problem) {
                problem = ReadPointerScript(std::string(value), args.run.pointerScript);
            }
        } else if (value == "near" || value == "arrows" || value == "far") {
            args.zoom = value == "near"  ? StartZoom::near
                        : value == "far" ? StartZoom::far
                                         : StartZoom::arrows;
        } else {
            problem = "--zoom needs near, arrows or far, not \"" + std::string(value) + "\"";
        }
        if (problem) {
            return fail(*problem);
        }
    }
    // Tested after the loop because the options may come in either order. Without a frame count
    // there is no known last frame to save.
    if (!args.run.screenshot.empty() && args.run.frames == 0) {
        return fail("--screenshot needs --frames");
    }

    // This and the folder and seed below are set before the scenes are registered and loaded, so
    // that the first scene already starts with them.
    Config::isMobile = SdlRunner::IsMobilePlatform();
    if (args.dataDir) {
        Application::SetPersistentDataPath(*args.dataDir);
    }
    if (args.seed) {
        RandomSeed::Set(*args.seed);
    }
    SceneManager scenes;
    RegisterScenes(scenes);
    // Armies, flags, the zoom and unit control only make sense over a map.
    const bool needsMap = !args.battle.empty() || args.zoom != StartZoom::asScene || args.control.has_value();
    // An explicit --scene wins over the guess: "--zoom far" alone starts in the game scene, with
    // "--scene shop" it starts in the shop.
    const int start =
        args.scene.value_or(needsMap ? GameConfig::gameSceneBuildIndex : GameConfig::dashboardBuildIndex);
    // A player's start shows the story and the first game's lesson once; a run sent straight into
    // a scene is a check that wants that scene ready to use.
    Config::firstRunGuides = !args.scene && !needsMap;
    // A save stalls the frame only for its snapshot; the files are written beside the frames.
    Config::savesWriteInBackground = true;
    // Asked separately from the load so that a scene that is not registered and one that fails to
    // load give different messages.
    if (!scenes.HasScene(start)) {
        std::fprintf(stderr, "regolith: scene %d is not part of this build yet\n", start);
        return 1;
    }
    if (!scenes.LoadScene(start)) {
        std::fprintf(stderr, "regolith: scene %d could not be loaded\n", start);
        return 1;
    }
    // The same holds for the language below: the request can be left only after the scene has made
    // its objects, and must be there before the runner's first frame.
    if (args.mapSize) {
        // In memory: a data folder that cannot be written must not change the size asked for.
        if (GameConfig* config = World::instance != nullptr ? World::instance->gameConfig : nullptr) {
            config->requestedMapSize = *args.mapSize;
        }
    }
    if (args.lang && World::instance != nullptr && World::instance->localizedTextManager != nullptr) {
        World::instance->localizedTextManager->requestedLanguage = *args.lang;
    }
    const StartZoom zoom = args.zoom;
    const BattleSetup& battle = args.battle;
    std::optional<std::string> scriptProblem;
    const std::optional<Vector3> control = args.control;
    // The battle and the problem are captured by reference, the small values by copy. Both
    // referenced objects live in main until the runner has returned, and the problem has to be
    // shared, as it is read after that.
    args.run.beforeFrame = [zoom, control, &battle, &scriptProblem](SceneManager& s, long frame,
                                                                    InputState&) {
        if (Scene* scene = s.activeScene()) {
            PlaceCamera(*scene, zoom);
            ScriptZoom(*scene, frame, zoom);
            ScriptControl(*scene, frame, control);
            // The first frame built the map; the battle goes on it before the second.
            if (frame == 1 && World::instance != nullptr) {
                scriptProblem = battle.Place(*World::instance);
                // Checked only if the battle could be placed, so the first problem is the one
                // reported and a later check does not overwrite it.
                if (!scriptProblem && control) {
                    scriptProblem = ControlOffMap(*World::instance, *control);
                }
                if (scriptProblem) {
                    // Asks the runner to end instead of leaving the process here, so control comes
                    // back to main, which prints the problem.
                    Application::Quit();
                }
            }
            // Once the units have joined their sides.
            if (frame == 2 && !battle.empty() && World::instance != nullptr) {
                LookAtBattle(*World::instance, battle);
            }
        }
    };
    const int code = SdlRunner::Run(scenes, args.run);
    // A script problem takes precedence over the runner's own code, because a run ended by Quit
    // would not show that its orders were wrong.
    if (scriptProblem) {
        std::fprintf(stderr, "regolith: %s\n", scriptProblem->c_str());
        return 2;
    }
    return code;
}
