/*
 * Counts playingCheckTime down by frame time and polls the source only when it runs out, so a
 * finished track can be followed by up to 20 seconds of silence.
 */
#include "presentation/MusicController.h"

#include "core/ListExtensions.h"
#include "platform/AudioSource.h"
#include "platform/Time.h"

namespace regolith {

void MusicController::Start() {
    PlayRandomTrack();
}

void MusicController::Update() {
    playingCheckTime -= Time::deltaTime();
    if (playingCheckTime > 0.0f) {
        return;
    }
    // Restarted whether or not a track is playing.
    playingCheckTime = playingCheckTimeCONST;
    if (musicSource != nullptr && !musicSource->isPlaying()) {
        PlayRandomTrack();
    }
}

void MusicController::PlayRandomTrack() {
    const AudioClip* const* track = ListExtensions::GetRandom(dashboardMusicList);
    if (musicSource == nullptr || track == nullptr) {
        return;
    }
    musicSource->clip = *track;
    musicSource->Play();
}

}  // namespace regolith
