/*
 * Judges the clips of the sound bank by measuring their samples. Each clip is reduced to a few
 * figures (length, peak, mean level and zero crossings), which are held against fixed limits or
 * against those of other clips. Further tests wire the bank into a sound library and a music
 * controller, and build a second bank to compare it with the shared one sample by sample. The
 * tests only read the shared bank, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/SoundBank.h"
#include "platform/AudioClip.h"
#include "presentation/MusicController.h"
#include "presentation/SoundLibrary.h"

namespace regolith {
namespace {

struct Measure {
    double seconds = 0.0;
    double peak = 0.0;
    double rms = 0.0;
    // Zero crossings per second: a rough brightness that tells a thud from a hiss.
    double crossings = 0.0;
};

Measure Of(const AudioClip& clip) {
    Measure m;
    const auto data = clip.data();
    m.seconds = double(clip.length());
    double sum = 0.0;
    int crossings = 0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        m.peak = std::max(m.peak, double(std::abs(data[i])));
        sum += double(data[i]) * double(data[i]);
        // Zero counts as positive, so a wave that touches zero and turns back up is no crossing,
        // while a step from -0.1 to 0 is one.
        if (i > 0 && (data[i - 1] < 0.0f) != (data[i] < 0.0f)) {
            ++crossings;
        }
    }
    // An empty clip gives 0 here and for the crossings, instead of a division by zero.
    m.rms = data.empty() ? 0.0 : std::sqrt(sum / double(data.size()));
    m.crossings = m.seconds > 0.0 ? double(crossings) / m.seconds : 0.0;
    return m;
}

bool IsMusic(const AudioClip& clip) {
    return clip.name.rfind("dashboardMusicList", 0) == 0;
}

TEST(SoundBankTest, EveryClipSoundsForAPlausibleTimeAndNeverClips) {
    const SoundBank& bank = SoundBank::Shared();
    ASSERT_GE(bank.clips().size(), 80u);
    std::set<std::string> names;
    for (const auto& clip : bank.clips()) {
        SCOPED_TRACE(clip->name);
        // Clips are looked up by name, so with a name used twice one of the two could not be told
        // from the other.
        EXPECT_TRUE(names.insert(clip->name).second) << "two clips share a name";
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->frequency(), SoundBank::sampleRate);
        const Measure m = Of(*clip);
        if (IsMusic(*clip)) {
            EXPECT_GE(m.seconds, 15.0);
            EXPECT_LE(m.seconds, 40.0);
        } else {
            EXPECT_GE(m.seconds, 0.04);
            EXPECT_LE(m.seconds, 5.0);
        }
        // The limits work together: the peak may not pass full scale, has to reach half of it, and
        // the mean level rules out a lone spike in near silence.
        EXPECT_LE(m.peak, 1.0);
        EXPECT_GT(m.peak, 0.5);
        EXPECT_GT(m.rms, 0.01);
        // The peak alone does not reveal a NaN, since std::max keeps the old value when the
        // comparison fails. The assertion stops at the first bad sample instead of reporting
        // thousands.
        for (const float s : clip->data()) {
            ASSERT_TRUE(std::isfinite(s));
        }
    }
}

TEST(SoundBankTest, NoTwoClipsAreAlike) {
    const auto& clips = SoundBank::Shared().clips();
    std::vector<Measure> measures;
    for (const auto& clip : clips) {
        measures.push_back(Of(*clip));
    }
    for (std::size_t a = 0; a < clips.size(); ++a) {
        // Starting at a + 1 compares each pair once and no clip with itself; 80 clips make 3160
        // pairs.
        for (std::size_t b = a + 1; b < clips.size(); ++b) {
            const auto x = clips[a]->data();
            const auto y = clips[b]->data();
            EXPECT_FALSE(std::equal(x.begin(), x.end(), y.begin(), y.end()))
                << clips[a]->name << " and " << clips[b]->name;
            // Same length, loudness and brightness would be near-copies even if not equal sample
            // for sample.
            const Measure& mx = measures[a];
            const Measure& my = measures[b];
            // Clips count as near-copies only if all three figures agree. The lengths may differ
            // by under a millisecond, the other two by under one percent: at 1000 crossings a
            // second, fewer than 10.
            EXPECT_FALSE(std::abs(mx.seconds - my.seconds) < 1e-3 &&
                         std::abs(mx.crossings - my.crossings) < 0.01 * mx.crossings &&
                         std::abs(mx.rms - my.rms) < 0.01 * mx.rms)
                << clips[a]->name << " and " << clips[b]->name;
        }
    }
}

TEST(SoundBankTest, FamiliesSoundLikeWhatTheyAre) {
    const SoundBank& bank = SoundBank::Shared();
    // A missing name fails the test here and yields zeros, so the remaining comparisons still run
    // without a null pointer.
    const auto of = [&bank](const char* name) {
        const AudioClip* clip = bank.Find(name);
        EXPECT_NE(clip, nullptr) << name;
        return clip != nullptr ? Of(*clip) : Measure{};
    };
    // A nuke outlasts a fuse bomb; a knife swish is brighter than a body thud.
    EXPECT_GT(of("nukeImpactSound").seconds, 3.0 * of("fitilImpactSound").seconds);
    EXPECT_GT(of("humanKnifeShotSound").crossings, 4.0 * of("bodyImpactSound").crossings);
    // The sniper's echo makes it longer than a pistol.
    EXPECT_GT(of("humanSniperShotSound").seconds, 2.0 * of("humanBeretaShotSound").seconds);
    EXPECT_LT(of("uiClickSound").seconds, 0.1);
}

// Loudness of a clip's first half second, where a blast must hit hardest.
double OpeningRms(const AudioClip& clip) {
    const auto data = clip.data();
    // A clip shorter than half a second is averaged over its own samples, so the silence after it
    // does not make it seem quieter.
    const std::size_t n = std::min(data.size(), std::size_t(SoundBank::sampleRate / 2));
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += double(data[i]) * double(data[i]);
    }
    return n == 0 ? 0.0 : std::sqrt(sum / double(n));
}

TEST(SoundBankTest, TheNukeLeadsWithItsBlastLouderThanAnyDeathCry) {
    const SoundBank& bank = SoundBank::Shared();
    const AudioClip* nuke = bank.Find("nukeImpactSound");
    ASSERT_NE(nuke, nullptr);
    int cries = 0;
    for (const auto& clip : bank.clips()) {
        if (clip->name.find("DieSounds") == std::string::npos) {
            continue;
        }
        ++cries;
        // The factor asks for a lead of ten percent, so a nuke that is merely level with a cry
        // fails.
        EXPECT_GT(OpeningRms(*nuke), 1.1 * OpeningRms(*clip)) << clip->name;
    }
    // Without this count the test would pass with nothing compared if the clips were renamed.
    EXPECT_GE(cries, 6);
}

TEST(SoundBankTest, EveryFieldAndListOfTheLibraryIsFilled) {
    SoundLibrary library;
    EXPECT_EQ(SoundBank::Shared().WireInto(library), 0);
    EXPECT_EQ(library.humanSpawnSounds.size(), 2u);
    EXPECT_EQ(library.paintSounds.size(), 3u);
    // Compared by pointer: the library refers to the bank's own clip and not to a copy, so the
    // bank has to outlive it.
    EXPECT_EQ(library.humanBuildingSound, SoundBank::Shared().Find("humanBuildingSound"));
    MusicController music;
    SoundBank::Shared().WireInto(music);
    EXPECT_EQ(music.dashboardMusicList.size(), 3u);
}

TEST(SoundBankTest, TheBankIsTheSameOnEveryBuild) {
    // A fresh bank is made beside the shared one. Anything in the making that depends on the clock
    // or on earlier random draws would show as a differing sample.
    const auto again = SoundBank::Build();
    const SoundBank& shared = SoundBank::Shared();
    ASSERT_EQ(again->clips().size(), shared.clips().size());
    for (std::size_t i = 0; i < shared.clips().size(); ++i) {
        const auto x = again->clips()[i]->data();
        const auto y = shared.clips()[i]->data();
        EXPECT_TRUE(std::equal(x.begin(), x.end(), y.begin(), y.end())) << shared.clips()[i]->name;
    }
}

}  // namespace
}  // namespace regolith
