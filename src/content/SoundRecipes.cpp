/*
 * Synthesises effects and note phrases sample by sample. Each recipe sizes a buffer from its
 * duration, seeds its noise, and creates oscillators and filters outside the sample loop, because
 * they carry state from one sample to the next. The loop turns the index into seconds, shapes the
 * sources and stores one value. Finish comes last, once every layer is mixed, with the level
 * chosen for that sound. Extra or reordered noise draws change the random values that later steps
 * receive.
 */
#include "content/SoundRecipes.h"

#include <algorithm>
#include <vector>

namespace regolith::synth {

namespace {

constexpr float kPi = 3.14159265f;

// A squared sine hump: 0 at both ends, 1 at length / 2 and 0.5 at length / 4. The clamp holds it
// at 0 outside that span, where the sine would start another hump. `length` must be above zero.
float Bell(float t, float length) {
    const float u = std::clamp(t / length, 0.0f, 1.0f);
    const float s = std::sin(kPi * u);
    return s * s;
}

// Picks the waveform at run time. The oscillator takes a frequency and no time, so its phase lives
// in `o`: call this once per sample for each oscillator, or the pitch changes.
float WaveAt(Osc& o, Wave w, float hz) {
    switch (w) {
        case Wave::sine:
            return o.Sine(hz);
        case Wave::square:
            return o.Square(hz);
        case Wave::saw:
            return o.Saw(hz);
        case Wave::triangle:
            return o.Triangle(hz);
    }
    return 0.0f;
}

}  // namespace

Buffer Explosion(const ExplosionShape& s) {
    Buffer b(std::size_t(Frames(s.seconds)));
    Noise n(s.seed);
    Svf roar;
    Svf rumble;
    OnePole crackleHp;
    Osc thump;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(int(i));
        // This envelope covers the body and rumble only; the sub thump and the crackle are added
        // outside it and follow their own decays.
        const float env = Attack(t, 0.004f) * Decay(t, s.tau) * Window(t, s.seconds, 0.0f, 0.1f);
        // The flash is bright for a moment; the roar that follows is low.
        float cutoff = Glide(t, s.tau * 1.5f, s.brightness, 150.0f);
        if (s.wobbleHz > 0.0f) {
            // The factor swings between 0.2 and 1.0. The extra (1 + t) makes the wobble speed up:
            // its momentary rate is wobbleHz * (1 + 2t), so it has doubled after half a second.
            cutoff *= 0.6f + 0.4f * std::sin(kTwoPi * s.wobbleHz * t * (1.0f + t));
        }
        const float w = n.White();
        const float body = roar.Process(w, cutoff, 0.8f).low;
        const float low = rumble.Process(w, 90.0f, 1.2f).low * 2.0f;
        const float sub = thump.Sine(Glide(t, 0.5f, s.thumpHz, 28.0f)) * Decay(t, 0.22f) * s.thumpGain;
        float crack = 0.0f;
        // The threshold shrinks along with the decay, so the random spikes thin out as the blast
        // fades.
        if (n.Unit() < s.crackle * Decay(t, s.tau * 0.6f)) {
            crack = n.White() * 1.5f;
        }
        // The filter runs on silent samples too, so its state stays continuous between spikes.
        crack = crackleHp.High(crack, 1500.0f);
        b[i] = env * (body + low * Decay(t, s.tau * 2.0f)) + sub + crack * Decay(t, s.tau);
    }
    Finish(b, 0.95f);
    return b;
}

Buffer Gunshot(const GunshotShape& s) {
    Buffer b(std::size_t(Frames(s.seconds)));
    Noise n(s.seed);
    OnePole crackHp;
    Svf bodyLp;
    OnePole tailLp;
    Osc body;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(int(i));
        // One noise value feeds crack, boom and tail, so the three layers come from the same burst
        // and differ in filter and decay.
        const float w = n.White();
        const float crack = crackHp.High(w, s.crackHz) * Decay(t, s.crackTau) * 1.4f;
        // The boom joins filtered noise to a sine that drops an octave, for example from 120 to 60
        // Hz.
        const float boom = (bodyLp.Process(w, s.bodyHz * 5.0f, 1.0f).low * 1.5f +
                            body.Sine(Glide(t, 0.1f, s.bodyHz, s.bodyHz * 0.5f)) * 0.8f) *
                           Decay(t, s.bodyTau);
        const float tail = tailLp.Low(w, s.tailHz) * Decay(t, s.tailTau) * 0.8f;
        b[i] = (crack + boom + tail) * Attack(t, 0.0005f);
    }
    if (s.echo > 0.0f) {
        // Two soft, darker returns from far away.
        Buffer dry = b;
        // The copy is darkened in place and both returns are mixed from it, so the second is no
        // echo of the first. With an echo of 0.4 they come in at 0.4 and 0.18.
        OnePole dark;
        for (float& v : dry) {
            v = dark.Low(v, 1200.0f);
        }
        MixAt(b, dry, 0.11f, s.echo);
        MixAt(b, dry, 0.27f, s.echo * 0.45f);
        // Holds the result to the length the shape asks for, whatever the late echoes added.
        b.resize(std::size_t(Frames(s.seconds)));
    }
    Finish(b, 0.92f);
    return b;
}

Buffer Zap(const ZapShape& s) {
    Buffer b(std::size_t(Frames(s.seconds)));
    Noise n(s.seed);
    Osc main;
    Osc fifth(0.25f);
    Osc vib;
    OnePole lp;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(int(i));
        // The pitch travels from f0 to f1 over the whole sound, and vibrato scales it, so its
        // width in Hz follows the pitch: a depth of 0.05 moves 400 Hz by up to 20.
        float hz = Glide(t, s.seconds, s.f0, s.f1);
        if (s.vibratoHz > 0.0f) {
            hz *= 1.0f + s.vibratoDepth * vib.Sine(s.vibratoHz);
        }
        float v = WaveAt(main, s.wave, hz);
        if (s.harmonic > 0.0f) {
            // A ratio of 1.5 is a musical fifth above the main tone; it is taken after vibrato, so
            // both voices bend together.
            v += s.harmonic * WaveAt(fifth, s.wave, hz * 1.5f);
        }
        // Each gate cycle is open for 55 percent and drops to a tenth for the rest. At 10 Hz that
        // is 55 ms open and 45 ms low. Noise is added afterwards, so the hiss carries on through
        // the gaps.
        if (s.gateHz > 0.0f && std::fmod(t * s.gateHz, 1.0f) > 0.55f) {
            v *= 0.1f;
        }
        v += s.noise * n.White();
        b[i] =
            lp.Low(v, s.lowPassHz) * Attack(t, 0.002f) * Decay(t, s.tau) * Window(t, s.seconds, 0.0f, 0.02f);
    }
    Finish(b, 0.85f);
    return b;
}

Buffer Swish(const SwishShape& s) {
    // An impact reserves the last 30 percent of the time: a one-second swish swings for 0.7 s and
    // the thud fills the remaining 0.3 s.
    const float swing = s.thud > 0.0f ? s.seconds * 0.7f : s.seconds;
    Buffer b(std::size_t(Frames(s.seconds)));
    Noise n(s.seed);
    Svf band;
    Osc ring;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(int(i));
        const float env = Bell(t, swing);
        const float centre = Glide(t, swing, s.f0, s.f1);
        float v = band.Process(n.White(), centre, s.q).band * env * 1.5f;
        if (s.ringHz > 0.0f) {
            // The slow sine shifts the ring by at most 0.2 percent, 2 Hz at 1000 Hz, which keeps
            // the blade tone from standing still.
            v += ring.Sine(s.ringHz * (1.0f + 0.002f * std::sin(40.0f * t))) * 0.35f *
                 Attack(t, swing * 0.3f) * Decay(t, s.seconds * 0.5f);
        }
        b[i] = v;
    }
    if (s.thud > 0.0f) {
        // The thud arrives already finished at its own level, so `s.thud` sets its share of the
        // mix before the whole is finished again. The shifted seed gives it noise separate from
        // the swing.
        MixAt(b, Thud({.seconds = s.seconds - swing, .hz = s.thudHz, .seed = s.seed + 7}), swing, s.thud);
        b.resize(std::size_t(Frames(s.seconds)));
    }
    Finish(b, 0.85f);
    return b;
}

// A saw wave stands in for the vocal cords, and two resonant bands side by side shape it into a
// vowel. The formants stay put while the pitch glides, so the character of the voice holds as the
// pitch moves.
Buffer Voice(const VoiceShape& s) {
    Buffer b(std::size_t(Frames(s.seconds)));
    Noise n(s.seed);
    Osc glottis;
    Osc wobble;
    Svf f1;
    Svf f2;
    OnePole roughLp;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(int(i));
        float hz = Glide(t, s.seconds, s.pitch0, s.pitch1);
        if (s.wobbleHz > 0.0f) {
            hz *= 1.0f + s.wobbleDepth * wobble.Sine(s.wobbleHz);
        }
        hz *= 1.0f + 0.01f * n.White();  // a little jitter keeps it from sounding like a synth
        float src = glottis.Saw(hz);
        if (s.rough > 0.0f) {
            // Roughness trades saw for breath noise, whose level follows the saw itself: none at
            // -1, full at +1. The breath therefore pulses at the pitch instead of lying over it as
            // steady hiss. At 0.3, 70 percent of the plain saw remains.
            src = src * (1.0f - s.rough) +
                  s.rough * roughLp.Low(n.White(), 2500.0f) * 3.0f * (0.5f + 0.5f * src);
        }
        const float v =
            f1.Process(src, s.formant1, 6.0f).band + 0.6f * f2.Process(src, s.formant2, 8.0f).band;
        b[i] = v * Window(t, s.seconds, 0.03f, s.seconds * 0.4f);
    }
    Finish(b, 0.85f);
    return b;
}

Buffer Clang(const ClangShape& s) {
    Buffer b(std::size_t(Frames(s.seconds)));
    Noise n(s.seed);
    OnePole clickHp;
    // One oscillator per ratio, as each partial needs its own phase. With no ratios only the click
    // is heard.
    std::vector<Osc> partials(s.ratios.size());
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(int(i));
        float v = 0.0f;
        std::size_t k = 0;
        for (const float r : s.ratios) {
            // Higher partials die sooner, as in a real bar.
            v += partials[k].Sine(s.baseHz * r) * Decay(t, s.tau / (1.0f + 0.6f * float(k))) /
                 (1.0f + float(k));
            ++k;
        }
        v += clickHp.High(n.White(), s.clickHz) * Decay(t, 0.006f) * s.click * 3.0f;
        b[i] = v * Attack(t, 0.0005f);
    }
    Finish(b, 0.85f);
    return b;
}

Buffer Thud(const ThudShape& s) {
    Buffer b(std::size_t(Frames(s.seconds)));
    Noise n(s.seed);
    Osc o;
    Svf lp;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(int(i));
        // The quick pitch drop gives the weight of the hit: with `hz` at 80 it falls from 128 to
        // 48 Hz.
        const float tone = o.Sine(Glide(t, 0.08f, s.hz * 1.6f, s.hz * 0.6f)) * Decay(t, s.tau * 1.5f);
        const float hit = lp.Process(n.White(), s.noiseHz, 0.9f).low * Decay(t, s.tau) * s.noise * 2.0f;
        b[i] = (tone + hit) * Attack(t, 0.001f);
    }
    Finish(b, 0.9f);
    return b;
}

Buffer Tune(std::initializer_list<NoteShape> notes, Timbre timbre, float tail, std::uint32_t seed) {
    float end = 0.0f;
    for (const NoteShape& note : notes) {
        end = std::max(end, note.start + note.seconds);
    }
    Buffer b(std::size_t(Frames(end + tail)));
    std::uint32_t k = 0;
    for (const NoteShape& note : notes) {
        const float length = note.seconds + tail;
        Buffer one(std::size_t(Frames(length)));
        Osc a;
        Osc c(0.3f);
        Osc vib;
        OnePole lp;
        // `k` grows here, before the noise line reads it: the first note uses seed and seed + 31,
        // the second seed + 1 and seed + 62. Repeated notes thus differ slightly.
        Pluck pluck(note.hz, seed + k++);
        Noise n(seed + 31 * k);
        for (std::size_t i = 0; i < one.size(); ++i) {
            const float t = TimeOf(int(i));
            // Full level while the note is held, then a release within the tail. The test keeps
            // negative times out of Decay.
            const float held = t < note.seconds ? 1.0f : Decay(t - note.seconds, tail * 0.3f);
            float v = 0.0f;
            switch (timbre) {
                case Timbre::bell:
                    // The 2.76 ratio is not a whole number, which gives the metallic colour. The
                    // bell ignores `held` and rings out on its own decay.
                    v = (a.Sine(note.hz) + 0.4f * c.Sine(note.hz * 2.76f)) * Decay(t, 0.35f);
                    break;
                case Timbre::brass:
                    // Two saws 0.3 percent apart beat against each other, while the filter opens
                    // with the attack and closes again, so the note starts bright and mellows.
                    v = lp.Low(a.Saw(note.hz * (1.0f + 0.004f * vib.Sine(5.5f))) +
                                   0.5f * c.Saw(note.hz * 1.003f),
                               700.0f + 2500.0f * Attack(t, 0.05f) * Decay(t, 0.4f)) *
                        Attack(t, 0.02f) * held;
                    break;
                case Timbre::organ:
                    // `vib` serves here as the third harmonic, not as vibrato.
                    v = (a.Sine(note.hz) + 0.5f * c.Sine(note.hz * 2.0f) + 0.25f * vib.Sine(note.hz * 3.0f)) *
                        Attack(t, 0.01f) * held;
                    break;
                case Timbre::pluck:
                    v = pluck.Next() * held;
                    break;
                case Timbre::growl:
                    v = lp.Low(a.Square(note.hz * (1.0f + 0.02f * vib.Sine(23.0f))) + 0.3f * n.White(),
                               900.0f) *
                        Attack(t, 0.03f) * held;
                    break;
            }
            one[i] = v;
        }
        MixAt(b, one, note.start, 0.6f);
    }
    Finish(b, 0.85f);
    return b;
}

Buffer Engine(float seconds, float hz0, float hz1, std::uint32_t seed) {
    Buffer b(std::size_t(Frames(seconds)));
    Noise n(seed);
    Osc a;
    Osc c(0.5f);
    Svf lp;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(int(i));
        const float hz = Glide(t, seconds * 0.7f, hz0, hz1);
        // Cylinder firings: a pulse train at the engine speed, low-passed into a growl.
        const float firing = a.Square(hz, 0.2f) + 0.6f * c.Saw(hz * 0.5f) + 0.4f * n.White();
        // The cutoff follows the engine speed, 240 Hz at 40 Hz, so the growl keeps its colour
        // while revving.
        b[i] = lp.Process(firing, hz * 6.0f, 1.5f).low * Window(t, seconds, 0.05f, seconds * 0.3f);
    }
    Finish(b, 0.85f);
    return b;
}

Buffer Whistle(float seconds, float hz0, float hz1, std::uint32_t seed) {
    Buffer b(std::size_t(Frames(seconds)));
    Noise n(seed);
    Osc o;
    Svf band;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(int(i));
        const float hz = Glide(t, seconds, hz0, hz1);
        // The narrow band is centred on the tone, so the rushing air slides with the whistle.
        const float air = band.Process(n.White(), hz, 12.0f).band;
        // The last factor climbs from 0.4 to 1.0 over the sound, 0.7 halfway, as if something were
        // coming closer.
        b[i] = (0.6f * o.Sine(hz) + air) * Window(t, seconds, seconds * 0.3f, 0.15f) *
               (0.4f + 0.6f * t / seconds);
    }
    Finish(b, 0.8f);
    return b;
}

Buffer Fuse(float seconds, std::uint32_t seed) {
    Buffer b(std::size_t(Frames(seconds)));
    Noise n(seed);
    OnePole hp;
    Svf band;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(int(i));
        const float hiss = band.Process(hp.High(n.White(), 3000.0f), 5500.0f, 1.2f).band * 0.5f;
        // A spark is a single loud sample at a random moment. It is added outside the 7 Hz
        // flutter, so sparks keep their strength when the hiss dips to 0.4.
        const float spark = n.Unit() < 0.0015f ? n.White() * 3.0f : 0.0f;
        b[i] = (hiss * (0.7f + 0.3f * std::sin(kTwoPi * 7.0f * t)) + spark) * Window(t, seconds, 0.03f, 0.1f);
    }
    Finish(b, 0.8f);
    return b;
}

Buffer Rocket(float seconds, std::uint32_t seed) {
    Buffer b(std::size_t(Frames(seconds)));
    Noise n(seed);
    Svf roar;
    Osc o;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(int(i));
        const float u = t / seconds;
        // Passing by: louder and brighter towards the middle, the pitch dropping as it goes.
        const float pass = std::exp(-std::pow((u - 0.55f) * 3.0f, 2.0f));
        const float cutoff = Lerp(800.0f, 4500.0f, pass);
        const float v = roar.Process(n.White(), cutoff, 1.5f).low + 0.15f * o.Saw(Lerp(260.0f, 140.0f, u));
        b[i] = v * (0.25f + 0.75f * pass) * Window(t, seconds, 0.1f, 0.2f);
    }
    Finish(b, 0.85f);
    return b;
}

Buffer Lightning(float seconds, std::uint32_t seed) {
    Buffer b(std::size_t(Frames(seconds)));
    Noise n(seed);
    OnePole hp;
    Svf thunder;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(int(i));
        // A white crack with a few restrikes, then a rolling low rumble.
        float crack = hp.High(n.White(), 2000.0f) * Decay(t, 0.03f) * 1.5f;
        for (const float restrike : {0.06f, 0.13f}) {
            // Each restrike stays silent until its moment, then decays from there with fresh
            // noise.
            if (t > restrike) {
                crack += hp.High(n.White(), 2500.0f) * Decay(t - restrike, 0.015f);
            }
        }
        // A slow sine bends the phase of the 3 Hz one, so the thunder swells unevenly between 0.2
        // and 1.0.
        const float roll = 0.6f + 0.4f * std::sin(kTwoPi * 3.0f * t + 2.0f * std::sin(kTwoPi * 0.7f * t));
        const float rumble = thunder.Process(n.White(), 220.0f, 1.0f).low * 3.0f * roll * Attack(t, 0.08f) *
                             Decay(t, seconds * 0.35f);
        b[i] = crack + rumble;
    }
    Finish(b, 0.95f);
    return b;
}

Buffer Shimmer(float seconds, float hz0, float hz1, std::uint32_t seed) {
    Buffer b(std::size_t(Frames(seconds)));
    Noise n(seed);
    Osc voices[4] = {Osc(0.0f), Osc(0.2f), Osc(0.4f), Osc(0.6f)};
    // Root, third, fifth and octave, roughly a major chord. The octave is a little sharp, so it
    // drifts against the root instead of fusing with it.
    const float ratios[4] = {1.0f, 1.26f, 1.5f, 2.01f};
    Osc trem;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(int(i));
        const float hz = Glide(t, seconds, hz0, hz1);
        float v = 0.0f;
        for (int k = 0; k < 4; ++k) {
            v += voices[k].Sine(hz * ratios[k]);
        }
        b[i] = v * (0.6f + 0.4f * trem.Sine(18.0f)) * Window(t, seconds, seconds * 0.2f, seconds * 0.4f) +
               0.05f * n.White() * Decay(t, 0.05f);
    }
    Finish(b, 0.8f);
    return b;
}

Buffer Scrape(float seconds, float hz, float rate, std::uint32_t seed) {
    Buffer b(std::size_t(Frames(seconds)));
    Noise n(seed);
    Svf band;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(int(i));
        // One stroke value drives both loudness and colour. It runs from 0.1 to 1.0, so the band
        // moves between 0.84 and 1.2 times `hz` and is brightest when loudest.
        const float stroke = 0.55f + 0.45f * std::sin(kTwoPi * rate * t);
        b[i] = band.Process(n.White(), hz * (0.8f + 0.4f * stroke), 1.5f).band * stroke *
               Window(t, seconds, 0.03f, seconds * 0.4f);
    }
    Finish(b, 0.7f);
    return b;
}

Buffer Chitter(float seconds, float hz, float clicksPerSecond, std::uint32_t seed) {
    Buffer b(std::size_t(Frames(seconds)));
    Noise n(seed);
    Svf ring;
    // Samples from one click to the next: a rate of 22050 with 50 clicks a second would give 441.
    // The floor of 1 keeps the remainder below from dividing by zero at very high click rates;
    // `clicksPerSecond` must be above zero.
    const int every = std::max(1, int(float(kRate) / clicksPerSecond));
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(int(i));
        // The noise lasts 30 samples per click and the resonant filter rings on after it. At a
        // period of 30 or less the clicks merge into steady noise.
        const float click = int(i) % every < 30 ? n.White() * 2.0f : 0.0f;
        b[i] = ring.Process(click, hz * (1.0f + 0.1f * n.White()), 10.0f).band *
               Window(t, seconds, 0.005f, 0.05f);
    }
    Finish(b, 0.8f);
    return b;
}

Buffer Squelch(float seconds, float hz, std::uint32_t seed) {
    Buffer b(std::size_t(Frames(seconds)));
    Noise n(seed);
    Svf band;
    Osc bubble;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(int(i));
        // The band sweeps up as the liquid leaves the mouth, with a bubble on top.
        const float centre = Glide(t, seconds * 0.6f, hz * 0.5f, hz * 2.0f);
        const float wet = band.Process(n.White(), centre, 5.0f).band;
        const float blip =
            bubble.Sine(Glide(t, seconds, hz * 1.5f, hz * 3.0f)) * 0.3f * Decay(t, seconds * 0.3f);
        b[i] = (wet + blip) * Attack(t, 0.005f) * Decay(t, seconds * 0.35f);
    }
    Finish(b, 0.85f);
    return b;
}

Buffer Radio(float seconds, float hz, std::uint32_t seed) {
    Buffer b(std::size_t(Frames(seconds)));
    Noise n(seed);
    Osc o;
    OnePole hp;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(int(i));
        const float u = t / seconds;
        // Two beeps, the second a fifth higher, with a short gap: in a one-second call they fill 0
        // to 0.25 s and 0.35 to 0.6 s.
        const float beep =
            (u < 0.25f ? o.Square(hz) : (u > 0.35f && u < 0.6f ? o.Square(hz * 1.5f) : 0.0f)) * 0.35f;
        // Static lies under the beeps at a steady level, then dies away as the channel closes. The
        // decay counts from the end of the second beep.
        const float hiss =
            hp.High(n.White(), 1500.0f) * 0.25f * (u > 0.6f ? Decay(t - 0.6f * seconds, 0.08f) : 0.6f);
        b[i] = (beep + hiss) * Window(t, seconds, 0.003f, 0.03f);
    }
    Finish(b, 0.75f);
    return b;
}

}  // namespace regolith::synth
