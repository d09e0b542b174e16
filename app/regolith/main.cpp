// The game: opens a window and runs the game scene.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "content/SceneBuilders.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "godpowers/CameraMovement.h"
#include "map/MapController.h"
#include "platform/Application.h"
#include "platform/AudioListener.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/RandomSeed.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/sdl/SdlRunner.h"

namespace regolith {
namespace {

constexpr const char* kUsage =
    "usage: regolith [options]\n"
    "  --help                  show this help and exit\n"
    "  --version               show the version and exit\n"
    "  --data-dir DIR          folder of saves and settings\n"
    "  --seed N                replay every random choice of a run\n"
    "  --map-size N            size of the next new map: 128, 256, 384 or 512\n"
    "  --window WxH            window size in points (default 1280x720)\n"
    "  --fullscreen            fill the screen\n"
    "  --frames N              run N frames, then exit\n"
    "  --screenshot FILE.png   save the last frame (with --frames)\n"
    "  --zoom near|far         zoom the camera all the way in or out first\n";

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

struct Arguments {
    SdlRunner::Options run;
    std::optional<std::uint64_t> seed;
    std::optional<std::int32_t> mapSize;
    std::optional<std::string> dataDir;
    // Zoom all the way in (positive) or out (negative); 0 leaves the camera as the scene sets it.
    float zoom = 0.0f;
};

// Writes the size into the saved configuration record, as the dashboard's size buttons do.
void WriteMapSize(std::int32_t size) {
    Scene scratch;
    GameConfig& config = scratch.CreateGameObject("GameConfig").AddComponent<GameConfig>();
    config.filePath = GameConfig::ConfigFilePath();
    config.MakeData();
    config.gameConfigData.mapSize = size;
    config.SaveGameConfigData();
}

// A scene without a camera of its own gets a plain one looking down at the map centre at a fixed tilt,
// made before the first frame (map building reads it).
void PlaceCamera(Scene& scene, float zoom) {
    if (Camera::main() != nullptr) {
        return;
    }
    int size = 0;
    if (const MapController* map = scene.FindObjectOfType<MapController>(); map != nullptr) {
        size = map->mapSize;
    }
    if (const GameConfig* config = scene.FindObjectOfType<GameConfig>(); size <= 0 && config != nullptr) {
        size = config->gameConfigData.mapSize;
    }
    const float half = float(size > 0 ? size : 128) * 0.5f;
    const float distance = zoom > 0.0f ? 25.0f : zoom < 0.0f ? 180.0f : 60.0f;
    GameObject& object = scene.CreateGameObject("Main Camera");
    object.AddComponent<Camera>().farClipPlane = distance * 4.0f + 100.0f;
    object.AddComponent<AudioListener>();
    const Quaternion tilt = Quaternion::Euler(55.0f, 0.0f, 0.0f);
    object.transform().SetPositionAndRotation(
        Vector3{half, 0.0f, half} - (tilt * Vector3::forward()) * distance, tilt);
}

// --zoom puts the camera rig at its nearest or farthest zoom once the map has set the limits, as a
// player's wheel or pinch would at the end of its travel (the minimap switches in the same way).
void ScriptZoom(Scene& scene, long frame, float zoom) {
    CameraMovement* rig = scene.FindObjectOfType<CameraMovement>();
    if (zoom == 0.0f || frame != 1 || rig == nullptr || rig->cam == nullptr) {
        return;
    }
    const float z = zoom > 0.0f ? -rig->minZoom : -rig->maxZoom;
    rig->cam->transform().SetLocalPosition({0.0f, 0.0f, z});
    rig->MiniMapSwitch(z);
}

}  // namespace
}  // namespace regolith

int main(int argc, char** argv) {
    using namespace regolith;
    Arguments args;
    const auto fail = [](const std::string& why) {
        std::fprintf(stderr, "regolith: %s\n%s", why.c_str(), kUsage);
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool hasValue = i + 1 < argc;
        const std::string_view value = hasValue ? std::string_view(argv[i + 1]) : std::string_view();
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
        if (!hasValue) {
            return fail("missing value or unknown option: " + std::string(a));
        }
        ++i;
        if (a == "--data-dir" && !value.empty()) {
            args.dataDir = std::string(value);
        } else if (a == "--seed") {
            std::uint64_t seed = 0;
            if (!ParseNumber(value, seed)) {
                return fail("--seed needs a whole number");
            }
            args.seed = seed;
        } else if (a == "--map-size") {
            std::int32_t size = 0;
            if (!ParseNumber(value, size) || (size != 128 && size != 256 && size != 384 && size != 512)) {
                return fail("--map-size must be 128, 256, 384 or 512");
            }
            args.mapSize = size;
        } else if (a == "--window") {
            const std::size_t x = value.find('x');
            int w = 0, h = 0;
            if (x == std::string_view::npos || !ParseNumber(value.substr(0, x), w) ||
                !ParseNumber(value.substr(x + 1), h) || w < 64 || h < 64 || w > 16384 || h > 16384) {
                return fail("--window needs WIDTHxHEIGHT, each 64 to 16384");
            }
            args.run.width = w;
            args.run.height = h;
        } else if (a == "--frames") {
            long frames = 0;
            if (!ParseNumber(value, frames) || frames < 1) {
                return fail("--frames needs a positive number");
            }
            args.run.frames = frames;
        } else if (a == "--screenshot" && !value.empty()) {
            args.run.screenshot = std::string(value);
        } else if (a == "--zoom") {
            if (value != "near" && value != "far") {
                return fail("--zoom needs near or far");
            }
            args.zoom = value == "near" ? 1.0f : -1.0f;
        } else {
            return fail("unknown option: " + std::string(a));
        }
    }
    if (!args.run.screenshot.empty() && args.run.frames == 0) {
        return fail("--screenshot needs --frames");
    }

    Config::isMobile = SdlRunner::IsMobilePlatform();
    if (args.dataDir) {
        Application::SetPersistentDataPath(*args.dataDir);
    }
    if (args.seed) {
        RandomSeed::Set(*args.seed);
    }
    if (args.mapSize) {
        WriteMapSize(*args.mapSize);
    }
    SceneManager scenes;
    RegisterScenes(scenes);
    if (!scenes.LoadScene(GameConfig::gameSceneBuildIndex)) {
        std::fprintf(stderr, "regolith: the game scene is missing\n");
        return 1;
    }
    const float zoom = args.zoom;
    args.run.beforeFrame = [zoom](SceneManager& s, long frame, InputState&) {
        if (Scene* scene = s.activeScene()) {
            PlaceCamera(*scene, zoom);
            ScriptZoom(*scene, frame, zoom);
        }
    };
    return SdlRunner::Run(scenes, args.run);
}
