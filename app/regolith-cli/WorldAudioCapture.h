#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/headless/HeadlessAudio.h"

namespace regolith {

class World;

// `world --capture-audio FILE.wav [--listen X,Z]`: the run's sound as the headless backend mixes
// it, heard with the camera centred on node X,Z (the map's centre by default) and written at the
// end as a 16-bit stereo WAV, so a battle can be listened to on a machine without a sound device.
class WorldAudioCapture {
public:
    static constexpr int kSampleRate = 22050;

    static bool Handles(std::string_view option) {
        return option == "--capture-audio" || option == "--listen";
    }
    // Nothing when the value is good; otherwise the problem.
    std::optional<std::string> Take(std::string_view option, std::string_view value);
    // The problem when the options do not go together.
    std::optional<std::string> Check() const;
    bool on() const { return file_.has_value(); }

    // After the first frame: the camera to the node and the recording started. The problem when
    // the node is off the map or the scene has no ears.
    std::optional<std::string> Start(World& world);
    // Before every later frame: the camera stays on the node whatever else would move it.
    void Hold(World& world) const;
    // After the run: the file written. The problem when it was not.
    std::optional<std::string> Finish();
    // What was written, with each side's loudness, for the report.
    nlohmann::ordered_json Json() const;

private:
    std::optional<std::string> file_;
    std::optional<std::pair<int, int>> listen_;
    std::pair<int, int> node_{0, 0};
    HeadlessAudio audio_;
};

}  // namespace regolith
