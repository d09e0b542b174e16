#pragma once

#include <cstdint>
#include <initializer_list>

#include "content/SoundSynth.h"

// Families of synthesised sounds. Every clip of the bank is one of these with its own numbers, so
// neighbours in a family differ in pitch, colour, length and envelope.
namespace regolith::synth {

// Noise through a closing low pass over a falling sub-bass thump, with crackle.
struct ExplosionShape {
    float seconds = 1.2f;
    float tau = 0.35f;           // loudness decay
    float brightness = 4000.0f;  // opening cutoff of the roar
    float thumpHz = 90.0f;       // sub-bass start
    float thumpGain = 0.8f;
    float crackle = 0.004f;  // chance of a crackle per sample at the start
    float wobbleHz = 0.0f;   // wet, bubbling cutoff (slime)
    std::uint32_t seed = 1;
};
Buffer Explosion(const ExplosionShape& s);

// A crack of bright noise, the body of the report and a tail; optional echoes (long guns).
struct GunshotShape {
    float seconds = 0.3f;
    float crackHz = 2500.0f;  // high pass of the crack
    float crackTau = 0.01f;
    float bodyHz = 180.0f;
    float bodyTau = 0.05f;
    float tailTau = 0.08f;
    float tailHz = 900.0f;
    float echo = 0.0f;  // gain of the first echo
    std::uint32_t seed = 1;
};
Buffer Gunshot(const GunshotShape& s);

enum class Wave { sine, square, saw, triangle };

// A pitched zap gliding from f0 to f1, with vibrato, optional gating and a little noise.
struct ZapShape {
    float seconds = 0.2f;
    float f0 = 1800.0f;
    float f1 = 300.0f;
    Wave wave = Wave::square;
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;  // fraction of the frequency
    float gateHz = 0.0f;        // chops the tone into pulses
    float tau = 0.08f;
    float noise = 0.0f;
    float lowPassHz = 6000.0f;
    float harmonic = 0.0f;  // a second voice a fifth up
    std::uint32_t seed = 1;
};
Buffer Zap(const ZapShape& s);

// Air moved fast: band-passed noise whose centre sweeps, under a bell envelope; optional metal
// ring and a thud where the swing lands.
struct SwishShape {
    float seconds = 0.18f;
    float f0 = 800.0f;
    float f1 = 3000.0f;
    float q = 2.0f;
    float ringHz = 0.0f;
    float thud = 0.0f;  // gain of a landing thud at the end of the swing
    float thudHz = 120.0f;
    std::uint32_t seed = 1;
};
Buffer Swish(const SwishShape& s);

// A voice-like cry: a buzzing source gliding in pitch through two formant filters.
struct VoiceShape {
    float seconds = 0.6f;
    float pitch0 = 180.0f;
    float pitch1 = 90.0f;
    float formant1 = 700.0f;
    float formant2 = 1100.0f;
    float rough = 0.0f;  // noise in the source (growl, rasp)
    float wobbleHz = 0.0f;
    float wobbleDepth = 0.0f;
    std::uint32_t seed = 1;
};
Buffer Voice(const VoiceShape& s);

// Struck metal: a click over inharmonic partials that ring out.
struct ClangShape {
    float seconds = 0.5f;
    float baseHz = 500.0f;
    std::initializer_list<float> ratios = {1.0f, 2.76f, 5.4f};
    float tau = 0.15f;
    float click = 0.5f;
    float clickHz = 3000.0f;
    std::uint32_t seed = 1;
};
Buffer Clang(const ClangShape& s);

// A dull blow: a short low sine drop under low-passed noise.
struct ThudShape {
    float seconds = 0.15f;
    float hz = 110.0f;
    float tau = 0.04f;
    float noiseHz = 700.0f;
    float noise = 0.6f;
    std::uint32_t seed = 1;
};
Buffer Thud(const ThudShape& s);

// A short tune of notes, each a decaying tone of the chosen colour.
struct NoteShape {
    float start;
    float seconds;
    float hz;
};
enum class Timbre { bell, brass, organ, pluck, growl };
Buffer Tune(std::initializer_list<NoteShape> notes, Timbre timbre, float tail = 0.3f, std::uint32_t seed = 1);

// Long sounds of their own kind.
Buffer Engine(float seconds, float hz0, float hz1, std::uint32_t seed);   // motor spinning up
Buffer Whistle(float seconds, float hz0, float hz1, std::uint32_t seed);  // falling or rising whistle
Buffer Fuse(float seconds, std::uint32_t seed);                           // burning fuse
Buffer Rocket(float seconds, std::uint32_t seed);                         // rocket motor passing
Buffer Lightning(float seconds, std::uint32_t seed);                      // crack and thunder
Buffer Shimmer(float seconds, float hz0, float hz1, std::uint32_t seed);  // rising glassy cluster
Buffer Scrape(float seconds, float hz, float rate, std::uint32_t seed);   // brush on ground
Buffer Chitter(float seconds, float hz, float clicksPerSecond, std::uint32_t seed);  // insect clicks
Buffer Squelch(float seconds, float hz, std::uint32_t seed);                         // wet spit
Buffer Radio(float seconds, float hz, std::uint32_t seed);                           // two beeps over static

}  // namespace regolith::synth
