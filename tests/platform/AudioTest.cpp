/*
 * Follows sound from clips and sources through mixer buses and the listener to the mixed samples.
 * Source tests step voices by hand with Advance or through scene ticks, where the listener passes
 * sounding voices to a headless backend. The mixing tests skip the scene and feed voices straight
 * to the mixer, whose steps are merging voices of one clip, capping the count, summing and
 * limiting. Expected values are worked out from constant or very short clips, so a wrong gain or
 * cursor shows directly in the numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"
#include "platform/AudioBackend.h"
#include "platform/AudioClip.h"
#include "platform/AudioListener.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/Scene.h"
#include "platform/VoiceMixer.h"
#include "platform/headless/HeadlessAudio.h"

namespace regolith::test {
namespace {

// A constant value makes the mixed level independent of the cursor, so tests can read gains
// straight from the output. The frame count is cut to a whole number: 0.5 s at 1000 Hz gives 500
// frames.
AudioClip Tone(float seconds, int rate = 1000, int channels = 1, float value = 0.5f) {
    return AudioClip("tone",
                     std::vector<float>(std::size_t(seconds * float(rate)) * std::size_t(channels), value),
                     rate, channels);
}

class AudioTest : public EngineTest {
protected:
    // A new object is made on each call, so keep the reference to go on using the same source.
    // Sources are given clips by pointer, so a clip has to outlive the last Advance or Tick that
    // plays it.
    AudioSource& Source() { return scene.CreateGameObject("speaker").AddComponent<AudioSource>(); }
    Scene scene{"audio"};
};

// 4001 values in two channels make 2000 whole frames, and the odd value is dropped; at 2000 Hz
// that lasts 1 s. A rate or channel count of 0 is raised to 1, which keeps the length division
// defined.
TEST(AudioClipTest, LengthComesFromFramesAndRateAndPartialFramesAreDropped) {
    const AudioClip stereo("s", std::vector<float>(4001, 0.0f), 2000, 2);
    EXPECT_EQ(stereo.samples(), 2000);
    EXPECT_EQ(stereo.data().size(), 4000u);
    EXPECT_FLOAT_EQ(stereo.length(), 1.0f);
    const AudioClip odd("o", {0.1f, 0.2f}, 0, 0);
    EXPECT_EQ(odd.channels(), 1);
    EXPECT_EQ(odd.frequency(), 1);
}

TEST_F(AudioTest, AOneShotEndsAfterTheClipLengthScaledByPitch) {
    const AudioClip clip = Tone(0.5f);
    AudioSource& s = Source();
    s.PlayOneShot(&clip, 0.5f);
    s.PlayOneShot(nullptr);
    EXPECT_TRUE(s.isPlaying());
    s.Advance(0.3f);
    EXPECT_TRUE(s.isPlaying());
    s.Advance(0.25f);
    EXPECT_FALSE(s.isPlaying());

    // At double pitch the 0.5 s clip lasts 0.25 s: still playing after 0.2 s, over after 0.26 s.
    s.pitch = 2.0f;
    s.PlayOneShot(&clip);
    s.Advance(0.2f);
    EXPECT_TRUE(s.isPlaying());
    s.Advance(0.06f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapPlayRestartsAndStopEndsEverything) {
    const AudioClip shortClip = Tone(0.2f);
    const AudioClip longClip = Tone(1.0f);
    AudioSource& s = Source();
    s.clip = &longClip;
    s.Play();
    s.Advance(0.5f);
    EXPECT_NEAR(s.time(), 0.5f, 1e-6f);
    s.PlayOneShot(&shortClip);
    s.PlayOneShot(&shortClip);
    EXPECT_EQ(s.voices().size(), 3u);
    s.Play();  // restarts the main voice, leaves the one-shots
    EXPECT_EQ(s.time(), 0.0f);
    EXPECT_EQ(s.voices().size(), 3u);
    // The one-shots last 0.2 s and end here, while the restarted 1 s main voice is only at 0.3 s,
    // leaving one voice of three.
    s.Advance(0.3f);
    EXPECT_EQ(s.voices().size(), 1u);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());

    s.loop = true;
    s.Play();
    // Two full passes of the 1 s clip and a quarter of the third, so the cursor wraps to 0.25
    // rather than stopping at the end.
    s.Advance(2.25f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.25f, 1e-5f);
}

TEST_F(AudioTest, PlaybackRunsOnRealTimeInTheFrame) {
    const AudioClip clip = Tone(0.5f);
    // The clip and playOnAwake are set while the template builds the object, so the source is
    // already playing when Instantiate returns.
    const Template speaker{"speaker", [&clip](GameObject& o) {
                               auto& source = o.AddComponent<AudioSource>();
                               source.clip = &clip;
                               source.playOnAwake = true;
                           }};
    AudioSource& s = *scene.Instantiate(speaker).GetComponent<AudioSource>();
    EXPECT_TRUE(s.isPlaying());
    Time::SetTimeScale(0.0f);  // a paused game still finishes its sounds
    // Six ticks make 0.6 s of real time, past the 0.5 s clip. With a time scale of 0, playback
    // driven by scaled time would never end.
    for (int i = 0; i < 6; ++i) {
        scene.Tick(0.1f);
    }
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, MixerParametersAreDecibelsOnTheirBus) {
    auto mixer = AudioMixer::CreateMusicAndEffects("MusicVol", "SoundsVol");
    AudioMixerGroup* music = mixer->FindGroup("Music");
    AudioMixerGroup* effects = mixer->FindGroup("Effects");
    ASSERT_NE(music, nullptr);
    ASSERT_NE(effects, nullptr);
    float dB = 1.0f;
    ASSERT_TRUE(mixer->GetFloat("MusicVol", dB));
    EXPECT_EQ(dB, 0.0f);
    EXPECT_TRUE(mixer->SetFloat("MusicVol", -20.0f));
    EXPECT_TRUE(mixer->SetFloat("SoundsVol", -80.0f));
    // The master bus is not reachable by name, so both calls fail; its level is set through
    // master() instead.
    EXPECT_FALSE(mixer->SetFloat("Master", -5.0f));
    EXPECT_FALSE(mixer->GetFloat("Master", dB));
    ASSERT_TRUE(mixer->GetFloat("MusicVol", dB));
    EXPECT_EQ(dB, -20.0f);
    EXPECT_NEAR(music->gain(), 0.1f, 1e-6f);
    // The plain conversion would give 0.0001 at -80 dB, but the gain must be exactly 0.
    EXPECT_EQ(effects->gain(), 0.0f);  // -80 dB is silence
    mixer->master().SetVolumeDb(-6.0f);
    // Bus gains multiply down from the master: -20 dB is 0.1 and -6 dB is about 0.501, giving
    // about 0.0501.
    EXPECT_NEAR(music->gain(), 0.1f * 0.501187f, 1e-5f);
    // A level below the floor is accepted and clamped, so the call returns true and reading it
    // back gives kMinDb.
    EXPECT_TRUE(mixer->SetFloat("MusicVol", -500.0f));
    mixer->GetFloat("MusicVol", dB);
    EXPECT_EQ(dB, AudioMixer::kMinDb);

    const AudioClip clip = Tone(1.0f);
    AudioSource& s = Source();
    s.outputAudioMixerGroup = music;
    s.volume = 0.5f;
    // Both buses go back to 0 dB, a gain of 1, so the voice volume below is just source volume
    // times one-shot scale: 0.5 * 0.5 = 0.25.
    mixer->SetFloat("MusicVol", 0.0f);
    mixer->master().SetVolumeDb(0.0f);
    s.PlayOneShot(&clip, 0.5f);
    ASSERT_EQ(s.voices().size(), 1u);
    EXPECT_NEAR(s.voices()[0].volume, 0.25f, 1e-6f);
    // Muting after the start still silences the voice, because its volume reflects the source's
    // current settings and not those at PlayOneShot.
    s.mute = true;
    EXPECT_EQ(s.voices()[0].volume, 0.0f);
}

TEST_F(AudioTest, TheListenerHandsSoundingVoicesToTheBackend) {
    HeadlessAudio out;
    scene.CreateGameObject("camera").AddComponent<AudioListener>().backend = &out;
    const AudioClip clip = Tone(0.25f);
    AudioSource& s = Source();
    scene.Tick(0.1f);
    EXPECT_EQ(out.lastVoiceCount(), 0u);
    s.PlayOneShot(&clip);
    scene.Tick(0.1f);
    EXPECT_EQ(out.lastVoiceCount(), 1u);
    for (int i = 0; i < 5; ++i) {
        scene.Tick(0.1f);
    }
    EXPECT_EQ(out.lastVoiceCount(), 0u);
    // Seven ticks of 0.1 s. Ticks without voices count too, as the backend is driven even in
    // silence.
    EXPECT_NEAR(out.renderedSeconds(), 0.7, 1e-5);
    EXPECT_GE(out.framesWithSound(), 2u);
}

TEST(AudioMixTest, VoicesAreSummedAtTheirGainPitchAndChannels) {
    const AudioClip ramp("ramp", {0.0f, 1.0f, 2.0f, 3.0f}, 4, 1);
    std::vector<float> out(8, 0.0f);  // 4 stereo frames
    MixVoice v;
    v.voice.clip = &ramp;
    v.voice.volume = 0.5f;
    v.voice.pitch = 0.5f;  // half speed at the same rate: halfway samples interpolated
    // Clip and output both run at 4 Hz, so pitch 0.5 reads frames 0, 0.5, 1 and 1.5. Halved by the
    // volume they give 0, 0.25, 0.5 and 0.75, and the mono clip goes to both sides.
    MixVoicesInto(out, 2, 4, std::span<const MixVoice>(&v, 1));
    const std::vector<float> expected{0, 0, 0.25f, 0.25f, 0.5f, 0.5f, 0.75f, 0.75f};
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
    }
    std::vector<float> tail(4, 1.0f);
    v.voice.pitch = 1.0f;
    v.voice.volume = 1.0f;
    // The cursor is in seconds: 0.5 s at 4 Hz is frame 2. Samples 2 and 3 are added to the 1.0
    // already in the buffer, and frames past the clip's end are left as they were. No limiting
    // happens at this stage.
    v.voice.cursor = 0.5;  // two frames left
    MixVoicesInto(tail, 1, 4, std::span<const MixVoice>(&v, 1));
    EXPECT_EQ(tail, (std::vector<float>{3.0f, 4.0f, 1.0f, 1.0f}));
}

TEST(AudioMixTest, FortyLoudVoicesAtOnceStayUnderTheCeilingAndKeepTheirShape) {
    // A 440 Hz sine at full scale, forty times over: a plain sum would reach 40.
    std::vector<float> sine(2205);
    for (std::size_t i = 0; i < sine.size(); ++i) {
        sine[i] = std::sin(6.2831853f * 440.0f * float(i) / 22050.0f);
    }
    const AudioClip clip("sine", sine, 22050, 1);
    std::vector<MixVoice> voices(40);
    for (MixVoice& v : voices) {
        v.voice.clip = &clip;
    }
    std::vector<float> out(2205, 0.0f);
    VoiceMixer mixer;
    // The voices share a clip and a cursor, so they merge by power to about sqrt(40) = 6.3 times
    // full scale. That is still far over the ceiling, so the limiter has work to do.
    mixer.Mix(out, 1, 22050, voices);
    float peak = 0.0f;
    for (const float s : out) {
        peak = std::max(peak, std::abs(s));
    }
    EXPECT_LE(peak, AudioLimiter::kCeiling + 1e-6f);
    EXPECT_GT(peak, 0.9f);
    // Limited, not clipped: the zero crossings of the sine are where they were.
    int crossings = 0;
    for (std::size_t i = 1; i < out.size(); ++i) {
        crossings += (out[i - 1] < 0.0f) != (out[i] < 0.0f) ? 1 : 0;
    }
    // 0.1 s of 440 Hz is 44 cycles with two sign changes each, hence 88; the margin covers the
    // ends of the buffer.
    EXPECT_NEAR(crossings, 88, 2);
}

TEST(AudioMixTest, PastTheVoiceCapTheVoicesHeardQuietestAreDropped) {
    // Clips of their own, so that no two voices merge: only the cap decides.
    std::vector<AudioClip> clips;
    const std::size_t count = VoiceMixer::kMaxMixedVoices + 8;
    for (std::size_t i = 0; i < count; ++i) {
        clips.emplace_back("c" + std::to_string(i), std::vector<float>(4, i % 2 == 0 ? 1.0f : 0.5f), 4, 1);
    }
    struct Case {
        const char* what;
        float volume;
        float side;
        float clipValue;
    };
    // Eight voices heard faintly among louder ones, each faint for a different reason.
    const Case faint[] = {{"low volume", 0.001f, 1.0f, 1.0f}, {"far away", 1.0f, 0.001f, 1.0f}};
    // The ranking must weigh volume, side gain and clip level together. By volume alone, the far
    // voices at 1.0 would beat the others at 0.01 and survive the cap.
    for (const Case& c : faint) {
        std::vector<MixVoice> voices(count);
        float expected = 0.0f;
        for (std::size_t i = 0; i < count; ++i) {
            voices[i].voice.clip = &clips[i];
            // Picks voices 0, 5, 10 up to 35, scattered so that dropping simply the first or last
            // eight would fail.
            const bool quiet = i % 5 == 0 && i / 5 < 8;
            voices[i].voice.volume = quiet ? c.volume : 0.01f;
            voices[i].left = voices[i].right = quiet ? c.side : 1.0f;
            // Loud voices add 0.01 or 0.005 and faint ones at most 0.001. Even the smallest faint
            // share, 0.0005, exceeds the tolerance below, so one wrongly kept voice is noticed.
            expected += quiet ? 0.0f : voices[i].voice.volume * clips[i].data()[0];
        }
        std::vector<float> out(1, 0.0f);
        VoiceMixer mixer;
        mixer.Mix(out, 1, 4, voices);
        EXPECT_EQ(mixer.mixed().size(), VoiceMixer::kMaxMixedVoices) << c.what;
        EXPECT_NEAR(out[0], expected, 1e-5f) << c.what;
    }
}

TEST(AudioMixTest, AHundredVoicesOfOneClipMergeIntoAFewWithTheirPowerOnEachSide) {
    const AudioClip shot("shot", std::vector<float>(2000, 0.5f), 1000, 1);
    const AudioClip other("other", std::vector<float>(2000, 0.5f), 1000, 1);
    // Rifles on both flanks, firing over a second: fifty hard left, fifty hard right.
    std::vector<MixVoice> voices(100);
    for (std::size_t i = 0; i < voices.size(); ++i) {
        voices[i].voice.clip = &shot;
        voices[i].voice.volume = 0.1f;
        voices[i].voice.cursor = 0.01 * double(i);
        // Sides alternate between neighbouring cursors, so voices merged by closeness in time come
        // from both flanks.
        voices[i].left = i % 2 == 0 ? 1.0f : 0.0f;
        voices[i].right = i % 2 == 0 ? 0.0f : 1.0f;
    }
    voices.push_back({AudioVoice{&other, 0.0, 0.3f}, 1.0f, 1.0f});
    std::vector<float> out(2, 0.0f);
    VoiceMixer mixer;
    mixer.Mix(out, 2, 1000, voices);
    double left = 0.0, right = 0.0;
    std::size_t shots = 0, spread = 0;
    for (const MixVoice& v : mixer.mixed()) {
        if (v.voice.clip != &shot) {
            EXPECT_FLOAT_EQ(v.voice.volume * v.left, 0.3f);  // another clip is left alone
            continue;
        }
        ++shots;
        spread += v.left > 0.0f && v.right > 0.0f ? 1 : 0;
        // Volume and side gain are multiplied before squaring, since only their product is heard;
        // how a merged voice splits its level between them does not matter.
        left += double(v.voice.volume * v.left) * double(v.voice.volume * v.left);
        right += double(v.voice.volume * v.right) * double(v.voice.volume * v.right);
    }
    EXPECT_EQ(shots, VoiceMixer::kMaxVoicesPerClip);
    EXPECT_EQ(spread, shots);
    // Fifty voices of 0.1 carry a power of 50 * 0.01 = 0.5 on their side, and merging must keep
    // that sum.
    EXPECT_NEAR(left, 50 * 0.01, 1e-4);
    EXPECT_NEAR(right, 50 * 0.01, 1e-4);
}

TEST(AudioMixTest, VoicesStartedTogetherPlayAsOneFromTheEarliestAndLaterOnesStayApart) {
    const AudioClip shot("shot", std::vector<float>(1000, 0.5f), 1000, 1);
    // A larger cursor means an earlier start. 0.0, 0.01 and 0.03 fall in one window and play on
    // from 0.03, while 0.2 stays a voice of its own.
    const double cursors[] = {0.0, 0.2, 0.01, 0.03};
    std::vector<MixVoice> voices;
    for (const double c : cursors) {
        voices.push_back({AudioVoice{&shot, c, 0.5f}, 1.0f, 1.0f});
    }
    std::vector<float> out(2, 0.0f);
    VoiceMixer mixer;
    mixer.Mix(out, 2, 1000, voices);
    ASSERT_EQ(mixer.mixed().size(), 2u);
    // In the order handed in: the first voice speaks for the three that started within the window.
    EXPECT_DOUBLE_EQ(mixer.mixed()[0].voice.cursor, 0.03);
    EXPECT_NEAR(mixer.mixed()[0].voice.volume * mixer.mixed()[0].left, 0.5f * std::sqrt(3.0f), 1e-5f);
    EXPECT_DOUBLE_EQ(mixer.mixed()[1].voice.cursor, 0.2);
    // The clip's sample 0.5 times the voice level 0.5, times sqrt(3) for the merged three plus 1
    // for the lone voice: about 0.68, low enough to pass the limiter unchanged.
    EXPECT_NEAR(out[0], 0.5f * 0.5f * (std::sqrt(3.0f) + 1.0f), 1e-5f);
}

TEST(AudioMixTest, TheLimiterLeavesQuietSoundAlone) {
    std::vector<float> quiet{0.1f, -0.2f, 0.3f, -0.4f};
    const std::vector<float> before = quiet;
    AudioLimiter limiter;
    limiter.Process(quiet, 1, 22050);
    // Exact equality holds because a gain of 1 leaves samples bit for bit the same; a limiter that
    // rescaled quiet sound would fail here.
    EXPECT_EQ(quiet, before);
    EXPECT_FLOAT_EQ(limiter.gain(), 1.0f);
}

TEST(AudioWavTest, SixteenBitPcmWithTheClipsRateAndChannels) {
    const AudioClip clip("c", {0.0f, 1.0f, -1.0f, 2.0f}, 22050, 2);
    const std::vector<std::uint8_t> wav = EncodeWav16(clip);
    ASSERT_EQ(wav.size(), 44u + 8u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    // WAV fields are little-endian, so they are put together byte by byte, which works whatever
    // the host's byte order.
    const auto u16 = [&wav](std::size_t at) { return unsigned(wav[at]) | unsigned(wav[at + 1]) << 8; };
    const auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    // The RIFF size leaves out its own first 8 bytes: 44 + 8 - 8 = 44.
    EXPECT_EQ(u32(4), 36u + 8u);
    EXPECT_EQ(u16(20), 1u);      // PCM
    EXPECT_EQ(u16(22), 2u);      // channels
    EXPECT_EQ(u32(24), 22050u);  // rate
    EXPECT_EQ(u32(28), 88200u);  // bytes per second
    EXPECT_EQ(u16(34), 16u);     // bits
    EXPECT_EQ(u32(40), 8u);      // data bytes
    EXPECT_EQ(u16(44), 0u);
    EXPECT_EQ(u16(46), 32767u);
    // Scaling by 32767 both ways keeps the range symmetric, so -1.0 does not become -32768.
    EXPECT_EQ(u16(48), 0x8001u);  // -32767
    EXPECT_EQ(u16(50), 32767u);   // 2.0 clamped
}

TEST_F(AudioTest, TheHeadlessOutputRecordsWhatWasMixedAtItsRate) {
    HeadlessAudio out;
    AudioListener& ears = scene.CreateGameObject("camera").AddComponent<AudioListener>();
    ears.backend = &out;
    AudioMixer mixer;
    AudioMixerGroup& effects = mixer.AddGroup("Effects");
    ears.defaultOutput = &effects;
    const AudioClip clip = Tone(1.0f, 1000, 1, 0.5f);
    AudioSource& s = Source();
    // Capture starts before the first tick, so the sample count below covers exactly the three
    // frames.
    out.StartCapture(1000);
    s.PlayOneShot(&clip);
    for (int i = 0; i < 3; ++i) {
        scene.Tick(1.0f / 60.0f);
    }
    // Three frames of 1/60 s at 1000 Hz: 50 stereo frames, the fractions carried over; a flat
    // sound is as loud on both sides as its clip.
    ASSERT_EQ(out.captured().size(), 100u);
    // Samples are interleaved, so 20 and 21 are the left and right of frame 10.
    EXPECT_NEAR(out.captured()[20], 0.5f, 1e-6f);
    EXPECT_NEAR(out.captured()[21], 0.5f, 1e-6f);
    // A source without a bus of its own follows the listener's default bus.
    effects.SetVolumeDb(-20.0f);
    scene.Tick(1.0f / 60.0f);
    // The bus change reaches a voice already playing: -20 dB is a gain of 0.1, so 0.5 becomes 0.05
    // in the next tick.
    EXPECT_NEAR(out.captured().back(), 0.05f, 1e-6f);
}

}  // namespace
}  // namespace regolith::test
