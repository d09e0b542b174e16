#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

// Small building blocks for the clips the game synthesises at start-up: oscillators, noise,
// filters, envelopes and a finishing pass. Mono float samples at one modest rate keep the bank
// small and quick to build.
namespace regolith::synth {

inline constexpr int kRate = 22050;
inline constexpr float kTwoPi = 6.28318530718f;

using Buffer = std::vector<float>;

inline int Frames(float seconds) {
    return seconds > 0.0f ? int(seconds * float(kRate)) : 0;
}
inline float TimeOf(int i) {
    return float(i) / float(kRate);
}

// Deterministic noise: the same seed always gives the same clip.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    // Uniform in [-1, 1].
    float White() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(state_ & 0xFFFFFF) / float(0x7FFFFF) - 1.0f;
    }
    // Uniform in [0, 1].
    float Unit() { return 0.5f * (White() + 1.0f); }

private:
    std::uint32_t state_;
};

// Phase accumulator; each call advances by one sample at the given frequency.
class Osc {
public:
    explicit Osc(float startPhase = 0.0f) : phase_(startPhase) {}
    float Sine(float hz) { return std::sin(kTwoPi * Step(hz)); }
    float Saw(float hz) { return 2.0f * Step(hz) - 1.0f; }
    float Square(float hz, float duty = 0.5f) { return Step(hz) < duty ? 1.0f : -1.0f; }
    float Triangle(float hz) {
        const float p = Step(hz);
        return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
    }
    float phase() const { return phase_; }

private:
    // Returns the phase before the step, in [0, 1).
    float Step(float hz) {
        const float p = phase_;
        phase_ += hz / float(kRate);
        phase_ -= std::floor(phase_);
        return p;
    }
    float phase_;
};

// One-pole low and high pass.
class OnePole {
public:
    float Low(float x, float cutoffHz) {
        z_ += Coefficient(cutoffHz) * (x - z_);
        return z_;
    }
    float High(float x, float cutoffHz) { return x - Low(x, cutoffHz); }

private:
    // Most callers hold the cutoff still, so the exponential is worked out only when it moves.
    float Coefficient(float hz) {
        if (hz != hz_) {
            hz_ = hz;
            a_ = 1.0f - std::exp(-kTwoPi * std::fmax(hz, 1.0f) / float(kRate));
        }
        return a_;
    }
    float z_ = 0.0f;
    float hz_ = -1.0f;
    float a_ = 0.0f;
};

// State-variable filter (Chamberlin, run twice per sample so it stays stable up to high cutoffs).
class Svf {
public:
    struct Out {
        float low, band, high;
    };
    // q: resonance, 0.5 (soft) .. 20 (ringing).
    Out Process(float x, float cutoffHz, float q) {
        if (cutoffHz != hz_) {
            hz_ = cutoffHz;
            f_ = 2.0f *
                 std::sin(3.14159265f * std::fmin(cutoffHz, 0.2f * float(kRate)) / (2.0f * float(kRate)));
        }
        const float f = f_;
        const float damp = 1.0f / std::fmax(q, 0.5f);
        Out o{};
        for (int pass = 0; pass < 2; ++pass) {
            low_ += f * band_;
            const float high = x - low_ - damp * band_;
            band_ += f * high;
            o = {low_, band_, high};
        }
        return o;
    }

private:
    float low_ = 0.0f;
    float band_ = 0.0f;
    float hz_ = -1.0f;
    float f_ = 0.0f;
};

// A plucked string (Karplus-Strong): bright at first, fading to a pure tone.
class Pluck {
public:
    Pluck(float hz, std::uint32_t seed, float damping = 0.996f);
    float Next();

private:
    std::vector<float> line_;
    std::size_t at_ = 0;
    float damping_;
};

// Envelopes and sweeps of time t in seconds.
inline float Decay(float t, float tau) {
    return std::exp(-t / tau);
}
inline float Attack(float t, float rise) {
    return rise <= 0.0f ? 1.0f : std::fmin(1.0f, t / rise);
}
// Exponential glide from f0 at t = 0 to f1 at t = length (held after).
inline float Glide(float t, float length, float f0, float f1) {
    const float u = std::fmin(std::fmax(t / length, 0.0f), 1.0f);
    return f0 * std::pow(f1 / f0, u);
}
inline float Lerp(float a, float b, float u) {
    return a + (b - a) * u;
}
// Rises over `rise`, holds, falls to 0 over the last `fall` seconds of `length`.
float Window(float t, float length, float rise, float fall);

// Adds `src` into `dst` from `startSeconds` at `gain`, growing `dst` as needed.
void MixAt(Buffer& dst, const Buffer& src, float startSeconds, float gain = 1.0f);

// Last pass of every clip: removes DC, fades the first and last milliseconds so the clip starts and
// stops without a click, and scales its peak to `peak`.
void Finish(Buffer& b, float peak = 0.9f);

double Peak(const Buffer& b);
double Rms(const Buffer& b);

}  // namespace regolith::synth
