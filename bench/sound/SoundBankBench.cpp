// How long the game's start-up spends synthesising its sound bank, and the cost of one frame of
// mixing forty shots into a device buffer.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/SoundBank.h"
#include "platform/AudioBackend.h"
#include "platform/AudioClip.h"
#include "platform/VoiceMixer.h"

namespace {

using namespace regolith;

void BM_BuildSoundBank(benchmark::State& state) {
    std::size_t samples = 0;
    for (auto _ : state) {
        auto bank = SoundBank::Build();
        samples = 0;
        for (const auto& clip : bank->clips()) {
            samples += std::size_t(clip->samples());
        }
        benchmark::DoNotOptimize(bank);
    }
    state.counters["clips_MB"] = double(samples * sizeof(float)) / 1e6;
}
BENCHMARK(BM_BuildSoundBank)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MixFortyShotsOneFrame(benchmark::State& state) {
    const AudioClip* shot = SoundBank::Shared().Find("humanDesertEagleShotSound");
    std::vector<MixVoice> voices(40);
    for (std::size_t i = 0; i < voices.size(); ++i) {
        voices[i].voice.clip = shot;
        voices[i].voice.cursor = 0.001 * double(i);
    }
    std::vector<float> out(800 * 2);  // one 60 Hz frame of stereo at 48 kHz
    VoiceMixer mixer;
    for (auto _ : state) {
        std::fill(out.begin(), out.end(), 0.0f);
        mixer.Mix(out, 2, 48000, voices);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixFortyShotsOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
