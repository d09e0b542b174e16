#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace regolith {

class AudioClip;
class MusicController;
class SoundLibrary;

// Every clip of the game, synthesised from code. Clips carry the sound library's field names; a
// clip of a list is named after the list with its index ("humanDieSounds_1"), a music track after
// the music list ("dashboardMusicList_0").
class SoundBank {
public:
    static constexpr int sampleRate = 22050;

    // Builds every clip (a few tenths of a second; see bench/sound).
    static std::unique_ptr<SoundBank> Build();
    // The process's bank, built on first use: clips never change, so scenes share them.
    static const SoundBank& Shared();

    SoundBank();
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // Effects, then the music tracks.
    const std::vector<std::unique_ptr<AudioClip>>& clips() const { return clips_; }
    const AudioClip* Find(std::string_view name) const;
    // The clips of a list, in index order.
    std::vector<const AudioClip*> List(std::string_view listName) const;
    std::vector<const AudioClip*> musicTracks() const { return List("dashboardMusicList"); }

    // Fills every clip field and list of the library; returns how many stayed empty.
    int WireInto(SoundLibrary& library) const;
    void WireInto(MusicController& music) const;

private:
    std::vector<std::unique_ptr<AudioClip>> clips_;
};

}  // namespace regolith
