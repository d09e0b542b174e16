/*
 * Runs file reads against a real temporary folder and checks two things after each: the result
 * handed back and what is left on disk. The first tests call Files directly on regular files,
 * links, pipes, devices and files without read permission. The next ones go through DataFileReader
 * and ask whether the path may be written again, which must be refused while it holds data that
 * could be neither read nor moved aside. The last ones plant leftover temporary files and check
 * which of them a sweep removes, where a lock on the file tells a live writer from a gone one.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <filesystem>
#include <functional>

#include "PlatformTestSupport.h"
#include "platform/Application.h"
#include "platform/DataFileReader.h"
#include "platform/Files.h"

namespace regolith::test {
namespace {

using Outcome = DataFileReader::Outcome;
using Status = Files::ReadStatus;

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Accepts exactly "valid".
bool DecodeValid(std::vector<std::uint8_t>& bytes, std::string& error) {
    // The whole content has to match, so an empty file is rejected as well; the damaged-file test
    // relies on that.
    if (bytes == Bytes("valid")) {
        return true;
    }
    error = "not valid";
    return false;
}

// The status of the read is dropped, so a failed read shows up only as text that differs from what
// the caller expects.
std::string ReadBack(const std::string& path) {
    std::string text, error;
    Files::ReadAllText(path, text, error);
    return text;
}

// Runs `check` where a file of mode 0000 cannot be read: directly for an ordinary user, in a child
// process that has given up root otherwise (root reads every file). True when the check held.
bool WithoutReadPermission(const std::string& folder, const std::function<bool()>& check) {
    if (::geteuid() != 0) {
        return check();
    }
    ::chmod(folder.c_str(), 0777);
    // The child has its own copy of memory but the same folder on disk, which is why the mode is
    // opened up to other users first. Its verdict comes back as an exit code, and _exit skips
    // destructors, so the child does not remove the TempDir the parent is still using.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group is changed before the user, because after setuid the process no longer has the
        // right to call setgid.
        const bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0 && check();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit code and counts as a failed check.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FilesReadTest, OnlyRegularFilesAreReadAndNeverBeyondTheCap) {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(Files::WriteAllText(dir / "small", "12345", error));
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", (dir / "zero").c_str()), 0);
    ASSERT_EQ(::symlink((dir / "small").c_str(), (dir / "link").c_str()), 0);
    // The cap is inclusive: the 5 bytes of "small" pass with a cap of 5 and are tooLarge with a
    // cap of 4.
    const struct {
        std::string path;
        std::uint64_t cap;
        Status status;
    } cases[] = {
        {dir / "small", 5, Status::ok},
        {dir / "link", 5, Status::ok},  // a link to a regular file is read through
        {dir / "small", 4, Status::tooLarge},
        {dir / "missing", 5, Status::missing},
        {dir / "pipe", 5, Status::notAFile},  // would wait for a writer for ever if opened blocking
        {dir / "zero", Files::kDefaultMaxRead, Status::notAFile},  // endless bytes, refused unread
        {dir.path, 5, Status::notAFile},
    };
    for (const auto& c : cases) {
        // Filled beforehand, so the check below proves that a refused read empties the buffer
        // instead of leaving old bytes in it.
        std::vector<std::uint8_t> out{1, 2, 3};
        EXPECT_EQ(Files::ReadFile(c.path, out, error, c.cap), c.status) << c.path << ": " << error;
        EXPECT_EQ(out.empty(), c.status != Status::ok) << c.path;
    }
}

TEST(FilesReadTest, AFileWithoutReadPermissionIsUnreadableNotMissing) {
    TempDir dir;
    const std::string path = dir / "gameConfig.json";
    std::string error;
    ASSERT_TRUE(Files::WriteAllText(path, "valid", error));
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    EXPECT_TRUE(WithoutReadPermission(dir.path, [&] {
        std::vector<std::uint8_t> out;
        std::string why;
        const DataFileReader::Result read = DataFileReader::Read(path, 100, DecodeValid);
        // Folded into one bool because a failed EXPECT inside a forked child would not be recorded
        // in this process. The file must still be there with no damaged copy beside it: bytes
        // nobody could read say nothing about damage.
        return Files::ReadFile(path, out, why) == Status::unreadable && read.outcome == Outcome::unreadable &&
               !read.mayWrite() && Files::Exists(path) && !Files::Exists(DataFileReader::DamagedPath(path));
    }));
}

class DataFileReaderTest : public EngineTest {
protected:
    // Declared before path, whose initializer uses it; members are initialized in the order of
    // declaration.
    TempDir dir;
    std::string path = dir / "saveSlot0.json";
    std::string error;
};

// A missing file leaves nothing to lose, so writing is allowed just as it is after a good read.
TEST_F(DataFileReaderTest, AValidFileIsReadAndAMissingOneMayBeWritten) {
    DataFileReader::Result read = DataFileReader::Read(path, 100, DecodeValid);
    EXPECT_EQ(read.outcome, Outcome::missing);
    EXPECT_TRUE(read.mayWrite());
    ASSERT_TRUE(Files::WriteAllText(path, "valid", error));
    read = DataFileReader::Read(path, 100, DecodeValid);
    EXPECT_TRUE(read.ok());
    EXPECT_TRUE(read.mayWrite());
    EXPECT_EQ(ReadBack(path), "valid");
}

TEST_F(DataFileReaderTest, OnlyAFileThatWasReadCountsAsDamagedAndItIsKeptAside) {
    // Three ways to be damaged: content the decoder rejects, an empty file, and 200 bytes against
    // a cap of 100. The last shows that a file over the cap is treated as damaged, not as
    // unreadable.
    const struct {
        std::string content;
        std::uint64_t cap;
    } damaged[] = {{"garbage", 100}, {"", 100}, {std::string(200, 'x'), 100}};
    for (const auto& c : damaged) {
        ASSERT_TRUE(Files::WriteAllText(path, c.content, error));
        std::vector<std::string> errors;
        // Captures errors by reference and is declared after it, so it is destroyed first at the
        // end of each round.
        LogSubscription log = Debug::Subscribe([&](std::string_view text, std::string_view, LogType type) {
            if (type == LogType::Error) {
                errors.emplace_back(text);
            }
        });
        const DataFileReader::Result read = DataFileReader::Read(path, c.cap, DecodeValid);
        EXPECT_EQ(read.outcome, Outcome::damaged) << c.content;
        EXPECT_EQ(read.keptAs, path + ".bad");
        EXPECT_TRUE(read.mayWrite());
        EXPECT_FALSE(Files::Exists(path));
        // From the second round on, the ".bad" file of the round before is still there; the newly
        // damaged content has to take its place.
        EXPECT_EQ(ReadBack(path + ".bad"), c.content);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(path + ".bad"), std::string::npos) << errors[0];
    }
}

TEST_F(DataFileReaderTest, WhatCannotBeReadIsLeftAloneAndMustNotBeWrittenOver) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const DataFileReader::Result read = DataFileReader::Read(path, 100, DecodeValid);
    EXPECT_EQ(read.outcome, Outcome::unreadable);
    EXPECT_FALSE(read.mayWrite());
    struct stat st {};
    // Looks at the path itself to show that the pipe was neither moved nor replaced by a regular
    // file.
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_FALSE(Files::Exists(path + ".bad"));
}

TEST_F(DataFileReaderTest, ADamagedFileThatCannotBeMovedAsideMustNotBeWrittenOver) {
    ASSERT_TRUE(Files::WriteAllText(path, "garbage", error));
    // A folder in the way of the ".bad" name makes the move fail.
    ASSERT_TRUE(Files::CreateDirectory(path + ".bad/inside", error));
    const DataFileReader::Result read = DataFileReader::Read(path, 100, DecodeValid);
    EXPECT_EQ(read.outcome, Outcome::damaged);
    // An empty keptAs means no copy was set aside. The damaged bytes at the path are then the only
    // ones, so mayWrite has to be false.
    EXPECT_TRUE(read.keptAs.empty());
    EXPECT_FALSE(read.mayWrite());
    EXPECT_EQ(ReadBack(path), "garbage");
}

// Moves access and modification time into the past. A failed ASSERT here leaves only this helper,
// and the calling test runs on.
void Age(const std::string& path, int seconds) {
    const time_t then = std::time(nullptr) - seconds;
    const utimbuf times{then, then};
    ASSERT_EQ(::utime(path.c_str(), &times), 0);
}

class StaleTemporaryFilesTest : public EngineTest {};

// A temporary file whose writer is gone goes, old or new; one a write still holds stays.
TEST_F(StaleTemporaryFilesTest, OnlyTemporariesWhoseWriterIsGoneAreRemoved) {
    TempDir dir;
    std::string error;
    // The first three end in ".tmp-" plus six letters or digits and have no writer, so they go.
    // "notes.tmp-12" has too few characters after the dash and "x.tmp-abc_de" has an underscore
    // among its six, so both stay.
    const char* names[] = {"gameConfig.json.tmp-a1B2c3",
                           "saveSlot3.json.tmp-ZZZZZZ",
                           "killed.json.tmp-k1k1k1",
                           "gameConfig.json",
                           "held.json.tmp-q9q9q9",
                           "notes.tmp-12",
                           "x.tmp-abc_de"};
    for (const char* n : names) {
        ASSERT_TRUE(Files::WriteAllText(dir / n, "x", error));
    }
    // "killed" keeps its fresh time stamp and must be removed all the same, which shows that age
    // does not decide.
    for (const char* n : {"gameConfig.json.tmp-a1B2c3", "saveSlot3.json.tmp-ZZZZZZ", "gameConfig.json",
                          "notes.tmp-12", "x.tmp-abc_de"}) {
        Age(dir / n, 3600);
    }
    // A write under way holds its file, as WriteAllBytes does until the rename.
    const int held = ::open((dir / "held.json.tmp-q9q9q9").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // An flock lock belongs to the open file, not to the process, so a sweep in this same process
    // runs into it as it would into another program's lock.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::vector<std::string> removed = Files::RemoveStaleTemporaryFiles(dir.path);
    ::close(held);
    // The expected list is alphabetical, and the order in which the sweep returns names is not
    // under test.
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, (std::vector<std::string>{"gameConfig.json.tmp-a1B2c3", "killed.json.tmp-k1k1k1",
                                                 "saveSlot3.json.tmp-ZZZZZZ"}));
    for (const char* kept : {"gameConfig.json", "held.json.tmp-q9q9q9", "notes.tmp-12", "x.tmp-abc_de"}) {
        EXPECT_TRUE(Files::Exists(dir / kept)) << kept;
    }
}

TEST_F(StaleTemporaryFilesTest, OpeningTheDataFolderSweepsThem) {
    TempDir dir;
    std::string error;
    const std::string data = dir / "data";
    ASSERT_TRUE(Files::CreateDirectory(data, error));
    ASSERT_TRUE(Files::WriteAllText(data + "/gameConfig.json.tmp-Ab12Cd", "half a record", error));
    Age(data + "/gameConfig.json.tmp-Ab12Cd", 3600);
    // Setting the folder is what triggers the sweep; the test never calls it directly.
    Application::SetPersistentDataPath(data);
    EXPECT_EQ(Application::persistentDataPath(), data);
    EXPECT_FALSE(Files::Exists(data + "/gameConfig.json.tmp-Ab12Cd"));
    // The path is process-wide, so it is cleared before dir removes the folder it points to.
    Application::SetPersistentDataPath(std::nullopt);
}

}  // namespace
}  // namespace regolith::test
