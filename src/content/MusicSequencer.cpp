/*
 * Composes a music track as one sample buffer from a small table of tempo, key, chords and
 * options. Short drum hits are rendered once and reused, while pads, bass and arpeggio notes are
 * rendered for each chord or note. Everything is mixed into the output at times in seconds counted
 * from the start, walking through bars, beats and eighths. A longer pad on the first chord closes
 * the track, and the finishing step then runs over the whole mix.
 */
#include "content/MusicSequencer.h"

#include <array>
#include <cmath>

namespace regolith::synth {

namespace {

struct Chord {
    int root;  // semitones above the key
    bool minor;
};

struct TrackShape {
    float bpm;
    float keyHz;  // frequency of semitone 0
    std::array<Chord, 4> progression;
    int bars;
    bool snare;
    bool arpBell;  // bell arpeggio instead of a pluck
    float padCutoff;
    std::uint32_t seed;
};

// The four chords repeat for as many bars as the track has. With 10 bars the last one plays the
// second chord (9 % 4 = 1), and the closing pad returns to the first.
constexpr std::array<TrackShape, kMusicTracks> kTracks = {{
    // Slow and wide: the moon at night.
    {84.0f, 110.0f, {{{0, true}, {8, false}, {3, false}, {10, false}}}, 8, false, false, 900.0f, 11},
    // A march for the armies.
    {112.0f, 146.83f, {{{0, true}, {8, false}, {3, false}, {10, false}}}, 10, true, false, 1400.0f, 23},
    // Strange lights in the sky.
    {96.0f, 82.41f, {{{0, true}, {8, false}, {5, true}, {7, false}}}, 8, false, true, 1100.0f, 37},
}};

// Equal temperament: 12 semitones double the frequency, so 110 Hz becomes 220 Hz.
float Hz(float keyHz, int semitones) {
    return keyHz * std::pow(2.0f, float(semitones) / 12.0f);
}

// Root, third and fifth in semitones above the key. {0, true} gives 0, 3, 7 and {8, false} gives
// 8, 12, 15.
std::array<int, 3> Triad(const Chord& c) {
    return {c.root, c.root + (c.minor ? 3 : 4), c.root + 7};
}

Buffer Kick() {
    Buffer b(std::size_t(Frames(0.3f)));
    Osc o;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(int(i));
        b[i] = o.Sine(Glide(t, 0.12f, 140.0f, 45.0f)) * Decay(t, 0.09f);
    }
    return b;
}

Buffer Hat(std::uint32_t seed) {
    Buffer b(std::size_t(Frames(0.06f)));
    Noise n(seed);
    OnePole hp;
    for (std::size_t i = 0; i < b.size(); ++i) {
        b[i] = hp.High(n.White(), 6000.0f) * Decay(TimeOf(int(i)), 0.015f);
    }
    return b;
}

Buffer Snare(std::uint32_t seed) {
    Buffer b(std::size_t(Frames(0.2f)));
    Noise n(seed);
    OnePole hp;
    Osc o;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(int(i));
        b[i] = (hp.High(n.White(), 1800.0f) * 0.8f + o.Sine(190.0f) * 0.5f) * Decay(t, 0.05f);
    }
    return b;
}

Buffer Bass(float hz, float seconds) {
    Buffer b(std::size_t(Frames(seconds)));
    Osc o;
    OnePole lp;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(int(i));
        b[i] = lp.Low(o.Saw(hz), 300.0f + 900.0f * Decay(t, 0.08f)) * Window(t, seconds, 0.005f, 0.05f);
    }
    return b;
}

Buffer Pad(const std::array<int, 3>& triad, float keyHz, float seconds, float cutoff) {
    Buffer b(std::size_t(Frames(seconds)));
    std::array<Osc, 6> oscs = {Osc(0.0f), Osc(0.1f), Osc(0.2f), Osc(0.3f), Osc(0.4f), Osc(0.5f)};
    Svf lp;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(int(i));
        float v = 0.0f;
        for (int k = 0; k < 3; ++k) {
            // Each note is played by two saws, 0.3 percent below and above its pitch. At 220 Hz
            // that is 219.34 and 220.66, which beat slowly against each other and make the pad
            // sound wide.
            const float hz = Hz(keyHz * 2.0f, triad[std::size_t(k)]);
            v += oscs[std::size_t(2 * k)].Saw(hz * 0.997f) + oscs[std::size_t(2 * k + 1)].Saw(hz * 1.003f);
        }
        b[i] = lp.Process(v, cutoff, 0.8f).low * Window(t, seconds, seconds * 0.25f, seconds * 0.3f);
    }
    return b;
}

Buffer ArpNote(float hz, float seconds, bool bell, std::uint32_t seed) {
    Buffer b(std::size_t(Frames(seconds)));
    Osc a;
    Osc c(0.3f);
    Pluck p(hz, seed, 0.993f);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(int(i));
        b[i] = bell ? (a.Sine(hz) + 0.3f * c.Sine(hz * 3.01f)) * Decay(t, 0.18f) : p.Next();
    }
    return b;
}

}  // namespace

Buffer MusicTrack(int track) {
    // Wraps any number into the table, negative ones too: with three tracks, -1 gives 2 and 3
    // gives 0.
    const TrackShape& s = kTracks[std::size_t(((track % kMusicTracks) + kMusicTracks) % kMusicTracks)];
    const float beat = 60.0f / s.bpm;
    const float bar = 4.0f * beat;
    Buffer out;
    const Buffer kick = Kick();
    const Buffer hat = Hat(s.seed);
    const Buffer snare = Snare(s.seed + 1);
    // Counts up with every arpeggio note, so no two notes of a track get the same seed, yet the
    // same track always gets the same series.
    std::uint32_t noteSeed = s.seed * 100;
    for (int b = 0; b < s.bars; ++b) {
        const Chord& chord = s.progression[std::size_t(b % 4)];
        const auto triad = Triad(chord);
        const float t0 = float(b) * bar;
        MixAt(out, Pad(triad, s.keyHz, bar, s.padCutoff), t0, 0.08f);
        for (int beatIndex = 0; beatIndex < 4; ++beatIndex) {
            const float tb = t0 + float(beatIndex) * beat;
            // The opening bar is pad only, so the track fades in rather than starting on a hit.
            if (b > 0) {
                // Kick on the first and third beats, snare on the other two if the track has one.
                // The hat falls half a beat after each.
                if (beatIndex % 2 == 0) {
                    MixAt(out, kick, tb, 0.7f);
                } else if (s.snare) {
                    MixAt(out, snare, tb, 0.35f);
                }
                MixAt(out, hat, tb + 0.5f * beat, 0.12f);
                MixAt(out, Bass(Hz(s.keyHz * 0.5f, chord.root), beat * 0.9f), tb, 0.3f);
            }
            // Stands outside the test for the opening bar, so the arpeggio plays from the very
            // start.
            for (int eighth = 0; eighth < 2; ++eighth) {
                const int step = beatIndex * 2 + eighth;
                // Up the triad and an octave, then back down.
                static constexpr std::array<int, 8> kPattern = {0, 1, 2, 3, 2, 1, 0, 1};
                const int tone = kPattern[std::size_t(step)];
                // Tone 3 is the root an octave up. For the triad 0, 3, 7 a bar plays 0, 3, 7, 12,
                // 7, 3, 0, 3.
                const int semis = tone == 3 ? triad[0] + 12 : triad[std::size_t(tone)];
                // A note lasts 0.9 of a beat while the next starts after half a beat, so
                // neighbours overlap.
                MixAt(out, ArpNote(Hz(s.keyHz * 4.0f, semis), beat * 0.9f, s.arpBell, noteSeed++),
                      tb + float(eighth) * 0.5f * beat, 0.12f);
            }
        }
    }
    // Let the last chord ring out.
    MixAt(out, Pad(Triad(s.progression[0]), s.keyHz, bar * 1.5f, s.padCutoff), float(s.bars) * bar, 0.08f);
    // Must come last, once every layer is in the mix.
    Finish(out, 0.7f);
    return out;
}

}  // namespace regolith::synth
