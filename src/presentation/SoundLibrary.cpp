/*
 * Picks, throttles and plays the game's sound clips, and keeps the music and effects volumes. A
 * throttled sound has a SoundThrottle: a successful TryStart closes it, and Update counts it down
 * until it opens again. The getters return a clip, or null when there is none to play now, and the
 * Make methods play a given clip on a source. Volumes are steps into kVolsTable, passed on to the
 * mixer, a label and the saved config. Awake sets world, which Start needs to read the saved
 * volumes.
 */
#include "presentation/SoundLibrary.h"

#include <algorithm>
#include <array>

#include "core/GameConfig.h"
#include "core/ListExtensions.h"
#include "core/World.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "platform/Time.h"

namespace regolith {

namespace {

// One volume step: the level handed to the mixer and the text shown to the player.
struct VolsRow {
    float dB;
    std::string_view text;
};

// Indexed by the number of a Vols step, loudest first, so the rows must keep the order of the
// enum. Index 2, for example, gives -10 dB and "50%".
constexpr std::array<VolsRow, 5> kVolsTable = {{
    {0.0f, "100%"},
    {-5.0f, "75%"},
    {-10.0f, "50%"},
    {-20.0f, "25%"},
    {-80.0f, "0%"},
}};

// Guards the table lookups, since a step taken from the saved config could hold a number outside 0
// to 4.
bool IsStep(Vols step) {
    const auto i = static_cast<std::int32_t>(step);
    return i >= 0 && i < static_cast<std::int32_t>(kVolsTable.size());
}

constexpr Vols kQuietest = Vols::minus80;
constexpr Vols kLoudest = Vols::ziro;

// A higher step number is quieter, so this adds one and stops at kQuietest; at the last step it
// returns that step again.
Vols Quieter(Vols step) {
    return static_cast<Vols>(
        std::min(static_cast<std::int32_t>(step) + 1, static_cast<std::int32_t>(kQuietest)));
}

// The reverse of Quieter: subtracts one and stops at kLoudest, so the number cannot go below the
// table.
Vols Louder(Vols step) {
    return static_cast<Vols>(
        std::max(static_cast<std::int32_t>(step) - 1, static_cast<std::int32_t>(kLoudest)));
}

// Varies the pitch by up to a tenth either way, so repeats of one clip differ a little.
void RandomPitch(AudioSource& player) {
    player.pitch = Random::Range(0.9f, 1.1f);
}

}  // namespace

// Asking is also claiming: true closes the throttle at once, and further calls get false until
// CountDown has run the time out.
bool SoundThrottle::TryStart() {
    if (playing) {
        return false;
    }
    playing = true;
    return true;
}

// Time passes only while the throttle is closed. On expiry reloadTime is refilled in full and any
// overshoot is dropped, so the next claim waits a whole SOUNDRELOADTIME.
void SoundThrottle::CountDown(float dt) {
    if (!playing) {
        return;
    }
    reloadTime -= dt;
    if (reloadTime <= 0.0f) {
        reloadTime = SoundLibrary::SOUNDRELOADTIME;
        playing = false;
    }
}

SoundLibrary::SoundLibrary()
    : ownedMixer_(AudioMixer::CreateMusicAndEffects(std::string(musicVolParameter),
                                                    std::string(soundsVolParameter))) {
    mixer = ownedMixer_.get();
    // These point at members of this very object, so they would be wrong in a memberwise copy. A
    // new throttle must be added here: Update counts down only the listed ones, and one left out
    // would close at its first use and not open again.
    allThrottles_ = {&bodyImpactSoundPlaying,
                     &paintSoundPlaying,
                     &dinamiteImpactSoundPlaying,
                     &fitilImpactSoundPlaying,
                     &zombieDieSoundPlaying,
                     &humanDieSoundPlaying,
                     &alienDieSoundPlaying,
                     &slurmMineImpactSoundPlaying,
                     &alienLaserPistolShotPlaying,
                     &alienLaserRifleShotPlaying,
                     &alienRailGunShotPlaying,
                     &alienBazookaShotPlaying,
                     &alienBlaserShotPlaying,
                     &alienStarShotPlaying,
                     &alienKnifeShotPlaying,
                     &alienPlazmaBladeShotPlaying,
                     &alienHammerShotPlaying,
                     &alienArbaletShotPlaying,
                     &alienBazookaExplodeSoundPlaying,
                     &humanBazookaExplodeSoundPlaying,
                     &humanDesertEaglePlaying,
                     &humanBeretaPlaying,
                     &humanSniperPlaying,
                     &humanTruncheonPlaying,
                     &humanBazookaShootPlaying,
                     &humanSwordShootPlaying,
                     &humanKnifeShootPlaying,
                     &humanShotGunShootPlaying,
                     &humanBoxShootPlaying,
                     &mutantTankShootShotPlaying,
                     &mutantExplodeBulletPlaying,
                     &zombiePoisonShotPlaying,
                     &zombieKogotShotPlaying,
                     &zombieKostShotPlaying,
                     &zombieCrabShotPlaying,
                     &zombieScorpionPlaying,
                     &zombieMuraveiShotPlaying,
                     &zombieScorpionShotPlaying,
                     &zombieScorpionPlantPlaying,
                     &zombieZmeiPlaying,
                     &zombieGigatnBitaSlamPlaying};
}

SoundLibrary::~SoundLibrary() = default;

// Pairs each clip field with its throttle. The rows hold pointers to members, not clips, so one
// static table, built at the first call, serves any library object and sees the clips its fields
// hold at the time of the check.
const std::vector<SoundLibrary::Checked>& SoundLibrary::BulletChecks() {
    using S = SoundLibrary;
    static const std::vector<Checked> table = {
        {&S::bodyImpactSound, &S::bodyImpactSoundPlaying},
        {&S::alienLaserPistolShotSound, &S::alienLaserPistolShotPlaying},
        {&S::alienLaserRifleShotSound, &S::alienLaserRifleShotPlaying},
        {&S::alienRailGunShotSound, &S::alienRailGunShotPlaying},
        {&S::alienBazookaShotSound, &S::alienBazookaShotPlaying},
        {&S::alienBlaserShotSound, &S::alienBlaserShotPlaying},
        {&S::alienStarShotSound, &S::alienStarShotPlaying},
        {&S::alienKnifeShotSound, &S::alienKnifeShotPlaying},
        {&S::alienPlazmaBladeShotSound, &S::alienPlazmaBladeShotPlaying},
        {&S::alienHammerShotSound, &S::alienHammerShotPlaying},
        {&S::alienArbaletShotSound, &S::alienArbaletShotPlaying},
        {&S::humanDesertEagleShotSound, &S::humanDesertEaglePlaying},
        {&S::humanBeretaShotSound, &S::humanBeretaPlaying},
        {&S::humanSniperShotSound, &S::humanSniperPlaying},
        {&S::humanTruncheonShotSound, &S::humanTruncheonPlaying},
        {&S::humanBazookaShotSound, &S::humanBazookaShootPlaying},
        {&S::humanSwordShotSound, &S::humanSwordShootPlaying},
        {&S::humanKnifeShotSound, &S::humanKnifeShootPlaying},
        {&S::humanShotGunShotSound, &S::humanShotGunShootPlaying},
        {&S::humanBoxPunchShotSound, &S::humanBoxShootPlaying},
        {&S::mutantTankShootShotSound, &S::mutantTankShootShotPlaying},
        {&S::zombiePoisonShotSound, &S::zombiePoisonShotPlaying},
        {&S::zombieKogotShotSound, &S::zombieKogotShotPlaying},
        {&S::zombieKostShotSound, &S::zombieKostShotPlaying},
        {&S::zombieCrabShotSound, &S::zombieCrabShotPlaying},
        {&S::zombieScorpionSound, &S::zombieScorpionPlaying},
        {&S::zombieMuraveiShotSound, &S::zombieMuraveiShotPlaying},
        {&S::zombiScorpionShotSound, &S::zombieScorpionShotPlaying},
        {&S::zombiScorpionPlantSound, &S::zombieScorpionPlantPlaying},
        {&S::zombiZmeiSound, &S::zombieZmeiPlaying},
    };
    return table;
}

// bodyImpactSound is in both tables with the same throttle, so playing it through one path also
// holds it back in the other.
const std::vector<SoundLibrary::Checked>& SoundLibrary::ImpactChecks() {
    using S = SoundLibrary;
    static const std::vector<Checked> table = {
        {&S::bodyImpactSound, &S::bodyImpactSoundPlaying},
        {&S::alienBazookaExplodeSound, &S::alienBazookaExplodeSoundPlaying},
        {&S::humanBazookaExplodeSound, &S::humanBazookaExplodeSoundPlaying},
        {&S::mutantExplodeBulletSound, &S::mutantExplodeBulletPlaying},
        {&S::zombieGigatnBitaSlamSound, &S::zombieGigatnBitaSlamPlaying},
    };
    return table;
}

void SoundLibrary::Awake() {
    world = World::instance;
}

void SoundLibrary::Start() {
    // Every scene, the shop included, starts at the player's saved volumes.
    GetSavedMusicVolume();
    GetSavedSoundsVolume();
}

void SoundLibrary::Update() {
    const float dt = Time::deltaTime();
    for (SoundThrottle* t : allThrottles_) {
        t->CountDown(dt);
    }
}

AudioMixerGroup* SoundLibrary::musicBus() const {
    return mixer != nullptr ? mixer->FindGroup("Music") : nullptr;
}

AudioMixerGroup* SoundLibrary::soundsBus() const {
    return mixer != nullptr ? mixer->FindGroup("Effects") : nullptr;
}

// A step outside the table gives 0 dB, the same level as the loudest step, while VolumeText gives
// an empty text for it.
float SoundLibrary::VolumeDb(Vols step) {
    return IsStep(step) ? kVolsTable[static_cast<std::size_t>(step)].dB : 0.0f;
}

std::string_view SoundLibrary::VolumeText(Vols step) {
    return IsStep(step) ? kVolsTable[static_cast<std::size_t>(step)].text : std::string_view();
}

void SoundLibrary::RefreshText(Text* label, Vols step) {
    if (label != nullptr) {
        label->text = std::string(VolumeText(step));
    }
}

// Writes both volumes whichever one changed. Without a config the new step still applies to the
// mixer and label but is not saved.
void SoundLibrary::StoreVolumes() {
    if (world == nullptr || world->gameConfig == nullptr) {
        return;
    }
    world->gameConfig->gameConfigData.musicVolume = musicVol;
    world->gameConfig->gameConfigData.soundsVolume = soundsVol;
    world->gameConfig->SaveGameConfigData();
}

// current refers to musicVol or soundsVol, and StoreVolumes reads those members, so the assignment
// must come before the store. Going one step down from -5 dB, for example, sends -10 dB to the
// mixer, shows "50%" and saves the config.
void SoundLibrary::SetVolume(Vols& current, Vols next, std::string_view parameter, Text* label, bool store) {
    MakeUiSoundOneShot2(uiClickSound);
    current = next;
    if (mixer != nullptr) {
        mixer->SetFloat(parameter, VolumeDb(current));
    }
    RefreshText(label, current);
    if (store) {
        StoreVolumes();
    }
}

void SoundLibrary::MinusMusicVolume() {
    SetVolume(musicVol, Quieter(musicVol), musicVolParameter, musicVolumeText, true);
}

void SoundLibrary::PlusMusicVolume() {
    SetVolume(musicVol, Louder(musicVol), musicVolParameter, musicVolumeText, true);
}

void SoundLibrary::MinusSoundsVolume() {
    SetVolume(soundsVol, Quieter(soundsVol), soundsVolParameter, soundsVolumeText, true);
}

void SoundLibrary::PlusSoundsVolume() {
    SetVolume(soundsVol, Louder(soundsVol), soundsVolParameter, soundsVolumeText, true);
}

// Sets the mixer directly instead of through SetVolume, so restoring plays no click and saves
// nothing. With no config the current step is applied again; a saved step outside the table is
// ignored, and the label then shows the step already held.
void SoundLibrary::GetSavedMusicVolume() {
    const Vols saved = world != nullptr && world->gameConfig != nullptr
                           ? world->gameConfig->gameConfigData.musicVolume
                           : musicVol;
    if (IsStep(saved)) {
        musicVol = saved;
        if (mixer != nullptr) {
            mixer->SetFloat(musicVolParameter, VolumeDb(musicVol));
        }
    }
    RefreshText(musicVolumeText, musicVol);
}

// Works like GetSavedMusicVolume on its own saved step, so a bad value in one does not stop the
// other from being restored.
void SoundLibrary::GetSavedSoundsVolume() {
    const Vols saved = world != nullptr && world->gameConfig != nullptr
                           ? world->gameConfig->gameConfigData.soundsVolume
                           : soundsVol;
    if (IsStep(saved)) {
        soundsVol = saved;
        if (mixer != nullptr) {
            mixer->SetFloat(soundsVolParameter, VolumeDb(soundsVol));
        }
    }
    RefreshText(soundsVolumeText, soundsVol);
}

namespace {

// Copies the clip out of the list, turning a failed pick into a null clip, which MakeSound skips.
SoundLibrary::Clip RandomOf(const SoundLibrary::ClipList& list) {
    const SoundLibrary::Clip* picked = ListExtensions::GetRandom(list);
    return picked != nullptr ? *picked : nullptr;
}

}  // namespace

// The spawn getters use no throttle, so repeated calls in one frame can each return a clip, unlike
// the die sounds below.
SoundLibrary::Clip SoundLibrary::GetHumanSpawnSound() {
    return RandomOf(humanSpawnSounds);
}

SoundLibrary::Clip SoundLibrary::GetZombieSpawnSound() {
    return RandomOf(zombieSpawnSounds);
}

SoundLibrary::Clip SoundLibrary::GetAlienSpawnSound() {
    return RandomOf(alienSpawnSounds);
}

SoundLibrary::Clip SoundLibrary::GetBuildingSpawnSound() {
    return RandomOf(buildingsSpawnSounds);
}

// Shuffles the stored list in place, so its order changes with each granted call. Getting a clip
// already uses up the throttle, whether or not the caller plays it.
SoundLibrary::Clip SoundLibrary::ShuffledFirst(ClipList& list, SoundThrottle& throttle) {
    // An empty list has no first clip to give; it must not block the throttle either.
    if (list.empty() || !throttle.TryStart()) {
        return nullptr;
    }
    ListExtensions::Shuffle(list);
    return list.front();
}

// Ask only when about to play: the request itself closes the throttle.
SoundLibrary::Clip SoundLibrary::Throttled(Clip clip, SoundThrottle& throttle) {
    if (!throttle.TryStart()) {
        return nullptr;
    }
    return clip;
}

SoundLibrary::Clip SoundLibrary::GetHumanDieSound() {
    return ShuffledFirst(humanDieSounds, humanDieSoundPlaying);
}

SoundLibrary::Clip SoundLibrary::GetZombieDieSound() {
    return ShuffledFirst(zombieDieSounds, zombieDieSoundPlaying);
}

SoundLibrary::Clip SoundLibrary::GetAlienDieSound() {
    return ShuffledFirst(alienDieSounds, alienDieSoundPlaying);
}

SoundLibrary::Clip SoundLibrary::GetPaintSound() {
    return ShuffledFirst(paintSounds, paintSoundPlaying);
}

// This getter and the next two have a throttle each, so one of these sounds does not hold back
// another.
SoundLibrary::Clip SoundLibrary::GetDinamiteSound() {
    return Throttled(dinamiteImpactSound, dinamiteImpactSoundPlaying);
}

SoundLibrary::Clip SoundLibrary::GetFitilExplodeSound() {
    return Throttled(fitilImpactSound, fitilImpactSoundPlaying);
}

SoundLibrary::Clip SoundLibrary::GetSlurmMineExplodeSound() {
    return Throttled(slurmMineImpactSound, slurmMineImpactSoundPlaying);
}

// The pitch is set before Play so that the sound starts with it. The clip becomes the source's
// own, whereas the one-shot methods do not assign player->clip.
void SoundLibrary::MakeSound(AudioSource* player, Clip clip) {
    if (player == nullptr || clip == nullptr) {
        return;
    }
    player->clip = clip;
    RandomPitch(*player);
    player->Play();
}

// Finds the throttle by comparing clip pointers; the first matching row decides, and a clip
// without a row plays unthrottled. If two shots with the same listed clip come in one frame, the
// first closes the throttle and plays, and the second stays silent even on another source.
void SoundLibrary::MakeCheckedSound(const std::vector<Checked>& table, AudioSource* player, Clip clip) {
    // Without the null test, a null clip would match the first row whose field is unset and close
    // that row's throttle.
    if (player == nullptr || clip == nullptr) {
        return;
    }
    for (const Checked& row : table) {
        if (this->*row.clip == clip) {
            if ((this->*row.throttle).TryStart()) {
                MakeSound(player, clip);
            }
            // Leaves even when the throttle refused; going on to the call after the loop would
            // play the sound anyway.
            return;
        }
    }
    MakeSound(player, clip);
}

// A clip held only by fields in ImpactChecks, such as alienBazookaExplodeSound, matches no row
// here and plays unthrottled, so callers must choose the method that fits the clip.
void SoundLibrary::MakeBulletSoundWithCheck(AudioSource* player, Clip clip) {
    MakeCheckedSound(BulletChecks(), player, clip);
}

void SoundLibrary::MakeImpactSoundWithCheck(AudioSource* player, Clip clip) {
    MakeCheckedSound(ImpactChecks(), player, clip);
}

void SoundLibrary::MakeGameSoundWithFullSound(Clip clip) {
    MakeGameSoundWithFullSoundAndSource(gameSource, clip);
}

void SoundLibrary::MakeGameSoundWithWithCheckFullSound(Clip clip) {
    MakeGameSoundWithFullSoundAndSource(gameSource, clip);
}

// The pitch belongs to the source, not the clip, so it has to be drawn again for each sound, and
// the last value stays on the source afterwards.
void SoundLibrary::MakeGameSoundWithFullSoundAndSource(AudioSource* player, Clip clip) {
    if (player == nullptr || clip == nullptr) {
        return;
    }
    RandomPitch(*player);
    player->PlayOneShot(clip);
}

// Interface sounds get no random pitch; they play at whatever pitch the source has.
void SoundLibrary::MakeUiSoundOneShot(Clip clip) {
    if (uiSource != nullptr) {
        uiSource->PlayOneShot(clip);
    }
}

// Uses a source apart from MakeUiSoundOneShot's; the click of the volume buttons comes through
// here.
void SoundLibrary::MakeUiSoundOneShot2(Clip clip) {
    if (uiSource2 != nullptr) {
        uiSource2->PlayOneShot(clip);
    }
}

// Drops the clip, rather than queueing it, while uiSource2 is busy, including with a sound started
// by MakeUiSoundOneShot2. Sounds on uiSource do not count.
void SoundLibrary::MakeUiSoundOneShot2WithCheck(Clip clip) {
    if (uiSource2 != nullptr && !uiSource2->isPlaying()) {
        uiSource2->PlayOneShot(clip);
    }
}

}  // namespace regolith
