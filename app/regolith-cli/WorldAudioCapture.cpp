/*
 * Records what a listener at a fixed map node hears during a run and reports how loud it was. Take
 * and Check handle the options before there is a world; Start then settles the node, connects the
 * scene's listener to the audio backend held here and begins capturing. Hold keeps the camera in
 * place between frames, and Finish stops the capture and writes the file. Json reads the same
 * captured samples, so it belongs after Finish.
 */
#include "WorldAudioCapture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/Arguments.h"
#include "common/BattleArguments.h"
#include "core/World.h"
#include "godpowers/CameraMovement.h"
#include "map/MapController.h"
#include "platform/AudioClip.h"
#include "platform/AudioListener.h"
#include "platform/Files.h"
#include "platform/Scene.h"

namespace regolith {

std::optional<std::string> WorldAudioCapture::Take(std::string_view option, std::string_view value) {
    if (option == "--listen") {
        // Parsed into a local pair, so a bad value leaves listen_ as it was.
        std::pair<int, int> node;
        if (auto problem = BattleArguments::Node(option, value, node.first, node.second)) {
            return problem;
        }
        listen_ = node;
        return std::nullopt;
    }
    if (auto problem = Arguments::NonEmpty(option, value, "a file")) {
        return problem;
    }
    file_ = std::string(value);
    return std::nullopt;
}

// Meant for when all options are taken, since --listen may come before --capture-audio.
std::optional<std::string> WorldAudioCapture::Check() const {
    if (listen_ && !file_) {
        return std::string("--listen places the ears of --capture-audio, which is missing");
    }
    return std::nullopt;
}

std::optional<std::string> WorldAudioCapture::Start(World& world) {
    const int size = world.mapController != nullptr ? world.mapController->mapSize : 0;
    if (size <= 0 || world.cameraMovement == nullptr) {
        return std::string("--capture-audio: the game scene has no map or no camera");
    }
    // Without --listen a map of size 256 is heard from node 128,128. Nodes count from 0, so 256
    // itself is already off that map.
    node_ = listen_.value_or(std::pair{size / 2, size / 2});
    if (node_.first >= size || node_.second >= size) {
        return "--listen node " + std::to_string(node_.first) + "," + std::to_string(node_.second) +
               " is off the map of size " + std::to_string(size);
    }
    AudioListener* ears = world.cameraMovement->scene().FindObjectOfType<AudioListener>();
    if (ears == nullptr) {
        return std::string("--capture-audio: the game scene has no listener");
    }
    // The listener holds a pointer to a member of this object, which must therefore stay in place
    // while the scene uses it.
    ears->backend = &audio_;
    Hold(world);
    audio_.StartCapture(kSampleRate);
    return std::nullopt;
}

// Half a node is added to reach the middle of the node: 40,52 becomes 40.5 and 52.5.
void WorldAudioCapture::Hold(World& world) const {
    if (world.cameraMovement != nullptr) {
        world.cameraMovement->transform().SetPosition(
            {float(node_.first) + 0.5f, 0.0f, float(node_.second) + 0.5f});
    }
}

std::optional<std::string> WorldAudioCapture::Finish() {
    audio_.StopCapture();
    const AudioClip mix("capture", audio_.captured(), audio_.captureRate(), HeadlessAudio::kChannels);
    const std::vector<std::uint8_t> wav = EncodeWav16(mix);
    std::string error;
    if (!Files::WriteAllBytes(*file_, wav, error)) {
        return "--capture-audio: cannot write " + *file_ + ": " + error;
    }
    return std::nullopt;
}

nlohmann::ordered_json WorldAudioCapture::Json() const {
    const std::vector<float>& sound = audio_.captured();
    double power[HeadlessAudio::kChannels] = {};
    float peak = 0.0f;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // Samples of the channels alternate, so the remainder picks the channel: with two
        // channels, sample 5 belongs to the right.
        power[i % HeadlessAudio::kChannels] += double(sound[i]) * double(sound[i]);
        peak = std::max(peak, std::abs(sound[i]));
    }
    const double frames = double(sound.size() / HeadlessAudio::kChannels);
    // The root of the mean square per channel: four frames of 0.5 sum to 1.0, and the root of 1.0
    // / 4 is 0.5. An empty capture gives 0 instead of a division by zero.
    const auto rms = [frames](double p) { return frames > 0.0 ? std::sqrt(p / frames) : 0.0; };
    nlohmann::ordered_json out;
    out["file"] = *file_;
    out["listen"] = {node_.first, node_.second};
    out["sampleRate"] = audio_.captureRate();
    out["channels"] = HeadlessAudio::kChannels;
    out["seconds"] = frames / double(audio_.captureRate());
    out["peak"] = peak;
    out["rmsLeft"] = rms(power[0]);
    out["rmsRight"] = rms(power[1]);
    return out;
}

}  // namespace regolith
