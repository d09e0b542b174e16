#pragma once

#include "content/SoundSynth.h"

namespace regolith::synth {

// The menu tracks: a small step sequencer of bass, pad, arpeggio and drums over a four-chord
// progression. Tracks differ in tempo, key, progression, instruments and groove.
inline constexpr int kMusicTracks = 3;
Buffer MusicTrack(int track);

}  // namespace regolith::synth
