#pragma once

#include <vector>

#include "platform/Component.h"

namespace regolith {

class AudioClip;
class AudioSource;

// Plays the menu tracks: a random one at start, and another random one (perhaps the same) when a
// check every 20 seconds finds the player silent.
class MusicController : public Component {
public:
    static constexpr float playingCheckTimeCONST = 20.0f;

    AudioSource* musicSource = nullptr;
    std::vector<const AudioClip*> dashboardMusicList;
    float playingCheckTime = playingCheckTimeCONST;

    void Start() override;
    void Update() override;
    void PlayRandomTrack();
};

}  // namespace regolith
