#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/AudioBackend.h"

namespace regolith {

// What a device hears of a frame's voices. Voices of one clip that started within a few
// milliseconds of each other are merged into one (a burst of a hundred rifles would otherwise
// comb-filter into a hollow phasing sound), and a clip keeps at most a few voices, the rest of its
// loudness folded into the nearest kept one. Merged voices add up by power, each side on its own,
// so rifles on both flanks come out as one voice spread across the field. Then the cap keeps the
// voices loudest as heard (gain after distance times the clip's own loudness), and the limiter,
// last, keeps the sum clean. The limiter's state carries from one frame to the next.
class VoiceMixer {
public:
    static constexpr std::size_t kMaxMixedVoices = 32;
    static constexpr std::size_t kMaxVoicesPerClip = 4;
    static constexpr double kMergeWindowSeconds = 0.05;

    // Adds the mix to the interleaved frames of `out`, then limits the whole buffer.
    void Mix(std::span<float> out, int channels, int sampleRate, std::span<const MixVoice> voices);
    // The voices the last Mix summed, after merging and the cap, in the order they were handed in.
    std::span<const MixVoice> mixed() const { return mixed_; }

    // How loud a voice is heard: its louder side times the loudness of its clip.
    static float HeardLoudness(const MixVoice& v);

private:
    struct Group {
        MixVoice voice;
        // Index of the voice it speaks for in the frame's list, for a summing order that does not
        // depend on where clips lie in memory.
        std::size_t order = 0;
        float leftPower = 0.0f;
        float rightPower = 0.0f;
        float power() const { return leftPower + rightPower; }
    };
    void MergeClip(std::size_t first, std::size_t end);
    void FoldExtraGroups(std::size_t first);

    AudioLimiter limiter_;
    std::vector<Group> sorted_;
    std::vector<Group> groups_;
    std::vector<MixVoice> mixed_;
    std::vector<std::size_t> rank_;
};

}  // namespace regolith
