/*
 * Follows the game's settings record between memory and its file by loading scenes in a headless
 * game and reading the file back. Most tests prepare a file, load a scene, run one frame so that
 * the start-up code handles the file, and then look at the record, the file or both. The order
 * matters: a file stored after that frame would not be seen until the next scene load. The cases
 * cover a first run, an outdated record, damaged contents, a path that cannot be read and single
 * values out of range.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/GameConfigDataFields.h"
#include "core/World.h"
#include "map/PathFinding.h"
#include "persistence/Serializer.h"
#include "persistence/SerializerSettings.h"
#include "platform/Debug.h"
#include "platform/Files.h"
#include "support/HeadlessGame.h"

namespace regolith {
namespace {

using Record = GameConfig::GameConfigData;

std::string ConfigPath(const HeadlessGame& game) {
    return game.dataDir() + "/gameConfig.json";
}

// Decodes with the same two flags and password that Store uses. A failed read is recorded as a
// test failure and gives a default record, so a caller can go on without handling a null value.
Record ReadStored(const std::string& path) {
    Serializer serializer;
    auto read = serializer.DeSerializeFromFile<Record>(path, true, true, SerializerSettings::Password());
    EXPECT_TRUE(read.ok()) << read.error;
    return read.value ? *read.value : Record{};
}

// An ASSERT in a helper leaves only the helper, so after a failed store the calling test still
// runs on, already marked as failed.
void Store(const std::string& path, const Record& record) {
    Serializer serializer;
    ASSERT_TRUE(serializer.SerializeToFile(path, &record, true, true, SerializerSettings::Password()).ok());
}

// Every write renames a new file over the old one, so a new inode means the file was written.
ino_t Inode(const std::string& path) {
    struct stat info {};
    // EXPECT is used because ASSERT cannot appear in a function that returns a value; if stat
    // fails, the zeroed struct gives inode 0.
    EXPECT_EQ(stat(path.c_str(), &info), 0);
    return info.st_ino;
}

TEST(GameConfigFileTest, AFirstRunWritesANewRecordAtOnce) {
    HeadlessGame game(HeadlessGame::kDashboard);
    game.Frames(1);
    ASSERT_TRUE(Files::Exists(ConfigPath(game)));
    const Record stored = ReadStored(ConfigPath(game));
    EXPECT_EQ(stored.mapSize, 128);
    EXPECT_EQ(stored.configVersion, 1);
    EXPECT_TRUE(stored.buildingRuleConfigFixedVer508);
}

TEST(GameConfigFileTest, TheRecordIsTheSerializersFieldLayoutUnderGzipAndTheScrambler) {
    HeadlessGame game(HeadlessGame::kDashboard);
    game.Frames(1);
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(Files::ReadAllBytes(ConfigPath(game), bytes, error)) << error;
    Serializer serializer;
    auto plain = serializer.Serialize(&game.gameConfig().gameConfigData, false, false, "");
    ASSERT_TRUE(plain.ok()) << plain.error;
    // Not null, no subclass indices, 47 fields; then id 0 (false) and id 1 (the int 0).
    const std::vector<std::uint8_t> head = {0x00, 0x00, 47, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00};
    // Guards the next line, which takes ten bytes from the start and would run past the end of a
    // shorter result.
    ASSERT_GE(plain.value.size(), head.size());
    EXPECT_EQ(std::vector<std::uint8_t>(plain.value.begin(), plain.value.begin() + 10), head);
    auto read = serializer.DeSerialize<Record>(&bytes, true, true, SerializerSettings::Password());
    ASSERT_TRUE(read.ok()) << read.error;
    // Writing the decoded file out again without compression or scrambling must give the bytes of
    // the record in memory, which shows that nothing was lost on the way through the file.
    auto again = serializer.Serialize(read.value.get(), false, false, "");
    EXPECT_EQ(again.value, plain.value);
}

TEST(GameConfigFileTest, ChoicesSurviveASceneChangeAndARestart) {
    HeadlessGame game(HeadlessGame::kDashboard);
    game.Frames(1);
    game.gameConfig().SetBigerSizeMapList();
    game.gameConfig().RemoveStartFlagCount();
    game.gameConfig().GoToNewGame();
    // The change to the game scene is not complete on return from GoToNewGame, so time is run
    // before the build index is read.
    game.Seconds(1.0);
    ASSERT_EQ(game.buildIndex(), HeadlessGame::kGame);
    // The defaults are a 128 map and 5 start flags: one step up gives 256, one flag removed gives
    // 4.
    EXPECT_EQ(game.gameConfig().gameConfigData.mapSize, 256);
    EXPECT_EQ(game.gameConfig().gameConfigData.startFlagsCount, 4);

    // Losing focus saves a change made without a control of its own.
    game.gameConfig().gameConfigData.defenderUnitsCount = 12;
    game.gameConfig().OnApplicationFocus(false);
    // Loading the scene again makes the start-up read the file, so a 12 afterwards comes from the
    // save made on losing focus.
    game.scenes().LoadScene(HeadlessGame::kGame);
    game.Frames(1);
    EXPECT_EQ(game.gameConfig().gameConfigData.defenderUnitsCount, 12);
}

TEST(GameConfigFileTest, ARecordOfAnotherVersionIsReplacedWithStoryAndTutorialDone) {
    HeadlessGame game(HeadlessGame::kDashboard);
    Record old;
    old.configVersion = 0;
    old.mapSize = 512;
    Store(ConfigPath(game), old);
    game.scenes().LoadScene(HeadlessGame::kDashboard);
    game.Frames(1);
    // Checks the record in use and the one in the file alike, so replacing the old record in
    // memory alone would not pass.
    for (const Record& r : {game.gameConfig().gameConfigData, ReadStored(ConfigPath(game))}) {
        EXPECT_EQ(r.configVersion, 1);
        EXPECT_EQ(r.mapSize, 128);
        EXPECT_TRUE(r.storyDone);
        EXPECT_TRUE(r.learningGameDone);
    }
}

TEST(GameConfigFileTest, AFixedRecordIsReadWithoutBeingWrittenAgain) {
    HeadlessGame game(HeadlessGame::kGame);
    Record fixed;
    // Marks the record as already converted, so start-up has no reason of its own to save it;
    // without this the inode comparison below could not hold.
    fixed.buildingRuleConfigFixedVer508 = true;
    fixed.buildingTurrets = false;
    fixed.defenderUnitsCount = 9;
    Store(ConfigPath(game), fixed);
    const ino_t before = Inode(ConfigPath(game));
    game.scenes().LoadScene(HeadlessGame::kGame);
    game.Frames(1);
    EXPECT_EQ(Inode(ConfigPath(game)), before);
    EXPECT_FALSE(game.gameConfig().gameConfigData.buildingTurrets);
    EXPECT_EQ(game.gameConfig().gameConfigData.defenderUnitsCount, 9);
}

TEST(GameConfigFileTest, AnUnreadableFileIsReportedAndReplacedByANewRecord) {
    HeadlessGame game(HeadlessGame::kDashboard);
    const std::vector<std::vector<std::uint8_t>> damaged = {
        {},                              // empty
        {0x1f, 0x8b, 0x08, 0x00, 0x01},  // cut-off gzip
        {'n', 'o', 't', ' ', 'a', ' ', 'r', 'e', 'c', 'o', 'r', 'd'},
    };
    // Each round overwrites the good record that the previous round left behind, so start-up meets
    // damaged bytes every time.
    for (const auto& bytes : damaged) {
        std::string error;
        ASSERT_TRUE(Files::WriteAllBytes(ConfigPath(game), bytes, error)) << error;
        std::vector<std::string> errors;
        // Subscribed inside the loop and before the scene load, so each case gathers its own
        // errors, including those raised during loading.
        LogSubscription log = Debug::Subscribe([&](std::string_view text, std::string_view, LogType type) {
            if (type == LogType::Error) {
                errors.emplace_back(text);
            }
        });
        game.scenes().LoadScene(HeadlessGame::kDashboard);
        game.Frames(1);
        ASSERT_FALSE(errors.empty());
        // The first error must name the file, so that a player or developer can tell which one was
        // damaged.
        EXPECT_NE(errors.front().find(ConfigPath(game)), std::string::npos) << errors.front();
        EXPECT_EQ(ReadStored(ConfigPath(game)).configVersion, 1);
    }
}

TEST(GameConfigFileTest, ADamagedFileIsKeptAsideBeforeTheNewRecordIsWritten) {
    HeadlessGame game(HeadlessGame::kDashboard);
    const std::vector<std::uint8_t> damaged = {'n', 'o', 't', ' ', 'a', ' ', 'r', 'e', 'c', 'o', 'r', 'd'};
    std::string error;
    ASSERT_TRUE(Files::WriteAllBytes(ConfigPath(game), damaged, error)) << error;
    game.scenes().LoadScene(HeadlessGame::kDashboard);
    game.Frames(1);
    std::vector<std::uint8_t> kept;
    ASSERT_TRUE(Files::ReadAllBytes(ConfigPath(game) + ".bad", kept, error)) << error;
    // The copy must hold the damaged bytes unchanged, so the old contents can still be looked at
    // after the main file has been replaced.
    EXPECT_EQ(kept, damaged);
    EXPECT_EQ(ReadStored(ConfigPath(game)).configVersion, 1);
}

// A pipe stands for every file that is there but cannot be read (another user's file reads the
// same way; the reader's own tests show that): start-up neither hangs nor writes over it.
TEST(GameConfigFileTest, AFileThatCannotBeReadIsNeverWrittenOverAndTheRunUsesDefaults) {
    HeadlessGame game(HeadlessGame::kDashboard);
    // Opening a pipe for reading normally waits until someone opens it for writing, so a plain
    // read at start-up would hang here.
    ASSERT_EQ(::mkfifo(ConfigPath(game).c_str(), 0600), 0);
    game.scenes().LoadScene(HeadlessGame::kDashboard);
    game.Frames(1);
    EXPECT_EQ(game.gameConfig().gameConfigData.startFlagsCount, 5);
    game.gameConfig().RemoveStartFlagCount();  // a change saves...
    EXPECT_EQ(game.gameConfig().gameConfigData.startFlagsCount, 4);
    game.gameConfig().OnApplicationFocus(false);
    game.scenes().LoadScene(HeadlessGame::kDashboard);  // ...and so does the next scene's start
    game.Frames(1);
    struct stat info {};
    // Looks at the path itself after three chances to save; a rename over it would have left a
    // regular file in place of the pipe.
    ASSERT_EQ(::lstat(ConfigPath(game).c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    // No copy is set aside either: the contents were never obtained, unlike those of a damaged
    // file.
    EXPECT_FALSE(Files::Exists(ConfigPath(game) + ".bad"));
}

TEST(GameConfigFileTest, AMapSizeAskedForAtStartIsUsedEvenWhenTheFileCannotBeWritten) {
    for (const bool writable : {true, false}) {
        HeadlessGame game(HeadlessGame::kDashboard);
        if (!writable) {
            ASSERT_EQ(::mkfifo(ConfigPath(game).c_str(), 0600), 0);
        }
        Record stored;
        stored.loadFromSaveNow = true;
        stored.buildingRuleConfigFixedVer508 = true;
        if (writable) {
            Store(ConfigPath(game), stored);
        }
        game.scenes().LoadScene(HeadlessGame::kDashboard);
        // Set between the scene load and its first frame, because the request is taken up by the
        // start-up that runs in that frame.
        game.gameConfig().requestedMapSize = 384;
        game.Frames(1);
        EXPECT_EQ(game.gameConfig().gameConfigData.mapSize, 384) << writable;
        EXPECT_FALSE(game.gameConfig().gameConfigData.loadFromSaveNow) << writable;
        if (writable) {
            EXPECT_EQ(ReadStored(ConfigPath(game)).mapSize, 384);
        }
    }
}

// Plain serialized bytes let two records be compared over all their stored fields at once, so a
// test also notices a change in a field it does not name.
std::vector<std::uint8_t> Bytes(const Record& record) {
    Serializer serializer;
    return serializer.Serialize(&record, false, false, "").value;
}

// A record that decodes but holds a value out of its range starts the game on that value's
// default; the file keeps what it holds until a setting is changed.
TEST(GameConfigFileTest, StoredValuesOutOfRangeReadAsTheirDefaults) {
    struct Case {
        const char* name;
        std::function<void(Record&)> spoil;
    };
    // Some values lie just past a limit, such as 6 flags or 21 guards. A map size of 200 lies
    // between two accepted sizes and is still refused, so a check of the bounds alone would not be
    // enough.
    const Case cases[] = {
        {"map size 640", [](Record& r) { r.mapSize = 640; }},
        {"map size 0", [](Record& r) { r.mapSize = 0; }},
        {"map size -1", [](Record& r) { r.mapSize = -1; }},
        {"map size 200", [](Record& r) { r.mapSize = 200; }},
        {"no start flags", [](Record& r) { r.startFlagsCount = 0; }},
        {"six start flags", [](Record& r) { r.startFlagsCount = 6; }},
        {"spawners -1", [](Record& r) { r.enemySpawnersCount = -1; }},
        {"spawners 6", [](Record& r) { r.enemySpawnersCount = 6; }},
        {"guards 21", [](Record& r) { r.defenderUnitsCount = 21; }},
        {"language 5", [](Record& r) { r.lang = static_cast<GameConfig::Language>(5); }},
        {"language -1", [](Record& r) { r.lang = static_cast<GameConfig::Language>(-1); }},
        {"music step 9", [](Record& r) { r.musicVolume = static_cast<Vols>(9); }},
        {"sound step -2", [](Record& r) { r.soundsVolume = static_cast<Vols>(-2); }},
        {"slot 7", [](Record& r) { r.saveSlotCurent = 7; }},
        {"slot -1", [](Record& r) { r.saveSlotCurent = -1; }},
        {"turn speed not a number",
         [](Record& r) { r.unitControlRotationSpeed = std::numeric_limits<float>::quiet_NaN(); }},
        {"bonus time infinite", [](Record& r) { r.lastCallTime = std::numeric_limits<double>::infinity(); }},
        {"energy -5", [](Record& r) { r.energyCoint = -5; }},
    };
    Record valid;
    valid.buildingRuleConfigFixedVer508 = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessGame game(HeadlessGame::kGame);
        Record spoilt = valid;
        c.spoil(spoilt);
        Store(ConfigPath(game), spoilt);
        const ino_t stored = Inode(ConfigPath(game));
        game.scenes().LoadScene(HeadlessGame::kGame);
        game.Frames(1);
        // Only the spoilt field may differ from what was stored, and it must be back on its
        // default: 640 reads as 128 while the rest stays as it was.
        EXPECT_EQ(Bytes(game.gameConfig().gameConfigData), Bytes(valid));
        EXPECT_EQ(game.world().pathFinding->pathfindingGrid->width(), 128);
        EXPECT_EQ(Inode(ConfigPath(game)), stored) << "rewritten without a change of setting";
        game.gameConfig().AddStartFlagCount();
        // Changing a setting does write the file, and it must then hold the repaired record in
        // use. The comparison is with memory because the flag count may have changed too.
        EXPECT_EQ(Bytes(ReadStored(ConfigPath(game))), Bytes(game.gameConfig().gameConfigData));
    }
}

}  // namespace
}  // namespace regolith
