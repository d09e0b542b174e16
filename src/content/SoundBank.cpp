/*
 * Makes the game's sounds and music in code and hooks the finished clips up to the library and the
 * music controller by name. Five functions fill one list of recipes, each a name with a function
 * that renders samples. Build runs those functions on one or more threads and stores the results
 * as named clips in a bank, which owns them. WireInto for the library goes through tables that
 * pair a member's name with a pointer to that member and looks the clip up by the same text, so
 * recipe names and members must agree. Shared builds one bank on first use.
 */
#include "content/SoundBank.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <future>
#include <thread>
#include <utility>

#include "content/MusicSequencer.h"
#include "content/SoundRecipes.h"
#include "content/SoundSynth.h"
#include "platform/AudioClip.h"
#include "presentation/MusicController.h"
#include "presentation/SoundLibrary.h"

namespace regolith {

namespace {

using namespace synth;

// One sound still to be made. The list itself costs little because make holds only the
// instructions; the samples appear when Build calls it, perhaps on another thread, so a make must
// not touch shared state that changes.
struct Recipe {
    std::string name;
    std::function<Buffer()> make;
};

// Layers several sounds into one clip, each at its start time and gain.
struct Layer {
    // A layer given as a buffer alone starts at 0 with gain 1. Start and gain go by position, so a
    // layer that needs its own gain has to spell out the start too, as in 0.0f, 0.8f.
    Buffer sound;
    float start = 0.0f;
    float gain = 1.0f;
};
// The output starts empty and takes the layers one after another; Finish is called once, on the
// sum, with the wanted peak. So gain belongs to a single layer and peak to the clip as a whole.
Buffer Layered(std::vector<Layer> layers, float peak = 0.9f) {
    Buffer out;
    for (const Layer& l : layers) {
        MixAt(out, l.sound, l.start, l.gain);
    }
    Finish(out, peak);
    return out;
}

// As in the groups below, options are named and the ones left out keep the defaults of their
// parameter struct. C++ wants the named ones in the order the struct declares them, so a new
// option can't be put just anywhere. Seeds run from 1 to 4 here and the later groups start at 10,
// 30, 40 and 100, which keeps all the seeds written in the recipes different.
void Interface(std::vector<Recipe>& r) {
    r.push_back({"uiClickSound", [] {
                     return Clang({.seconds = 0.06f,
                                   .baseHz = 1900.0f,
                                   .ratios = {1.0f, 2.3f},
                                   .tau = 0.015f,
                                   .click = 0.6f,
                                   .clickHz = 4000.0f,
                                   .seed = 1});
                 }});
    r.push_back({"windowsMoveSound", [] {
                     return Swish({.seconds = 0.35f, .f0 = 400.0f, .f1 = 2500.0f, .q = 1.2f, .seed = 2});
                 }});
    r.push_back({"typeWriter1Sound", [] {
                     return Clang({.seconds = 0.07f,
                                   .baseHz = 2600.0f,
                                   .ratios = {1.0f, 1.7f, 3.1f},
                                   .tau = 0.012f,
                                   .click = 1.0f,
                                   .clickHz = 2000.0f,
                                   .seed = 3});
                 }});
    r.push_back({"typeWriter2Sound", [] {
                     return Clang({.seconds = 0.09f,
                                   .baseHz = 1400.0f,
                                   .ratios = {1.0f, 2.2f},
                                   .tau = 0.02f,
                                   .click = 1.0f,
                                   .clickHz = 1200.0f,
                                   .seed = 4});
                 }});
}

// Several effects have two clips, such as rocketSound and rocketImpactSound; they are independent
// recipes, so changing one leaves the other as it is. The bare last number in calls such as
// Whistle or Rocket belongs to the same row of seeds as the named .seed entries: 10, 11, 12, 13
// and on.
void GodSkills(std::vector<Recipe>& r) {
    r.push_back({"meteorSound", [] {
                     return Layered({{Whistle(2.0f, 700.0f, 120.0f, 10)},
                                     {Scrape(2.0f, 300.0f, 13.0f, 11), 0.0f, 0.8f}});
                 }});
    r.push_back({"meteorImpactSound", [] {
                     return Explosion({.seconds = 2.0f,
                                       .tau = 0.6f,
                                       .brightness = 5000.0f,
                                       .thumpHz = 70.0f,
                                       .thumpGain = 1.0f,
                                       .crackle = 0.006f,
                                       .seed = 12});
                 }});
    r.push_back({"rocketSound", [] { return Rocket(1.6f, 13); }});
    r.push_back({"rocketImpactSound", [] {
                     return Explosion({.seconds = 1.3f,
                                       .tau = 0.35f,
                                       .brightness = 4500.0f,
                                       .thumpHz = 95.0f,
                                       .thumpGain = 0.8f,
                                       .crackle = 0.004f,
                                       .seed = 14});
                 }});
    r.push_back({"lightingImpactSound", [] { return Lightning(1.8f, 15); }});
    r.push_back({"dinamiteImpactSound", [] {
                     return Explosion({.seconds = 1.0f,
                                       .tau = 0.22f,
                                       .brightness = 6500.0f,
                                       .thumpHz = 120.0f,
                                       .thumpGain = 0.7f,
                                       .crackle = 0.008f,
                                       .seed = 16});
                 }});
    // The crackle is written as zero rather than left out, since leaving it out would bring in the
    // struct's default.
    r.push_back({"slurmMineImpactSound", [] {
                     return Layered({{Explosion({.seconds = 0.9f,
                                                 .tau = 0.25f,
                                                 .brightness = 1800.0f,
                                                 .thumpHz = 60.0f,
                                                 .thumpGain = 0.5f,
                                                 .crackle = 0.0f,
                                                 .wobbleHz = 9.0f,
                                                 .seed = 17})},
                                     {Squelch(0.4f, 500.0f, 18), 0.05f, 0.7f}});
                 }});
    r.push_back({"fitilBombSound", [] { return Fuse(1.5f, 19); }});
    r.push_back({"fitilImpactSound", [] {
                     return Explosion({.seconds = 0.8f,
                                       .tau = 0.16f,
                                       .brightness = 7000.0f,
                                       .thumpHz = 140.0f,
                                       .thumpGain = 0.6f,
                                       .crackle = 0.01f,
                                       .seed = 20});
                 }});
    r.push_back({"nukeSound", [] { return Whistle(2.8f, 2400.0f, 400.0f, 21); }});
    // The nuke leads with its blast: a bright crack driven into saturation, so that its first
    // half second is as full as a clip can be, over the long low rumble.
    r.push_back({"nukeImpactSound", [] {
                     // Made on its own first because the loop below has to bend these samples
                     // before mixing; doing that to the layered sum would distort the rumble as
                     // well.
                     Buffer crack = Explosion({.seconds = 1.2f,
                                               .tau = 0.5f,
                                               .brightness = 9000.0f,
                                               .thumpHz = 70.0f,
                                               .thumpGain = 0.8f,
                                               .crackle = 0.012f,
                                               .seed = 23});
                     // The drive decides how hard quiet samples are pushed up. With 8, a sample of
                     // 0.1 becomes tanh(0.8), about 0.66, and 0.5 becomes about 0.999, while 0
                     // stays 0 and the sign is kept. Dividing by tanh(8) maps 1 to 1, so full
                     // scale is not lowered. A smaller drive gives a gentler curve and a less
                     // dense crack.
                     constexpr float kDrive = 8.0f;
                     for (float& v : crack) {
                         v = std::tanh(kDrive * v) / std::tanh(kDrive);
                     }
                     // The crack lasts 1.2 seconds and the rumble 4.5, both from 0, so after the
                     // crack only the rumble at gain 0.4 is left. The crack is moved because
                     // nothing uses it afterwards. The last argument replaces Layered's default
                     // peak of 0.9, which the other layered clips keep.
                     return Layered({{std::move(crack), 0.0f, 1.0f},
                                     {Explosion({.seconds = 4.5f,
                                                 .tau = 1.4f,
                                                 .brightness = 3500.0f,
                                                 .thumpHz = 45.0f,
                                                 .thumpGain = 1.2f,
                                                 .crackle = 0.003f,
                                                 .seed = 22}),
                                      0.0f, 0.4f}},
                                    0.95f);
                 }});
}

// A note in a Tune is its start, its length and its frequency in hertz. Each start equals the
// previous start plus length, so the notes follow without gap or overlap; when one length changes,
// the later starts have to move with it.
void Captures(std::vector<Recipe>& r) {
    // The four pitches are C4, E4, G4 and C5, a rising C major chord. The last note starts at 0.36
    // and lasts 0.4, so the notes end at 0.76 seconds.
    r.push_back({"humanCapitureSound", [] {
                     return Tune({{0.0f, 0.12f, 262.0f},
                                  {0.12f, 0.12f, 330.0f},
                                  {0.24f, 0.12f, 392.0f},
                                  {0.36f, 0.4f, 523.0f}},
                                 Timbre::brass, 0.3f, 30);
                 }});
    r.push_back(
        {"alienCapitureSound", [] {
             return Tune(
                 {{0.0f, 0.1f, 659.0f}, {0.1f, 0.1f, 988.0f}, {0.2f, 0.1f, 831.0f}, {0.3f, 0.35f, 1319.0f}},
                 Timbre::bell, 0.5f, 31);
         }});
    // A2, C3 and then G sharp 2, a semitone below the start, so the tune ends lower than it began.
    r.push_back({"zombieCapitureSound", [] {
                     return Tune({{0.0f, 0.25f, 110.0f}, {0.25f, 0.25f, 131.0f}, {0.5f, 0.45f, 104.0f}},
                                 Timbre::growl, 0.3f, 32);
                 }});
    r.push_back({"neutralCapitureSound", [] {
                     return Tune({{0.0f, 0.2f, 392.0f}, {0.2f, 0.4f, 294.0f}}, Timbre::organ, 0.3f, 33);
                 }});
    // The thud lasts 0.12 against the clang's 0.35 and both start at 0, so it adds weight to the
    // strike only and the ring goes on alone.
    r.push_back({"humanBuildingSound", [] {
                     return Layered({{Clang({.seconds = 0.35f,
                                             .baseHz = 620.0f,
                                             .ratios = {1.0f, 2.4f, 4.1f, 6.3f},
                                             .tau = 0.09f,
                                             .click = 0.9f,
                                             .clickHz = 2500.0f,
                                             .seed = 34})},
                                     {Thud({.seconds = 0.12f, .hz = 130.0f, .seed = 35}), 0.0f, 0.6f}});
                 }});
}

// Which weapon plays which clip is not decided here. A recipe reaches the library only through a
// SoundLibrary member of the same name and a row for it in ClipFields, so adding a weapon sound
// takes all three.
void Weapons(std::vector<Recipe>& r) {
    r.push_back({"bodyImpactSound", [] {
                     return Thud({.seconds = 0.16f,
                                  .hz = 95.0f,
                                  .tau = 0.035f,
                                  .noiseHz = 600.0f,
                                  .noise = 0.8f,
                                  .seed = 40});
                 }});
    r.push_back({"alienLaserPistolShotSound", [] {
                     return Zap({.seconds = 0.18f,
                                 .f0 = 2200.0f,
                                 .f1 = 500.0f,
                                 .wave = Wave::square,
                                 .tau = 0.07f,
                                 .lowPassHz = 5000.0f,
                                 .seed = 41});
                 }});
    r.push_back({"alienLaserRifleShotSound", [] {
                     return Zap({.seconds = 0.26f,
                                 .f0 = 3000.0f,
                                 .f1 = 350.0f,
                                 .wave = Wave::saw,
                                 .vibratoHz = 60.0f,
                                 .vibratoDepth = 0.05f,
                                 .tau = 0.1f,
                                 .harmonic = 0.5f,
                                 .seed = 42});
                 }});
    // The rising sweep comes first and the shot follows at 0.22, which is 0.03 before the 0.25
    // second sweep ends, so the two overlap briefly and leave no hole. The clip runs to 0.22 +
    // 0.45 = 0.67 seconds. With tau at 10, forty times the sweep's length, the sweep hardly fades
    // before the shot.
    r.push_back({"alienRailGunShotSound", [] {
                     return Layered({{Zap({.seconds = 0.25f,
                                           .f0 = 200.0f,
                                           .f1 = 3000.0f,
                                           .wave = Wave::sine,
                                           .tau = 10.0f,
                                           .seed = 43}),
                                      0.0f, 0.5f},
                                     {Gunshot({.seconds = 0.45f,
                                               .crackHz = 3500.0f,
                                               .bodyHz = 300.0f,
                                               .tailTau = 0.1f,
                                               .tailHz = 3000.0f,
                                               .echo = 0.4f,
                                               .seed = 44}),
                                      0.22f}});
                 }});
    r.push_back({"alienBazookaShotSound", [] {
                     return Layered(
                         {{Gunshot({.seconds = 0.55f,
                                    .crackHz = 600.0f,
                                    .crackTau = 0.03f,
                                    .bodyHz = 90.0f,
                                    .bodyTau = 0.15f,
                                    .tailTau = 0.25f,
                                    .tailHz = 500.0f,
                                    .seed = 45})},
                          {Swish({.seconds = 0.5f, .f0 = 300.0f, .f1 = 1500.0f, .q = 1.0f, .seed = 46}), 0.0f,
                           0.7f}});
                 }});
    r.push_back({"alienBlaserShotSound", [] {
                     return Zap({.seconds = 0.3f,
                                 .f0 = 900.0f,
                                 .f1 = 200.0f,
                                 .wave = Wave::square,
                                 .gateHz = 35.0f,
                                 .tau = 0.15f,
                                 .noise = 0.1f,
                                 .seed = 47});
                 }});
    r.push_back({"alienStarShotSound", [] { return Shimmer(0.35f, 1200.0f, 2400.0f, 48); }});
    r.push_back({"alienKnifeShotSound", [] {
                     return Swish({.seconds = 0.14f, .f0 = 1500.0f, .f1 = 5000.0f, .q = 3.0f, .seed = 49});
                 }});
    // The low hum, 110 down to 90 hertz, starts at once and the swish at 0.05; 0.05 + 0.3 = 0.35
    // lies inside the hum's 0.4, so the hum both opens and closes the clip.
    r.push_back({"alienPlazmaBladeShotSound", [] {
                     return Layered(
                         {{Zap({.seconds = 0.4f,
                                .f0 = 110.0f,
                                .f1 = 90.0f,
                                .wave = Wave::saw,
                                .vibratoHz = 6.0f,
                                .vibratoDepth = 0.1f,
                                .tau = 0.4f,
                                .noise = 0.05f,
                                .lowPassHz = 1500.0f,
                                .harmonic = 0.7f,
                                .seed = 50})},
                          {Swish({.seconds = 0.3f, .f0 = 600.0f, .f1 = 2500.0f, .q = 2.0f, .seed = 51}),
                           0.05f, 0.8f}});
                 }});
    // The clang begins at 0.31, about two thirds of the way through the swing, and ends at 0.31 +
    // 0.2 = 0.51, past the swish's 0.45. Changing the length of the swish does not move the clang,
    // so the two numbers have to be tuned together.
    r.push_back({"alienHammerShotSound", [] {
                     return Layered({{Swish({.seconds = 0.45f,
                                             .f0 = 300.0f,
                                             .f1 = 900.0f,
                                             .q = 1.5f,
                                             .thud = 1.0f,
                                             .thudHz = 80.0f,
                                             .seed = 52})},
                                     {Clang({.seconds = 0.2f,
                                             .baseHz = 380.0f,
                                             .ratios = {1.0f, 2.9f, 4.7f},
                                             .tau = 0.06f,
                                             .seed = 53}),
                                      0.31f, 0.6f}});
                 }});
    r.push_back({"alienArbaletShotSound", [] {
                     return Layered(
                         {{Tune({{0.0f, 0.05f, 196.0f}}, Timbre::pluck, 0.25f, 54)},
                          {Swish({.seconds = 0.12f, .f0 = 2000.0f, .f1 = 4500.0f, .q = 2.0f, .seed = 55}),
                           0.0f, 0.6f}});
                 }});
    r.push_back({"alienBazookaExplodeSound", [] {
                     return Layered({{Explosion({.seconds = 1.0f,
                                                 .tau = 0.3f,
                                                 .brightness = 5500.0f,
                                                 .thumpHz = 100.0f,
                                                 .thumpGain = 0.8f,
                                                 .crackle = 0.005f,
                                                 .seed = 56})},
                                     {Zap({.seconds = 0.5f,
                                           .f0 = 1600.0f,
                                           .f1 = 150.0f,
                                           .wave = Wave::sine,
                                           .vibratoHz = 25.0f,
                                           .vibratoDepth = 0.1f,
                                           .tau = 0.2f,
                                           .seed = 57}),
                                      0.0f, 0.5f}});
                 }});
    r.push_back({"humanBazookaExplodeSound", [] {
                     return Explosion({.seconds = 1.1f,
                                       .tau = 0.3f,
                                       .brightness = 4000.0f,
                                       .thumpHz = 85.0f,
                                       .thumpGain = 0.9f,
                                       .crackle = 0.006f,
                                       .seed = 58});
                 }});
    r.push_back({"humanDesertEagleShotSound", [] {
                     return Gunshot({.seconds = 0.3f,
                                     .crackHz = 2000.0f,
                                     .crackTau = 0.012f,
                                     .bodyHz = 150.0f,
                                     .bodyTau = 0.05f,
                                     .tailTau = 0.09f,
                                     .tailHz = 900.0f,
                                     .seed = 59});
                 }});
    r.push_back({"humanBeretaShotSound", [] {
                     return Gunshot({.seconds = 0.22f,
                                     .crackHz = 3200.0f,
                                     .crackTau = 0.008f,
                                     .bodyHz = 240.0f,
                                     .bodyTau = 0.03f,
                                     .tailTau = 0.05f,
                                     .tailHz = 1400.0f,
                                     .seed = 60});
                 }});
    r.push_back({"humanSniperShotSound", [] {
                     return Gunshot({.seconds = 0.9f,
                                     .crackHz = 1800.0f,
                                     .crackTau = 0.015f,
                                     .bodyHz = 120.0f,
                                     .bodyTau = 0.07f,
                                     .tailTau = 0.15f,
                                     .tailHz = 800.0f,
                                     .echo = 0.5f,
                                     .seed = 61});
                 }});
    r.push_back({"humanTruncheonShotSound", [] {
                     return Swish({.seconds = 0.25f,
                                   .f0 = 250.0f,
                                   .f1 = 700.0f,
                                   .q = 1.2f,
                                   .thud = 0.8f,
                                   .thudHz = 140.0f,
                                   .seed = 62});
                 }});
    // The fuse starts 0.02 after the shot and ends at 0.52, within the shot's 0.6 seconds.
    r.push_back({"humanBazookaShotSound", [] {
                     return Layered({{Gunshot({.seconds = 0.6f,
                                               .crackHz = 900.0f,
                                               .crackTau = 0.02f,
                                               .bodyHz = 70.0f,
                                               .bodyTau = 0.12f,
                                               .tailTau = 0.3f,
                                               .tailHz = 600.0f,
                                               .seed = 63})},
                                     {Fuse(0.5f, 64), 0.02f, 0.5f}});
                 }});
    r.push_back(
        {"humanSwordShotSound", [] {
             return Swish(
                 {.seconds = 0.3f, .f0 = 1200.0f, .f1 = 4000.0f, .q = 4.0f, .ringHz = 2800.0f, .seed = 65});
         }});
    r.push_back({"humanKnifeShotSound", [] {
                     return Swish({.seconds = 0.12f, .f0 = 2500.0f, .f1 = 6000.0f, .q = 2.5f, .seed = 66});
                 }});
    r.push_back({"humanShotGunShotSound", [] {
                     return Gunshot({.seconds = 0.5f,
                                     .crackHz = 1200.0f,
                                     .crackTau = 0.02f,
                                     .bodyHz = 100.0f,
                                     .bodyTau = 0.09f,
                                     .tailTau = 0.18f,
                                     .tailHz = 700.0f,
                                     .seed = 67});
                 }});
    r.push_back({"humanBoxPunchShotSound", [] {
                     return Thud({.seconds = 0.12f,
                                  .hz = 150.0f,
                                  .tau = 0.025f,
                                  .noiseHz = 1200.0f,
                                  .noise = 0.9f,
                                  .seed = 68});
                 }});
    r.push_back({"mutantTankShootShotSound", [] {
                     return Gunshot({.seconds = 0.8f,
                                     .crackHz = 700.0f,
                                     .crackTau = 0.025f,
                                     .bodyHz = 60.0f,
                                     .bodyTau = 0.18f,
                                     .tailTau = 0.3f,
                                     .tailHz = 400.0f,
                                     .echo = 0.3f,
                                     .seed = 69});
                 }});
    r.push_back({"mutantExplodeBulletSound", [] {
                     return Explosion({.seconds = 0.6f,
                                       .tau = 0.15f,
                                       .brightness = 2500.0f,
                                       .thumpHz = 110.0f,
                                       .thumpGain = 0.6f,
                                       .crackle = 0.002f,
                                       .wobbleHz = 14.0f,
                                       .seed = 70});
                 }});
    r.push_back({"zombiePoisonShotSound", [] { return Squelch(0.25f, 700.0f, 71); }});
    r.push_back({"zombieKogotShotSound", [] {
                     return Layered(
                         {{Swish({.seconds = 0.2f, .f0 = 1800.0f, .f1 = 3500.0f, .q = 6.0f, .seed = 72})},
                          {Chitter(0.2f, 3000.0f, 60.0f, 73), 0.0f, 0.5f}});
                 }});
    r.push_back({"zombieKostShotSound", [] {
                     return Thud({.seconds = 0.15f,
                                  .hz = 300.0f,
                                  .tau = 0.015f,
                                  .noiseHz = 3000.0f,
                                  .noise = 1.0f,
                                  .seed = 74});
                 }});
    r.push_back({"zombieCrabShotSound", [] { return Chitter(0.14f, 2200.0f, 18.0f, 75); }});
    r.push_back({"zombieScorpionSound", [] {
                     return Layered(
                         {{Chitter(0.35f, 4200.0f, 45.0f, 76)},
                          {Swish({.seconds = 0.35f, .f0 = 4000.0f, .f1 = 6000.0f, .q = 0.8f, .seed = 77}),
                           0.0f, 0.4f}});
                 }});
    r.push_back({"zombieMuraveiShotSound", [] { return Chitter(0.15f, 5200.0f, 90.0f, 78); }});
    // Some names begin with zombi and others with zombie, and the SoundLibrary members are spelled
    // the same way. Find compares whole strings, so evening out the spelling here alone would
    // leave the member null and add one to WireInto's count. zombieScorpionSound above is a
    // different clip, not another spelling of this one.
    r.push_back({"zombiScorpionShotSound", [] { return Squelch(0.3f, 1100.0f, 79); }});
    r.push_back({"zombiScorpionPlantSound", [] {
                     return Layered(
                         {{Squelch(0.22f, 400.0f, 80)},
                          {Thud({.seconds = 0.08f, .hz = 220.0f, .tau = 0.01f, .seed = 81}), 0.0f, 0.6f}});
                 }});
    r.push_back({"zombiZmeiSound", [] {
                     return Voice({.seconds = 0.45f,
                                   .pitch0 = 60.0f,
                                   .pitch1 = 50.0f,
                                   .formant1 = 3000.0f,
                                   .formant2 = 5000.0f,
                                   .rough = 0.9f,
                                   .wobbleHz = 30.0f,
                                   .wobbleDepth = 0.2f,
                                   .seed = 82});
                 }});
    // Both layers start at 0 and the thud's 0.6 seconds outlast the explosion's 0.5, so the thud
    // sets the length of the clip.
    r.push_back({"zombieGigatnBitaSlamSound", [] {
                     return Layered({{Thud({.seconds = 0.6f,
                                            .hz = 55.0f,
                                            .tau = 0.15f,
                                            .noiseHz = 400.0f,
                                            .noise = 1.0f,
                                            .seed = 83})},
                                     {Explosion({.seconds = 0.5f,
                                                 .tau = 0.1f,
                                                 .brightness = 1500.0f,
                                                 .thumpHz = 70.0f,
                                                 .thumpGain = 0.5f,
                                                 .crackle = 0.001f,
                                                 .seed = 84}),
                                      0.0f, 0.5f}});
                 }});
}

// Adds the sounds that belong to lists. The variants of one list must be numbered 0, 1, 2 and on
// without a gap, since List stops at the first number it can't find. The order of the lines
// doesn't matter for that, but the music has to stay last for Build's reversed order.
void Lists(std::vector<Recipe>& r) {
    // Puts the clip name together from list and index, so paintSounds with 2 becomes
    // paintSounds_2, the form List asks for. The recipe list is held by reference, which is enough
    // because add is used only while this call runs.
    const auto add = [&r](const char* list, int index, std::function<Buffer()> make) {
        r.push_back({std::string(list) + "_" + std::to_string(index), std::move(make)});
    };
    add("humanSpawnSounds", 0, [] { return Radio(0.45f, 900.0f, 100); });
    add("humanSpawnSounds", 1, [] { return Radio(0.5f, 1150.0f, 101); });
    add("humanTanksSpawnSounds", 0, [] { return Engine(1.2f, 25.0f, 60.0f, 102); });
    add("humanTanksSpawnSounds", 1, [] { return Engine(1.3f, 30.0f, 70.0f, 103); });
    add("zombieSpawnSounds", 0, [] {
        return Voice({.seconds = 0.7f,
                      .pitch0 = 70.0f,
                      .pitch1 = 95.0f,
                      .formant1 = 450.0f,
                      .formant2 = 800.0f,
                      .rough = 0.6f,
                      .seed = 104});
    });
    add("zombieSpawnSounds", 1, [] {
        return Voice({.seconds = 0.8f,
                      .pitch0 = 85.0f,
                      .pitch1 = 60.0f,
                      .formant1 = 550.0f,
                      .formant2 = 950.0f,
                      .rough = 0.7f,
                      .wobbleHz = 7.0f,
                      .wobbleDepth = 0.06f,
                      .seed = 105});
    });
    add("alienSpawnSounds", 0, [] { return Shimmer(0.7f, 300.0f, 1200.0f, 106); });
    add("alienSpawnSounds", 1, [] { return Shimmer(0.8f, 450.0f, 1600.0f, 107); });
    // Here tau is 10 against a length of 1 second, so the hum hardly fades by itself, unlike the
    // alien death sounds below, whose tau is half their length.
    add("alienTanksSpawnSounds", 0, [] {
        return Zap({.seconds = 1.0f,
                    .f0 = 60.0f,
                    .f1 = 120.0f,
                    .wave = Wave::saw,
                    .vibratoHz = 4.0f,
                    .vibratoDepth = 0.03f,
                    .tau = 10.0f,
                    .noise = 0.05f,
                    .lowPassHz = 800.0f,
                    .harmonic = 0.6f,
                    .seed = 108});
    });
    add("alienTanksSpawnSounds", 1, [] {
        return Zap({.seconds = 1.1f,
                    .f0 = 75.0f,
                    .f1 = 150.0f,
                    .wave = Wave::triangle,
                    .vibratoHz = 6.0f,
                    .vibratoDepth = 0.05f,
                    .tau = 10.0f,
                    .noise = 0.08f,
                    .lowPassHz = 1200.0f,
                    .harmonic = 0.8f,
                    .seed = 109});
    });
    add("neutralSpawnSounds", 0, [] {
        return Voice({.seconds = 0.9f,
                      .pitch0 = 125.0f,
                      .pitch1 = 105.0f,
                      .formant1 = 350.0f,
                      .formant2 = 850.0f,
                      .seed = 110});
    });
    add("neutralSpawnSounds", 1, [] {
        return Voice({.seconds = 0.7f,
                      .pitch0 = 140.0f,
                      .pitch1 = 115.0f,
                      .formant1 = 400.0f,
                      .formant2 = 900.0f,
                      .seed = 111});
    });
    // One variant is enough, because WireInto counts a list as missing only when it is empty. A
    // second one would need index 1.
    add("neutralTanksSpawnSounds", 0, [] {
        return Voice({.seconds = 1.3f,
                      .pitch0 = 95.0f,
                      .pitch1 = 70.0f,
                      .formant1 = 300.0f,
                      .formant2 = 700.0f,
                      .rough = 0.2f,
                      .seed = 112});
    });
    // The chitter starts at 0.05 and ends at 0.3 together with the thud; in the second variant
    // 0.08 + 0.3 = 0.38 runs past the thud's 0.35.
    add("buildingsSpawnSounds", 0, [] {
        return Layered({{Thud({.seconds = 0.3f, .hz = 70.0f, .tau = 0.07f, .seed = 113})},
                        {Chitter(0.25f, 1800.0f, 25.0f, 114), 0.05f, 0.4f}});
    });
    add("buildingsSpawnSounds", 1, [] {
        return Layered({{Thud({.seconds = 0.35f, .hz = 60.0f, .tau = 0.09f, .seed = 115})},
                        {Chitter(0.3f, 1400.0f, 30.0f, 116), 0.08f, 0.4f}});
    });
    // Both zombie death voices fall by half or more, 110 to 50 and 90 to 45, whereas the first
    // spawn voice rises from 70 to 95.
    add("zombieDieSounds", 0, [] {
        return Voice({.seconds = 0.8f,
                      .pitch0 = 110.0f,
                      .pitch1 = 50.0f,
                      .formant1 = 500.0f,
                      .formant2 = 850.0f,
                      .rough = 0.6f,
                      .seed = 117});
    });
    add("zombieDieSounds", 1, [] {
        return Voice({.seconds = 0.9f,
                      .pitch0 = 90.0f,
                      .pitch1 = 45.0f,
                      .formant1 = 450.0f,
                      .formant2 = 780.0f,
                      .rough = 0.7f,
                      .wobbleHz = 9.0f,
                      .wobbleDepth = 0.08f,
                      .seed = 118});
    });
    add("humanDieSounds", 0, [] {
        return Voice({.seconds = 0.5f,
                      .pitch0 = 220.0f,
                      .pitch1 = 110.0f,
                      .formant1 = 730.0f,
                      .formant2 = 1090.0f,
                      .seed = 119});
    });
    add("humanDieSounds", 1, [] {
        return Voice({.seconds = 0.55f,
                      .pitch0 = 180.0f,
                      .pitch1 = 95.0f,
                      .formant1 = 650.0f,
                      .formant2 = 1000.0f,
                      .wobbleHz = 5.0f,
                      .wobbleDepth = 0.03f,
                      .seed = 120});
    });
    add("alienDieSounds", 0, [] {
        return Zap({.seconds = 0.6f,
                    .f0 = 1400.0f,
                    .f1 = 180.0f,
                    .wave = Wave::sine,
                    .vibratoHz = 14.0f,
                    .vibratoDepth = 0.12f,
                    .tau = 0.3f,
                    .seed = 121});
    });
    add("alienDieSounds", 1, [] {
        return Zap({.seconds = 0.7f,
                    .f0 = 1100.0f,
                    .f1 = 150.0f,
                    .wave = Wave::triangle,
                    .vibratoHz = 10.0f,
                    .vibratoDepth = 0.15f,
                    .tau = 0.35f,
                    .seed = 122});
    });
    add("paintSounds", 0, [] { return Scrape(0.3f, 1800.0f, 6.0f, 123); });
    add("paintSounds", 1, [] { return Scrape(0.35f, 1400.0f, 8.0f, 124); });
    add("paintSounds", 2, [] { return Scrape(0.28f, 2300.0f, 5.0f, 125); });
    // The number t is captured by value because make runs later, when the loop variable is gone
    // and a reference to it would dangle. Standing at the very end of the recipe list, the tracks
    // are the first ones Build hands out.
    for (int t = 0; t < kMusicTracks; ++t) {
        add("dashboardMusicList", t, [t] { return MusicTrack(t); });
    }
}

// The position in this list ties things together in Build: recipe i fills buffer i and becomes
// clip i. Lists has to come last because it ends with the music; the order of the other groups
// would matter to Find only if two recipes shared a name.
std::vector<Recipe> AllRecipes() {
    std::vector<Recipe> r;
    Interface(r);
    GodSkills(r);
    Captures(r);
    Weapons(r);
    Lists(r);
    return r;
}

using Field = SoundLibrary::Clip SoundLibrary::*;
using ListField = SoundLibrary::ClipList SoundLibrary::*;

// One row of the wiring table: the text to look up and the member to store the result in. A
// pointer to member is not tied to an object, so the same row works for any library passed to
// WireInto.
struct FieldName {
    const char* name;
    Field field;
};
struct ListName {
    const char* name;
    ListField list;
};

// Takes the member's name once and uses it both as text and as member, so the two can't drift
// apart: nukeSound gives the string "nukeSound" and &SoundLibrary::nukeSound. A row for a member
// that does not exist fails to compile, while a misspelled recipe name shows only in WireInto's
// count.
#define REGOLITH_CLIP(n)     \
    FieldName {              \
#n, &SoundLibrary::n \
    }
// Lists need a macro of their own because Clip and ClipList members have different pointer types
// and so different row types.
#define REGOLITH_LIST(n)     \
    ListName {               \
#n, &SoundLibrary::n \
    }

// Built on the first call and kept until the program ends, so the returned reference stays good. A
// library member without a row here or in ListFields is neither assigned by WireInto nor counted
// as missing.
const std::vector<FieldName>& ClipFields() {
    static const std::vector<FieldName> fields = {
        REGOLITH_CLIP(windowsMoveSound),
        REGOLITH_CLIP(uiClickSound),
        REGOLITH_CLIP(typeWriter1Sound),
        REGOLITH_CLIP(typeWriter2Sound),
        REGOLITH_CLIP(meteorSound),
        REGOLITH_CLIP(meteorImpactSound),
        REGOLITH_CLIP(rocketSound),
        REGOLITH_CLIP(rocketImpactSound),
        REGOLITH_CLIP(lightingImpactSound),
        REGOLITH_CLIP(dinamiteImpactSound),
        REGOLITH_CLIP(slurmMineImpactSound),
        REGOLITH_CLIP(fitilBombSound),
        REGOLITH_CLIP(fitilImpactSound),
        REGOLITH_CLIP(nukeSound),
        REGOLITH_CLIP(nukeImpactSound),
        REGOLITH_CLIP(neutralCapitureSound),
        REGOLITH_CLIP(alienCapitureSound),
        REGOLITH_CLIP(zombieCapitureSound),
        REGOLITH_CLIP(humanCapitureSound),
        REGOLITH_CLIP(humanBuildingSound),
        REGOLITH_CLIP(bodyImpactSound),
        REGOLITH_CLIP(alienLaserPistolShotSound),
        REGOLITH_CLIP(alienLaserRifleShotSound),
        REGOLITH_CLIP(alienRailGunShotSound),
        REGOLITH_CLIP(alienBazookaShotSound),
        REGOLITH_CLIP(alienBlaserShotSound),
        REGOLITH_CLIP(alienStarShotSound),
        REGOLITH_CLIP(alienKnifeShotSound),
        REGOLITH_CLIP(alienPlazmaBladeShotSound),
        REGOLITH_CLIP(alienHammerShotSound),
        REGOLITH_CLIP(alienArbaletShotSound),
        REGOLITH_CLIP(alienBazookaExplodeSound),
        REGOLITH_CLIP(humanBazookaExplodeSound),
        REGOLITH_CLIP(humanDesertEagleShotSound),
        REGOLITH_CLIP(humanBeretaShotSound),
        REGOLITH_CLIP(humanSniperShotSound),
        REGOLITH_CLIP(humanTruncheonShotSound),
        REGOLITH_CLIP(humanBazookaShotSound),
        REGOLITH_CLIP(humanSwordShotSound),
        REGOLITH_CLIP(humanKnifeShotSound),
        REGOLITH_CLIP(humanShotGunShotSound),
        REGOLITH_CLIP(humanBoxPunchShotSound),
        REGOLITH_CLIP(mutantTankShootShotSound),
        REGOLITH_CLIP(mutantExplodeBulletSound),
        REGOLITH_CLIP(zombiePoisonShotSound),
        REGOLITH_CLIP(zombieKogotShotSound),
        REGOLITH_CLIP(zombieKostShotSound),
        REGOLITH_CLIP(zombieCrabShotSound),
        REGOLITH_CLIP(zombieScorpionSound),
        REGOLITH_CLIP(zombieMuraveiShotSound),
        REGOLITH_CLIP(zombiScorpionShotSound),
        REGOLITH_CLIP(zombiScorpionPlantSound),
        REGOLITH_CLIP(zombiZmeiSound),
        REGOLITH_CLIP(zombieGigatnBitaSlamSound),
    };
    return fields;
}

// Works as ClipFields does, for the lists. dashboardMusicList has recipes but no row here, because
// the music goes to MusicController through the other WireInto and so does not enter the count of
// missing sounds.
const std::vector<ListName>& ListFields() {
    static const std::vector<ListName> lists = {
        REGOLITH_LIST(humanSpawnSounds),        REGOLITH_LIST(humanTanksSpawnSounds),
        REGOLITH_LIST(zombieSpawnSounds),       REGOLITH_LIST(alienSpawnSounds),
        REGOLITH_LIST(alienTanksSpawnSounds),   REGOLITH_LIST(neutralSpawnSounds),
        REGOLITH_LIST(neutralTanksSpawnSounds), REGOLITH_LIST(buildingsSpawnSounds),
        REGOLITH_LIST(zombieDieSounds),         REGOLITH_LIST(humanDieSounds),
        REGOLITH_LIST(alienDieSounds),          REGOLITH_LIST(paintSounds),
    };
    return lists;
}

#undef REGOLITH_CLIP
#undef REGOLITH_LIST

}  // namespace

// Defined here, where AudioClip is a complete type; deleting the clips held by unique_ptr requires
// that.
SoundBank::SoundBank() = default;
SoundBank::~SoundBank() = default;

// Renders each recipe into its own buffer with the calling thread and up to seven helpers, waits
// for them all, and only then turns the buffers into clips. Each call makes a new, separate bank.
std::unique_ptr<SoundBank> SoundBank::Build() {
    const std::vector<Recipe> recipes = AllRecipes();
    // Given its full size beforehand, so each thread writes to an element of its own and the
    // vector does not move in memory while threads are running. That is why no lock is needed.
    std::vector<Buffer> made(recipes.size());
    // Clips are independent, so the cores share them; the music tracks are the long ones and go first.
    std::vector<std::size_t> order(recipes.size());
    // Fills the order backwards: with five recipes it becomes 4, 3, 2, 1, 0, so the music at the
    // end of the recipes is taken first. Started last, one long track could keep a single thread
    // busy while the others have nothing left to do.
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = order.size() - 1 - i;
    }
    // The place in order to be taken next, shared by the threads. It ends up past the last place
    // by one for each thread, as a thread learns that it is done by drawing a number too high.
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // The increment returns the old value and steps in one indivisible operation, so no two
        // threads get the same k. Threads take new work as they finish instead of getting fixed
        // shares, which evens out short clicks and long tracks.
        for (std::size_t k = next++; k < order.size(); k = next++) {
            made[order[k]] = recipes[order[k]].make();
        }
    };
    // hardware_concurrency may return 0 when it can't tell; raising that to 1 before the
    // subtraction keeps the unsigned result from wrapping round to a huge number. The calling
    // thread works too, hence the minus one: 1 core gives no helpers, 4 give 3, and 16 are cut to
    // 8 and give 7.
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1u;
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < helpers; ++t) {
        threads.emplace_back(work);
    }
    // The calling thread takes recipes as well, so with no helpers the whole list is still made
    // here.
    work();
    // The return of work above only means that nothing is left to take; helpers may still be
    // rendering. After the joins their writes to made are visible here, and the locals that work
    // holds by reference are no longer in use by other threads.
    for (std::thread& t : threads) {
        t.join();
    }
    auto bank = std::make_unique<SoundBank>();
    // Goes by recipe order, not by order of completion, so the bank's clip order does not depend
    // on the number of threads.
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        bank->clips_.push_back(
            std::make_unique<AudioClip>(recipes[i].name, std::move(made[i]), sampleRate, 1));
    }
    return bank;
}

// The first call builds the bank and so pays for all the synthesis; later ones return the same
// bank at once. C++ makes threads that arrive during the first call wait for it.
const SoundBank& SoundBank::Shared() {
    static const std::unique_ptr<SoundBank> bank = Build();
    return *bank;
}

// Goes through the clips from the front and compares whole names, case included. The first match
// wins if a name occurs twice, and no match gives null. The bank keeps ownership, so the pointer
// is good only as long as the bank.
const AudioClip* SoundBank::Find(std::string_view name) const {
    for (const auto& clip : clips_) {
        if (clip->name == name) {
            return clip.get();
        }
    }
    return nullptr;
}

// Collects name_0, name_1 and so on until one is not found. For paintSounds it finds 0, 1 and 2,
// misses 3 and returns three clips; with only 0 and 2 present it would return one. An unknown name
// gives an empty vector, and the result never holds null.
std::vector<const AudioClip*> SoundBank::List(std::string_view listName) const {
    std::vector<const AudioClip*> out;
    for (int i = 0;; ++i) {
        const AudioClip* clip = Find(std::string(listName) + "_" + std::to_string(i));
        if (clip == nullptr) {
            return out;
        }
        out.push_back(clip);
    }
}

// Returns how many table rows were left without a sound, 0 when everything was found. A member
// that has a row is overwritten in any case, with null or an empty list if there is no clip for
// it. The clips remain the bank's, so the bank has to outlive their use.
int SoundBank::WireInto(SoundLibrary& library) const {
    int missing = 0;
    for (const FieldName& f : ClipFields()) {
        // The dot in f.field binds tighter than .*, so this reads as library.*(f.field), the
        // member of this library that the row points to.
        library.*f.field = Find(f.name);
        missing += library.*f.field == nullptr ? 1 : 0;
    }
    for (const ListName& l : ListFields()) {
        library.*l.list = List(l.name);
        // The brackets are needed: without them .empty() would be applied to the member pointer
        // l.list instead of the list. An empty list adds one, however many variants belong in it,
        // and a partly filled list adds nothing.
        missing += (library.*l.list).empty() ? 1 : 0;
    }
    return missing;
}

// Replaces the controller's whole track list and, unlike the overload above, returns no count.
void SoundBank::WireInto(MusicController& music) const {
    music.dashboardMusicList = musicTracks();
}

}  // namespace regolith
