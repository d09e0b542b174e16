#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Enums.h"
#include "platform/Component.h"

namespace regolith {

class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
class Text;
class World;

// Keeps a burst of one clip (forty rifles in one frame) down to one start per window.
struct SoundThrottle {
    bool playing = false;
    float reloadTime = 0.0f;
    // True, and the flag set, when the clip may start now.
    bool TryStart();
    // Counts the window down while the flag is set; at its end the window is 0.1 s again.
    void CountDown(float dt);
};

// The one place that plays the game's sound effects: every clip, the interface and game players,
// the two volume steps with their mixer buses, and the throttles of the busiest clips.
class SoundLibrary : public Component {
public:
    using Clip = const AudioClip*;
    using ClipList = std::vector<const AudioClip*>;

    static constexpr float SOUNDRELOADTIME = 0.1f;
    static constexpr std::string_view musicVolParameter = "MusicVol";
    static constexpr std::string_view soundsVolParameter = "SoundsVol";

    World* world = nullptr;
    Vols musicVol = Vols::minus20;
    Vols soundsVol = Vols::minus5;
    // The mixer this library owns, with the music and effects buses behind the two parameters.
    AudioMixer* mixer = nullptr;

    AudioSource* uiSource = nullptr;
    AudioSource* uiSource2 = nullptr;
    AudioSource* gameSource = nullptr;

    // The labels showing the two steps (of the settings window); either may be absent.
    Text* musicVolumeText = nullptr;
    Text* soundsVolumeText = nullptr;

    ClipList humanSpawnSounds, humanTanksSpawnSounds, zombieSpawnSounds, alienSpawnSounds,
        alienTanksSpawnSounds, neutralSpawnSounds, neutralTanksSpawnSounds, buildingsSpawnSounds;
    ClipList zombieDieSounds, humanDieSounds, alienDieSounds;
    ClipList paintSounds;

    Clip windowsMoveSound = nullptr, uiClickSound = nullptr, typeWriter1Sound = nullptr,
         typeWriter2Sound = nullptr;
    Clip meteorSound = nullptr, meteorImpactSound = nullptr, rocketSound = nullptr,
         rocketImpactSound = nullptr, lightingImpactSound = nullptr, dinamiteImpactSound = nullptr,
         slurmMineImpactSound = nullptr, fitilBombSound = nullptr, fitilImpactSound = nullptr,
         nukeSound = nullptr, nukeImpactSound = nullptr;
    Clip neutralCapitureSound = nullptr, alienCapitureSound = nullptr, zombieCapitureSound = nullptr,
         humanCapitureSound = nullptr;
    // One hammer clip: every blow of an engineer is the same tool.
    Clip humanBuildingSound = nullptr;

    Clip bodyImpactSound = nullptr;
    Clip alienLaserPistolShotSound = nullptr, alienLaserRifleShotSound = nullptr,
         alienRailGunShotSound = nullptr, alienBazookaShotSound = nullptr, alienBlaserShotSound = nullptr,
         alienStarShotSound = nullptr, alienKnifeShotSound = nullptr, alienPlazmaBladeShotSound = nullptr,
         alienHammerShotSound = nullptr, alienArbaletShotSound = nullptr, alienBazookaExplodeSound = nullptr;
    Clip humanBazookaExplodeSound = nullptr, humanDesertEagleShotSound = nullptr,
         humanBeretaShotSound = nullptr, humanSniperShotSound = nullptr, humanTruncheonShotSound = nullptr,
         humanBazookaShotSound = nullptr, humanSwordShotSound = nullptr, humanKnifeShotSound = nullptr,
         humanShotGunShotSound = nullptr, humanBoxPunchShotSound = nullptr;
    Clip mutantTankShootShotSound = nullptr, mutantExplodeBulletSound = nullptr;
    Clip zombiePoisonShotSound = nullptr, zombieKogotShotSound = nullptr, zombieKostShotSound = nullptr,
         zombieCrabShotSound = nullptr, zombieScorpionSound = nullptr, zombieMuraveiShotSound = nullptr,
         zombiScorpionShotSound = nullptr, zombiScorpionPlantSound = nullptr, zombiZmeiSound = nullptr,
         zombieGigatnBitaSlamSound = nullptr;

    // The throttles, named by their flags; each carries its countdown.
    SoundThrottle bodyImpactSoundPlaying, paintSoundPlaying, dinamiteImpactSoundPlaying,
        fitilImpactSoundPlaying, zombieDieSoundPlaying, humanDieSoundPlaying, alienDieSoundPlaying,
        slurmMineImpactSoundPlaying;
    SoundThrottle alienLaserPistolShotPlaying, alienLaserRifleShotPlaying, alienRailGunShotPlaying,
        alienBazookaShotPlaying, alienBlaserShotPlaying, alienStarShotPlaying, alienKnifeShotPlaying,
        alienPlazmaBladeShotPlaying, alienHammerShotPlaying, alienArbaletShotPlaying,
        alienBazookaExplodeSoundPlaying;
    SoundThrottle humanBazookaExplodeSoundPlaying, humanDesertEaglePlaying, humanBeretaPlaying,
        humanSniperPlaying, humanTruncheonPlaying, humanBazookaShootPlaying, humanSwordShootPlaying,
        humanKnifeShootPlaying, humanShotGunShootPlaying, humanBoxShootPlaying;
    SoundThrottle mutantTankShootShotPlaying, mutantExplodeBulletPlaying;
    SoundThrottle zombiePoisonShotPlaying, zombieKogotShotPlaying, zombieKostShotPlaying,
        zombieCrabShotPlaying, zombieScorpionPlaying, zombieMuraveiShotPlaying, zombieScorpionShotPlaying,
        zombieScorpionPlantPlaying, zombieZmeiPlaying, zombieGigatnBitaSlamPlaying;

    SoundLibrary();
    ~SoundLibrary() override;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The buses behind "MusicVol" and "SoundsVol".
    AudioMixerGroup* musicBus() const;
    AudioMixerGroup* soundsBus() const;

    // Volume steps (the settings window's buttons).
    void MinusMusicVolume();
    void PlusMusicVolume();
    void MinusSoundsVolume();
    void PlusSoundsVolume();
    void GetSavedMusicVolume();
    void GetSavedSoundsVolume();

    static float VolumeDb(Vols step);
    static std::string_view VolumeText(Vols step);

    // Clip requests; each may return nothing.
    Clip GetHumanSpawnSound();
    Clip GetZombieSpawnSound();
    Clip GetAlienSpawnSound();
    Clip GetBuildingSpawnSound();
    Clip GetHumanDieSound();
    Clip GetZombieDieSound();
    Clip GetAlienDieSound();
    Clip GetPaintSound();
    Clip GetDinamiteSound();
    Clip GetFitilExplodeSound();
    Clip GetSlurmMineExplodeSound();

    // Playing. A null player or clip plays nothing.
    void MakeSound(AudioSource* player, Clip clip);
    void MakeBulletSoundWithCheck(AudioSource* player, Clip clip);
    void MakeImpactSoundWithCheck(AudioSource* player, Clip clip);
    void MakeGameSoundWithFullSound(Clip clip);
    void MakeGameSoundWithWithCheckFullSound(Clip clip);
    void MakeGameSoundWithFullSoundAndSource(AudioSource* player, Clip clip);
    void MakeUiSoundOneShot(Clip clip);
    void MakeUiSoundOneShot2(Clip clip);
    void MakeUiSoundOneShot2WithCheck(Clip clip);

    // Every throttle, for the per-frame countdown (and tests).
    const std::vector<SoundThrottle*>& throttles() const { return allThrottles_; }

private:
    struct Checked {
        Clip SoundLibrary::*clip;
        SoundThrottle SoundLibrary::*throttle;
    };
    static const std::vector<Checked>& BulletChecks();
    static const std::vector<Checked>& ImpactChecks();

    void MakeCheckedSound(const std::vector<Checked>& table, AudioSource* player, Clip clip);
    Clip ShuffledFirst(ClipList& list, SoundThrottle& throttle);
    Clip Throttled(Clip clip, SoundThrottle& throttle);
    void SetVolume(Vols& current, Vols next, std::string_view parameter, Text* label, bool store);
    void StoreVolumes();
    void RefreshText(Text* label, Vols step);

    std::unique_ptr<AudioMixer> ownedMixer_;
    std::vector<SoundThrottle*> allThrottles_;
};

}  // namespace regolith
