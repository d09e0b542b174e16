/*
 * Runs the sound library and the music controller in a headless game and checks what is heard:
 * volume steps, throttled clips, pitch, music and the final mix. A volume step travels from the
 * library's field to the mixer bus, the label and the stored configuration, and the tests look at
 * each of these. A throttled clip is given out once a window, and windows run down as frames pass,
 * so the tests move time on themselves. Where the sound itself matters, a capturing backend is
 * attached to the listener and its samples are measured.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/GameConfigDataFields.h"
#include "core/ListExtensions.h"
#include "core/World.h"
#include "persistence/Serializer.h"
#include "persistence/SerializerSettings.h"
#include "platform/AudioClip.h"
#include "platform/AudioListener.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/RandomSeed.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/headless/HeadlessAudio.h"
#include "presentation/MusicController.h"
#include "presentation/SoundLibrary.h"
#include "support/HeadlessGame.h"

namespace regolith {
namespace {

using Record = GameConfig::GameConfigData;

// Reads the record from the disk and not from memory, so a step that was changed but not saved is
// noticed. A failed read is reported and gives a default record, which lets the calling test go
// on.
Record ReadStored(const HeadlessGame& game) {
    Serializer serializer;
    auto read = serializer.DeSerializeFromFile<Record>(game.dataDir() + "/gameConfig.json", true, true,
                                                       SerializerSettings::Password());
    EXPECT_TRUE(read.ok()) << read.error;
    return read.value ? *read.value : Record{};
}

float BusDb(const SoundLibrary& library, std::string_view parameter) {
    // No bus can have this level, so if GetFloat leaves the variable alone, the number cannot pass
    // for a real volume.
    float dB = 1234.0f;
    EXPECT_TRUE(library.mixer->GetFloat(parameter, dB));
    return dB;
}

// The dashboard after its first frame, with the two volume labels in place.
class SoundLibraryTest : public ::testing::Test {
protected:
    SoundLibraryTest() {
        // The frame has to run before the library is taken from the world and given its labels.
        game.Frames(1);
        library = game.world().soundLibrary;
        library->musicVolumeText = &game.scene().CreateGameObject("MusicVolumeText").AddComponent<Text>();
        library->soundsVolumeText = &game.scene().CreateGameObject("SoundsVolumeText").AddComponent<Text>();
    }

    // Players of their own, so a test can count how many of them a burst started.
    std::vector<AudioSource*> Players(int count) {
        std::vector<AudioSource*> out;
        for (int i = 0; i < count; ++i) {
            out.push_back(&game.scene().CreateGameObject("Speaker").AddComponent<AudioSource>());
        }
        return out;
    }

    // Counts players and not voices, so a player started several times still counts as one. Tests
    // that count starts give each start its own player.
    static int Sounding(const std::vector<AudioSource*>& players) {
        int n = 0;
        for (const AudioSource* p : players) {
            n += p->isPlaying() ? 1 : 0;
        }
        return n;
    }

    HeadlessGame game{HeadlessGame::kDashboard};
    // Belongs to the game's world and is fetched once, so the tests of this fixture stay in the
    // scene it opened.
    SoundLibrary* library = nullptr;
};

TEST_F(SoundLibraryTest, EveryPlayerAndClipIsInPlace) {
    ASSERT_NE(library, nullptr);
    EXPECT_NE(library->uiSource, nullptr);
    EXPECT_NE(library->uiSource2, nullptr);
    EXPECT_NE(library->gameSource, nullptr);
    EXPECT_NE(library->uiClickSound, nullptr);
    EXPECT_NE(library->nukeImpactSound, nullptr);
    // The exact number is pinned, so a throttle added or dropped has to be accounted for here.
    EXPECT_EQ(library->throttles().size(), 41u);
    EXPECT_EQ(library->uiSource->outputAudioMixerGroup, library->soundsBus());
}

TEST_F(SoundLibraryTest, VolumeStepsMoveOneRowAndStopAtTheEnds) {
    struct Case {
        Vols from;
        bool music;
        bool plus;
        Vols to;
        float dB;
        const char* text;
    };
    // The five steps are -80, -20, -10, -5 and 0 dB, and the label shows the place in that row,
    // not the loudness: -10 dB is the middle step and reads 50%, though its gain is about 0.32.
    const Case cases[] = {
        {Vols::minus20, true, false, Vols::minus80, -80.0f, "0%"},
        {Vols::minus80, true, false, Vols::minus80, -80.0f, "0%"},  // the quiet end
        {Vols::minus80, true, true, Vols::minus20, -20.0f, "25%"},
        {Vols::minus5, true, true, Vols::ziro, 0.0f, "100%"},
        {Vols::ziro, true, true, Vols::ziro, 0.0f, "100%"},  // the loud end
        {Vols::minus5, false, false, Vols::minus10, -10.0f, "50%"},
        {Vols::minus10, false, true, Vols::minus5, -5.0f, "75%"},
        {Vols::ziro, false, true, Vols::ziro, 0.0f, "100%"},
        {Vols::minus80, false, false, Vols::minus80, -80.0f, "0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.music ? "music " : "sounds ") + (c.plus ? "plus " : "minus ") + c.text);
        (c.music ? library->musicVol : library->soundsVol) = c.from;
        // The player is stopped and the labels are emptied so that a click or a text left by the
        // previous case cannot satisfy the checks below.
        library->uiSource2->Stop();
        library->musicVolumeText->text.clear();
        library->soundsVolumeText->text.clear();
        // Something else in the record must not be lost by the write.
        game.gameConfig().gameConfigData.mapSize = 384;
        if (c.music) {
            c.plus ? library->PlusMusicVolume() : library->MinusMusicVolume();
        } else {
            c.plus ? library->PlusSoundsVolume() : library->MinusSoundsVolume();
        }
        EXPECT_TRUE(library->uiSource2->isPlaying());  // the click, also at an end
        // Only the step of the chosen side is compared; each case sets that side's starting point
        // itself and does not depend on where the last case ended.
        EXPECT_EQ(c.music ? library->musicVol : library->soundsVol, c.to);
        EXPECT_FLOAT_EQ(BusDb(*library, c.music ? "MusicVol" : "SoundsVol"), c.dB);
        EXPECT_EQ((c.music ? library->musicVolumeText : library->soundsVolumeText)->text, c.text);
        const Record stored = ReadStored(game);
        EXPECT_EQ(c.music ? stored.musicVolume : stored.soundsVolume, c.to);
        EXPECT_EQ(stored.mapSize, 384);
    }
    // -80 dB is silence on the bus, not merely quiet.
    library->musicVol = Vols::minus10;
    // Two steps down from -10 dB pass -20 and end at -80. By the usual formula -80 dB would still
    // be a gain of 0.0001, so the exact comparison with 0 shows that the lowest step is treated as
    // off.
    library->MinusMusicVolume();
    library->MinusMusicVolume();
    EXPECT_EQ(library->musicBus()->gain(), 0.0f);
}

TEST_F(SoundLibraryTest, TheVolumeStepsReachTheVoicesInDecibels) {
    HeadlessAudio out;
    AudioListener* ears = game.scene().FindObjectOfType<AudioListener>();
    ASSERT_NE(ears, nullptr);
    ears->backend = &out;
    library->soundsVol = Vols::minus5;
    library->MinusSoundsVolume();  // -10 dB
    library->MakeUiSoundOneShot(library->typeWriter1Sound);
    const auto voices = library->uiSource->voices();
    ASSERT_EQ(voices.size(), 1u);
    // -10 dB is a gain of 10^(-0.5), about 0.316, and it has to be in the voice's own volume
    // already.
    EXPECT_NEAR(voices[0].volume, std::pow(10.0f, -10.0f / 20.0f), 1e-6f);
    // A source of a unit, on no bus of its own, follows the effects bus through the listener.
    AudioSource& unitSource = game.scene().CreateGameObject("Unit").AddComponent<AudioSource>();
    library->MakeSound(&unitSource, library->humanSniperShotSound);
    out.StartCapture();
    game.Frames(1);
    ASSERT_FALSE(out.captured().empty());
    float peak = 0.0f;
    for (float s : out.captured()) {
        peak = std::max(peak, std::abs(s));
    }
    EXPECT_GT(peak, 0.0f);
    // The bound leaves room for two sounds at full scale, each brought down to 0.316, which add up
    // to 0.632 at most.
    EXPECT_LT(peak, std::pow(10.0f, -10.0f / 20.0f) * 2.0f + 1e-6f);
    library->soundsVol = Vols::minus20;
    library->MinusSoundsVolume();  // -80 dB
    library->musicVol = Vols::minus20;
    library->MinusMusicVolume();  // and the menu music too
    // A new capture is started after both steps are down, so the louder frame from before is not
    // among the samples that have to be zero.
    out.StartCapture();
    game.Frames(1);
    for (float s : out.captured()) {
        ASSERT_EQ(s, 0.0f);
    }
}

TEST_F(SoundLibraryTest, ADeathRequestGetsAClipOncePerWindowAndTheFirstWindowEndsNextFrame) {
    // The configured countdowns start at 0: the first window is one frame.
    EXPECT_NE(library->GetHumanDieSound(), nullptr);
    // The first request opened the window, so a second one in the same frame gets no clip.
    EXPECT_EQ(library->GetHumanDieSound(), nullptr);
    EXPECT_EQ(library->humanDieSoundPlaying.reloadTime, 0.0f);
    game.Frames(1);
    EXPECT_FALSE(library->humanDieSoundPlaying.playing);
    // When the first window ends, the countdown is loaded with the regular length, which is why
    // the later windows are longer.
    EXPECT_FLOAT_EQ(library->humanDieSoundPlaying.reloadTime, SoundLibrary::SOUNDRELOADTIME);
    // Every later window lasts 0.1 s: five frames of 1/60 s are not enough, seven are.
    EXPECT_NE(library->GetHumanDieSound(), nullptr);
    game.Frames(5);
    // The refused request must not lengthen the window. The next two frames count on from the same
    // start: 5/60 is 0.083 s, 7/60 is 0.117 s, and the window of 0.1 s ends in between.
    EXPECT_EQ(library->GetHumanDieSound(), nullptr);
    game.Frames(2);
    EXPECT_NE(library->GetHumanDieSound(), nullptr);
    // Each list has its own throttle.
    EXPECT_NE(library->GetAlienDieSound(), nullptr);
    // The human window was opened just above and is still running, so getting clips here shows
    // that it does not hold back the other lists.
    EXPECT_NE(library->GetZombieDieSound(), nullptr);
    EXPECT_NE(library->GetPaintSound(), nullptr);
    EXPECT_EQ(library->GetPaintSound(), nullptr);
}

TEST_F(SoundLibraryTest, AnEmptyListGivesNothingAndBlocksNothing) {
    library->humanDieSounds.clear();
    library->paintSounds.clear();
    library->buildingsSpawnSounds.clear();
    EXPECT_EQ(library->GetHumanDieSound(), nullptr);
    EXPECT_EQ(library->GetPaintSound(), nullptr);
    EXPECT_EQ(library->GetBuildingSpawnSound(), nullptr);
    // A request that finds no clip must leave the throttle open, or a list filled later would stay
    // silent for a window without anything having been played.
    EXPECT_FALSE(library->humanDieSoundPlaying.playing);
    EXPECT_FALSE(library->paintSoundPlaying.playing);
}

TEST_F(SoundLibraryTest, TheSingleThrottledClipsAndTheirGetters) {
    SoundLibrary& l = *library;
    EXPECT_EQ(l.GetDinamiteSound(), l.dinamiteImpactSound);
    EXPECT_EQ(l.GetDinamiteSound(), nullptr);
    EXPECT_EQ(l.GetFitilExplodeSound(), l.fitilImpactSound);
    EXPECT_EQ(l.GetFitilExplodeSound(), nullptr);
    EXPECT_EQ(l.GetSlurmMineExplodeSound(), l.slurmMineImpactSound);
    EXPECT_EQ(l.GetSlurmMineExplodeSound(), nullptr);
    // Makes the first comparison above mean something: with an unset clip, a getter that returns
    // null would pass it.
    EXPECT_NE(l.dinamiteImpactSound, nullptr);
}

TEST_F(SoundLibraryTest, TheDeathShuffleDrawsFromTheListHelpersGenerator) {
    const std::vector<const AudioClip*> before = library->alienDieSounds;
    ASSERT_GE(before.size(), 2u);
    // With a single seed the shuffle might happen to leave the first clip in front; several seeds
    // make it unlikely that a getter without a shuffle passes.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        // The list and the throttle are put back each round, because the getter shuffles the list
        // itself and a window still open would make it return null.
        library->alienDieSounds = before;
        library->alienDieSoundPlaying = {};
        RandomSeed::Set(seed);
        const AudioClip* picked = library->GetAlienDieSound();
        // Drawn right after the getter to record where the generator stands. The same draw after
        // the reference shuffle below has to match, which shows that the getter uses as many
        // random numbers as one shuffle and no more.
        const int nextDraw = ListExtensions::rnd().Next(0, 1000);
        std::vector<const AudioClip*> expected = before;
        RandomSeed::Set(seed);
        ListExtensions::Shuffle(expected);
        EXPECT_EQ(picked, expected.front());
        EXPECT_EQ(library->alienDieSounds, expected);  // shuffled in place
        EXPECT_EQ(ListExtensions::rnd().Next(0, 1000), nextDraw);
    }
}

TEST_F(SoundLibraryTest, TwentyShotsOfAThrottledRifleStartOnceAndAnUnlistedClipTwentyTimes) {
    const auto rifles = Players(20);
    for (AudioSource* p : rifles) {
        library->MakeBulletSoundWithCheck(p, library->alienLaserRifleShotSound);
    }
    EXPECT_EQ(Sounding(rifles), 1);
    // The body hit is in both tables and shares one throttle.
    const auto hits = Players(2);
    library->MakeImpactSoundWithCheck(hits[0], library->bodyImpactSound);
    library->MakeBulletSoundWithCheck(hits[1], library->bodyImpactSound);
    EXPECT_EQ(Sounding(hits), 1);
    // A bazooka blast is an impact clip, not a bullet one: the bullet check lets every one through.
    const auto blasts = Players(20);
    for (AudioSource* p : blasts) {
        library->MakeBulletSoundWithCheck(p, library->humanBazookaExplodeSound);
    }
    EXPECT_EQ(Sounding(blasts), 20);
    // New players are needed because the twenty from before are still sounding and would be
    // counted again.
    const auto checkedBlasts = Players(20);
    for (AudioSource* p : checkedBlasts) {
        library->MakeImpactSoundWithCheck(p, library->humanBazookaExplodeSound);
    }
    EXPECT_EQ(Sounding(checkedBlasts), 1);
}

TEST_F(SoundLibraryTest, MakeSoundRestartsThePlayerAtARandomPitchAndInterfaceSoundsKeepPitchOne) {
    AudioSource& player = *Players(1)[0];
    // One start would say little about a random pitch; fifty give it a fair chance to leave the
    // range on either side.
    for (int i = 0; i < 50; ++i) {
        library->MakeSound(&player, library->humanBeretaShotSound);
        ASSERT_GE(player.pitch, 0.9f);
        ASSERT_LE(player.pitch, 1.1f);
    }
    EXPECT_EQ(player.voices().size(), 1u);  // each start cut off the one before
    library->MakeGameSoundWithFullSound(library->rocketSound);
    // The plain call before it does not hold this checked one back, so both play at the same time
    // on the game player.
    library->MakeGameSoundWithWithCheckFullSound(library->rocketSound);
    EXPECT_EQ(library->gameSource->voices().size(), 2u);  // one-shots overlap
    EXPECT_GE(library->gameSource->pitch, 0.9f);
    EXPECT_LE(library->gameSource->pitch, 1.1f);
    library->MakeUiSoundOneShot(library->uiClickSound);
    EXPECT_EQ(library->uiSource->pitch, 1.0f);
    // The last two calls, one without a player and one without a clip, have no check after them:
    // the test passes if they do no harm.
    library->MakeSound(nullptr, library->uiClickSound);
    library->MakeGameSoundWithFullSoundAndSource(&player, nullptr);
}

TEST_F(SoundLibraryTest, TheCheckedInterfaceSoundWaitsUntilTheSecondPlayerIsSilent) {
    library->MakeUiSoundOneShot2(library->windowsMoveSound);
    // The second player is busy, so this sound is dropped and not queued: it does not start by
    // itself later and has to be asked for again below.
    library->MakeUiSoundOneShot2WithCheck(library->typeWriter1Sound);
    ASSERT_EQ(library->uiSource2->voices().size(), 1u);
    EXPECT_EQ(library->uiSource2->voices()[0].clip, library->windowsMoveSound);
    // The unchecked one plays over it.
    library->MakeUiSoundOneShot2(library->typeWriter2Sound);
    EXPECT_EQ(library->uiSource2->voices().size(), 2u);
    // Waits for the length of the first sound and a little more. The player is silent then only if
    // typeWriter2Sound, started at the same moment, has ended as well.
    game.Seconds(library->windowsMoveSound->length() + 0.05);
    ASSERT_FALSE(library->uiSource2->isPlaying());
    library->MakeUiSoundOneShot2WithCheck(library->typeWriter1Sound);
    EXPECT_EQ(library->uiSource2->voices().size(), 1u);
}

TEST(SoundLibrarySavedStepsTest, EverySceneStartsAtTheSavedStepsAndABadStoredStepIsReset) {
    HeadlessGame game(HeadlessGame::kDashboard);
    game.Frames(1);
    game.gameConfig().gameConfigData.musicVolume = Vols::minus10;
    game.gameConfig().gameConfigData.soundsVolume = Vols::minus80;
    // The steps go into the file before a scene is loaded, and they differ from the defaults of
    // -20 and -5 dB, so a library that ignored the saved values would be noticed.
    game.gameConfig().SaveGameConfigData();
    for (const int scene : {HeadlessGame::kGame, HeadlessGame::kDashboard}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(game.scenes().LoadScene(scene));
        game.Frames(1);
        // Taken from the world again after each load, so the values come from the scene just
        // opened and not from the library of the one before.
        const SoundLibrary& library = *game.world().soundLibrary;
        EXPECT_EQ(library.musicVol, Vols::minus10);
        EXPECT_EQ(library.soundsVol, Vols::minus80);
        EXPECT_FLOAT_EQ(BusDb(library, "MusicVol"), -10.0f);
        EXPECT_FLOAT_EQ(BusDb(library, "SoundsVol"), -80.0f);
    }
    // A step no table row has, as a damaged or foreign file could hold, reads as the default.
    game.gameConfig().gameConfigData.musicVolume = static_cast<Vols>(9);
    game.gameConfig().gameConfigData.soundsVolume = static_cast<Vols>(-1);
    game.gameConfig().SaveGameConfigData();
    ASSERT_TRUE(game.scenes().LoadScene(HeadlessGame::kDashboard));
    game.Frames(1);
    // A bad step is also replaced in the record in memory, not just passed over when the buses are
    // set.
    EXPECT_EQ(game.gameConfig().gameConfigData.musicVolume, Record{}.musicVolume);
    EXPECT_EQ(game.gameConfig().gameConfigData.soundsVolume, Record{}.soundsVolume);
    // The two checks above follow the defaults wherever they move, while these fixed levels pin
    // them: music at -20 dB and effects at -5 dB.
    EXPECT_FLOAT_EQ(BusDb(*game.world().soundLibrary, "MusicVol"), -20.0f);
    EXPECT_FLOAT_EQ(BusDb(*game.world().soundLibrary, "SoundsVol"), -5.0f);
}

TEST(MusicControllerTest, ARandomTrackAtStartAndAnotherAfterTwentySecondsOfSilence) {
    HeadlessGame game(HeadlessGame::kDashboard);
    game.Frames(1);
    MusicController* music = game.scene().FindObjectOfType<MusicController>();
    ASSERT_NE(music, nullptr);
    ASSERT_EQ(music->dashboardMusicList.size(), 3u);
    EXPECT_TRUE(music->musicSource->isPlaying());
    EXPECT_EQ(music->musicSource->outputAudioMixerGroup, game.world().soundLibrary->musicBus());
    // Short tracks show the check: silent after 1 s, noticed only at the 20 s check.
    const AudioClip shortTrack("short", std::vector<float>(22050, 0.1f), 22050, 1);
    // A list of one track takes the chance out of the random choice, so the clip that starts can
    // be compared by pointer.
    music->dashboardMusicList = {&shortTrack};
    music->musicSource->Stop();
    // Sets the countdown to its full length, so that the frame already played does not shift the
    // times below.
    music->playingCheckTime = 20.0f;
    game.Seconds(19.9);
    EXPECT_FALSE(music->musicSource->isPlaying());
    // 19.9 s and 0.2 s make 20.1 s, just past the check, which finds the player silent and starts
    // a track.
    game.Seconds(0.2);
    EXPECT_TRUE(music->musicSource->isPlaying());
    EXPECT_EQ(music->musicSource->clip, &shortTrack);
    // The countdown has started over: about 0.1 s of the new 20 s has gone by, so more than 19 s
    // are left.
    EXPECT_GT(music->playingCheckTime, 19.0f);
}

TEST(SoundMixTest, ACapturedSecondOfBattleIsLoudButNeverClips) {
    HeadlessGame game(HeadlessGame::kGame);
    game.Frames(1);
    SoundLibrary& library = *game.world().soundLibrary;
    library.soundsVol = Vols::minus5;
    // Taken through the method and not by setting the field, as it is the method that moves the
    // bus: from -5 up to 0 dB.
    library.PlusSoundsVolume();  // full volume: the hardest case for the limiter
    HeadlessAudio out;
    AudioListener* ears = game.scene().FindObjectOfType<AudioListener>();
    ASSERT_NE(ears, nullptr);
    ears->backend = &out;
    std::vector<AudioSource*> rifles;
    for (int i = 0; i < 40; ++i) {
        rifles.push_back(&game.scene().CreateGameObject("Rifleman").AddComponent<AudioSource>());
    }
    out.StartCapture(22050);
    for (int frame = 0; frame < 60; ++frame) {
        // Forty soldiers fire every tenth of a second, each on his own player, unthrottled.
        if (frame % 6 == 0) {
            // Every sixth frame of 1/60 s is a volley, so 60 frames hold ten volleys of 40 shots,
            // each with a rocket impact on top.
            for (AudioSource* p : rifles) {
                library.MakeGameSoundWithFullSoundAndSource(p, library.humanShotGunShotSound);
            }
            library.MakeGameSoundWithFullSound(library.rocketImpactSound);
        }
        game.Frames(1);
    }
    const std::vector<float>& sound = out.captured();
    // Sixty frames are one second, and two channels at 22050 samples each make 44100. A frame is
    // 367.5 samples long, which is not a whole number, so a few samples are allowed for rounding.
    ASSERT_NEAR(double(sound.size()), 2.0 * 22050.0, 4.0);
    double sum = 0.0;
    float peak = 0.0f;
    for (const float s : sound) {
        sum += double(s) * double(s);
        peak = std::max(peak, std::abs(s));
    }
    // The mean level shows that the battle is loud throughout and not just for one peak.
    EXPECT_GT(std::sqrt(sum / double(sound.size())), 0.05);
    // Forty shots at once add up to far more than one voice, so staying within full scale is the
    // limiter's work, and the lower bound makes sure that it does not press the battle down to a
    // whisper.
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.5f);
}

}  // namespace
}  // namespace regolith
