// One frame of a battle's sound: 2 000 sources playing across a 512 map, gathered by the listener,
// placed, merged, capped and mixed into a 60 Hz frame of 48 kHz stereo, as the device backend does.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/SoundBank.h"
#include "platform/AudioBackend.h"
#include "platform/AudioClip.h"
#include "platform/AudioListener.h"
#include "platform/AudioSource.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/VoiceMixer.h"

namespace {

using namespace regolith;

// The SDL backend's work without the device: a frame's buffer, mixed and limited.
class FrameOutput : public AudioBackend {
public:
    void Render(std::span<const MixVoice> voices, float seconds) override {
        buffer.assign(std::size_t(seconds * 48000.0f) * 2, 0.0f);
        mixer.Mix(buffer, 2, 48000, voices);
    }
    std::vector<float> buffer;
    VoiceMixer mixer;
};

void BM_MixTwoThousandPlayingSources(benchmark::State& state) {
    const auto& clips = SoundBank::Shared().clips();
    Scene scene("battle");
    GameObject& focus = scene.CreateGameObject("CameraRig");
    focus.transform().SetPosition({256.0f, 0.0f, 256.0f});
    GameObject& camera = scene.CreateGameObject("Camera", &focus.transform());
    camera.transform().SetLocalPosition({0.0f, 34.6f, -20.0f});
    AudioListener& ears = camera.AddComponent<AudioListener>();
    ears.focus = &focus;
    FrameOutput out;
    ears.backend = &out;
    const auto sources = std::size_t(state.range(0));
    for (std::size_t i = 0; i < sources; ++i) {
        GameObject& o = scene.CreateGameObject("Unit");
        o.transform().SetPosition({float(i * 37 % 512), 0.0f, float(i * 101 % 512)});
        AudioSource& s = o.AddComponent<AudioSource>();
        s.spatialBlend = 1.0f;
        s.PlayOneShot(clips[i % clips.size()].get());
        // Spread over the first tenth of a second, so shots are caught at every stage.
        s.Advance(0.0001f * float(i % 1000));
    }
    Time::BeginFrame(1.0f / 60.0f);
    for (auto _ : state) {
        ears.Update();
        benchmark::DoNotOptimize(out.buffer.data());
    }
    state.counters["mixed"] = double(out.mixer.mixed().size());
}
BENCHMARK(BM_MixTwoThousandPlayingSources)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
