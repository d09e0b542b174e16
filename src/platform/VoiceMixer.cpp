/*
 * Reduces a frame's voices to a short list and sums that list into the output. Mix drops silent
 * voices, sorts the rest so that each clip forms one run, and hands each run to MergeClip, which
 * joins close starts and lets FoldExtraGroups enforce the per-clip limit. Gains travel as squared
 * values per side until the groups become voices again, then the overall cap, the sum and the
 * limiter follow in that order. The member vectors are scratch space refilled by each call, so one
 * mixer serves one call at a time.
 */
#include "platform/VoiceMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/AudioClip.h"

namespace regolith {

float VoiceMixer::HeardLoudness(const MixVoice& v) {
    const float clipLoudness = v.voice.clip != nullptr ? v.voice.clip->rms() : 0.0f;
    return v.voice.volume * std::max(v.left, v.right) * clipLoudness;
}

void VoiceMixer::Mix(std::span<float> out, int channels, int sampleRate, std::span<const MixVoice> voices) {
    sorted_.clear();
    for (std::size_t i = 0; i < voices.size(); ++i) {
        const MixVoice& v = voices[i];
        // Written as a negated comparison so that a volume that is not a number is dropped as
        // well.
        if (v.voice.clip == nullptr || v.voice.clip->samples() == 0 || !(v.voice.volume > 0.0f) ||
            !(v.left > 0.0f || v.right > 0.0f)) {
            continue;
        }
        // Power is the gain squared. Two voices at gain 0.5 add to 0.25 + 0.25 = 0.5, which
        // becomes a gain of about 0.71 and not 1.0.
        const float left = v.voice.volume * v.left;
        const float right = v.voice.volume * v.right;
        sorted_.push_back({v, i, left * left, right * right});
    }
    // One clip's voices together, the longest playing first.
    std::sort(sorted_.begin(), sorted_.end(), [](const Group& a, const Group& b) {
        if (a.voice.voice.clip != b.voice.voice.clip) {
            return a.voice.voice.clip < b.voice.voice.clip;
        }
        if (a.voice.voice.cursor != b.voice.voice.cursor) {
            return a.voice.voice.cursor > b.voice.voice.cursor;
        }
        return a.order < b.order;
    });
    groups_.clear();
    for (std::size_t first = 0; first < sorted_.size();) {
        std::size_t end = first + 1;
        while (end < sorted_.size() && sorted_[end].voice.voice.clip == sorted_[first].voice.voice.clip) {
            ++end;
        }
        MergeClip(first, end);
        first = end;
    }

    std::sort(groups_.begin(), groups_.end(),
              [](const Group& a, const Group& b) { return a.order < b.order; });
    mixed_.clear();
    for (const Group& g : groups_) {
        MixVoice v = g.voice;
        // The volume is already inside both powers; leaving it in the voice would apply it twice.
        v.voice.volume = 1.0f;
        v.left = std::sqrt(g.leftPower);
        v.right = std::sqrt(g.rightPower);
        mixed_.push_back(v);
    }
    if (mixed_.size() > kMaxMixedVoices) {
        // Past the cap the voices heard quietest are the ones nobody would miss.
        std::vector<std::size_t>& rank = rank_;
        rank.resize(mixed_.size());
        for (std::size_t i = 0; i < rank.size(); ++i) {
            rank[i] = i;
        }
        std::nth_element(rank.begin(), rank.begin() + std::ptrdiff_t(kMaxMixedVoices), rank.end(),
                         [this](std::size_t a, std::size_t b) {
                             const float la = HeardLoudness(mixed_[a]);
                             const float lb = HeardLoudness(mixed_[b]);
                             return la != lb ? la > lb : a < b;
                         });
        rank.resize(kMaxMixedVoices);
        // Ascending ranks restore the handed-in order and make the copy below work in place:
        // rank[i] is never below i, so the source has not been overwritten yet.
        std::sort(rank.begin(), rank.end());
        for (std::size_t i = 0; i < rank.size(); ++i) {
            mixed_[i] = mixed_[rank[i]];
        }
        mixed_.resize(kMaxMixedVoices);
    }
    MixVoicesInto(out, channels, sampleRate, mixed_);
    limiter_.Process(out, channels, sampleRate);
}

void VoiceMixer::MergeClip(std::size_t first, std::size_t end) {
    const std::size_t clipGroups = groups_.size();
    for (std::size_t i = first; i < end; ++i) {
        const Group& v = sorted_[i];
        // The window is measured from the group's first voice, not from the last one merged.
        // Cursors 1.00, 0.97 and 0.94 give two groups: 0.97 is 0.03 away and joins, 0.94 is 0.06
        // away and opens a new one. The size check keeps a voice out of the previous clip's group.
        if (groups_.size() > clipGroups &&
            groups_.back().voice.voice.cursor - v.voice.voice.cursor <= kMergeWindowSeconds) {
            Group& g = groups_.back();
            g.leftPower += v.leftPower;
            g.rightPower += v.rightPower;
            g.order = std::min(g.order, v.order);
        } else {
            groups_.push_back(v);
        }
    }
    FoldExtraGroups(clipGroups);
}

void VoiceMixer::FoldExtraGroups(std::size_t first) {
    const auto begin = groups_.begin() + std::ptrdiff_t(first);
    if (groups_.end() - begin <= std::ptrdiff_t(kMaxVoicesPerClip)) {
        return;
    }
    const auto kept = begin + std::ptrdiff_t(kMaxVoicesPerClip);
    // Brings the strongest groups of this clip to the front; groups of earlier clips lie before
    // begin and are not touched.
    std::partial_sort(begin, kept, groups_.end(), [](const Group& a, const Group& b) {
        return a.power() != b.power() ? a.power() > b.power() : a.order < b.order;
    });
    for (auto extra = kept; extra != groups_.end(); ++extra) {
        auto nearest = begin;
        for (auto k = begin; k != kept; ++k) {
            // The comparison is strict, so at equal distance the louder kept group takes the
            // power.
            if (std::abs(k->voice.voice.cursor - extra->voice.voice.cursor) <
                std::abs(nearest->voice.voice.cursor - extra->voice.voice.cursor)) {
                nearest = k;
            }
        }
        nearest->leftPower += extra->leftPower;
        nearest->rightPower += extra->rightPower;
    }
    groups_.erase(kept, groups_.end());
}

}  // namespace regolith
