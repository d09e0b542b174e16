/*
 * Generates and finishes raw sample buffers: a string model that feeds on its own output, an
 * envelope, and a mixer that lets clips be layered. Finish belongs last, because mixing anything
 * in afterwards would move the peak it has just set.
 */
#include "content/SoundSynth.h"

#include <algorithm>

namespace regolith::synth {

// The line holds one period, so 220 Hz gives 100 samples; at least two keeps the neighbour average
// meaningful.
Pluck::Pluck(float hz, std::uint32_t seed, float damping)
    : line_(std::size_t(std::max(2.0f, float(kRate) / hz))), damping_(damping) {
    Noise n(seed);
    for (float& s : line_) {
        s = n.White();
    }
}

float Pluck::Next() {
    const std::size_t next = (at_ + 1) % line_.size();
    const float out = line_[at_];
    line_[at_] = damping_ * 0.5f * (line_[at_] + line_[next]);
    at_ = next;
    return out;
}

float Window(float t, float length, float rise, float fall) {
    float g = Attack(t, rise);
    if (fall > 0.0f && t > length - fall) {
        g *= std::max(0.0f, (length - t) / fall);
    }
    return g;
}

void MixAt(Buffer& dst, const Buffer& src, float startSeconds, float gain) {
    const auto start = std::size_t(std::max(0, Frames(startSeconds)));
    if (dst.size() < start + src.size()) {
        dst.resize(start + src.size(), 0.0f);
    }
    for (std::size_t i = 0; i < src.size(); ++i) {
        dst[start + i] += src[i] * gain;
    }
}

void Finish(Buffer& b, float peak) {
    if (b.empty()) {
        return;
    }
    // A gentle high pass at 20 Hz takes out DC and sub-sonic drift.
    OnePole dc;
    for (float& s : b) {
        s = dc.High(s, 20.0f);
    }
    // At kRate the fades are 44 and 176 samples. The quarter cap stops them overlapping, and below
    // four samples both are zero, so neither loop divides.
    const std::size_t in = std::min<std::size_t>(b.size() / 4, std::size_t(Frames(0.002f)));
    const std::size_t out = std::min<std::size_t>(b.size() / 4, std::size_t(Frames(0.008f)));
    for (std::size_t i = 0; i < in; ++i) {
        b[i] *= float(i) / float(in);
    }
    for (std::size_t i = 0; i < out; ++i) {
        b[b.size() - 1 - i] *= float(i) / float(out);
    }
    // Measured after filter and fades, which both change the peak; silence is left unscaled to
    // avoid dividing by zero.
    const double p = Peak(b);
    if (p > 0.0) {
        const auto scale = float(double(peak) / p);
        for (float& s : b) {
            s *= scale;
        }
    }
}

double Peak(const Buffer& b) {
    double p = 0.0;
    for (const float s : b) {
        p = std::max(p, double(std::abs(s)));
    }
    return p;
}

double Rms(const Buffer& b) {
    if (b.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (const float s : b) {
        sum += double(s) * double(s);
    }
    return std::sqrt(sum / double(b.size()));
}

}  // namespace regolith::synth
